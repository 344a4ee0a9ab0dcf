#include "content/stmcourse/pictures/Au4Rows.h"

#include "content/stmcourse/pictures/Palette.h"
#include "content/stmcourse/pictures/PointerWord.h"
#include "stmcourse/topics/FrameMap.h"

namespace pictures {

using namespace diagram;

void PointerCells(QPainter& painter, const QRectF& rect, std::string_view text, const QFont& font,
                  unsigned marked) {
    const TGrid grid(rect, 16, 1);
    grid.Draw(
        painter,
        [&](int c, int) {
            const QString ch = c < static_cast<int>(text.size())
                                   ? QString(QLatin1Char(text[static_cast<std::size_t>(c)]))
                                   : QString();
            switch (PointerBitKind(c)) {
            case TPointerBit::Ndf:
                return TCell{ch, colour::NewData, colour::Paper};
            case TPointerBit::Size:
                return TCell{ch, colour::SizeBits};
            case TPointerBit::Increment:
            case TPointerBit::Decrement:
                return TCell{ch, colour::Pointer};
            }
            return TCell{ch};
        },
        TGridStyle{
            .Font = font, .Border = colour::Line, .Width = ThinLine, .OuterWidth = NormalLine});
    Line(painter, grid.Cell(8, 0).topLeft(), grid.Cell(8, 0).bottomLeft(),
         TLineStyle{colour::Ink, BoldLine + 0.5});
    for (int bit = 0; bit < 16; ++bit) {
        if (marked & (1u << bit)) {
            const QRectF cell = grid.Cell(bit, 0).adjusted(1.5, 1.5, -1.5, -1.5);
            painter.save();
            painter.setPen(QPen(colour::Accent, 3));
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(cell);
            painter.restore();
        }
    }
}

QString AuPointerByte(int column) {
    return QString::fromStdString(topics::AuPointerByteName(column + 1));
}

QColor AuPointerFill(int column) {
    if (column == 0 || column == 3) {
        return PointerByte;
    }
    return column >= 6 ? H3Byte : Stuff;
}

double TriadLeft(const TRow4& row, std::size_t index) {
    double x = row.Area.left() + 9 * row.OverheadCell;
    for (std::size_t i = 0; i < index; ++i) {
        x += row.Shown[i] < 0 ? row.GapWidth : row.TriadWidth;
    }
    return x;
}

void Frame(QPainter& painter, const QRectF& rect, const QColor& colour, double width) {
    painter.save();
    painter.setPen(QPen(colour, width));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect);
    painter.restore();
}

} // namespace pictures
