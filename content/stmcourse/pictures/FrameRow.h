#pragma once
// Four frames of 4 columns x 9 rows side by side: C-12, VC-12 and TU-12 in the
// pictures of topics 2 to 4.

#include "common/diagram/Diagram.h"

#include <functional>

namespace pictures {

// Frame f starts at origin.x + f * pitch.
class TFrameRow {
public:
    TFrameRow(QPointF origin, double cellWidth, double cellHeight, double pitch)
        : origin_(origin), cellWidth_(cellWidth), cellHeight_(cellHeight), pitch_(pitch) {}

    diagram::TGrid Frame(int f) const {
        return diagram::TGrid(
            QRectF(origin_.x() + f * pitch_, origin_.y(), 4 * cellWidth_, 9 * cellHeight_), 4, 9);
    }
    QRectF Cell(int f, int cell) const { return Frame(f).Cell(cell % 4, cell / 4); }
    double Left() const { return origin_.x(); }
    double Right() const { return origin_.x() + 3 * pitch_ + 4 * cellWidth_; }
    double Top() const { return origin_.y(); }
    double Bottom() const { return origin_.y() + 9 * cellHeight_; }

    void Draw(QPainter& painter, const std::function<diagram::TCell(int f, int cell)>& cell,
              const diagram::TGridStyle& style = {}) const;
    // Dimension lines: 4 bytes over each frame, 9 rows at the left, 125 us
    // under each frame and 500 us under the row.
    void Dimensions(QPainter& painter, const QFont& font, bool bytesOverEach = true) const;

private:
    QPointF origin_;
    double cellWidth_;
    double cellHeight_;
    double pitch_;
};

} // namespace pictures
