// Pictures of a connection through the network: equipment along a path, the
// sections and paths over it, a fault, and the alarm signals that the fault
// sends forward (AIS) and back (RDI, REI).

#include "content/alarmcourse/documents/pictures/DocumentPictures.h"

#include "common/diagram/Diagram.h"

#include <algorithm>
#include <vector>

namespace docpictures {

namespace {

using namespace diagram;

struct TNode {
    const char* Name;
    const char* Caption;
};

struct TSpan {
    int From;
    int To;
    int Row; // 0 is the lowest, just above the equipment
    const char* Caption;
};

struct TMarker {
    int Node;
    const char* Text;
};

struct TSignal {
    int From;
    int To;
    int Row; // 0 is the highest, just below the equipment
    const char* Text;
};

struct TChain {
    std::vector<TNode> Nodes;
    std::vector<TSpan> Spans;
    int FaultAfter = -1; // the fault lies between this node and the next
    const char* FaultText = "";
    std::vector<TMarker> Markers; // defects detected in a node
    std::vector<TSignal> Signals; // From < To: forward; From > To: back
};

constexpr qreal kBoxWidth = 74;
constexpr qreal kBoxHeight = 40;
constexpr qreal kBoxTop = 140;
constexpr qreal kSignalTop = kBoxTop + kBoxHeight + 64;
constexpr qreal kSignalRow = 34;
constexpr qreal kSpanRow = 32;

// Signals sent on are solid, indications returned dashed, as in the lab's scheme.
TLineStyle SignalStyle(bool forward) {
    return forward ? TLineStyle{colour::Forward, BoldLine, Qt::SolidLine, 12}
                   : TLineStyle{colour::Backward, BoldLine, Qt::DashLine, 12};
}

// The node past the last one stands for the client side of the last node (the
// 2 Mbit/s output) at the right edge.
qreal NodeX(const TChain& chain, int node, QSize size) {
    const qreal margin = 56;
    const int last = static_cast<int>(chain.Nodes.size()) - 1;
    if (node > last) {
        return size.width() - 10;
    }
    return margin + (size.width() - 2 * margin - 60) * node / qreal(last);
}

void DrawChain(QPainter& painter, QSize size, const TChain& chain) {
    Clear(painter, size);
    for (const TSpan& span : chain.Spans) {
        const qreal y = kBoxTop - 8 - span.Row * kSpanRow;
        Brace(painter, QPointF(NodeX(chain, span.From, size), y),
              QPointF(NodeX(chain, span.To, size), y), span.Caption, Side::Above, Sans(13));
    }
    const qreal middle = kBoxTop + kBoxHeight / 2;
    Line(painter, QPointF(NodeX(chain, 0, size), middle),
         QPointF(NodeX(chain, chain.Nodes.size() - 1, size), middle), TLineStyle{colour::Ink, 2});
    for (int i = 0; i < static_cast<int>(chain.Nodes.size()); ++i) {
        const qreal x = NodeX(chain, i, size);
        const TNode& node = chain.Nodes[i];
        Box(painter, QRectF(x - kBoxWidth / 2, kBoxTop, kBoxWidth, kBoxHeight), node.Name,
            TBoxStyle{.Fill = colour::Highlight, .Radius = 4});
        Text(painter, QRectF(x - 50, kBoxTop + kBoxHeight + 2, 100, 16), node.Caption,
             Sans(12, false));
    }
    const qreal tagTop = kBoxTop + kBoxHeight + 20;
    if (chain.FaultAfter >= 0) {
        const qreal x =
            (NodeX(chain, chain.FaultAfter, size) + NodeX(chain, chain.FaultAfter + 1, size)) / 2;
        const TLineStyle cross{colour::Accent, 4};
        Line(painter, QPointF(x - 9, middle - 12), QPointF(x + 9, middle + 12), cross);
        Line(painter, QPointF(x + 9, middle - 12), QPointF(x - 9, middle + 12), cross);
        Text(painter, QRectF(x - 70, tagTop, 80, 18), chain.FaultText, Sans(12),
             Qt::AlignRight | Qt::AlignVCenter, colour::Accent);
    }
    for (const TSignal& signal : chain.Signals) {
        const qreal x = NodeX(chain, signal.From, size);
        Line(painter, QPointF(x, tagTop - 2), QPointF(x, kSignalTop + signal.Row * kSignalRow),
             TLineStyle{signal.From < signal.To ? colour::Forward : colour::Backward, ThinLine,
                        Qt::DotLine});
    }
    for (const TMarker& marker : chain.Markers) {
        const qreal x = NodeX(chain, marker.Node, size);
        Box(painter, QRectF(x - 34, tagTop, 68, 18), marker.Text,
            TBoxStyle{.Fill = Tint(colour::Accent, 0.1),
                      .Border = colour::Accent,
                      .Width = 1.2,
                      .Font = Sans(12),
                      .Ink = colour::Accent,
                      .Radius = 4});
    }
    for (const TSignal& signal : chain.Signals) {
        const bool forward = signal.From < signal.To;
        const QColor& ink = forward ? colour::Forward : colour::Backward;
        const qreal y = kSignalTop + signal.Row * kSignalRow;
        const qreal from = NodeX(chain, signal.From, size);
        const qreal to = NodeX(chain, signal.To, size) + (forward ? -12 : 12);
        Arrow(painter, QPointF(from, y), QPointF(to, y), SignalStyle(forward));
        const qreal left = qMin(from, to);
        Text(painter, QRectF(left - 60, y - 19, qAbs(to - from) + 120, 17), signal.Text, Sans(13),
             Qt::AlignCenter, ink);
    }
    // The legend keys only the directions the picture has arrows for.
    const qreal legendY = size.height() - 22;
    const QFont font = Sans(12, false);
    const bool forward = std::any_of(chain.Signals.begin(), chain.Signals.end(),
                                     [](const TSignal& s) { return s.From < s.To; });
    const bool back = std::any_of(chain.Signals.begin(), chain.Signals.end(),
                                  [](const TSignal& s) { return s.From > s.To; });
    qreal x = 20;
    if (forward) {
        LegendArrow(painter, QPointF(x, legendY), QPointF(x + 40, legendY),
                    "вперёд, к последующему оборудованию", SignalStyle(true), font);
        x = 400;
    }
    if (back) {
        LegendArrow(painter, QPointF(x + 40, legendY), QPointF(x, legendY),
                    "назад, на передающее оборудование", SignalStyle(false), font);
    }
}

// A 2 Mbit/s connection: LOVC, HOVC, line terminal, regenerator, line terminal,
// HOVC, LOVC, with a fibre cut before the regenerator.
TChain FibreCut() {
    TChain chain;
    chain.Nodes = {{"LOVC", "тракт VC-12"}, {"HOVC", "тракт VC-4"},  {"LT", "мультиплексор"},
                   {"REG", "регенератор"},  {"LT", "мультиплексор"}, {"HOVC", "тракт VC-4"},
                   {"LOVC", "тракт VC-12"}};
    chain.Spans = {{2, 3, 0, "RS"},
                   {3, 4, 0, "RS"},
                   {2, 4, 1, "MS"},
                   {1, 5, 2, "тракт HP (VC-4)"},
                   {0, 6, 3, "тракт LP (VC-12)"}};
    chain.FaultAfter = 2;
    chain.FaultText = "обрыв";
    return chain;
}

void DrawAis(QPainter& painter, QSize size) {
    TChain chain = FibreCut();
    chain.Markers = {{3, "LOS, LOF"}};
    chain.Signals = {
        {3, 4, 0, "MS-AIS"}, {4, 5, 1, "AU-AIS"}, {5, 6, 2, "TU-AIS"}, {6, 7, 3, "AIS 2 Мбит/с"}};
    DrawChain(painter, size, chain);
}

void DrawRdi(QPainter& painter, QSize size) {
    TChain chain = FibreCut();
    chain.Markers = {{3, "LOS, LOF"}, {4, "MS-AIS"}, {5, "AU-AIS"}, {6, "TU-AIS"}};
    chain.Signals = {{4, 2, 0, "MS-RDI"}, {5, 1, 1, "HP-RDI"}, {6, 0, 2, "LP-RDI"}};
    DrawChain(painter, size, chain);
}

void DrawTransfer(QPainter& painter, QSize size) {
    TChain chain = FibreCut();
    chain.Markers = {{3, "LOS, LOF"}, {4, "MS-AIS"}, {5, "AU-AIS"}, {6, "TU-AIS"}};
    chain.Signals = {{3, 4, 0, "MS-AIS"},       {4, 5, 1, "AU-AIS"}, {5, 6, 2, "TU-AIS"},
                     {6, 7, 3, "AIS 2 Мбит/с"}, {4, 2, 4, "MS-RDI"}, {5, 1, 5, "HP-RDI"},
                     {6, 0, 6, "LP-RDI"}};
    DrawChain(painter, size, chain);
}

void DrawRei(QPainter& painter, QSize size) {
    TChain chain;
    chain.Nodes = {{"A", "мультиплексор"}, {"REG", "регенератор"}, {"B", "мультиплексор"}};
    chain.Spans = {{0, 1, 0, "RS"}, {1, 2, 0, "RS"}, {0, 2, 1, "MS"}, {0, 2, 2, "тракт VC-4"}};
    chain.FaultAfter = 1;
    chain.FaultText = "ошибки";
    chain.Markers = {{2, "B1, B2, B3"}};
    chain.Signals = {{0, 2, 0, "цикл n: искажены несколько битов"},
                     {2, 0, 1, "M1 = 0000 0010: MS-REI = 2"},
                     {2, 0, 2, "G1, биты 1–4 = 0001: HP-REI = 1"},
                     {2, 0, 3, "V5, бит 3 = 0: LP-REI, ошибок нет"}};
    DrawChain(painter, size, chain);
}

constexpr TDocumentPicture kPictures[] = {
    {"ais", QSize(800, 416), DrawAis},
    {"rdi", QSize(800, 386), DrawRdi},
    {"transfer", QSize(800, 516), DrawTransfer},
    {"rei", QSize(800, 416), DrawRei},
};

} // namespace

std::span<const TDocumentPicture> PathPictures() {
    return kPictures;
}

} // namespace docpictures
