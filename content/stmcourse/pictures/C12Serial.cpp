// Topic 2: the bytes of C-12 in serial form, frame by frame, and the last frame
// of the multiframe with what the justification bits S1 and S2 carry.

#include "content/stmcourse/pictures/Draw.h"

#include "content/stmcourse/pictures/C12Bytes.h"
#include "content/stmcourse/pictures/TextLines.h"

#include <algorithm>
#include <vector>

namespace pictures {

using namespace diagram;

namespace {

const QColor StuffBit{215, 215, 215};
const QColor StuffByte = KindColour(TByteKind::FixedStuff);
const QColor InfoByte = KindColour(TByteKind::Information);

// One bit of a justification or control byte, with its colour.
TBit BitOf(const QString& name) {
    if (name.startsWith(QLatin1Char('C'))) {
        return {name, colour::Control};
    }
    if (name == QLatin1String("O")) {
        return {name, colour::Overhead};
    }
    if (name == QLatin1String("S1")) {
        return {name, colour::Negative};
    }
    if (name == QLatin1String("S2")) {
        return {name, colour::Positive};
    }
    if (name == QLatin1String("I")) {
        return {name, colour::Information};
    }
    return {name, StuffBit};
}

std::vector<TBit> BitsOf(const char* names, bool coloured, const QColor& plain = colour::Paper) {
    std::vector<TBit> bits;
    for (const QString& name : QString::fromLatin1(names).split(QLatin1Char(' '))) {
        TBit bit = BitOf(name);
        bit.Fill = coloured ? bit.Fill : plain;
        bits.push_back(bit);
    }
    return bits;
}

// The serial form of frame f: its first byte (two in frame 4) bit by bit, the
// run of W bytes and the closing R byte.
void SerialFrame(QPainter& painter, const QRectF& area, int f, bool coloured) {
    const QFont title = Sans(13);
    const QFont bitFont = Sans(12);
    const double titleH = 18;
    const QRectF row(area.left(), area.top() + titleH, area.width(),
                     std::min(30.0, area.height() - titleH - 18));
    Text(painter, QRectF(area.left(), area.top(), area.width(), titleH),
         QStringLiteral("Цикл %1 (125 мкс)").arg(f + 1), title, Qt::AlignLeft | Qt::AlignVCenter);
    // Bit cells wide enough for "C1" at 12 px; the run of W bytes takes the rest.
    const double bitW = std::clamp(area.width() / 25, 18.0, 26.0);
    double x = row.left();
    auto brace = [&](double from, double to, const QString& text) {
        Brace(painter, QPointF(from, row.bottom() + 2), QPointF(to, row.bottom() + 2), text,
              Side::Below, Sans(12, false), TLineStyle{colour::Muted, ThinLine});
    };
    auto bits = [&](const char* names, const QColor& plain, const QString& caption) {
        const std::vector<TBit> list = BitsOf(names, coloured, plain);
        BitRow(painter, QRectF(x, row.top(), bitW * 8, row.height()), list, bitFont);
        brace(x, x + bitW * 8, caption);
        x += bitW * 8;
    };
    if (f == 0) {
        std::vector<TBit> r(8, TBit{QStringLiteral("R"), coloured ? StuffByte : colour::Paper});
        BitRow(painter, QRectF(x, row.top(), bitW * 8, row.height()), r, bitFont);
        brace(x, x + bitW * 8, QStringLiteral("байт R"));
        x += bitW * 8;
    } else if (f < 3) {
        bits("C1 C2 O O O O R R", colour::Paper, QStringLiteral("1 байт"));
    } else {
        bits("C1 C2 R R R R R S1", colour::Paper, QStringLiteral("1 байт"));
        bits("S2 I I I I I I I", colour::Paper, QStringLiteral("1 байт"));
    }
    const double rW = std::max(bitW * 2.2, 34.0);
    const QRectF w(x, row.top(), row.right() - rW - x, row.height());
    Box(painter, w, f < 3 ? QStringLiteral("W W W . . . W") : QStringLiteral("W W . . . W"),
        TBoxStyle{.Fill = coloured ? InfoByte : colour::Paper, .Font = Sans(13)});
    brace(w.left(), w.right(), f < 3 ? QStringLiteral("32 байта W") : QStringLiteral("31 байт W"));
    const QRectF r(w.right(), row.top(), rW, row.height());
    Box(painter, r, QStringLiteral("R"),
        TBoxStyle{.Fill = coloured ? StuffByte : colour::Paper, .Font = Sans(13)});
    brace(r.left(), r.right(), QStringLiteral("1 байт"));
}

void SerialForm(QPainter& painter, const QRectF& area, bool coloured) {
    const double h = area.height() / 4;
    for (int f = 0; f < 4; ++f) {
        SerialFrame(painter, QRectF(area.left(), area.top() + f * h + 4, area.width(), h - 8), f,
                    coloured);
    }
}

// The last frame of the multiframe: the bytes 106 and 107 bit by bit, with what
// S1 and S2 carry for the given control bits.
void LastFrame(QPainter& painter, QSize size, int c1, int c2) {
    Clear(painter, size);
    const double w = size.width();
    const double bitW = std::min(27.0, (w - 200) / 16);
    const double left = 10;
    const QFont names = Sans(12);
    const char* bitNames[16] = {"C1", "C2", "R", "R", "R", "R", "R", "S1",
                                "S2", "I",  "I", "I", "I", "I", "I", "I"};
    std::vector<TBit> top;
    std::vector<TBit> values;
    for (int i = 0; i < 16; ++i) {
        const QString name = QString::fromLatin1(bitNames[i]);
        top.push_back(TBit{name, colour::Paper});
        TBit bit = BitOf(name);
        if (i == 0 || i == 1) {
            bit.Name = QString::number(i == 0 ? c1 : c2);
        } else if (i == 7) {
            bit = c1 == 1 ? TBit{QStringLiteral("R"), StuffBit}
                          : TBit{QStringLiteral("I"), colour::Information};
        } else if (i == 8) {
            bit = c2 == 1 ? TBit{QStringLiteral("R"), StuffBit}
                          : TBit{QStringLiteral("I"), colour::Information};
        }
        values.push_back(bit);
    }
    const double rowH = 30;
    Text(painter, QRectF(left, 2, bitW * 8, 16), QStringLiteral("байт 106"), Sans(12, false));
    Text(painter, QRectF(left + bitW * 8, 2, bitW * 8, 16), QStringLiteral("байт 107"),
         Sans(12, false));
    BitRow(painter, QRectF(left, 18, bitW * 16, 20), top, names);
    const TGrid cells = BitRow(painter, QRectF(left, 38, bitW * 16, rowH), values, Sans(14));
    cells.Outline(painter, 7, 0, 8, 0, TLineStyle{colour::Accent, BoldLine});
    const double x = left + bitW * 16;
    Box(painter, QRectF(x, 38, w - x - 62, rowH), QStringLiteral("31 байт W"),
        TBoxStyle{.Fill = InfoByte, .Font = Sans(13)});
    Box(painter, QRectF(w - 62, 38, 52, rowH), QStringLiteral("R"),
        TBoxStyle{.Fill = StuffByte, .Font = Sans(13)});
    const int bits = 1023 + (c1 == 0 ? 1 : 0) + (c2 == 0 ? 1 : 0);
    const QString s1 =
        c1 == 1 ? QStringLiteral("S1 — стаффинг") : QStringLiteral("S1 — информация");
    const QString s2 =
        c2 == 1 ? QStringLiteral("S2 — стаффинг") : QStringLiteral("S2 — информация");
    const QRectF line(left, 74, w - 2 * left, 26);
    const QString caption =
        QStringLiteral("C1 = %1, C2 = %2:  %3,  %4  →  %5 информационных %6 за 500 мкс")
            .arg(c1)
            .arg(c2)
            .arg(s1, s2)
            .arg(bits)
            .arg(bits % 10 >= 2 && bits % 10 <= 4 && bits % 100 / 10 != 1
                     ? QStringLiteral("бита")
                     : QStringLiteral("битов"));
    Text(painter, line, caption, FitFont(Sans(14), caption, line, Qt::AlignLeft | Qt::AlignVCenter),
         Qt::AlignLeft | Qt::AlignVCenter);
}

} // namespace

void C12Serial(QPainter& painter, QSize size) {
    Clear(painter, size);
    SerialForm(painter, QRectF(8, 0, size.width() - 16, size.height()), false);
}

// The text beside this picture starts at its top; each key stands level with
// its legend entry.
void C12SerialColoured(QPainter& painter, QSize size) {
    Clear(painter, size);
    const double keysX = size.width() - 68;
    SerialForm(painter, QRectF(4, 0, keysX - 12, size.height()), true);
    const QColor keys[8] = {StuffBit,         StuffByte,        colour::Information,
                            InfoByte,         colour::Overhead, colour::Control,
                            colour::Negative, colour::Positive};
    const char* captions[8] = {"R (бит)", "R (байт)", "I", "W", "O", "C", "S1", "S2"};
    for (int i = 0; i < 8; ++i) {
        const double line = 2 + 2 * i;
        // Text lines are 21 px high.
        Box(painter, QRectF(keysX, TextLineTop(line) + 1, 64, TextLinePitch() - 2),
            QString::fromUtf8(captions[i]),
            TBoxStyle{.Fill = keys[i], .Width = ThinLine, .Font = Sans(12)});
    }
}

void C12LastFrameNone(QPainter& painter, QSize size) {
    LastFrame(painter, size, 1, 0);
}
void C12LastFrameNegative(QPainter& painter, QSize size) {
    LastFrame(painter, size, 0, 0);
}
void C12LastFramePositive(QPainter& painter, QSize size) {
    LastFrame(painter, size, 1, 1);
}

} // namespace pictures
