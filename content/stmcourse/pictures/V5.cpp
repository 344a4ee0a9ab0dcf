// Topic 3: the bits of the path overhead byte V5, the stations that use them
// and the colour keys of their functions.

#include "content/stmcourse/pictures/Draw.h"

#include "content/stmcourse/pictures/TextLines.h"

#include <algorithm>
#include <vector>

namespace pictures {

using namespace diagram;

namespace {

// The colour of bit 0 ... 7 of V5 (B1, B2, REI, RFI, L1, L2, L3, RDI).
QColor V5BitColour(int bit) {
    switch (bit) {
    case 0:
    case 1:
        return colour::Control;
    case 2:
        return QColor(255, 215, 0);
    case 3:
        return QColor(255, 140, 70);
    case 7:
        return colour::Alarm;
    default:
        return QColor(150, 230, 150);
    }
}

// The eight bits of V5; `marked` are the bits shown in colour.
void V5Bits(QPainter& painter, QSize size, const std::vector<int>& marked, bool allColours) {
    Clear(painter, size);
    static const char* names[8] = {"B1", "B2", "REI", "RFI", "L1", "L2", "L3", "RDI"};
    std::vector<TBit> bits;
    for (int i = 0; i < 8; ++i) {
        QColor fill = colour::Paper;
        const bool mark = allColours || std::find(marked.begin(), marked.end(), i) != marked.end();
        if (mark) {
            fill = V5BitColour(i);
        }
        bits.push_back(TBit{QString::fromLatin1(names[i]), fill});
    }
    // The bit numbers 1 ... 8 at 12 px over the row, the bits below them.
    const double numbers = 14;
    const TGrid grid =
        BitRow(painter, QRectF(64, numbers, size.width() - 65, size.height() - numbers - 1), bits,
               Sans(15));
    for (int i = 0; i < 8; ++i) {
        const QRectF cell = grid.Cell(i, 0);
        Text(painter, QRectF(cell.left(), 0, cell.width(), numbers), QString::number(i + 1),
             Sans(12, false));
    }
    Text(painter, QRectF(0, grid.Area().top(), 60, grid.Area().height()), QStringLiteral("V5:"),
         Sans(18), Qt::AlignRight | Qt::AlignVCenter);
}

// Station 1 sends VC-12 down to station 2; with `rei` station 2 answers up.
void Stations(QPainter& painter, QSize size, bool rei) {
    Clear(painter, size);
    const double w = size.width();
    const double h = size.height();
    const TBoxStyle station{.Fill = colour::Highlight, .Font = Sans(15), .Radius = 4};
    const QRectF one(8, 4, w - 16, 34);
    const QRectF two(8, h - 38, w - 16, 34);
    Box(painter, one, QStringLiteral("Станция 1"), station);
    Box(painter, two, QStringLiteral("Станция 2"), station);
    const double x = rei ? w * 0.3 : w / 2;
    Arrow(painter, QPointF(x, one.bottom()), QPointF(x, two.top()),
          TLineStyle{colour::Ink, BoldLine});
    Text(painter, QRectF(x + 4, one.bottom() + 6, w - x - 8, 52),
         rei ? QStringLiteral("VC-12") : QStringLiteral("VC-12\nB1 B2:\nBIP-2"), Sans(12),
         Qt::AlignLeft | Qt::AlignTop);
    if (rei) {
        const double back = w * 0.72;
        Arrow(painter, QPointF(back, two.top()), QPointF(back, one.bottom()),
              TLineStyle{colour::Accent, BoldLine, Qt::DashLine});
        Text(painter, QRectF(back - 44, (one.bottom() + two.top()) / 2 - 10, 40, 20),
             QStringLiteral("REI"), Sans(14), Qt::AlignRight | Qt::AlignVCenter, colour::Accent);
    }
}

} // namespace

void V5Bip(QPainter& painter, QSize size) {
    V5Bits(painter, size, {0, 1}, false);
}
void V5Rei(QPainter& painter, QSize size) {
    V5Bits(painter, size, {2}, false);
}
void V5Functions(QPainter& painter, QSize size) {
    V5Bits(painter, size, {}, true);
}
void StationsBip(QPainter& painter, QSize size) {
    Stations(painter, size, false);
}
void StationsRei(QPainter& painter, QSize size) {
    Stations(painter, size, true);
}

// Keys level with the lines 0, 2, 4 and 13 of the text beside.
void V5Keys(QPainter& painter, QSize size) {
    Clear(painter, size, colour::Page);
    const struct {
        int Line;
        int Bit;
        const char* Caption;
    } keys[4] = {{0, 2, "REI"}, {2, 7, "RDI"}, {4, 4, "L1–L3"}, {13, 3, "RFI"}};
    for (const auto& key : keys) {
        Box(painter, QRectF(4, TextLineTop(key.Line) + 1, size.width() - 8, TextLinePitch() - 2),
            QString::fromUtf8(key.Caption),
            TBoxStyle{.Fill = V5BitColour(key.Bit), .Width = ThinLine, .Font = Sans(14)});
    }
    // The signal-label values hang under their key.
    Line(painter, QPointF(size.width() / 2, TextLineTop(5) - 1),
         QPointF(size.width() / 2, TextLineTop(12) + TextLinePitch() / 2),
         TLineStyle{colour::Muted, ThinLine});
    for (int line = 5; line <= 12; ++line) {
        Line(painter, QPointF(size.width() / 2, TextLineTop(line) + TextLinePitch() / 2),
             QPointF(size.width() - 4, TextLineTop(line) + TextLinePitch() / 2),
             TLineStyle{colour::Muted, ThinLine});
    }
}

} // namespace pictures
