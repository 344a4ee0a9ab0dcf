#include "stmcourse/SplashShape.h"

#include <algorithm>
#include <cstddef>

namespace splash {

std::vector<TRunRect> ScanOpaqueRuns(const TPixelGrid& grid) {
    std::vector<TRunRect> runs;
    if (grid.Width <= 0 || grid.Height <= 0) {
        return runs;
    }
    const std::uint32_t key = grid.Pixel(0, 0);
    for (int y = 0; y < grid.Height; ++y) {
        int runStart = -1;
        for (int x = 0; x < grid.Width; ++x) {
            const bool transparent = grid.Pixel(x, y) == key;
            if (runStart < 0) {
                if (!transparent) {
                    runStart = x;
                }
            } else if (transparent) {
                runs.push_back({runStart, y, x, y + 1});
                runStart = -1;
            }
        }
        if (runStart >= 0) {
            runs.push_back({runStart, y, grid.Width, y + 1});
        }
    }
    return runs;
}

namespace {

struct TRowSpan {
    std::size_t Begin = 0; // index of the row's first run
    std::size_t End = 0;   // one past its last run
};

// The runs first .. last - 1, as iterators.
std::vector<TRunRect>::const_iterator RunAt(const std::vector<TRunRect>& runs, std::size_t k) {
    return runs.begin() + static_cast<std::ptrdiff_t>(k);
}

bool SameColumns(const std::vector<TRunRect>& runs, TRowSpan a, TRowSpan b) {
    return std::equal(RunAt(runs, a.Begin), RunAt(runs, a.End), RunAt(runs, b.Begin),
                      RunAt(runs, b.End), [](const TRunRect& p, const TRunRect& q) {
                          return p.Left == q.Left && p.Right == q.Right;
                      });
}

} // namespace

std::vector<TRunRect> MergeRunBands(const std::vector<TRunRect>& runs) {
    std::vector<TRunRect> bands;
    bands.reserve(runs.size());
    TRowSpan band;           // the row that opened the current band
    std::size_t bandOut = 0; // index in `bands` of the current band's first rectangle
    int bandBottom = 0;
    std::size_t i = 0;
    while (i < runs.size()) {
        TRowSpan row{i, i};
        const int top = runs[i].Top;
        while (row.End < runs.size() && runs[row.End].Top == top) {
            ++row.End;
        }
        const bool extends = !bands.empty() && top == bandBottom && SameColumns(runs, band, row);
        if (extends) {
            for (std::size_t k = bandOut; k < bands.size(); ++k) {
                bands[k].Bottom = runs[row.Begin].Bottom;
            }
        } else {
            band = row;
            bandOut = bands.size();
            bands.insert(bands.end(), RunAt(runs, row.Begin), RunAt(runs, row.End));
        }
        bandBottom = runs[row.Begin].Bottom;
        i = row.End;
    }
    return bands;
}

} // namespace splash
