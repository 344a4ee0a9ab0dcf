#include "content/stmcourse/pictures/topics1to4/Frames.h"

#include <QFontMetricsF>

namespace pictures::frames {

using namespace diagram;

TByteKind KindOf(int n, bool bitSynchronous) {
    const int frame = n / FrameBytes;
    const int k = n % FrameBytes;
    if (k == 0) {
        return TByteKind::PathOverhead;
    }
    if (k == FrameBytes - 1) {
        return TByteKind::FixedStuff;
    }
    if (k == 1) {
        if (frame == 0 || bitSynchronous) {
            return TByteKind::FixedStuff;
        }
        return frame == 3 ? TByteKind::LastControl : TByteKind::ControlByte;
    }
    if (k == 2 && frame == 3 && !bitSynchronous) {
        return TByteKind::LastS2;
    }
    return TByteKind::Information;
}

QString PathOverheadName(int n) {
    static const char* names[4] = {"V5", "J2", "N2", "K4"};
    return QString::fromLatin1(names[(n / FrameBytes) % 4]);
}

QString KindCaption(TByteKind kind) {
    switch (kind) {
    case TByteKind::PathOverhead:
        return {};
    case TByteKind::FixedStuff:
        return QStringLiteral("R");
    case TByteKind::Information:
        return QStringLiteral("W");
    case TByteKind::ControlByte:
        return QStringLiteral("C O R");
    case TByteKind::LastControl:
        return QStringLiteral("C R S1");
    case TByteKind::LastS2:
        return QStringLiteral("S2 I");
    }
    return {};
}

QColor KindColour(TByteKind kind) {
    switch (kind) {
    case TByteKind::PathOverhead:
        return colour::Highlight;
    case TByteKind::FixedStuff:
        return QColor(170, 170, 170);
    case TByteKind::Information:
        return QColor(200, 240, 200);
    case TByteKind::ControlByte:
        return colour::Control;
    case TByteKind::LastControl:
        return colour::Negative;
    case TByteKind::LastS2:
        return colour::Positive;
    }
    return colour::Paper;
}

void TFrameRow::Draw(QPainter& painter, const std::function<TCell(int f, int cell)>& cell,
                     const TGridStyle& style) const {
    for (int f = 0; f < 4; ++f) {
        Frame(f).Draw(
            painter, [&](int c, int r) { return cell(f, r * 4 + c); }, style);
    }
}

void TFrameRow::Dimensions(QPainter& painter, const QFont& font, bool bytesOverEach) const {
    const TLineStyle thin{colour::Line, ThinLine, Qt::SolidLine, 7};
    if (bytesOverEach) {
        for (int f = 0; f < 4; ++f) {
            const QRectF area = Frame(f).Area();
            Dimension(painter, QPointF(area.left(), Top() - 8), QPointF(area.right(), Top() - 8),
                      QStringLiteral("4 байта"), Side::Above, font, 4, thin);
        }
    }
    Dimension(painter, QPointF(Left() - 10, Top()), QPointF(Left() - 10, Bottom()),
              QStringLiteral("9 строк"), Side::Left, font, 4, thin);
    for (int f = 0; f < 4; ++f) {
        const QRectF area = Frame(f).Area();
        Dimension(painter, QPointF(area.left(), Bottom() + 10),
                  QPointF(area.right(), Bottom() + 10), QStringLiteral("125 мкс"), Side::Below,
                  font, 4, thin);
    }
    const double y = Bottom() + 10 + QFontMetricsF(font).height() + 14;
    Dimension(painter, QPointF(Left(), y), QPointF(Right(), y), QStringLiteral("500 мкс"),
              Side::Below, font, 5, thin);
}

void Hatch(QPainter& painter, const QRectF& rect) {
    painter.save();
    painter.fillRect(rect, colour::Empty);
    painter.setClipRect(rect);
    painter.setPen(QPen(QColor(170, 170, 170), ThinLine));
    for (double x = rect.left() - rect.height(); x < rect.right(); x += 6) {
        painter.drawLine(QPointF(x, rect.bottom()), QPointF(x + rect.height(), rect.top()));
    }
    painter.restore();
}

} // namespace pictures::frames
