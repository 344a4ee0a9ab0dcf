// Topic 8: the pointer word H1 H2 of AU-4, its layout and the values of the
// examples.

#include "content/stmcourse/pictures/Draw.h"

#include "content/stmcourse/pictures/Au4Rows.h"
#include "content/stmcourse/pictures/Palette.h"
#include "content/stmcourse/pictures/PointerWord.h"

namespace pictures {

using namespace diagram;

namespace {

// H1 H2 with their names, bit numbers and the meaning of the bit groups.
void Layout(QPainter& painter, QSize size, QSizeF design, unsigned marked,
            const QString& pointerText, const QString& note) {
    Begin(painter, size, design);
    const double w = design.width();
    const QRectF cells(8, 36, w - 16, 34);
    const double cellW = cells.width() / 16;
    Text(painter, QRectF(cells.left(), 0, 8 * cellW, 17), QStringLiteral("H1"), Sans(15));
    Text(painter, QRectF(cells.left() + 8 * cellW, 0, 8 * cellW, 17), QStringLiteral("H2"),
         Sans(15));
    for (int bit = 0; bit < 16; ++bit) {
        Text(painter, QRectF(cells.left() + bit * cellW, 18, cellW, 17), QString::number(bit + 1),
             Sans(12, false));
    }
    PointerCells(painter, cells, PointerNames(), Sans(17), marked);
    const double y = cells.bottom() + 3;
    Brace(painter, QPointF(cells.left() + 1, y), QPointF(cells.left() + 4 * cellW - 1, y),
          QStringLiteral("NDF"), Side::Below, Sans(13));
    Brace(painter, QPointF(cells.left() + 4 * cellW + 1, y),
          QPointF(cells.left() + 6 * cellW - 1, y), QStringLiteral("SS = 10"), Side::Below,
          Sans(13));
    Brace(painter, QPointF(cells.left() + 6 * cellW + 1, y), QPointF(cells.right() - 1, y),
          pointerText, Side::Below, Sans(13));
    if (!note.isEmpty()) {
        Text(painter, QRectF(8, 106, w - 16, design.height() - 108), note, Sans(15),
             Qt::AlignCenter | Qt::TextWordWrap, colour::Accent);
    }
}

// One row of H1 H2: names (a layout) or values, full height of the canvas.
void PointerRow(QPainter& painter, QSize size, std::string_view text, unsigned marked = 0) {
    Begin(painter, size, QSizeF(700, 50));
    PointerCells(painter, QRectF(3, 3, 694, 44), text, Sans(20), marked);
}

} // namespace

void Au4PointerLayout(QPainter& painter, QSize size) {
    Layout(painter, size, QSizeF(size), 0,
           QStringLiteral("AU PTR: 10 битов указателя, I — увеличение, D — уменьшение"), QString());
}

void Au4PointerLayoutDecrement(QPainter& painter, QSize size) {
    Layout(painter, size, QSizeF(745, 105), PointerMask(TPointerBit::Decrement),
           QStringLiteral("биты D инвертируются при отрицательном согласовании"), QString());
}

void Au4PointerLayoutIncrement(QPainter& painter, QSize size) {
    Layout(painter, size, QSizeF(873, 137), PointerMask(TPointerBit::Increment),
           QStringLiteral("биты I (7, 9, 11, 13, 15) инвертируются при положительном согласовании"),
           QStringLiteral("Решение — по большинству: инвертированы не менее трёх из пяти битов I"));
}

void Au4Pointer123(QPainter& painter, QSize size) {
    Begin(painter, size, QSizeF(657, 105));
    const QRectF names(8, 2, 641, 30), values(8, 34, 641, 32);
    PointerCells(painter, names, PointerNames(), Sans(16));
    PointerCells(painter, values, PointerWord(NormalNdf, 123), Sans(18));
    Text(painter, QRectF(0, 72, 657, 30),
         QStringLiteral("NDF = 0110,  SS = 10,  указатель 0001111011 = 123"), Sans(17));
}

void Au4PointerNamesRow(QPainter& painter, QSize size) {
    PointerRow(painter, size, PointerNames());
}

void Au4PointerRow123(QPainter& painter, QSize size) {
    PointerRow(painter, size, PointerWord(NormalNdf, 123));
}

void Au4PointerRowNewData170(QPainter& painter, QSize size) {
    PointerRow(painter, size, PointerWord(NewDataNdf, 170), PointerMask(TPointerBit::Ndf));
}

void Au4PointerRow170(QPainter& painter, QSize size) {
    PointerRow(painter, size, PointerWord(NormalNdf, 170));
}

} // namespace pictures
