// The banner of topics 2 to 9: the multiplexing path STM-1 ... C 12, the topic's
// own structure filled light blue.

#include "content/stmcourse/pictures/Draw.h"

#include "common/diagram/Diagram.h"

#include <QFontMetricsF>

#include <algorithm>
#include <iterator>

namespace pictures {

using namespace diagram;

void Banner(QPainter& painter, QSize size, int highlighted, bool factors) {
    static const char* const names[8] = {"STM-1", "AU 4",  "VC 4",  "TUG 3",
                                         "TUG 2", "TU 12", "VC 12", "C 12"};
    static const char* const joins[8] = {"", "", "", "×3", "×7", "×3", "", ""};
    Clear(painter, size, colour::Page);
    const double w = size.width();
    const double h = size.height();
    const double boxHeight = std::min(h - 6, std::max(20.0, factors ? h * 0.55 : h * 0.7));
    const double top = factors ? 4 : (h - boxHeight) / 2;
    // Eight boxes and seven joins half a box wide, with a margin of a quarter box;
    // on a narrow banner the joins shrink to a third of a box so that the captions
    // keep their size. The font is the largest (12 to 20 px) at which every caption
    // keeps 6 px from the sides of its box.
    double box = 0;
    double gap = 0;
    const int wanted = std::clamp(static_cast<int>(boxHeight * 0.5), 12, 20);
    QFont font;
    for (double join : {0.5, 0.3}) {
        box = w / (8 + 7 * join + 0.5);
        gap = box * join;
        font = Serif(wanted);
        auto fits = [&](const QFont& f) {
            const QFontMetricsF metrics(f);
            return std::all_of(std::begin(names), std::end(names), [&](const char* name) {
                return metrics.horizontalAdvance(QString::fromUtf8(name)) <= box - 12;
            });
        };
        while (font.pixelSize() > 12 && !fits(font)) {
            font.setPixelSize(font.pixelSize() - 1);
        }
        if (font.pixelSize() >= std::min(wanted, 16)) {
            break;
        }
    }
    for (int i = 0; i < 8; ++i) {
        const QRectF rect(box * 0.25 + i * (box + gap), top, box, boxHeight);
        Box(painter, rect, QString::fromUtf8(names[i]),
            TBoxStyle{.Fill = i == highlighted ? colour::Highlight : colour::Paper,
                      .Width = NormalLine,
                      .Font = font,
                      .Radius = 4,
                      .Alignment = Qt::AlignCenter});
        if (i > 0) {
            const double y = top + boxHeight / 2;
            Line(painter, QPointF(rect.left() - gap, y), QPointF(rect.left(), y),
                 TLineStyle{colour::Line, BoldLine});
            if (factors && joins[i][0] != '\0') {
                const QRectF under(rect.left() - gap - box * 0.25, top + boxHeight, gap + box * 0.5,
                                   h - top - boxHeight);
                Text(painter, under, QString::fromUtf8(joins[i]),
                     Sans(std::clamp(static_cast<int>(under.height() * 0.7), 12, 18)));
            }
        }
    }
}

} // namespace pictures
