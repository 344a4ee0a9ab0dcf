// Topic 5: three TU-12 frames and the TUG-2 frame they are interleaved into.
// The blocks, colours and labels are those of the interleaving animation of
// page 3, so that the animation continues the picture of page 2. The three TU-12
// of a TUG-2 are multiframe-aligned: the frame shown is frame 1 of each, so all
// three open with V1.

#include "content/stmcourse/pictures/Draw.h"

#include "content/stmcourse/pictures/Palette.h"

namespace pictures {

using namespace diagram;

namespace {

// Source column (1..12) of each TUG-2 column: column 1 of each TU-12, then column 2 ...
constexpr int InterleaveOrder[12] = {1, 5, 9, 2, 6, 10, 3, 7, 11, 4, 8, 12};

QColor ColourOf(int sourceColumn) {
    return Tu12Colour[(sourceColumn - 1) / 4];
}

// Blocks with one pixel of page colour between them, as the animation draws them.
void Block(QPainter& painter, const QRectF& rect, const QColor& fill, const QString& caption,
           const QFont& font) {
    painter.fillRect(rect, fill);
    if (!caption.isEmpty()) {
        Text(painter, rect, caption, font);
    }
}

} // namespace

void Tu12FramesAndEmptyTug2(QPainter& painter, QSize size) {
    Begin(painter, size, QSizeF(609, 297), colour::Page);
    const double bw = 38, bh = 12, pitchX = 39, pitchY = 13, gap = 48;
    const double left = 23, top = 17;
    const QFont heading = Serif(15);
    const QFont label = Serif(12);
    auto columnLeft = [&](int c) { return left + pitchX * (c - 1) + gap * ((c - 1) / 4); };
    for (int t = 0; t < 3; ++t) {
        const double x = columnLeft(4 * t + 1);
        Text(painter, QRectF(x, 0, 4 * pitchX - 1, top - 1), QStringLiteral("TU-12 %1").arg(t + 1),
             heading, Qt::AlignCenter, Maroon);
    }
    for (int c = 1; c <= 12; ++c) {
        for (int r = 1; r <= 9; ++r) {
            QString caption;
            if (r == 1 && (c - 1) % 4 == 0) {
                caption = QStringLiteral("V1");
            } else if (r == 6) {
                caption = QString::number((c - 1) % 4 + 1);
            }
            Block(painter, QRectF(columnLeft(c), top + pitchY * (r - 1), bw, bh), ColourOf(c),
                  caption, label);
        }
    }
    // The empty TUG-2 frame.
    const double tLeft = (609 - (12 * pitchX - 1)) / 2, tTop = 155;
    Text(painter, QRectF(tLeft, tTop - 19, 12 * pitchX, 17),
         QStringLiteral("Структура TUG-2, цикл 1 сверхцикла"), heading, Qt::AlignCenter, Maroon);
    for (int k = 0; k < 12; ++k) {
        for (int r = 0; r < 9; ++r) {
            const QRectF slot(tLeft + pitchX * k, tTop + pitchY * r, bw, bh);
            painter.fillRect(slot, QColor(236, 244, 252));
        }
    }
    const TLineStyle thin{colour::Line, ThinLine, Qt::SolidLine, 6};
    const double tRight = tLeft + 12 * pitchX - 1, tBottom = tTop + 9 * pitchY - 1;
    Dimension(painter, QPointF(tLeft, tBottom + 6), QPointF(tRight, tBottom + 6),
              QStringLiteral("12 столбцов, 125 мкс"), Side::Below, Sans(12), 3, thin);
    Dimension(painter, QPointF(tRight + 8, tTop), QPointF(tRight + 8, tBottom),
              QStringLiteral("9 строк"), Side::Right, Sans(12), 3, thin);
}

void FinishedTug2(QPainter& painter, QSize size) {
    Begin(painter, size, QSizeF(625, 321), colour::Page);
    const double left = 20, top = 22, bw = 43, bh = 25, pitchX = 44, pitchY = 26;
    const QFont label = Serif(17);
    for (int k = 0; k < 12; ++k) {
        const int source = InterleaveOrder[k];
        const double x = left + pitchX * k;
        Text(painter, QRectF(x, 0, bw, top - 2), QString::number((source - 1) % 4 + 1), Serif(16));
        for (int r = 0; r < 9; ++r) {
            Block(painter, QRectF(x, top + pitchY * r, bw, bh), ColourOf(source),
                  r == 0 && k < 3 ? QStringLiteral("V1") : QString(), label);
        }
    }
    const TLineStyle thin{colour::Line, ThinLine, Qt::SolidLine, 7};
    const double right = left + 12 * pitchX - 1, bottom = top + 9 * pitchY - 1;
    Dimension(painter, QPointF(right + 9, top), QPointF(right + 9, bottom),
              QStringLiteral("9 строк"), Side::Right, Sans(14), 4, thin);
    Dimension(painter, QPointF(left, bottom + 8), QPointF(right, bottom + 8),
              QStringLiteral("12 столбцов × 9 строк = 108 байтов, 125 мкс"), Side::Below, Sans(14),
              4, thin);
    for (int t = 0; t < 3; ++t) {
        LegendKey(painter, QRectF(95 + 160 * t, 298, 26, 16), Tu12Colour[t],
                  QStringLiteral("TU-12 %1").arg(t + 1), Sans(14));
    }
}

} // namespace pictures
