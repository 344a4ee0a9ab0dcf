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
    int Row;
    bool Pointer; // an AU or TU: pointer processing
    const char* Rate = nullptr;
};

// The boxes stand in 9 columns and 5 rows; TUG-2 spans rows 2 to 4, so that
// TU-2, TU-12 and TU-11 each join it level with their own row.
constexpr TNode Nodes[] = {
    {"STM-N", 0, 0, false},
    {"AUG", 1, 0, false},
    {"AU-4", 2, 0, true},
    {"VC-4", 3, 0, false},
    {"C-4", 8, 0, false, "139,264"},
    {"TUG-3", 4, 1, false},
    {"TU-3", 5, 1, true},
    {"VC-3", 6, 1, false},
    {"C-3", 8, 1, false, "34,368"},
    {"TU-2", 6, 2, true},
    {"VC-2", 7, 2, false},
    {"C-2", 8, 2, false, "6,312"},
    {"TU-12", 6, 3, true},
    {"VC-12", 7, 3, false},
    {"C-12", 8, 3, false, "2,048"},
    {"TU-11", 6, 4, true},
    {"VC-11", 7, 4, false},
    {"C-11", 8, 4, false, "1,544"},
};

} // namespace

// The multiplexing structure of G.707 that leads through AU-4, from the
// containers on the right to STM-N on the left. Every arrow ends at a point of
// its own; each factor stands beside its arrow on a patch of paper.
void MultiplexingScheme(QPainter& painter, QSize size) {
    Clear(painter, size);
    const double w = size.width();
    const double h = size.height();
    const double legendHeight = 72;
    const int columns = 9;
    // The containers' column on the right is wider: it also shows the rate of
    // each stream. The mapping arrows into it are long enough for their dots to
    // be seen; the other eight columns share what is left.
    const double containerW = 94;
    const double mappingGap = 40;
    const double boxShare = 0.70;
    const double pitchX = (w - 10 - containerW - mappingGap) / (columns - 2 + (1 + boxShare) / 2);
    const double boxW = pitchX * boxShare;
    const double pitchY = (h - legendHeight - 10) / 5;
    const double boxH = std::min(44.0, pitchY * 0.62);
    auto rectOf = [&](int column, int row) {
        const double width = column == columns - 1 ? containerW : boxW;
        const double left =
            column == columns - 1 ? w - 5 - width : 5 + column * pitchX + (pitchX - boxW) / 2;
        return QRectF(left, 5 + row * pitchY + (pitchY - boxH) / 2, width, boxH);
    };
    const QRectF tug2 = rectOf(5, 2).united(rectOf(5, 4));
    const QFont font = Sans(15);
    const TBoxStyle plain{.Fill = colour::Paper, .Font = font, .Radius = 3};
    const TBoxStyle pointer{.Fill = colour::Highlight, .Font = font, .Radius = 3};
    for (const TNode& node : Nodes) {
        const QRectF rect = rectOf(node.Column, node.Row);
        Box(painter, rect, QString(), node.Pointer ? pointer : plain);
        if (node.Rate != nullptr) {
            Text(painter, rect.adjusted(0, 2, 0, -rect.height() / 2),
                 QString::fromLatin1(node.Name), font);
            Text(painter, rect.adjusted(0, rect.height() / 2 - 2, 0, -1),
                 QString::fromLatin1(node.Rate) + QStringLiteral(" Мбит/с"), Sans(12, false));
        } else {
            Text(painter, rect, QString::fromLatin1(node.Name), font);
        }
    }
    Box(painter, tug2, QStringLiteral("TUG-2"), plain);

    const TLineStyle solid{colour::Ink, NormalLine, Qt::SolidLine, 9};
    const TLineStyle dashed{colour::Ink, NormalLine, Qt::DashLine, 9};
    const TLineStyle dotted{QColor(0, 70, 200), NormalLine, Qt::DotLine, 9};
    auto styleOf = [&](TJoin join) {
        return join == TJoin::Multiplexing ? solid : join == TJoin::Aligning ? dashed : dotted;
    };
    const QFont factorFont = Sans(14);
    auto factor = [&](QPointF at, const char* text) {
        Label(painter, at, QString::fromUtf8(text), factorFont, colour::Accent);
    };
    // A join along a row, from the box at column c1 to the box at column c0,
    // with its factor above the middle of the line.
    auto join = [&](int c1, int c0, int row, TJoin kind, const char* text = nullptr,
                    const QRectF* into = nullptr) {
        const QRectF from = rectOf(c1, row);
        const double y = from.center().y();
        const QPointF a(from.left(), y);
        const QPointF b((into != nullptr ? *into : rectOf(c0, row)).right(), y);
        Arrow(painter, a, b, styleOf(kind));
        if (text != nullptr) {
            factor(QPointF((a.x() + b.x()) / 2, y - 12), text);
        }
    };
    join(1, 0, 0, TJoin::Multiplexing, "×N");
    join(2, 1, 0, TJoin::Multiplexing, "×1");
    join(3, 2, 0, TJoin::Aligning);
    join(8, 3, 0, TJoin::Mapping);
    join(5, 4, 1, TJoin::Multiplexing, "×1");
    join(6, 5, 1, TJoin::Aligning);
    join(8, 6, 1, TJoin::Mapping);
    for (int row = 2; row <= 4; ++row) {
        static const char* const factors[3] = {"×1", "×3", "×4"};
        join(6, 5, row, TJoin::Multiplexing, factors[row - 2], &tug2);
        join(7, 6, row, TJoin::Aligning);
        join(8, 7, row, TJoin::Mapping);
    }
    // TUG-3 into the bottom of VC-4, TUG-2 into the bottom of TUG-3: along the
    // row and up, the factor above the level part.
    auto up = [&](const QRectF& from, double y, const QRectF& into, const char* text) {
        const QPointF points[3] = {QPointF(from.left(), y), QPointF(into.center().x(), y),
                                   QPointF(into.center().x(), into.bottom())};
        ArrowPath(painter, points, solid);
        factor(QPointF((from.left() + into.center().x()) / 2 + 4, y - 12), text);
    };
    const QRectF tug3 = rectOf(4, 1);
    up(tug3, tug3.center().y(), rectOf(3, 0), "×3");
    up(tug2, rectOf(5, 2).center().y() - 8, tug3, "×7");

    // The legend.
    const double y = h - legendHeight + 12;
    Line(painter, QPointF(10, y - 8), QPointF(w - 10, y - 8), TLineStyle{colour::Muted, ThinLine});
    const QFont legend = Sans(14);
    const double quarter = (w - 20) / 4;
    LegendKey(painter, QRectF(14, y + 6, 34, 22), colour::Highlight,
              QStringLiteral("обработка указателя"), legend);
    auto arrowKey = [&](int i, const TLineStyle& style, const QString& caption) {
        const double x = 10 + i * quarter + (i - 1) * 30;
        Arrow(painter, QPointF(x + 50, y + 17), QPointF(x + 4, y + 17), style);
        Text(painter, QRectF(x + 58, y + 6, quarter - 60, 22), caption, legend,
             Qt::AlignLeft | Qt::AlignVCenter);
    };
    arrowKey(1, solid, QStringLiteral("мультиплексирование"));
    arrowKey(2, dashed, QStringLiteral("выравнивание"));
    arrowKey(3, dotted, QStringLiteral("размещение"));
    Text(painter, QRectF(10, y + 32, w - 20, 24),
         QStringLiteral("×N — число объединяемых структур; в контейнерах C — скорости потоков"),
         Sans(13, false), Qt::AlignLeft | Qt::AlignVCenter, colour::Line);
}

} // namespace pictures
