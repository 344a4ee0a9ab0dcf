#include "content/stmcourse/pictures/FrameRow.h"

#include <QFontMetricsF>

namespace pictures {

using namespace diagram;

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

} // namespace pictures
