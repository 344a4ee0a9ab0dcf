#pragma once
// The byte structure of C-12, VC-12 and TU-12 shared by the pictures of topics
// 2 to 4, and a grid of four 4 x 9 frames side by side. VC-12 bytes are numbered
// 0 ... 139 from V5 (V5 = 0, J2 = 35, N2 = 70, K4 = 105); a TU-12 frame is its
// V byte followed by 35 VC-12 bytes.

#include "common/diagram/Diagram.h"

#include <QString>

#include <functional>

namespace pictures::frames {

// Kinds of bytes in the asynchronous mapping of 2.048 Mbit/s into C-12.
enum class TByteKind {
    PathOverhead, // V5, J2, N2, K4
    FixedStuff,   // R byte
    Information,  // W byte: eight information bits
    ControlByte,  // C1 C2 O O O O R R
    LastControl,  // C1 C2 R R R R R S1
    LastS2,       // S2 I I I I I I I
};

inline constexpr int FrameBytes = 35; // VC-12 bytes per 125 us frame
inline constexpr int FrameCells = 36; // a 4 x 9 frame: the V byte and 35 VC-12 bytes

// Kind of VC-12 byte n (0 ... 139) in the asynchronous mapping; with
// bitSynchronous the bytes 36, 71, 106 are fixed stuff and byte 107 information.
TByteKind KindOf(int n, bool bitSynchronous = false);
// "V5", "J2", "N2", "K4" for bytes 0, 35, 70, 105.
QString PathOverheadName(int n);
// Short caption of a byte in a cell: its number, or R, W, ... with `byKind`.
QString KindCaption(TByteKind kind);
QColor KindColour(TByteKind kind);

// VC-12 byte number of cell (0 ... 35, row by row) of frame f (0 ... 3); -1 for the V byte.
inline int Vc12Byte(int frame, int cell) {
    return cell == 0 ? -1 : frame * FrameBytes + cell - 1;
}
// TU-12 pointer offset of a cell of the frame opened by V(f+1); -1 for the V byte.
// Offset 0 is the byte after V2, 35 the byte after V3, 70 after V4, 105 after V1.
inline int TuOffset(int frame, int cell) {
    static constexpr int first[4] = {105, 0, 35, 70};
    return cell == 0 ? -1 : first[frame] + cell - 1;
}

// Four frames of 4 columns x 9 rows side by side, `pitch` apart (frame f starts
// at origin.x + f * pitch).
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

// A diagonally hatched cell: a position that does not belong to the structure shown.
void Hatch(QPainter& painter, const QRectF& rect);

} // namespace pictures::frames
