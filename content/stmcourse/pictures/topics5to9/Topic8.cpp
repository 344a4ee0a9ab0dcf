// Topic 8: the AU-4 with its pointer, the numbering of triads, the pointer
// values of the examples and the cycles of negative and positive justification.

#include "content/stmcourse/pictures/topics5to9/Drawings.h"
#include "content/stmcourse/pictures/topics5to9/Parts.h"

#include <array>

namespace pictures::topic8 {

using namespace diagram;
using namespace parts;

namespace {

const QColor EarlierVc4(225, 225, 200);
const QColor CurrentVc4(255, 235, 120);
const QColor LaterVc4(200, 235, 200);

const TLineStyle Thin{colour::Line, ThinLine, Qt::SolidLine, 7};

// H1 H2 with their names, bit numbers and the meaning of the bit groups.
void Layout(QPainter& painter, QSize size, QSizeF design, unsigned marked,
            const QString& pointerText, const QString& note) {
    Begin(painter, size, design);
    const double w = design.width();
    const QRectF cells(8, 36, w - 16, 34);
    const double cellW = cells.width() / 16;
    Text(painter, QRectF(cells.left(), 0, 8 * cellW, 17), QStringLiteral("H1"), Sans(15));
    Text(painter, QRectF(cells.left() + 8 * cellW, 0, 8 * cellW, 17), QStringLiteral("H2"),
         Sans(15));
    for (int bit = 0; bit < 16; ++bit) {
        Text(painter, QRectF(cells.left() + bit * cellW, 18, cellW, 17), QString::number(bit + 1),
             Sans(12, false));
    }
    PointerCells(painter, cells, PointerNames(), Sans(17), marked);
    const double y = cells.bottom() + 3;
    Brace(painter, QPointF(cells.left() + 1, y), QPointF(cells.left() + 4 * cellW - 1, y),
          QStringLiteral("NDF"), Side::Below, Sans(13));
    Brace(painter, QPointF(cells.left() + 4 * cellW + 1, y),
          QPointF(cells.left() + 6 * cellW - 1, y), QStringLiteral("SS = 10"), Side::Below,
          Sans(13));
    Brace(painter, QPointF(cells.left() + 6 * cellW + 1, y), QPointF(cells.right() - 1, y),
          pointerText, Side::Below, Sans(13));
    if (!note.isEmpty()) {
        Text(painter, QRectF(8, 106, w - 16, design.height() - 108), note, Sans(15),
             Qt::AlignCenter | Qt::TextWordWrap, colour::Accent);
    }
}

// One row of H1 H2: names (a layout) or values, full height of the canvas.
void PointerRow(QPainter& painter, QSize size, const QString& text, unsigned marked = 0) {
    Begin(painter, size, QSizeF(700, 50));
    PointerCells(painter, QRectF(3, 3, 694, 44), text, Sans(20), marked);
}

// The 9 bytes of the pointer row, then the triads `shown` (-1 is a gap "…"),
// each of three bytes. Returns nothing; `fillOf` colours a triad, `h3` the H3 bytes.
struct TRow4 {
    QRectF Area;
    double OverheadCell = 30;
    std::vector<int> Shown;
    double TriadWidth = 50, GapWidth = 24;
};

double TriadLeft(const TRow4& row, std::size_t index) {
    double x = row.Area.left() + 9 * row.OverheadCell;
    for (std::size_t i = 0; i < index; ++i) {
        x += row.Shown[i] < 0 ? row.GapWidth : row.TriadWidth;
    }
    return x;
}

template <typename TriadFill>
void DrawRow4(QPainter& painter, const TRow4& row, const QColor& h3Fill, TriadFill triadFill,
              const QFont& font) {
    const TGrid overhead(
        QRectF(row.Area.left(), row.Area.top(), 9 * row.OverheadCell, row.Area.height()), 9, 1);
    overhead.Draw(
        painter,
        [&](int c, int) {
            return TCell{AuPointerByte(c), c >= 6 ? h3Fill : AuPointerFill(c)};
        },
        TGridStyle{.Font = font, .Border = colour::Line});
    for (std::size_t i = 0; i < row.Shown.size(); ++i) {
        const double x = TriadLeft(row, i);
        if (row.Shown[i] < 0) {
            Text(painter, QRectF(x, row.Area.top(), row.GapWidth, row.Area.height()),
                 QStringLiteral("…"), font);
            continue;
        }
        const QRectF rect(x, row.Area.top(), row.TriadWidth, row.Area.height());
        painter.fillRect(rect, triadFill(row.Shown[i]));
        painter.save();
        painter.setPen(QPen(QColor(150, 150, 150), ThinLine, Qt::DotLine));
        for (int b = 1; b < 3; ++b) {
            const double bx = x + row.TriadWidth * b / 3;
            painter.drawLine(QPointF(bx, rect.top() + 2), QPointF(bx, rect.bottom() - 2));
        }
        painter.setPen(QPen(colour::Line, NormalLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(rect);
        painter.restore();
        Text(painter, rect, QString::number(row.Shown[i]), font);
    }
}

void Frame(QPainter& painter, const QRectF& rect, const QColor& colour, double width = 3) {
    painter.save();
    painter.setPen(QPen(colour, width));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect);
    painter.restore();
}

struct TCycle {
    QString Word;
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
        const QString names = PointerNames();
        for (int bit = 0; bit < 16; ++bit) {
            Text(painter, QRectF(bitsLeft + bit * cellW, y + 1, cellW, 16), QString(names[bit]),
                 Sans(12, false));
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
    LegendKey(painter, QRectF(762, 58, 20, 14), EarlierVc4, QStringLiteral("прежний VC-4"),
              Sans(11));
    LegendKey(painter, QRectF(762, 76, 20, 14), CurrentVc4, QStringLiteral("новый VC-4"), Sans(11));
    LegendKey(painter, QRectF(762, 94, 20, 14), Stuff, QStringLiteral("стаффинг"), Sans(11));
}

} // namespace

void Au4Structure(QPainter& painter, QSize size) {
    Begin(painter, size, QSizeF(681, 297));
    const double x0 = 78, cell = 29, top = 30, rowH = 26;
    const double payloadLeft = x0 + 9 * cell, right = 640, bottom = top + 9 * rowH;
    for (int r = 0; r < 9; ++r) {
        if (r == 3) {
            continue;
        }
        Hatch(painter, QRectF(x0, top + rowH * r, 9 * cell, rowH));
    }
    Text(painter, QRectF(x0, top, 9 * cell, 3 * rowH), QStringLiteral("(место для SOH)"),
         Sans(13, false), Qt::AlignCenter, colour::Muted);
    Text(painter, QRectF(x0, top + 4 * rowH, 9 * cell, 5 * rowH), QStringLiteral("(место для SOH)"),
         Sans(13, false), Qt::AlignCenter, colour::Muted);
    const TGrid pointer(QRectF(x0, top + 3 * rowH, 9 * cell, rowH), 9, 1);
    pointer.Draw(
        painter,
        [](int c, int) {
            return TCell{AuPointerByte(c), AuPointerFill(c)};
        },
        TGridStyle{.Font = Sans(14), .Border = colour::Line});
    static const char* const poh[9] = {"J1", "B3", "C2", "G1", "F2", "H4", "F3", "K3", "N1"};
    const TGrid pohColumn(QRectF(payloadLeft, top, cell, 9 * rowH), 1, 9);
    pohColumn.Draw(
        painter,
        [](int, int r) {
            return TCell{QString::fromLatin1(poh[r]), colour::Highlight};
        },
        TGridStyle{.Font = Sans(13)});
    Box(painter, QRectF(payloadLeft + cell, top, right - payloadLeft - cell, 9 * rowH),
        QStringLiteral("Нагрузка AU-4 – контейнер VC-4:\n261 × 9 = 2349 байтов"),
        TBoxStyle{.Fill = Payload, .Font = Sans(16)});
    painter.save();
    painter.setPen(QPen(colour::Line, NormalLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(x0, top, right - x0, bottom - top));
    painter.restore();
    Dimension(painter, QPointF(x0, top - 6), QPointF(payloadLeft, top - 6),
              QStringLiteral("9 столбцов"), Side::Above, Sans(13), 4, Thin);
    Dimension(painter, QPointF(payloadLeft, top - 6), QPointF(right, top - 6),
              QStringLiteral("261 столбец (POH и 260 столбцов нагрузки)"), Side::Above, Sans(13), 4,
              Thin);
    Dimension(painter, QPointF(x0, bottom + 8), QPointF(right, bottom + 8),
              QStringLiteral("270 столбцов, 125 мкс"), Side::Below, Sans(13), 4, Thin);
    Dimension(painter, QPointF(right + 10, top), QPointF(right + 10, bottom), QString(),
              Side::Right, Sans(13), 4, Thin);
    VerticalText(painter, QRectF(right + 14, top, 24, bottom - top), QStringLiteral("9 строк"),
                 Sans(13));
    Text(painter, QRectF(0, top + 3 * rowH - 14, x0 - 14, 18), QStringLiteral("AUOH"), Sans(14),
         Qt::AlignRight | Qt::AlignVCenter);
    Text(painter, QRectF(0, top + 3 * rowH + 3, x0 - 14, 18), QStringLiteral("4-я строка"),
         Sans(11, false), Qt::AlignRight | Qt::AlignVCenter);
    Arrow(painter, QPointF(x0 - 12, top + 3.5 * rowH), QPointF(x0 - 1, top + 3.5 * rowH), Thin);
}

void PointerLayout(QPainter& painter, QSize size) {
    Layout(painter, size, QSizeF(size), 0,
           QStringLiteral("AU PTR: 10 битов указателя, I – увеличение, D – уменьшение"), QString());
}

void PointerLayoutDecrement(QPainter& painter, QSize size) {
    Layout(painter, size, QSizeF(745, 105), PointerMask(TPointerBit::Decrement),
           QStringLiteral("биты D инвертируются при отрицательном согласовании"), QString());
}

void PointerLayoutIncrement(QPainter& painter, QSize size) {
    Layout(painter, size, QSizeF(873, 137), PointerMask(TPointerBit::Increment),
           QStringLiteral("биты I (7, 9, 11, 13, 15) инвертируются при положительном согласовании"),
           QStringLiteral("Решение – по большинству: инвертированы не менее трёх из пяти битов I"));
}

void TriadNumbering(QPainter& painter, QSize size) {
    Begin(painter, size, QSizeF(761, 313));
    const double x0 = 72, cell = 26, top = 22, rowH = 25, frameGap = 8;
    const TRow4 shape{QRectF(x0, 0, 0, rowH), cell, {0, 1, 2, 3, -1, 85, 86}, 66, 30};
    const QFont font = Sans(14);
    Text(painter, QRectF(x0, 3, 9 * cell, 16), QStringLiteral("столбцы 1 … 9"), Sans(11, false));
    static const char* const bytes[7] = {"10–12", "13–15",   "16–18",  "19–21",
                                         "",      "265–267", "268–270"};
    for (std::size_t i = 0; i < shape.Shown.size(); ++i) {
        Text(painter,
             QRectF(TriadLeft(shape, i), 3, shape.Shown[i] < 0 ? shape.GapWidth : shape.TriadWidth,
                    16),
             QString::fromUtf8(bytes[i]), Sans(11, false));
    }
    // Frame M rows 4..9, then frame M+1 rows 1..4.
    for (int i = 0; i < 10; ++i) {
        const bool next = i >= 6;
        const double y = top + rowH * i + (next ? frameGap : 0);
        const int row = next ? i - 5 : i + 4;
        Text(painter, QRectF(40, y, 28, rowH), QString::number(row), Sans(13, false),
             Qt::AlignRight | Qt::AlignVCenter);
        if (row == 4) {
            TRow4 r4 = shape;
            r4.Area = QRectF(x0, y, 0, rowH);
            DrawRow4(
                painter, r4, H3Byte, [&](int) { return next ? LaterVc4 : Payload; }, font);
            if (!next) {
                Frame(painter, QRectF(TriadLeft(r4, 0), y, r4.TriadWidth, rowH), colour::Accent);
            }
            continue;
        }
        Hatch(painter, QRectF(x0, y, 9 * cell, rowH));
        Text(painter, QRectF(x0, y, 9 * cell, rowH),
             row <= 3 ? QStringLiteral("RSOH") : QStringLiteral("MSOH"), Sans(12, false),
             Qt::AlignCenter, colour::Muted);
        const int base = next ? 87 * (row + 5) : 87 * (row - 4);
        TRow4 r = shape;
        r.Area = QRectF(x0, y, 0, rowH);
        for (int& t : r.Shown) {
            if (t >= 0) {
                t += base;
            }
        }
        for (std::size_t k = 0; k < r.Shown.size(); ++k) {
            const double x = TriadLeft(r, k);
            if (r.Shown[k] < 0) {
                Text(painter, QRectF(x, y, r.GapWidth, rowH), QStringLiteral("…"), font);
                continue;
            }
            const QRectF rect(x, y, r.TriadWidth, rowH);
            Box(painter, rect, QString::number(r.Shown[k]),
                TBoxStyle{.Fill = Payload, .Font = font});
        }
    }
    const double mBottom = top + 6 * rowH, nTop = mBottom + frameGap, nBottom = nTop + 4 * rowH;
    Brace(painter, QPointF(34, top + 1), QPointF(34, mBottom - 1), QString(), Side::Left);
    Brace(painter, QPointF(34, nTop + 1), QPointF(34, nBottom - 1), QString(), Side::Left);
    VerticalText(painter, QRectF(0, top, 20, mBottom - top), QStringLiteral("Цикл M"), Sans(14));
    VerticalText(painter, QRectF(0, nTop, 20, nBottom - nTop), QStringLiteral("Цикл M+1"),
                 Sans(14));
    Text(painter, QRectF(0, nBottom + 4, 761, 20),
         QStringLiteral("Триада – 3 байта, в строке 87 триад; 783 триады 0 … 782 идут от триады 0 "
                        "в цикле M до строки 3 цикла M+1"),
         Sans(13), Qt::AlignCenter);
}

void Pointer123(QPainter& painter, QSize size) {
    Begin(painter, size, QSizeF(657, 105));
    const QRectF names(8, 2, 641, 30), values(8, 34, 641, 32);
    PointerCells(painter, names, PointerNames(), Sans(16));
    PointerCells(painter, values, PointerWord(QStringLiteral("0110"), 123), Sans(18));
    Text(painter, QRectF(0, 72, 657, 30),
         QStringLiteral("NDF = 0110,  SS = 10,  указатель 0001111011 = 123"), Sans(17));
}

void PayloadFromTriad123(QPainter& painter, QSize size) {
    Begin(painter, size, QSizeF(665, 289));
    const double labels = 60, x0 = 60, ohW = 8, colW = 2, rowH = 13;
    const double payloadLeft = x0 + 9 * ohW;
    const double frameTop[2] = {22, 147};
    const int start = 123;
    Text(
        painter, QRectF(0, 0, 665, 20),
        QStringLiteral("Указатель 123: VC-4 начинается с триады 123 (строка 5, столбцы 118 – 120)"),
        Sans(14));
    for (int f = 0; f < 2; ++f) {
        const double top = frameTop[f];
        for (int r = 0; r < 9; ++r) {
            const double y = top + rowH * r;
            if (r == 3) {
                for (int c = 0; c < 9; ++c) {
                    painter.fillRect(QRectF(x0 + ohW * c, y, ohW, rowH), AuPointerFill(c));
                }
            } else {
                Hatch(painter, QRectF(x0, y, 9 * ohW, rowH));
            }
            // Colour every byte by the VC-4 it belongs to: the pointer of cycle p
            // numbers the triads from row 4 of p to row 3 of p + 1.
            for (int c = 0; c < 261; ++c) {
                const int period = r >= 3 ? f : f - 1;
                const int triad = r >= 3 ? (r - 3) * 87 + c / 3 : 522 + r * 87 + c / 3;
                const int vc = period - (triad < start ? 1 : 0);
                const QColor fill = vc < 0 ? EarlierVc4 : vc == 0 ? CurrentVc4 : LaterVc4;
                painter.fillRect(QRectF(payloadLeft + colW * c, y, colW, rowH), fill);
            }
        }
        painter.save();
        painter.setPen(QPen(colour::Line, ThinLine));
        painter.setBrush(Qt::NoBrush);
        for (int r = 1; r < 9; ++r) {
            painter.drawLine(QPointF(x0, top + rowH * r),
                             QPointF(payloadLeft + 261 * colW, top + rowH * r));
        }
        painter.setPen(QPen(colour::Line, NormalLine));
        painter.drawRect(QRectF(x0, top, 9 * ohW + 261 * colW, 9 * rowH));
        painter.drawLine(QPointF(payloadLeft, top), QPointF(payloadLeft, top + 9 * rowH));
        painter.restore();
        Text(painter, QRectF(x0, top + 3 * rowH, 9 * ohW, rowH), QStringLiteral("AU PTR"), Sans(9));
        // J1 of the VC-4 that starts in this cycle.
        const double jx = payloadLeft + colW * 3 * (start - 87), jy = top + 4 * rowH;
        painter.fillRect(QRectF(jx, jy, 3 * colW, rowH), colour::Accent);
        Text(painter, QRectF(jx + 8, jy, 24, rowH), QStringLiteral("J1"), Sans(12),
             Qt::AlignLeft | Qt::AlignVCenter, colour::Accent);
        Arrow(painter, QPointF(payloadLeft, top + 3.5 * rowH), QPointF(jx + 2, jy + 2),
              TLineStyle{colour::Accent, NormalLine, Qt::SolidLine, 7});
        VerticalText(painter, QRectF(labels - 30, top, 24, 9 * rowH),
                     f == 0 ? QStringLiteral("Цикл M") : QStringLiteral("Цикл M+1"), Sans(13));
        for (int r : {0, 3, 8}) {
            Text(painter, QRectF(0, top + rowH * r, 26, rowH), QString::number(r + 1),
                 Sans(10, false), Qt::AlignRight | Qt::AlignVCenter);
        }
    }
    LegendKey(painter, QRectF(70, 272, 22, 14), EarlierVc4, QStringLiteral("предыдущий VC-4"),
              Sans(13));
    LegendKey(painter, QRectF(260, 272, 22, 14), CurrentVc4,
              QStringLiteral("VC-4 с указателем 123"), Sans(13));
    LegendKey(painter, QRectF(480, 272, 22, 14), LaterVc4, QStringLiteral("следующий VC-4"),
              Sans(13));
}

void PointerNamesRow(QPainter& painter, QSize size) {
    PointerRow(painter, size, PointerNames());
}

void PointerRow123(QPainter& painter, QSize size) {
    PointerRow(painter, size, PointerWord(QStringLiteral("0110"), 123));
}

void PointerRowNewData170(QPainter& painter, QSize size) {
    PointerRow(painter, size, PointerWord(QStringLiteral("1001"), 170),
               PointerMask(TPointerBit::Ndf));
}

void PointerRow170(QPainter& painter, QSize size) {
    PointerRow(painter, size, PointerWord(QStringLiteral("0110"), 170));
}

void JustificationBytes(QPainter& painter, QSize size) {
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

void NegativeJustificationCycles(QPainter& painter, QSize size) {
    const QString p43 = PointerWord(QStringLiteral("0110"), 43);
    const QString p42 = PointerWord(QStringLiteral("0110"), 42);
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

void PositiveJustificationCycles(QPainter& painter, QSize size) {
    const QString p43 = PointerWord(QStringLiteral("0110"), 43);
    const QString p44 = PointerWord(QStringLiteral("0110"), 44);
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

} // namespace pictures::topic8
