// Topic 8: the bytes H3 and the triad after them in each case of justification,
// and the cycles of negative and positive justification with their pointers.

#include "content/stmcourse/pictures/Draw.h"

#include "content/stmcourse/pictures/Au4Rows.h"
#include "content/stmcourse/pictures/Palette.h"
#include "content/stmcourse/pictures/PointerWord.h"

#include <array>
#include <string>

namespace pictures {

using namespace diagram;

namespace {

struct TCycle {
    std::string Word;
    unsigned Marked = 0;
    int Start = 43;           // the triad where the VC-4 of this cycle begins
    bool H3Data = false;      // negative justification: H3 carries data
    bool Triad0Stuff = false; // positive justification: triad 0 carries stuffing
    QString Pointer;
    QString Note;
};

void Cycles(QPainter& painter, QSize size, const std::array<TCycle, 4>& cycles) {
    Begin(painter, size, QSizeF(873, 497));
    const double pitch = 124;
    const double cellW = 27.5, bitsLeft = 120;
    for (std::size_t i = 0; i < cycles.size(); ++i) {
        const TCycle& cycle = cycles[i];
        const double y = pitch * static_cast<double>(i);
        if (i > 0) {
            Line(painter, QPointF(0, y - 2), QPointF(873, y - 2),
                 TLineStyle{colour::Muted, ThinLine, Qt::DashLine});
        }
        Text(painter, QRectF(8, y + 16, 108, 32), QStringLiteral("Цикл %1").arg(i + 1), Serif(20),
             Qt::AlignLeft | Qt::AlignVCenter, Maroon);
        const std::string names = PointerNames();
        for (int bit = 0; bit < 16; ++bit) {
            Text(painter, QRectF(bitsLeft + bit * cellW, y + 1, cellW, 16),
                 QString(QLatin1Char(names[static_cast<std::size_t>(bit)])), Sans(12, false));
        }
        PointerCells(painter, QRectF(bitsLeft, y + 17, 16 * cellW, 30), cycle.Word, Sans(16),
                     cycle.Marked);
        Text(painter,
             QRectF(bitsLeft + 16 * cellW + 14, y + 17, 873 - bitsLeft - 16 * cellW - 14, 30),
             cycle.Pointer, Sans(16), Qt::AlignLeft | Qt::AlignVCenter,
             cycle.Marked ? colour::Accent : colour::Ink);
        const TRow4 row{QRectF(bitsLeft, y + 56, 0, 30), 30, {0, 1, -1, 41, 42, 43, 44, -1}};
        DrawRow4(
            painter, row, cycle.H3Data ? EarlierVc4 : H3Byte,
            [&](int t) {
                if (t == 0 && cycle.Triad0Stuff) {
                    return Stuff;
                }
                return t < cycle.Start ? EarlierVc4 : CurrentVc4;
            },
            Sans(14));
        if (cycle.H3Data) {
            Frame(painter, QRectF(bitsLeft + 6 * 30, y + 56, 90, 30), colour::Accent);
        }
        if (cycle.Triad0Stuff) {
            Frame(painter, QRectF(TriadLeft(row, 0), y + 56, row.TriadWidth, 30), colour::Accent);
        }
        for (std::size_t k = 0; k < row.Shown.size(); ++k) {
            if (row.Shown[k] == cycle.Start) {
                const QRectF j1(TriadLeft(row, k), y + 56, row.TriadWidth, 30);
                Frame(painter, j1, colour::Ink, 2.5);
                Text(painter, QRectF(j1.left() - 10, j1.bottom() + 1, j1.width() + 20, 16),
                     QStringLiteral("J1"), Sans(13), Qt::AlignCenter, colour::Accent);
            }
        }
        Text(painter, QRectF(bitsLeft, y + 102, 873 - bitsLeft, 20), cycle.Note, Sans(14),
             Qt::AlignLeft | Qt::AlignVCenter);
    }
    LegendKey(painter, QRectF(748, 58, 20, 14), EarlierVc4, QStringLiteral("прежний VC-4"),
              Sans(12));
    LegendKey(painter, QRectF(748, 76, 20, 14), CurrentVc4, QStringLiteral("новый VC-4"), Sans(12));
    LegendKey(painter, QRectF(748, 94, 20, 14), Stuff, QStringLiteral("стаффинг"), Sans(12));
}

} // namespace

void Au4JustificationBytes(QPainter& painter, QSize size) {
    Begin(painter, size, QSizeF(745, 297));
    struct TCase {
        const char* Caption;
        bool H3Data;
        bool Triad0Stuff;
        const char* Note;
    };
    static const TCase cases[3] = {
        {"Без согласования", false, false, "H3 H3 H3 данных не несут, данные VC-4 идут с триады 0"},
        {"Отрицательное согласование (VC-4 быстрее)", true, false,
         "H3 H3 H3 несут три байта данных VC-4: нагрузка передаётся на триаду раньше"},
        {"Положительное согласование (VC-4 медленнее)", false, true,
         "триада 0 несёт стаффинг, данные идут с триады 1: нагрузка сдвигается на триаду позже"},
    };
    for (int i = 0; i < 3; ++i) {
        const TCase& c = cases[i];
        const double y = 99.0 * i;
        Text(painter, QRectF(22, y, 500, 22), QString::fromUtf8(c.Caption), Sans(16),
             Qt::AlignLeft | Qt::AlignVCenter, Maroon);
        const TRow4 row{QRectF(22, y + 24, 0, 32), 44, {0, 1, -1}, 120, 40};
        DrawRow4(
            painter, row, c.H3Data ? Payload : H3Byte,
            [&](int t) { return t == 0 && c.Triad0Stuff ? Stuff : Payload; }, Sans(15));
        if (c.H3Data) {
            Frame(painter, QRectF(22 + 6 * 44, y + 24, 3 * 44, 32), colour::Accent);
        }
        if (c.Triad0Stuff) {
            Frame(painter, QRectF(TriadLeft(row, 0), y + 24, row.TriadWidth, 32), colour::Accent);
        }
        Text(painter, QRectF(22, y + 58, 723, 20), QString::fromUtf8(c.Note), Sans(14),
             Qt::AlignLeft | Qt::AlignVCenter);
    }
    LegendKey(painter, QRectF(500, 62, 22, 14), Payload, QStringLiteral("данные VC-4"), Sans(13));
    LegendKey(painter, QRectF(630, 62, 22, 14), Stuff, QStringLiteral("стаффинг"), Sans(13));
}

void Au4NegativeJustificationCycles(QPainter& painter, QSize size) {
    const std::string p43 = PointerWord(NormalNdf, 43);
    const std::string p42 = PointerWord(NormalNdf, 42);
    Cycles(
        painter, size,
        {{{p43, 0, 43, false, false, QStringLiteral("указатель = 43"),
           QStringLiteral("VC-4 начинается с триады 43")},
          {Inverted(p43, TPointerBit::Decrement), PointerMask(TPointerBit::Decrement), 42, true,
           false, QStringLiteral("биты D инвертированы"),
           QStringLiteral("H3 H3 H3 несут данные, поэтому следующий VC-4 начинается с триады 42")},
          {p42, 0, 42, false, false, QStringLiteral("указатель = 42"),
           QStringLiteral("новое значение указателя: 43 − 1 = 42")},
          {p42, 0, 42, false, false, QStringLiteral("указатель = 42"),
           QStringLiteral("указатель не меняется ещё по меньшей мере три цикла")}}});
}

void Au4PositiveJustificationCycles(QPainter& painter, QSize size) {
    const std::string p43 = PointerWord(NormalNdf, 43);
    const std::string p44 = PointerWord(NormalNdf, 44);
    Cycles(painter, size,
           {{{p43, 0, 43, false, false, QStringLiteral("указатель = 43"),
              QStringLiteral("VC-4 начинается с триады 43")},
             {Inverted(p43, TPointerBit::Increment), PointerMask(TPointerBit::Increment), 44, false,
              true, QStringLiteral("биты I инвертированы"),
              QStringLiteral(
                  "триада 0 несёт стаффинг, поэтому следующий VC-4 начинается с триады 44")},
             {p44, 0, 44, false, false, QStringLiteral("указатель = 44"),
              QStringLiteral("новое значение указателя: 43 + 1 = 44")},
             {p44, 0, 44, false, false, QStringLiteral("указатель = 44"),
              QStringLiteral("указатель не меняется ещё по меньшей мере три цикла")}}});
}

} // namespace pictures
