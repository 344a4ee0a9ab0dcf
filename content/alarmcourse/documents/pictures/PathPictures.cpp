// Pictures of a connection through the network: equipment along a path, the
// sections and paths over it, a fault, and the alarm signals that the fault
// sends forward (AIS) and back (RDI, REI).

#include "content/alarmcourse/documents/pictures/DocumentPictures.h"
#include "content/alarmcourse/documents/pictures/PictureKit.h"

#include <vector>

namespace docpictures {

namespace {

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
constexpr qreal kBoxTop = 120;
constexpr qreal kSignalTop = kBoxTop + kBoxHeight + 58;
constexpr qreal kSignalRow = 34;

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
    BeginPicture(painter, size);
    for (const TSpan& span : chain.Spans) {
        DrawSpan(painter, NodeX(chain, span.From, size), NodeX(chain, span.To, size),
                 kBoxTop - 14 - span.Row * 26, span.Caption);
    }
    painter.setPen(QPen(palette::Ink, 2));
    painter.drawLine(QPointF(NodeX(chain, 0, size), kBoxTop + kBoxHeight / 2),
                     QPointF(NodeX(chain, chain.Nodes.size() - 1, size), kBoxTop + kBoxHeight / 2));
    for (int i = 0; i < static_cast<int>(chain.Nodes.size()); ++i) {
        const qreal x = NodeX(chain, i, size);
        const TNode& node = chain.Nodes[i];
        DrawBox(painter, QRectF(x - kBoxWidth / 2, kBoxTop, kBoxWidth, kBoxHeight), node.Name,
                palette::Box, 14, true);
        DrawText(painter, QRectF(x - 50, kBoxTop + kBoxHeight + 2, 100, 16), node.Caption, 11);
    }
    if (chain.FaultAfter >= 0) {
        const qreal x =
            (NodeX(chain, chain.FaultAfter, size) + NodeX(chain, chain.FaultAfter + 1, size)) / 2;
        const qreal y = kBoxTop + kBoxHeight / 2;
        painter.setPen(QPen(palette::Forward, 4));
        painter.drawLine(QPointF(x - 9, y - 12), QPointF(x + 9, y + 12));
        painter.drawLine(QPointF(x + 9, y - 12), QPointF(x - 9, y + 12));
        DrawText(painter, QRectF(x - 70, kBoxTop + kBoxHeight + 20, 80, 18), chain.FaultText, 12,
                 true, Qt::AlignRight | Qt::AlignVCenter, palette::Forward);
    }
    for (const TSignal& signal : chain.Signals) {
        const qreal x = NodeX(chain, signal.From, size);
        painter.setPen(
            QPen(signal.From < signal.To ? palette::Forward : palette::Backward, 1, Qt::DotLine));
        painter.drawLine(QPointF(x, kBoxTop + kBoxHeight + 18),
                         QPointF(x, kSignalTop + signal.Row * kSignalRow));
    }
    for (const TMarker& marker : chain.Markers) {
        const qreal x = NodeX(chain, marker.Node, size);
        const QRectF tag(x - 32, kBoxTop + kBoxHeight + 20, 64, 18);
        painter.setPen(QPen(palette::Forward, 1.2));
        painter.setBrush(QColor(0xfd, 0xec, 0xea));
        painter.drawRoundedRect(tag, 4, 4);
        DrawText(painter, tag, marker.Text, 11, true, Qt::AlignCenter, palette::Forward);
    }
    for (const TSignal& signal : chain.Signals) {
        const bool forward = signal.From < signal.To;
        const QColor color = forward ? palette::Forward : palette::Backward;
        const qreal y = kSignalTop + signal.Row * kSignalRow;
        const qreal from = NodeX(chain, signal.From, size);
        const qreal to = NodeX(chain, signal.To, size) + (forward ? -12 : 12);
        DrawArrow(painter, QPointF(from, y), QPointF(to, y), color, 2.5);
        const qreal left = qMin(from, to);
        DrawText(painter, QRectF(left - 60, y - 19, qAbs(to - from) + 120, 17), signal.Text, 13,
                 true, Qt::AlignCenter, color);
    }
    const qreal legendY = size.height() - 22;
    DrawArrow(painter, QPointF(20, legendY), QPointF(60, legendY), palette::Forward, 2.5);
    DrawText(painter, QRectF(66, legendY - 9, 280, 18), "вперёд, к последующему оборудованию", 12,
             false, Qt::AlignLeft | Qt::AlignVCenter);
    DrawArrow(painter, QPointF(400, legendY), QPointF(360, legendY), palette::Backward, 2.5);
    DrawText(painter, QRectF(406, legendY - 9, 300, 18), "назад, на передающее оборудование", 12,
             false, Qt::AlignLeft | Qt::AlignVCenter);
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
    {"ais", QSize(800, 390), DrawAis},
    {"rdi", QSize(800, 360), DrawRdi},
    {"transfer", QSize(800, 490), DrawTransfer},
    {"rei", QSize(800, 390), DrawRei},
};

} // namespace

std::span<const TDocumentPicture> PathPictures() {
    return kPictures;
}

} // namespace docpictures
