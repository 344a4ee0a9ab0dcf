#include "stmcourse/topics/InterleaveAnimation.h"

#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <string>

namespace topics {
namespace {

using TPhase = TInterleavePhase;

// Runs the step the current phase asks for, as the window's timers do.
TInterleaveStep Tick(TInterleaveAnimation& anim) {
    switch (anim.Phase()) {
    case TPhase::ipWaiting:
        return anim.PickStep();
    case TPhase::ipDescending:
        return anim.DescentStep();
    case TPhase::ipTraversing:
        return anim.TraverseStep();
    case TPhase::ipIdle:
    case TPhase::ipFinished:
        break;
    }
    ADD_FAILURE() << "tick without a running timer";
    return {};
}

// The state after tick `Tick` of a fresh run.
struct TInterleaveEdge {
    const char* Name;
    int Tick;
    TPhase Phase;
    int Column, Row; // the moving block
    TRect Rect;      // its place after the tick
    int Label;       // label changed by the tick, 0 for none
    bool LabelShown;
};

void PrintTo(const TInterleaveEdge& value, std::ostream* os) {
    *os << value.Name;
}

constexpr TRect Slot(int left, int top) {
    return {left, top, left + 40, top + 20};
}

class InterleaveEdges : public testing::TestWithParam<TInterleaveEdge> {};

TEST_P(InterleaveEdges, StateAfterTick) {
    const TInterleaveEdge& edge = GetParam();
    TInterleaveAnimation anim;
    anim.Start();
    TInterleaveStep step;
    for (int tick = 1; tick <= edge.Tick; ++tick) {
        step = Tick(anim);
    }
    EXPECT_EQ(anim.Phase(), edge.Phase);
    EXPECT_EQ(anim.Column(), edge.Column);
    EXPECT_EQ(anim.Row(), edge.Row);
    EXPECT_EQ(anim.Block(edge.Column, edge.Row), edge.Rect);
    if (edge.Label == 0) {
        EXPECT_TRUE(step.Labels.empty());
    } else {
        ASSERT_EQ(step.Labels.size(), 1u);
        EXPECT_EQ(step.Labels[0], (TLabelChange{edge.Label, edge.LabelShown}));
    }
    ASSERT_EQ(step.Fills.size(), 2u);
    EXPECT_EQ(step.Fills[0].Colour, kSkyBlue);
    EXPECT_EQ(step.Fills[1], (TFill{edge.Rect, TInterleaveAnimation::ColumnColour(edge.Column)}));
}

// Block n (1..108) is picked on tick 21 (n - 1) + 1 and lands on tick 21 n.
INSTANTIATE_TEST_SUITE_P(
    Edges, InterleaveEdges,
    testing::Values(
        TInterleaveEdge{"pick_first", 1, TPhase::ipDescending, 1, 1, Slot(10, 10), 5, false},
        TInterleaveEdge{"descent_first", 2, TPhase::ipDescending, 1, 1, Slot(10, 30), 0, false},
        TInterleaveEdge{"descent_last", 11, TPhase::ipTraversing, 1, 1, Slot(10, 210), 0, false},
        TInterleaveEdge{"traverse_ninth", 20, TPhase::ipTraversing, 1, 1, Slot(370, 210), 0, false},
        TInterleaveEdge{"land_first", 21, TPhase::ipWaiting, 1, 1, Slot(51, 250), 8, true},
        TInterleaveEdge{"pick_second", 22, TPhase::ipDescending, 5, 1, Slot(10, 10), 6, false},
        TInterleaveEdge{"land_second", 42, TPhase::ipWaiting, 5, 1, Slot(92, 250), 9, true},
        TInterleaveEdge{"land_third", 63, TPhase::ipWaiting, 9, 1, Slot(133, 250), 10, true},
        TInterleaveEdge{"land_12th", 252, TPhase::ipWaiting, 12, 1, Slot(502, 250), 0, false},
        TInterleaveEdge{"pick_13th", 253, TPhase::ipDescending, 1, 2, Slot(10, 10), 0, false},
        TInterleaveEdge{"land_13th", 273, TPhase::ipWaiting, 1, 2, Slot(51, 271), 0, false},
        TInterleaveEdge{"land_3_4", 903, TPhase::ipWaiting, 3, 4, Slot(297, 313), 29, true},
        TInterleaveEdge{"pick_3_6", 1387, TPhase::ipDescending, 3, 6, Slot(10, 10), 13, false},
        TInterleaveEdge{"land_last", 2268, TPhase::ipFinished, 12, 9, Slot(502, 418), 0, false}),
    [](const testing::TestParamInfo<TInterleaveEdge>& info) {
        return std::string(info.param.Name);
    });

TEST(InterleaveAnimation, StartDrawsAllBlocksHomeOnAClearSurface) {
    TInterleaveAnimation anim;
    TInterleaveStep step = anim.Start();
    ASSERT_EQ(step.Fills.size(), 109u);
    EXPECT_EQ(step.Fills[0], (TFill{{0, 0, 737, 473}, kSkyBlue}));
    EXPECT_EQ(step.Fills[1], (TFill{{100, 10, 140, 30}, TRgb{255, 255, 0}}));
    EXPECT_EQ(step.Fills[108], (TFill{{651, 178, 691, 198}, TRgb{255, 0, 0}}));
    EXPECT_EQ(anim.Block(5, 1), (TRect{314, 10, 354, 30}));
    EXPECT_EQ(anim.Block(9, 9), (TRect{528, 178, 568, 198}));
    EXPECT_TRUE(step.Labels.empty());
    EXPECT_EQ(anim.Phase(), TPhase::ipWaiting);
}

TEST(InterleaveAnimation, WholeRunCountsAndEndState) {
    TInterleaveAnimation anim;
    anim.Start();
    std::map<TPhase, int> ticks;
    std::map<int, bool> labels;
    for (int label = 5; label <= 34; ++label) {
        labels[label] = label <= 7 || (label >= 11 && label <= 22);
    }
    while (anim.Phase() != TPhase::ipFinished) {
        ++ticks[anim.Phase()];
        for (const TLabelChange& change : Tick(anim).Labels) {
            labels[change.Number] = change.Visible;
        }
        ASSERT_LE(ticks[TPhase::ipWaiting], 108);
    }
    EXPECT_EQ(ticks[TPhase::ipWaiting], 108);
    EXPECT_EQ(ticks[TPhase::ipDescending], 1080);
    EXPECT_EQ(ticks[TPhase::ipTraversing], 1080);
    EXPECT_EQ(anim.Placed(), 108);
    for (int r = 1; r <= 9; ++r) {
        for (int k = 1; k <= 12; ++k) {
            int c = TInterleaveAnimation::kInterleaveOrder[static_cast<std::size_t>(k)];
            EXPECT_EQ(anim.Block(c, r), Slot(10 + 41 * k, 250 + 21 * (r - 1)))
                << "block " << c << "," << r;
        }
    }
    for (const auto& [label, shown] : labels) {
        bool target = (label >= 8 && label <= 10) || label >= 23;
        EXPECT_EQ(shown, target) << "Label" << label;
    }
    EXPECT_TRUE(anim.PickStep().Fills.empty());
}

TEST(InterleaveAnimation, StopRestoresLabelsAndStartBeginsAfresh) {
    TInterleaveAnimation anim;
    anim.Start();
    for (int tick = 0; tick < 21 * 3 + 5; ++tick) {
        Tick(anim);
    }
    ASSERT_EQ(anim.Phase(), TPhase::ipDescending);
    TInterleaveStep stop = anim.Stop();
    EXPECT_EQ(anim.Phase(), TPhase::ipIdle);
    EXPECT_TRUE(stop.Fills.empty());
    ASSERT_EQ(stop.Labels.size(), 30u);
    for (const TLabelChange& change : stop.Labels) {
        bool source = change.Number <= 7 || (change.Number >= 11 && change.Number <= 22);
        EXPECT_EQ(change.Visible, source) << "Label" << change.Number;
    }
    EXPECT_TRUE(anim.DescentStep().Fills.empty()) << "a stray tick after Stop moves nothing";

    anim.Start();
    EXPECT_EQ(anim.Placed(), 0);
    EXPECT_EQ(anim.Block(1, 1), TInterleaveAnimation::HomeRect(1, 1));
    EXPECT_EQ(anim.Block(2, 1), TInterleaveAnimation::HomeRect(2, 1));
    Tick(anim);
    EXPECT_EQ(anim.Column(), 1);
    EXPECT_EQ(anim.Row(), 1);
    for (int tick = 0; tick < 20; ++tick) {
        Tick(anim);
    }
    EXPECT_EQ(anim.Block(1, 1), Slot(51, 250));
}

} // namespace
} // namespace topics
