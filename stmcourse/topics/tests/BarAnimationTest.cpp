#include "stmcourse/topics/BarAnimation.h"

#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>

namespace topics {
namespace {

struct TBarConfig {
    const char* Name;
    int StartWidth;
    int EndWidth;
    int Step;
};

constexpr TBarConfig kTopic3{"topic3", 0, 393, +1};
constexpr TBarConfig kTopic4{"topic4", 29, 0, -1};

TBarAnimation Make(const TBarConfig& config) {
    return TBarAnimation(config.StartWidth, config.EndWidth, config.Step);
}

// The state right after tick `Tick` of a run started afresh.
struct TBarEdge {
    const char* Name;
    TBarConfig Config;
    int Tick;
    int ChangedBar; // -1: no bar changed (the run ends)
    std::array<int, 4> Widths;
    bool Running;
};

void PrintTo(const TBarEdge& value, std::ostream* os) {
    *os << value.Name;
}

class BarAnimationEdges : public testing::TestWithParam<TBarEdge> {};

TEST_P(BarAnimationEdges, StateAfterTick) {
    const TBarEdge& edge = GetParam();
    TBarAnimation bars = Make(edge.Config);
    bars.Start();
    std::optional<int> changed;
    for (int tick = 1; tick <= edge.Tick; ++tick) {
        ASSERT_TRUE(bars.Running()) << "ended before tick " << tick;
        changed = bars.Tick();
    }
    EXPECT_EQ(changed.value_or(-1), edge.ChangedBar);
    for (int bar = 0; bar < 4; ++bar) {
        EXPECT_EQ(bars.Width(bar), edge.Widths[static_cast<std::size_t>(bar)]) << "bar " << bar;
    }
    EXPECT_EQ(bars.Running(), edge.Running);
}

INSTANTIATE_TEST_SUITE_P(
    Edges, BarAnimationEdges,
    testing::Values(TBarEdge{"t3_first", kTopic3, 1, 0, {1, 0, 0, 0}, true},
                    TBarEdge{"t3_bar1_full", kTopic3, 393, 0, {393, 0, 0, 0}, true},
                    TBarEdge{"t3_bar2_first", kTopic3, 394, 1, {393, 1, 0, 0}, true},
                    TBarEdge{"t3_bar2_full", kTopic3, 786, 1, {393, 393, 0, 0}, true},
                    TBarEdge{"t3_bar3_first", kTopic3, 787, 2, {393, 393, 1, 0}, true},
                    TBarEdge{"t3_bar4_first", kTopic3, 1180, 3, {393, 393, 393, 1}, true},
                    TBarEdge{"t3_last_step", kTopic3, 1572, 3, {393, 393, 393, 393}, true},
                    TBarEdge{"t3_end", kTopic3, 1573, -1, {393, 393, 393, 393}, false},
                    TBarEdge{"t4_first", kTopic4, 1, 0, {28, 29, 29, 29}, true},
                    TBarEdge{"t4_box1_gone", kTopic4, 29, 0, {0, 29, 29, 29}, true},
                    TBarEdge{"t4_box2_first", kTopic4, 30, 1, {0, 28, 29, 29}, true},
                    TBarEdge{"t4_box3_first", kTopic4, 59, 2, {0, 0, 28, 29}, true},
                    TBarEdge{"t4_box4_first", kTopic4, 88, 3, {0, 0, 0, 28}, true},
                    TBarEdge{"t4_last_step", kTopic4, 116, 3, {0, 0, 0, 0}, true},
                    TBarEdge{"t4_end", kTopic4, 117, -1, {0, 0, 0, 0}, false}),
    [](const testing::TestParamInfo<TBarEdge>& info) { return std::string(info.param.Name); });

TEST(BarAnimation, WholeRunCountsOneChangePerTickAndEndsOnce) {
    for (const TBarConfig& config : {kTopic3, kTopic4}) {
        TBarAnimation bars = Make(config);
        bars.Start();
        int ticks = 0;
        int changes = 0;
        while (bars.Running()) {
            ++ticks;
            int before = bars.Width(0) + bars.Width(1) + bars.Width(2) + bars.Width(3);
            if (bars.Tick()) {
                ++changes;
                int after = bars.Width(0) + bars.Width(1) + bars.Width(2) + bars.Width(3);
                EXPECT_EQ(std::abs(after - before), 1) << config.Name << " tick " << ticks;
            }
        }
        int perBar = std::abs(config.EndWidth - config.StartWidth);
        EXPECT_EQ(changes, 4 * perBar) << config.Name;
        EXPECT_EQ(ticks, 4 * perBar + 1) << config.Name;
    }
}

TEST(BarAnimation, StartAfterAnInterruptedRunBeginsAfresh) {
    TBarAnimation bars = Make(kTopic3);
    bars.Start();
    for (int tick = 0; tick < 500; ++tick) {
        bars.Tick();
    }
    bars.Stop();
    EXPECT_FALSE(bars.Running());
    EXPECT_EQ(bars.Width(0), 393);
    EXPECT_EQ(bars.Width(1), 107);
    bars.Start();
    EXPECT_TRUE(bars.Running());
    EXPECT_EQ(bars.Counter(), 0);
    for (int bar = 0; bar < 4; ++bar) {
        EXPECT_EQ(bars.Width(bar), 0);
    }
    bars.Tick();
    EXPECT_EQ(bars.Width(0), 1);
    EXPECT_EQ(bars.Width(1), 0);
}

} // namespace
} // namespace topics
