// Topic 3: C-12 in four frames with the free first byte of each (the bytes the
// path overhead V5, J2, N2, K4 fills), and the finished VC-12.

#include "content/stmcourse/pictures/Draw.h"

#include "content/stmcourse/pictures/C12Bytes.h"
#include "content/stmcourse/pictures/FrameRow.h"

namespace pictures {

using namespace diagram;

namespace {

// Geometry shared with the bars of page 3: the empty first row of frame f lies
// at x 92 ... right, y 13 + 95 f, 14 high (page 3 shows this picture at 16, 144).
constexpr double RowLeft = 92;
constexpr double RowTop = 13;
constexpr double FramePitch = 95;
constexpr double RowHeight = 14;
constexpr double ByteRowHeight = 30;

// C-12 in four frames with the first byte of each free; under the bars of page 3
// (numberEmptyRows false) the caption tells what the four bars make of it.
void FourFrames(QPainter& painter, QSize size, bool numberEmptyRows) {
    Clear(painter, size);
    const double right = numberEmptyRows ? size.width() - 8 : RowLeft + 393;
    const QFont bytes = Sans(12);
    for (int f = 0; f < 4; ++f) {
        const double top = RowTop + f * FramePitch;
        const QRectF empty(RowLeft, top, right - RowLeft, RowHeight);
        painter.fillRect(empty, colour::Paper);
        Line(painter, empty.topLeft(), empty.topRight());
        Line(painter, empty.topLeft(), empty.bottomLeft());
        Line(painter, empty.topRight(), empty.bottomRight());
        if (numberEmptyRows) {
            Text(painter, empty, QStringLiteral("байт %1 — свободен").arg(f * 35), Sans(12, false),
                 Qt::AlignCenter, colour::Line);
        }
        const TGrid grid(QRectF(RowLeft, top + RowHeight, right - RowLeft, 2 * ByteRowHeight), 17,
                         2);
        grid.Draw(
            painter,
            [&](int c, int r) {
                const int n = f * 35 + 1 + r * 17 + c;
                return TCell{QString::number(n), colour::Frame[f]};
            },
            TGridStyle{.Font = bytes});
        const QRectF label(0, top - 2, RowLeft - 14, RowHeight + 2 * ByteRowHeight + 4);
        Text(painter, label, QStringLiteral("Цикл %1\n125 мкс").arg(f + 1), Sans(13));
        Brace(painter, QPointF(RowLeft - 4, top),
              QPointF(RowLeft - 4, top + RowHeight + 2 * ByteRowHeight), QString(), Side::Left,
              Sans(12), TLineStyle{colour::Muted, ThinLine});
    }
    const double bottom = RowTop + 3 * FramePitch + RowHeight + 2 * ByteRowHeight;
    const QRectF caption(0, bottom + 6, size.width(), size.height() - bottom - 8);
    Text(painter, caption,
         numberEmptyRows ? QStringLiteral("C-12: 4 × 34 = 136 байт, сверхцикл 500 мкс")
                         : QStringLiteral("Полоса — один байт: VC-12 = 4 × 35 = 140 байт, 500 мкс"),
         Sans(14));
}

} // namespace

void C12WithFreeBytes(QPainter& painter, QSize size) {
    FourFrames(painter, size, true);
}
void C12UnderBars(QPainter& painter, QSize size) {
    FourFrames(painter, size, false);
}

// VC-12: 140 bytes in four frames of 35, each frame in its own colour.
void Vc12Frames(QPainter& painter, QSize size) {
    Clear(painter, size);
    const double cellW = (size.width() - 100) / 16.8;
    const double cellH = (size.height() - 130) / 9;
    const TFrameRow row(QPointF(80, 50), cellW, cellH, cellW * 4.25);
    row.Draw(
        painter,
        [](int f, int cell) {
            const int n = Vc12Byte(f, cell);
            if (n < 0) {
                return TCell{};
            }
            if (n % 35 == 0) {
                return TCell{PathOverheadName(n), colour::Highlight};
            }
            return TCell{QString::number(n), colour::Frame[f]};
        },
        TGridStyle{.Font = Sans(12)});
    for (int f = 0; f < 4; ++f) {
        Hatch(painter, row.Cell(f, 0).adjusted(1, 1, -1, -1));
    }
    row.Dimensions(painter, Sans(13));
    Text(painter, QRectF(row.Left(), 2, row.Right() - row.Left(), 18),
         QStringLiteral("VC-12 = 4 × 35 = 140 байт"), Sans(14), Qt::AlignRight | Qt::AlignVCenter);
}

} // namespace pictures
