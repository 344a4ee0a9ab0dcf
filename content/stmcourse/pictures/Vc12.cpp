// Topic 3: C-12 in four frames with the free first byte of each (the bytes the
// path overhead V5, J2, N2, K4 fills), and the finished VC-12. Page 2 draws the
// frames as the 4 x 9 matrices of topic 2; page 3, under its bars, as the bytes
// of each frame in the order they are sent, with the free byte as a strip the
// bar fills.

#include "content/stmcourse/pictures/Draw.h"

#include "content/stmcourse/pictures/C12Bytes.h"
#include "content/stmcourse/pictures/FrameRow.h"

#include <functional>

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

// C-12 in four frames with the first byte of each free, as a strip over the 34
// bytes of the frame; the caption tells what the four bars make of it.
void FourFrames(QPainter& painter, QSize size) {
    Clear(painter, size);
    const double right = RowLeft + 393;
    const QFont bytes = Sans(12);
    for (int f = 0; f < 4; ++f) {
        const double top = RowTop + f * FramePitch;
        const QRectF empty(RowLeft, top, right - RowLeft, RowHeight);
        painter.fillRect(empty, colour::Paper);
        Line(painter, empty.topLeft(), empty.topRight());
        Line(painter, empty.topLeft(), empty.bottomLeft());
        Line(painter, empty.topRight(), empty.bottomRight());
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
         QStringLiteral("Полоса — байт 0, 35, 70 или 105: VC-12 = 4 × 35 = 140 байтов, 500 мкс"),
         Sans(14));
}

// The four frames numbered by VC-12 byte, each in its colour, the position of
// the V byte hatched; `overhead(n)` gives the cell of byte 0, 35, 70 or 105.
void NumberedFrames(QPainter& painter, const TFrameRow& row,
                    const std::function<TCell(int n)>& overhead, int fontSize) {
    row.Draw(
        painter,
        [&](int f, int cell) {
            const int n = Vc12Byte(f, cell);
            if (n < 0) {
                return TCell{};
            }
            if (n % 35 == 0) {
                return overhead(n);
            }
            return TCell{QString::number(n), colour::Frame[f]};
        },
        TGridStyle{.Font = Sans(fontSize)});
    for (int f = 0; f < 4; ++f) {
        Hatch(painter, row.Cell(f, 0).adjusted(1, 1, -1, -1));
    }
}

} // namespace

// Page 2: the four frames of C-12 as 4 x 9 matrices, the first position of each
// hatched (the V byte of TU-12 to come), the second the free byte 0, 35, 70, 105.
void C12WithFreeBytes(QPainter& painter, QSize size) {
    Clear(painter, size);
    const double cellW = (size.width() - 56) / 16.6;
    const double cellH = (size.height() - 128) / 9;
    const TFrameRow row(QPointF(46, 26), cellW, cellH, cellW * 4.2);
    NumberedFrames(
        painter, row,
        [](int n) {
            return TCell{QString::number(n), colour::Paper, colour::Accent};
        },
        11);
    const TLineStyle free{colour::Accent, BoldLine};
    for (int f = 0; f < 4; ++f) {
        row.Frame(f).Outline(painter, 1, 0, 1, 0, free);
        Text(painter, QRectF(row.Frame(f).Area().left(), 2, row.Frame(f).Area().width(), 20),
             QStringLiteral("Цикл %1").arg(f + 1), Sans(13));
    }
    const TLineStyle thin{colour::Line, ThinLine, Qt::SolidLine, 7};
    for (int f = 0; f < 4; ++f) {
        const QRectF area = row.Frame(f).Area();
        Dimension(painter, QPointF(area.left(), row.Bottom() + 8),
                  QPointF(area.right(), row.Bottom() + 8), QStringLiteral("125 мкс"), Side::Below,
                  Sans(12), 4, thin);
    }
    Dimension(painter, QPointF(row.Left() - 10, row.Top()), QPointF(row.Left() - 10, row.Bottom()),
              QStringLiteral("9"), Side::Left, Sans(12), 4, thin);
    const QFont font = Sans(12);
    const double y = row.Bottom() + 40;
    const QRectF freeKey(row.Left(), y, 22, 16);
    LegendKey(painter, freeKey, colour::Paper,
              QStringLiteral("свободные байты 0, 35, 70, 105: место заголовка VC-12"), font);
    painter.save();
    painter.setPen(QPen(colour::Accent, BoldLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(freeKey);
    painter.restore();
    const QRectF hatchKey(row.Left(), y + 22, 22, 16);
    LegendKey(painter, hatchKey, colour::Empty, QStringLiteral("место байта V заголовка TU-12"),
              font);
    Hatch(painter, hatchKey.adjusted(1, 1, -1, -1));
    Text(painter, QRectF(row.Left(), y + 42, row.Right() - row.Left(), 22),
         QStringLiteral("C-12: 4 × 34 = 136 байтов, сверхцикл 500 мкс"), Sans(13),
         Qt::AlignLeft | Qt::AlignVCenter);
}
void C12UnderBars(QPainter& painter, QSize size) {
    FourFrames(painter, size);
}

// VC-12: 140 bytes in four frames of 35, each frame in its own colour.
void Vc12Frames(QPainter& painter, QSize size) {
    Clear(painter, size);
    const double cellW = (size.width() - 100) / 16.8;
    const double cellH = (size.height() - 130) / 9;
    const TFrameRow row(QPointF(80, 50), cellW, cellH, cellW * 4.25);
    NumberedFrames(
        painter, row,
        [](int n) {
            return TCell{PathOverheadName(n), colour::Highlight};
        },
        12);
    row.Dimensions(painter, Sans(13));
    Text(painter, QRectF(row.Left(), 2, row.Right() - row.Left(), 18),
         QStringLiteral("VC-12 = 4 × 35 = 140 байтов"), Sans(14),
         Qt::AlignRight | Qt::AlignVCenter);
}

} // namespace pictures
