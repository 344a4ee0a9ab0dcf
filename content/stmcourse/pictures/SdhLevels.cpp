// Topic 1: the table of the SDH levels and their rates.

#include "content/stmcourse/pictures/Draw.h"

#include "common/diagram/Diagram.h"

namespace pictures {

using namespace diagram;

void SdhLevels(QPainter& painter, QSize size) {
    Clear(painter, size);
    const QString cells[6][3] = {
        {QStringLiteral("Уровень"), QStringLiteral("Скорость, Мбит/с"),
         QStringLiteral("Число STM-1")},
        {QStringLiteral("STM-1"), QStringLiteral("155,520"), QStringLiteral("1")},
        {QStringLiteral("STM-4"), QStringLiteral("622,080"), QStringLiteral("4")},
        {QStringLiteral("STM-16"), QStringLiteral("2488,320"), QStringLiteral("16")},
        {QStringLiteral("STM-64"), QStringLiteral("9953,280"), QStringLiteral("64")},
        {QStringLiteral("STM-256"), QStringLiteral("39813,120"), QStringLiteral("256")},
    };
    const TGrid grid(QRectF(1, 1, size.width() - 2, size.height() - 2), 3, 6);
    grid.Draw(
        painter,
        [&](int c, int r) {
            return TCell{cells[r][c], r == 0 ? colour::Highlight : colour::Paper};
        },
        TGridStyle{.Font = Sans(17), .Border = colour::Line, .Width = ThinLine});
}

} // namespace pictures
