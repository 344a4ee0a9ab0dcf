// Topic 1: the general SDH multiplexing scheme.

#include "content/stmcourse/pictures/Draw.h"

#include "common/diagram/Diagram.h"

#include <array>

namespace pictures {

using namespace diagram;

namespace {

enum class TJoin { Multiplexing, Aligning, Mapping };

struct TNode {
    const char* Name;
    int Column;
    double Row;
    bool Pointer; // an AU or TU: pointer processing
    const char* Rate = nullptr;
};

} // namespace

// The ETSI multiplexing structure of G.707, from the containers on the right to
// STM-N on the left.
void MultiplexingScheme(QPainter& painter, QSize size) {
    Clear(painter, size);
    const double w = size.width();
    const double h = size.height();
    const double legendHeight = 70;
    const int columns = 9;
    const double pitchX = (w - 10) / columns;
    const double boxW = pitchX * 0.72;
    const double rows = 5;
    const double pitchY = (h - legendHeight - 10) / rows;
    const double boxH = std::min(44.0, pitchY * 0.62);
    static const std::array<TNode, 19> nodes = {{
        {"STM-N", 0, 0, false},
        {"AUG", 1, 0, false},
        {"AU-4", 2, 0, true},
        {"VC-4", 3, 0, false},
        {"C-4", 8, 0, false, "139,264"},
        {"TUG-3", 4, 1, false},
        {"TU-3", 5, 1, true},
        {"VC-3", 6, 1, false},
        {"C-3", 8, 1, false, "34,368"},
        {"TUG-2", 5, 2.5, false},
        {"TU-2", 6, 2, true},
        {"VC-2", 7, 2, false},
        {"C-2", 8, 2, false, "6,312"},
        {"TU-12", 6, 3, true},
        {"VC-12", 7, 3, false},
        {"C-12", 8, 3, false, "2,048"},
        {"TU-11", 6, 4, true},
        {"VC-11", 7, 4, false},
        {"C-11", 8, 4, false, "1,544"},
    }};
    // The containers' column is wider: it also shows the rate of each stream.
    auto rectOf = [&](int column, double row) {
        const double width = column == columns - 1 ? pitchX * 0.98 : boxW;
        const double left =
            column == columns - 1 ? w - 5 - width : 5 + column * pitchX + (pitchX - boxW) / 2;
        return QRectF(left, 5 + row * pitchY + (pitchY - boxH) / 2, width, boxH);
    };
    const QFont font = Sans(15);
    const QFont small = Sans(11, false);
    auto box = [&](const char* name, int column, double row, bool pointer, const char* rate) {
        const QRectF rect = rectOf(column, row);
        Box(painter, rect, QString(),
            TBoxStyle{.Fill = pointer ? colour::Highlight : colour::Paper, .Radius = 3});
        if (rate != nullptr) {
            Text(painter, rect.adjusted(0, 2, 0, -rect.height() / 2), QString::fromLatin1(name),
                 font);
            Text(painter, rect.adjusted(0, rect.height() / 2, 0, -2),
                 QString::fromLatin1(rate) + QStringLiteral(" Мбит/с"), small);
        } else {
            Text(painter, rect, QString::fromLatin1(name), font);
        }
    };
    for (const TNode& node : nodes) {
        box(node.Name, node.Column, node.Row, node.Pointer, node.Rate);
    }

    const TLineStyle solid{colour::Ink, NormalLine, Qt::SolidLine, 9};
    const TLineStyle dashed{colour::Ink, NormalLine, Qt::DashLine, 9};
    const TLineStyle dotted{QColor(0, 70, 200), NormalLine, Qt::DotLine, 9};
    auto styleOf = [&](TJoin join) {
        return join == TJoin::Multiplexing ? solid : join == TJoin::Aligning ? dashed : dotted;
    };
    // A join from the box at (c1, r1) to the box at (c0, r0), with its factor.
    auto join = [&](int c1, double r1, int c0, double r0, TJoin kind, const char* factor) {
        const QRectF from = rectOf(c1, r1);
        const QRectF to = rectOf(c0, r0);
        const QPointF a(from.left(), from.center().y());
        const QPointF b(to.right(), to.center().y());
        Arrow(painter, a, b, styleOf(kind));
        if (factor != nullptr) {
            const QPointF mid = (a + b) / 2;
            Text(painter, QRectF(mid.x() - 20, mid.y() - 19, 40, 16), QString::fromUtf8(factor),
                 Sans(13), Qt::AlignCenter, colour::Accent);
        }
    };
    join(1, 0, 0, 0, TJoin::Multiplexing, "×N");
    join(2, 0, 1, 0, TJoin::Multiplexing, "×1");
    join(3, 0, 2, 0, TJoin::Aligning, nullptr);
    join(8, 0, 3, 0, TJoin::Mapping, nullptr);
    join(4, 1, 3, 0, TJoin::Multiplexing, "×3");
    join(5, 1, 4, 1, TJoin::Multiplexing, "×1");
    join(6, 1, 5, 1, TJoin::Aligning, nullptr);
    join(8, 1, 6, 1, TJoin::Mapping, nullptr);
    join(5, 2.5, 4, 1, TJoin::Multiplexing, "×7");
    join(6, 2, 5, 2.5, TJoin::Multiplexing, "×1");
    join(6, 3, 5, 2.5, TJoin::Multiplexing, "×3");
    join(6, 4, 5, 2.5, TJoin::Multiplexing, "×4");
    join(7, 2, 6, 2, TJoin::Aligning, nullptr);
    join(7, 3, 6, 3, TJoin::Aligning, nullptr);
    join(7, 4, 6, 4, TJoin::Aligning, nullptr);
    join(8, 2, 7, 2, TJoin::Mapping, nullptr);
    join(8, 3, 7, 3, TJoin::Mapping, nullptr);
    join(8, 4, 7, 4, TJoin::Mapping, nullptr);

    // The legend.
    const double y = h - legendHeight + 12;
    Line(painter, QPointF(10, y - 8), QPointF(w - 10, y - 8), TLineStyle{colour::Muted, ThinLine});
    const QFont legend = Sans(14);
    const double quarter = (w - 20) / 4;
    LegendKey(painter, QRectF(14, y + 8, 34, 22), colour::Highlight,
              QStringLiteral("обработка указателя"), legend);
    auto arrowKey = [&](int i, const TLineStyle& style, const QString& caption) {
        const double x = 10 + i * quarter + (i - 1) * 30;
        Arrow(painter, QPointF(x + 50, y + 19), QPointF(x + 4, y + 19), style);
        Text(painter, QRectF(x + 58, y + 8, quarter - 60, 22), caption, legend,
             Qt::AlignLeft | Qt::AlignVCenter);
    };
    arrowKey(1, solid, QStringLiteral("мультиплексирование"));
    arrowKey(2, dashed, QStringLiteral("выравнивание"));
    arrowKey(3, dotted, QStringLiteral("отображение"));
    Text(painter, QRectF(10, y + 34, w - 20, 20),
         QStringLiteral(
             "×N — число объединяемых структур; скорости потоков указаны в контейнерах C"),
         Sans(12, false), Qt::AlignLeft | Qt::AlignVCenter, colour::Muted);
}

} // namespace pictures
