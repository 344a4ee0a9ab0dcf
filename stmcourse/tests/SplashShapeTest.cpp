#include "stmcourse/SplashShape.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

using splash::MergeRunBands;
using splash::ScanOpaqueRuns;
using splash::TPixelGrid;
using splash::TRunRect;

namespace {

constexpr std::uint32_t Key = 0x00FF00FF;
constexpr std::uint32_t Ink = 0x00123456;

// A picture given as rows of characters: '.' the key colour, '#' another colour,
// '+' the key colour off by one unit in blue, '*' the key with other high bits.
struct TPicture {
    int Width = 0;
    int Height = 0;
    std::vector<std::uint32_t> Pixels;

    explicit TPicture(const std::vector<std::string>& rows) {
        Height = static_cast<int>(rows.size());
        Width = rows.empty() ? 0 : static_cast<int>(rows[0].size());
        for (const std::string& row : rows) {
            for (char c : row) {
                Pixels.push_back(c == '.'   ? Key
                                 : c == '+' ? Key - 1
                                 : c == '*' ? (Key | 0xFF000000u)
                                            : Ink);
            }
        }
    }
    TPixelGrid Grid() const { return {Width, Height, Pixels.data(), Width}; }
};

struct TScanCase {
    const char* Name;
    std::vector<std::string> Rows;
    std::vector<TRunRect> Runs;
};

class ScanOpaqueRunsTest : public ::testing::TestWithParam<TScanCase> {};

TEST_P(ScanOpaqueRunsTest, YieldsTheRunsInScanOrder) {
    const TScanCase& c = GetParam();
    EXPECT_EQ(ScanOpaqueRuns(TPicture(c.Rows).Grid()), c.Runs);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ScanOpaqueRunsTest,
    ::testing::Values(TScanCase{"AllKeyColour", {"....", "....", "...."}, {}},
                      TScanCase{"RunToTheRightEdge", {"......", "...###"}, {{3, 1, 6, 2}}},
                      TScanCase{"SinglePixel", {".....", ".....", "...#."}, {{3, 2, 4, 3}}},
                      TScanCase{"TwoStretchesInARow", {"..##..###."}, {{2, 0, 4, 1}, {6, 0, 9, 1}}},
                      TScanCase{"TopRowExample", {".##..#"}, {{1, 0, 3, 1}, {5, 0, 6, 1}}},
                      TScanCase{"RowsAreNeverMerged", {".##", ".##"}, {{1, 0, 3, 1}, {1, 1, 3, 2}}},
                      TScanCase{"OneUnitOffIsOpaque", {"..+."}, {{2, 0, 3, 1}}},
                      TScanCase{"HighBitsAreIgnored", {"..*#"}, {{3, 0, 4, 1}}},
                      TScanCase{
                          "KeyPixelNeverBelongs", {".###", "####"}, {{1, 0, 4, 1}, {0, 1, 4, 2}}},
                      TScanCase{"WidthZero", {"", ""}, {}}, TScanCase{"HeightZero", {}, {}}),
    [](const auto& info) { return std::string(info.param.Name); });

// The point set of rectangles, pixel by pixel.
std::set<std::pair<int, int>> Points(const std::vector<TRunRect>& rects) {
    std::set<std::pair<int, int>> points;
    for (const TRunRect& r : rects) {
        for (int y = r.Top; y < r.Bottom; ++y) {
            for (int x = r.Left; x < r.Right; ++x) {
                EXPECT_TRUE(points.insert({x, y}).second) << "pixel covered twice";
            }
        }
    }
    return points;
}

TEST(MergeRunBandsTest, KeepsThePointSetAndMergesEqualRows) {
    std::mt19937 random(7);
    for (int picture = 0; picture < 40; ++picture) {
        std::vector<std::string> rows;
        std::string row(12, '.');
        for (int y = 0; y < 20; ++y) {
            // Rows repeat often, so bands of several rows occur.
            if (random() % 3 == 0) {
                for (char& c : row) {
                    c = random() % 2 == 0 ? '.' : '#';
                }
            }
            rows.push_back(row);
        }
        rows[0][0] = '.';
        const std::vector<TRunRect> runs = ScanOpaqueRuns(TPicture(rows).Grid());
        const std::vector<TRunRect> bands = MergeRunBands(runs);
        EXPECT_EQ(Points(bands), Points(runs));
        for (std::size_t i = 1; i < bands.size(); ++i) {
            const TRunRect& a = bands[i - 1];
            const TRunRect& b = bands[i];
            EXPECT_TRUE(a.Top < b.Top || (a.Top == b.Top && a.Right < b.Left)) << "scan order";
        }
    }
}

TEST(MergeRunBandsTest, ARectangleBecomesOneBand) {
    const TPicture picture({"......", ".####.", ".####.", ".####.", "......"});
    EXPECT_EQ(MergeRunBands(ScanOpaqueRuns(picture.Grid())), (std::vector<TRunRect>{{1, 1, 5, 4}}));
}

} // namespace
