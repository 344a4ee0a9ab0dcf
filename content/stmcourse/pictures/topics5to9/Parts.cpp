#include "content/stmcourse/pictures/topics5to9/Parts.h"

namespace pictures::parts {

using namespace diagram;

void Begin(QPainter& painter, QSize size, QSizeF design, const QColor& fill) {
    Clear(painter, size, fill);
    painter.scale(size.width() / design.width(), size.height() / design.height());
}

void Hatch(QPainter& painter, const QRectF& rect) {
    painter.save();
    painter.fillRect(rect, colour::Empty);
    painter.setClipRect(rect);
    painter.setPen(QPen(QColor(185, 185, 185), ThinLine));
    for (double x = rect.left() - rect.height(); x < rect.right(); x += 7) {
        painter.drawLine(QPointF(x, rect.bottom()), QPointF(x + rect.height(), rect.top()));
    }
    painter.restore();
}

TPointerBit PointerBitKind(int bit) {
    if (bit < 4) {
        return TPointerBit::Ndf;
    }
    if (bit < 6) {
        return TPointerBit::Size;
    }
    return bit % 2 == 0 ? TPointerBit::Increment : TPointerBit::Decrement;
}

QString PointerNames() {
    return QStringLiteral("NNNNSSIDIDIDIDID");
}

QString PointerWord(const QString& ndf, int value) {
    QString word = ndf + QStringLiteral("10");
    for (int i = 9; i >= 0; --i) {
        word += (value >> i) & 1 ? QLatin1Char('1') : QLatin1Char('0');
    }
    return word;
}

unsigned PointerMask(TPointerBit kind) {
    unsigned mask = 0;
    for (int bit = 0; bit < 16; ++bit) {
        if (PointerBitKind(bit) == kind) {
            mask |= 1u << bit;
        }
    }
    return mask;
}

QString Inverted(QString word, TPointerBit kind) {
    for (int bit = 0; bit < word.size() && bit < 16; ++bit) {
        if (PointerBitKind(bit) == kind) {
            word[bit] = word[bit] == QLatin1Char('1') ? QLatin1Char('0') : QLatin1Char('1');
        }
    }
    return word;
}

void PointerCells(QPainter& painter, const QRectF& rect, const QString& text, const QFont& font,
                  unsigned marked) {
    const TGrid grid(rect, 16, 1);
    grid.Draw(
        painter,
        [&](int c, int) {
            const QString ch = c < text.size() ? QString(text[c]) : QString();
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
    static const char* const names[9] = {"H1", "Y", "Y", "H2", "U", "U", "H3", "H3", "H3"};
    return QString::fromLatin1(names[column]);
}

QColor AuPointerFill(int column) {
    if (column == 0 || column == 3) {
        return PointerByte;
    }
    return column >= 6 ? H3Byte : Stuff;
}

} // namespace pictures::parts
