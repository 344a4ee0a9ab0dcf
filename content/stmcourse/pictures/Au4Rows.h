#pragma once
// Pieces of the AU-4 pictures of topics 8 and 9: the pointer word H1 H2 as a
// row of cells, and row 4 of the frame: the nine bytes of the AU-4 pointer
// (H1 Y Y H2 U U H3 H3 H3) followed by triads of the payload.

#include "common/diagram/Diagram.h"

#include <QPainter>
#include <QString>

#include <string_view>
#include <vector>

namespace pictures {

// The VC-4 before, of and after the cycle shown; the earlier one light blue, so
// that it stands apart from the grey of stuffing.
inline const QColor EarlierVc4{175, 210, 250};
inline const QColor CurrentVc4{255, 235, 120};
inline const QColor LaterVc4{200, 235, 200};

// The sixteen cells of H1 H2 with the characters of `text` (names or values),
// coloured by kind, H1 and H2 parted by a bold line; bits in `marked` are
// framed in the accent colour.
void PointerCells(QPainter& painter, const QRectF& rect, std::string_view text, const QFont& font,
                  unsigned marked = 0);

// The nine bytes of the AU-4 pointer row: H1 Y Y H2 U U H3 H3 H3 (column 0..8).
QString AuPointerByte(int column);
QColor AuPointerFill(int column);

// Row 4: the 9 bytes of the pointer row, then the triads `Shown` (-1 is a gap "…").
struct TRow4 {
    QRectF Area;
    double OverheadCell = 30;
    std::vector<int> Shown;
    double TriadWidth = 50, GapWidth = 24;
};

double TriadLeft(const TRow4& row, std::size_t index);

// `h3Fill` colours the H3 bytes, `triadFill(t)` triad t.
template <typename TriadFill>
void DrawRow4(QPainter& painter, const TRow4& row, const QColor& h3Fill, TriadFill triadFill,
              const QFont& font) {
    using namespace diagram;
    const TGrid overhead(
        QRectF(row.Area.left(), row.Area.top(), 9 * row.OverheadCell, row.Area.height()), 9, 1);
    overhead.Draw(
        painter,
        [&](int c, int) {
            return TCell{AuPointerByte(c), c >= 6 ? h3Fill : AuPointerFill(c)};
        },
        TGridStyle{.Font = font, .Border = colour::Line});
    for (std::size_t i = 0; i < row.Shown.size(); ++i) {
        const double x = TriadLeft(row, i);
        if (row.Shown[i] < 0) {
            Text(painter, QRectF(x, row.Area.top(), row.GapWidth, row.Area.height()),
                 QStringLiteral("…"), font);
            continue;
        }
        const QRectF rect(x, row.Area.top(), row.TriadWidth, row.Area.height());
        painter.fillRect(rect, triadFill(row.Shown[i]));
        painter.save();
        painter.setPen(QPen(QColor(150, 150, 150), ThinLine, Qt::DotLine));
        for (int b = 1; b < 3; ++b) {
            const double bx = x + row.TriadWidth * b / 3;
            painter.drawLine(QPointF(bx, rect.top() + 2), QPointF(bx, rect.bottom() - 2));
        }
        painter.setPen(QPen(colour::Line, NormalLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(rect);
        painter.restore();
        Text(painter, rect, QString::number(row.Shown[i]), font);
    }
}

// A frame of `width` around a rectangle.
void Frame(QPainter& painter, const QRectF& rect, const QColor& colour, double width = 3);

} // namespace pictures
