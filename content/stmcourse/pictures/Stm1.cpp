// Topic 9: the STM-1 frame with its section overhead, and the byte maps of the
// regenerator section overhead (rows 1 to 3) and the multiplex section overhead
// (rows 5 to 9).

#include "content/stmcourse/pictures/Draw.h"

#include "content/stmcourse/pictures/Au4Rows.h"
#include "content/stmcourse/pictures/Palette.h"
#include "stmcourse/topics/FrameMap.h"

namespace pictures {

using namespace diagram;

namespace {

const TLineStyle Thin{colour::Line, ThinLine, Qt::SolidLine, 7};

// The bytes of rows 1..3 and 5..9 of the STM-1 section overhead come from the map of
// the frame, as G.707 draws them: "M" the media-dependent bytes, "x" the bytes for
// national use, "*" the bytes for national use that are not scrambled, and empty cells
// the bytes reserved for future international standardisation.

QColor ByteFill(const QString& name, const QColor& named) {
    if (name.isEmpty() || name == QLatin1String("*") || name == QLatin1String("x")) {
        return colour::Paper;
    }
    if (name == QLatin1String("M")) {
        return QColor(255, 240, 215);
    }
    return named;
}

// Overhead row `frameRow` (1..3, 5..9) as 9 byte cells.
void ByteRow(QPainter& painter, const QRectF& rect, int frameRow, const QColor& named,
             const QFont& font) {
    const TGrid row(rect, 9, 1);
    row.Draw(
        painter,
        [&](int c, int) {
            const QString name = QString::fromStdString(topics::SohByteName(frameRow, c + 1));
            return TCell{name, ByteFill(name, named)};
        },
        TGridStyle{.Font = font, .Border = colour::Line});
}

void PointerRow(QPainter& painter, const QRectF& rect, const QFont& font) {
    const TGrid row(rect, 9, 1);
    row.Draw(
        painter,
        [](int c, int) {
            return TCell{AuPointerByte(c), AuPointerFill(c)};
        },
        TGridStyle{.Font = font, .Border = colour::Line});
}

// A block of overhead rows shown only by its name.
void NamedBlock(QPainter& painter, const QRectF& rect, const QString& name, const QColor& fill) {
    Box(painter, rect, name,
        TBoxStyle{.Fill = fill, .Font = Sans(17), .Alignment = Qt::AlignCenter});
}

void ColumnNumbers(QPainter& painter, double left, double cell, double top) {
    for (int c = 0; c < 9; ++c) {
        Text(painter, QRectF(left + cell * c, top, cell, 16), QString::number(c + 1),
             Sans(12, false));
    }
}

// The start of the payload to the right of the overhead.
void PayloadStripe(QPainter& painter, const QRectF& rect) {
    Box(painter, rect, QString(), TBoxStyle{.Fill = Payload, .Width = ThinLine});
    VerticalText(painter, rect, QStringLiteral("нагрузка AU-4 …"), Sans(13));
}

} // namespace

void Stm1Frame(QPainter& painter, QSize size) {
    Begin(painter, size, QSizeF(785, 257));
    const double x0 = 76, cell = 22, top = 34, rowH = 20, right = 733;
    const double payloadLeft = x0 + 9 * cell, bottom = top + 9 * rowH;
    Box(painter, QRectF(x0, top, 9 * cell, 3 * rowH), QStringLiteral("RSOH"),
        TBoxStyle{.Fill = Rsoh, .Font = Sans(16)});
    PointerRow(painter, QRectF(x0, top + 3 * rowH, 9 * cell, rowH), Sans(12));
    Box(painter, QRectF(x0, top + 4 * rowH, 9 * cell, 5 * rowH), QStringLiteral("MSOH"),
        TBoxStyle{.Fill = Msoh, .Font = Sans(16)});
    Box(painter, QRectF(payloadLeft, top, right - payloadLeft, 9 * rowH),
        QStringLiteral("Полезная нагрузка: AU-4 (VC-4)\n261 столбец × 9 строк = 2349 байтов"),
        TBoxStyle{.Fill = Payload, .Font = Sans(17)});
    Dimension(painter, QPointF(x0, top - 6), QPointF(payloadLeft, top - 6),
              QStringLiteral("9 столбцов"), Side::Above, Sans(13), 4, Thin);
    Dimension(painter, QPointF(payloadLeft, top - 6), QPointF(right, top - 6),
              QStringLiteral("261 столбец"), Side::Above, Sans(13), 4, Thin);
    Dimension(painter, QPointF(x0, bottom + 8), QPointF(right, bottom + 8),
              QStringLiteral("270 столбцов, 125 мкс: 9 × 270 = 2430 байтов"), Side::Below, Sans(13),
              4, Thin);
    Dimension(painter, QPointF(right + 10, top), QPointF(right + 10, bottom), QString(),
              Side::Right, Sans(13), 4, Thin);
    VerticalText(painter, QRectF(right + 14, top, 24, bottom - top), QStringLiteral("9 строк"),
                 Sans(13));
    Brace(painter, QPointF(x0 - 5, top + 1), QPointF(x0 - 5, top + 3 * rowH - 1),
          QStringLiteral("RSOH"), Side::Left, Sans(13));
    Text(painter, QRectF(0, top + 3 * rowH, x0 - 8, rowH), QStringLiteral("AU PTR"), Sans(13),
         Qt::AlignRight | Qt::AlignVCenter);
    Brace(painter, QPointF(x0 - 5, top + 4 * rowH + 1), QPointF(x0 - 5, bottom - 1),
          QStringLiteral("MSOH"), Side::Left, Sans(13));
}

void RsohBytes(QPainter& painter, QSize size) {
    Begin(painter, size, QSizeF(809, 217));
    const double x0 = 110, cell = 62, top = 18, rowH = 34;
    ColumnNumbers(painter, x0, cell, 0);
    for (int r = 0; r < 3; ++r) {
        ByteRow(painter, QRectF(x0, top + rowH * r, 9 * cell, rowH), r + 1, Rsoh, Sans(17));
    }
    const double row4 = top + 3 * rowH;
    PointerRow(painter, QRectF(x0, row4, 9 * cell, 26), Sans(14));
    NamedBlock(painter, QRectF(x0, row4 + 26, 9 * cell, 62), QStringLiteral("MSOH (строки 5 … 9)"),
               Msoh);
    PayloadStripe(painter, QRectF(x0 + 9 * cell, top, 40, row4 + 88 - top));
    Brace(painter, QPointF(x0 - 6, top + 1), QPointF(x0 - 6, row4 - 1), QStringLiteral("RSOH"),
          Side::Left, Sans(15));
    Text(painter, QRectF(0, row4, x0 - 8, 26), QStringLiteral("AU PTR"), Sans(15),
         Qt::AlignRight | Qt::AlignVCenter);
    Brace(painter, QPointF(x0 - 6, row4 + 27), QPointF(x0 - 6, row4 + 87), QStringLiteral("MSOH"),
          Side::Left, Sans(15));
}

void MsohBytes(QPainter& painter, QSize size) {
    Begin(painter, size, QSizeF(817, 217));
    const double x0 = 110, cell = 62, top = 18, rowH = 26;
    ColumnNumbers(painter, x0, cell, 0);
    NamedBlock(painter, QRectF(x0, top, 9 * cell, 40), QStringLiteral("RSOH (строки 1 … 3)"), Rsoh);
    PointerRow(painter, QRectF(x0, top + 40, 9 * cell, 24), Sans(14));
    const double msoh = top + 64;
    for (int r = 0; r < 5; ++r) {
        ByteRow(painter, QRectF(x0, msoh + rowH * r, 9 * cell, rowH), r + 5, Msoh, Sans(16));
    }
    PayloadStripe(painter, QRectF(x0 + 9 * cell, top, 40, msoh + 5 * rowH - top));
    Brace(painter, QPointF(x0 - 6, top + 1), QPointF(x0 - 6, top + 39), QStringLiteral("RSOH"),
          Side::Left, Sans(15));
    Text(painter, QRectF(0, top + 40, x0 - 8, 24), QStringLiteral("AU PTR"), Sans(15),
         Qt::AlignRight | Qt::AlignVCenter);
    Brace(painter, QPointF(x0 - 6, msoh + 1), QPointF(x0 - 6, msoh + 5 * rowH - 1),
          QStringLiteral("MSOH"), Side::Left, Sans(15));
}

} // namespace pictures
