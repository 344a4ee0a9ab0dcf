// Topic 6: seven TUG-2 interleaved into TUG-3, and the TUG-3 structure with the
// null pointer indication x, y, z and the fixed-stuffing columns S.

#include "content/stmcourse/pictures/Draw.h"

#include "content/stmcourse/pictures/Palette.h"

namespace pictures {

using namespace diagram;

namespace {

// The fill of TUG-3 column c (0..85) in row r (0..8).
TCell Tug3Cell(int c, int r) {
    if (c == 0 && r < 3) {
        static const char* const npi[3] = {"x", "y", "z"};
        return TCell{QString::fromLatin1(npi[r]), colour::Paper};
    }
    if (c < 2) {
        return TCell{QStringLiteral("S"), KeyBlue, colour::Ink};
    }
    return TCell{QString(), Tug2Colour[(c - 2) % 7]};
}

void BitCells(QPainter& painter, const QRectF& rect, const QString& bits) {
    const TGrid grid(rect, 8, 1);
    grid.Draw(
        painter,
        [&](int c, int) {
            const QString ch(bits[c]);
            if (ch == QLatin1String("n")) {
                return TCell{ch, colour::Empty};
            }
            return TCell{ch, colour::Pointer};
        },
        TGridStyle{.Font = Sans(17), .Border = colour::Line});
}

} // namespace

// The seven TUG-2 above; under them rows 1 to 3 of the first 16 columns of
// TUG-3, enlarged so that every column is numbered by its TUG-2 and every
// arrow has a column of its own; at the bottom the whole TUG-3, each byte in
// the colour of its TUG-2.
void SevenTug2IntoTug3(QPainter& painter, QSize size) {
    Begin(painter, size, QSizeF(905, 529));
    const double slot = 905.0 / 7, miniW = 108, miniH = 72, miniTop = 20;
    const double x0 = 75, zoomCell = 42, zoomRow = 22, zoomTop = 150, headTop = 131;
    const double cw = 9.5, gridTop = 262, rowH = 20;
    const int zoomColumns = 16;
    auto zoomColumn = [&](int c) { return QRectF(x0 + zoomCell * c, zoomTop, zoomCell, zoomRow); };
    for (int k = 0; k < 7; ++k) {
        const double x = slot * k + (slot - miniW) / 2;
        Text(painter, QRectF(x - 10, 0, miniW + 20, 18), QStringLiteral("TUG-2 №%1").arg(k + 1),
             Sans(14));
        const TGrid mini(QRectF(x, miniTop, miniW, miniH), 12, 9);
        mini.Draw(
            painter,
            [&](int, int) {
                return TCell{QString(), Tug2Colour[k]};
            },
            TGridStyle{.Border = QColor(120, 120, 120), .Width = 0.5});
        mini.Outline(painter, 0, 0, 0, 8, TLineStyle{colour::Ink, 2});
        // Column 1 of every TUG-2 goes first: into TUG-3 columns 3 to 9.
        Arrow(painter, QPointF(x + mini.CellWidth() / 2, miniTop + miniH + 2),
              QPointF(zoomColumn(2 + k).center().x(), headTop - 2),
              TLineStyle{Tug2Colour[k].darker(160), NormalLine, Qt::SolidLine, 8});
    }
    // The enlarged corner: its columns numbered by the TUG-2 they come from.
    Text(painter, QRectF(0, headTop, x0 - 6, 17), QStringLiteral("TUG-2 №"), Sans(12, false),
         Qt::AlignRight | Qt::AlignVCenter);
    for (int c = 2; c < zoomColumns; ++c) {
        Text(painter, QRectF(zoomColumn(c).left(), headTop, zoomCell, 17),
             QString::number((c - 2) % 7 + 1), Sans(14));
    }
    const TGrid zoom(QRectF(x0, zoomTop, zoomColumns * zoomCell, 3 * zoomRow), zoomColumns, 3);
    zoom.Draw(painter, Tug3Cell, TGridStyle{.Font = Sans(14), .Border = colour::Grid});
    const TGrid tug3(QRectF(x0, gridTop, 86 * cw, 9 * rowH), 86, 9);
    tug3.Draw(
        painter,
        [](int c, int r) {
            return TCell{QString(), Tug3Cell(c, r).Fill};
        },
        TGridStyle{.Border = QColor(110, 110, 110), .Width = 0.5});
    // Where the enlarged corner lies in the whole TUG-3.
    const TLineStyle zoomLine{colour::Muted, ThinLine, Qt::DashLine};
    const QRectF corner = tug3.Cells(0, 0, zoomColumns - 1, 2);
    tug3.Outline(painter, 0, 0, zoomColumns - 1, 2, TLineStyle{colour::Ink, NormalLine});
    Line(painter, zoom.Area().bottomLeft(), corner.topLeft(), zoomLine);
    Line(painter, zoom.Area().bottomRight(), corner.topRight(), zoomLine);

    const TLineStyle thin{colour::Line, ThinLine, Qt::SolidLine, 7};
    const double bottom = gridTop + 9 * rowH;
    Brace(painter, QPointF(x0, bottom + 4), QPointF(x0 + 2 * cw, bottom + 4),
          QStringLiteral("2 столбца стаффинга"), Side::Below, Sans(13));
    Brace(painter, QPointF(x0 + 2 * cw + 1, bottom + 4), QPointF(x0 + 86 * cw, bottom + 4),
          QStringLiteral("7 × 12 = 84 столбца: столбцы 1 … 12 семи TUG-2 по очереди"), Side::Below,
          Sans(13));
    Dimension(painter, QPointF(x0, bottom + 52), QPointF(x0 + 86 * cw, bottom + 52),
              QStringLiteral("TUG-3: 86 столбцов × 9 строк = 774 байта, 125 мкс"), Side::Below,
              Sans(14), 4, thin);
    Dimension(painter, QPointF(x0 - 9, gridTop), QPointF(x0 - 9, bottom), QStringLiteral("9 строк"),
              Side::Left, Sans(13), 4, thin);
}

void Tug3Structure(QPainter& painter, QSize size) {
    Begin(painter, size, QSizeF(897, 337));
    const double x0 = 64, wide = 44, narrow = 5, top = 28, rowH = 30;
    const double right = x0 + 2 * wide + 84 * narrow, bottom = top + 9 * rowH;
    // Columns 1 and 2 wide enough for their bytes, the 84 TUG-2 columns narrow.
    for (int r = 0; r < 9; ++r) {
        for (int c = 0; c < 86; ++c) {
            const double x = c < 2 ? x0 + wide * c : x0 + 2 * wide + narrow * (c - 2);
            const QRectF cell(x, top + rowH * r, c < 2 ? wide : narrow, rowH);
            const TCell content = Tug3Cell(c, r);
            painter.fillRect(cell, content.Fill);
            if (c < 2) {
                Text(painter, cell, content.Text, c == 0 && r < 3 ? Serif(20) : Sans(15),
                     Qt::AlignCenter, content.Ink);
            }
        }
    }
    painter.save();
    painter.setPen(QPen(QColor(90, 90, 90), ThinLine));
    for (int r = 1; r < 9; ++r) {
        painter.drawLine(QPointF(x0, top + rowH * r), QPointF(x0 + 2 * wide, top + rowH * r));
    }
    painter.drawLine(QPointF(x0 + wide, top), QPointF(x0 + wide, bottom));
    painter.setPen(QPen(colour::Line, BoldLine));
    painter.drawLine(QPointF(x0 + 2 * wide, top), QPointF(x0 + 2 * wide, bottom));
    painter.setPen(QPen(colour::Line, NormalLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(x0, top, right - x0, bottom - top));
    painter.restore();
    const QFont small = Sans(13);
    Text(painter, QRectF(x0, 6, wide, 20), QStringLiteral("1"), small);
    Text(painter, QRectF(x0 + wide, 6, wide, 20), QStringLiteral("2"), small);
    Text(painter, QRectF(x0 + 2 * wide, 6, 84 * narrow, 20),
         QStringLiteral("3 … 86: байты семи TUG-2"), small);
    const TLineStyle thin{colour::Line, ThinLine, Qt::SolidLine, 7};
    Dimension(painter, QPointF(x0 - 9, top), QPointF(x0 - 9, bottom), QStringLiteral("9 строк"),
              Side::Left, small, 4, thin);
    Dimension(painter, QPointF(x0, bottom + 9), QPointF(right, bottom + 9),
              QStringLiteral("86 столбцов, 125 мкс"), Side::Below, small, 4, thin);

    // The bits of x, y and z.
    const double bx = 640, bw = 240;
    Text(painter, QRectF(bx - 40, 24, 290, 22), QStringLiteral("Индикатор нулевого указателя:"),
         Sans(15), Qt::AlignLeft | Qt::AlignVCenter);
    static const char* const names[3] = {"x", "y", "z"};
    static const char* const bits[3] = {"1001SS11", "11100000", "nnnnnnnn"};
    const double rowTop[3] = {58, 136, 196};
    for (int i = 0; i < 3; ++i) {
        Text(painter, QRectF(bx - 40, rowTop[i], 36, 30), QString::fromLatin1(names[i]) + " =",
             Serif(20), Qt::AlignRight | Qt::AlignVCenter);
        if (i > 0) {
            BitCells(painter, QRectF(bx, rowTop[i], bw, 30), QString::fromLatin1(bits[i]));
        }
    }
    // x: NDF and SS, with the colours of the pointer bits.
    const TGrid xBits(QRectF(bx, rowTop[0], bw, 30), 8, 1);
    xBits.Draw(
        painter,
        [&](int c, int) {
            const QString ch(QChar(QLatin1Char(bits[0][c])));
            if (c < 4) {
                return TCell{ch, colour::NewData, colour::Paper};
            }
            return c < 6 ? TCell{ch, colour::SizeBits} : TCell{ch, colour::Pointer};
        },
        TGridStyle{.Font = Sans(17), .Border = colour::Line});
    Brace(painter, QPointF(bx + 1, rowTop[0] + 33), QPointF(bx + 4 * 30 - 1, rowTop[0] + 33),
          QStringLiteral("NDF"), Side::Below, Sans(13));
    Brace(painter, QPointF(bx + 4 * 30 + 1, rowTop[0] + 33),
          QPointF(bx + 6 * 30 - 1, rowTop[0] + 33), QStringLiteral("SS"), Side::Below, Sans(13));
    Text(painter, QRectF(bx - 40, 238, 290, 92),
         QStringLiteral("Последние 10 битов x и y: 11 11100000 = 992 — больше 764, "
                        "указателя TU-3 нет.\nn — бит с неопределённым значением."),
         Sans(13), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap);
}

} // namespace pictures
