#include "stmcourse/topics/InterleaveAnimation.h"

namespace topics {

namespace {

constexpr TRect kStaging{10, 10, 50, 30};
constexpr int kDescentStep = 20;
constexpr int kDescentDistance = 200;
constexpr int kTraverseStep = 40;
constexpr int kTraverseDistance = 400;
constexpr int kBlockCount = TInterleaveAnimation::kColumns * TInterleaveAnimation::kRows;

// The label that stands on source block (column, row) at start, or 0.
int SourceLabel(int column, int row) {
    if (row == 1 && (column == 1 || column == 5 || column == 9)) {
        return 5 + (column - 1) / 4;
    }
    if (row == 6) {
        return 10 + column;
    }
    return 0;
}

// The label that stands on the target slot of block (column, row), or 0.
int TargetLabel(int column, int row) {
    if (row == 1 && (column == 1 || column == 5 || column == 9)) {
        return 8 + (column - 1) / 4;
    }
    if (row == 4) {
        for (int k = 1; k <= TInterleaveAnimation::kColumns; ++k) {
            if (TInterleaveAnimation::kInterleaveOrder[static_cast<std::size_t>(k)] == column) {
                return 22 + k;
            }
        }
    }
    return 0;
}

} // namespace

TRect TInterleaveAnimation::HomeRect(int column, int row) {
    int left = 100 + 41 * (column - 1) + (column >= 5 ? 50 : 0) + (column >= 9 ? 50 : 0);
    int top = 10 + 21 * (row - 1);
    return {left, top, left + 40, top + 20};
}

TRgb TInterleaveAnimation::ColumnColour(int column) {
    if (column <= 4) {
        return {255, 255, 0};
    }
    if (column <= 8) {
        return {255, 0, 255};
    }
    return {255, 0, 0};
}

TInterleaveStep TInterleaveAnimation::Start() {
    OrderPos_ = 0;
    SourceRow_ = 1;
    Placed_ = 0;
    TargetX_ = 10;
    TargetY_ = 250;
    TInterleaveStep step;
    step.Fills.push_back({{0, 0, kSurfaceWidth, kSurfaceHeight}, kSkyBlue});
    for (int c = 1; c <= kColumns; ++c) {
        for (int r = 1; r <= kRows; ++r) {
            Blocks_[Index(c, r)] = HomeRect(c, r);
            step.Fills.push_back({HomeRect(c, r), ColumnColour(c)});
        }
    }
    Phase_ = TInterleavePhase::ipWaiting;
    return step;
}

TInterleaveStep TInterleaveAnimation::PickStep() {
    TInterleaveStep step;
    if (Phase_ != TInterleavePhase::ipWaiting) {
        return step;
    }
    if (++OrderPos_ == kColumns + 1) {
        OrderPos_ = 1;
        ++SourceRow_;
    }
    Column_ = kInterleaveOrder[static_cast<std::size_t>(OrderPos_)];
    Row_ = SourceRow_;
    if (int label = SourceLabel(Column_, Row_); label != 0) {
        step.Labels.push_back({label, false});
    }
    step.Fills.push_back({Moving(), kSkyBlue});
    Moving() = kStaging;
    step.Fills.push_back({Moving(), ColumnColour(Column_)});
    Distance_ = 0;
    Phase_ = TInterleavePhase::ipDescending;
    return step;
}

void TInterleaveAnimation::Move(TInterleaveStep& step, int dx, int dy) {
    TRect& rect = Moving();
    step.Fills.push_back({rect, kSkyBlue});
    rect = {rect.Left + dx, rect.Top + dy, rect.Right + dx, rect.Bottom + dy};
    step.Fills.push_back({rect, ColumnColour(Column_)});
}

TInterleaveStep TInterleaveAnimation::DescentStep() {
    TInterleaveStep step;
    if (Phase_ != TInterleavePhase::ipDescending) {
        return step;
    }
    Distance_ += kDescentStep;
    Move(step, 0, kDescentStep);
    if (Distance_ == kDescentDistance) {
        Distance_ = 0;
        Phase_ = TInterleavePhase::ipTraversing;
    }
    return step;
}

TInterleaveStep TInterleaveAnimation::TraverseStep() {
    TInterleaveStep step;
    if (Phase_ != TInterleavePhase::ipTraversing) {
        return step;
    }
    Distance_ += kTraverseStep;
    if (Distance_ < kTraverseDistance) {
        Move(step, kTraverseStep, 0);
        return step;
    }
    step.Fills.push_back({Moving(), kSkyBlue});
    ++Placed_;
    if (Placed_ > 1 && (Placed_ - 1) % kColumns == 0) {
        TargetY_ += 21;
        TargetX_ = 10;
    }
    TargetX_ += 41;
    Moving() = {TargetX_, TargetY_, TargetX_ + 40, TargetY_ + 20};
    step.Fills.push_back({Moving(), ColumnColour(Column_)});
    if (int label = TargetLabel(Column_, Row_); label != 0) {
        step.Labels.push_back({label, true});
    }
    Phase_ = Placed_ == kBlockCount ? TInterleavePhase::ipFinished : TInterleavePhase::ipWaiting;
    return step;
}

TInterleaveStep TInterleaveAnimation::Stop() {
    Phase_ = TInterleavePhase::ipIdle;
    TInterleaveStep step;
    for (int label = 5; label <= 34; ++label) {
        bool source = label <= 7 || (label >= 11 && label <= 22);
        step.Labels.push_back({label, source});
    }
    return step;
}

} // namespace topics
