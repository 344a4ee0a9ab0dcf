#pragma once
// TInterleaveAnimation: how a TUG-2 frame is formed by byte interleaving of three
// TU-12 frames. One block at a time leaves its 4 x 9 source matrix, moves down and
// right and lands in the next slot of the 12 x 9 target matrix. Each operation
// returns what the screen must do: fills of the drawing surface (in order) and the
// labels to show or hide. It knows nothing of the screen or the timers; Phase()
// tells the window which timer to run.

#include "stmcourse/topics/TopicContent.h"

#include <array>
#include <vector>

namespace topics {

enum class TInterleavePhase { ipIdle, ipWaiting, ipDescending, ipTraversing, ipFinished };

struct TFill {
    TRect Rect;
    TRgb Colour;
    friend bool operator==(const TFill&, const TFill&) = default;
};

// Label<Number> of the page is to be shown (Visible) or hidden.
struct TLabelChange {
    int Number = 0;
    bool Visible = false;
    friend bool operator==(const TLabelChange&, const TLabelChange&) = default;
};

struct TInterleaveStep {
    std::vector<TFill> Fills;
    std::vector<TLabelChange> Labels;
};

class TInterleaveAnimation {
public:
    static constexpr int kColumns = 12;
    static constexpr int kRows = 9;
    static constexpr int kSurfaceWidth = 737;
    static constexpr int kSurfaceHeight = 473;
    // InterleaveOrder, indexed by target column 1..12 (entry 0 unused).
    static constexpr std::array<int, kColumns + 1> kInterleaveOrder = {0, 1, 5,  9, 2, 6, 10,
                                                                       3, 7, 11, 4, 8, 12};

    // The home rectangle of source block (column 1..12, row 1..9).
    static TRect HomeRect(int column, int row);
    // The colour of the blocks of source column 1..12.
    static TRgb ColumnColour(int column);

    // Clears the surface, puts every block home and waits for the first pick.
    TInterleaveStep Start();
    // Picks the next block and puts it on the staging place; then descending.
    TInterleaveStep PickStep();
    // Moves the block 20 px down; after the 10th step, traversing.
    TInterleaveStep DescentStep();
    // Moves the block 40 px right; the 10th step lands it in its target slot.
    TInterleaveStep TraverseStep();
    // Idle; the labels back to their start state. Surface and counters stay.
    TInterleaveStep Stop();

    TInterleavePhase Phase() const { return Phase_; }
    int Placed() const { return Placed_; }
    int Column() const { return Column_; }
    int Row() const { return Row_; }
    // The current place of block (column 1..12, row 1..9).
    TRect Block(int column, int row) const { return Blocks_[Index(column, row)]; }

private:
    static std::size_t Index(int column, int row) {
        return static_cast<std::size_t>((column - 1) * kRows + (row - 1));
    }
    TRect& Moving() { return Blocks_[Index(Column_, Row_)]; }
    // Erases the moving block, moves it by (dx, dy) and fills it again.
    void Move(TInterleaveStep& step, int dx, int dy);

    std::array<TRect, kColumns * kRows> Blocks_{};
    int Column_ = 1;
    int Row_ = 1;
    int Distance_ = 0;
    int OrderPos_ = 0;
    int SourceRow_ = 1;
    int Placed_ = 0;
    int TargetX_ = 10;
    int TargetY_ = 250;
    TInterleavePhase Phase_ = TInterleavePhase::ipIdle;
};

} // namespace topics
