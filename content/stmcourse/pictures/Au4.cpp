// Topic 8: the AU-4 with its pointer row, the numbering of its triads and a
// VC-4 placed by pointer 123.

#include "content/stmcourse/pictures/Draw.h"

#include "content/stmcourse/pictures/Au4Rows.h"
#include "content/stmcourse/pictures/Palette.h"
#include "stmcourse/topics/FrameMap.h"

namespace pictures {

using namespace diagram;

namespace {

const TLineStyle Thin{colour::Line, ThinLine, Qt::SolidLine, 7};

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
    const TGrid pohColumn(QRectF(payloadLeft, top, cell, 9 * rowH), 1, 9);
    pohColumn.Draw(
        painter,
        [](int, int r) {
            return TCell{QString::fromStdString(topics::PohByteName(r + 1)), colour::Highlight};
        },
        TGridStyle{.Font = Sans(13)});
    Box(painter, QRectF(payloadLeft + cell, top, right - payloadLeft - cell, 9 * rowH),
        QStringLiteral("Нагрузка AU-4 — контейнер VC-4:\n261 × 9 = 2349 байтов"),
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
         Sans(12, false), Qt::AlignRight | Qt::AlignVCenter);
    Arrow(painter, QPointF(x0 - 12, top + 3.5 * rowH), QPointF(x0 - 1, top + 3.5 * rowH), Thin);
}

void TriadNumbering(QPainter& painter, QSize size) {
    Begin(painter, size, QSizeF(761, 313));
    const double x0 = 72, cell = 26, top = 22, rowH = 25, frameGap = 8;
    const TRow4 shape{QRectF(x0, 0, 0, rowH), cell, {0, 1, 2, 3, -1, 85, 86}, 66, 30};
    const QFont font = Sans(14);
    Text(painter, QRectF(x0, 3, 9 * cell, 16), QStringLiteral("столбцы 1 … 9"), Sans(12, false));
    static const char* const bytes[7] = {"10–12", "13–15",   "16–18",  "19–21",
                                         "",      "265–267", "268–270"};
    for (std::size_t i = 0; i < shape.Shown.size(); ++i) {
        Text(painter,
             QRectF(TriadLeft(shape, i), 3, shape.Shown[i] < 0 ? shape.GapWidth : shape.TriadWidth,
                    16),
             QString::fromUtf8(bytes[i]), Sans(12, false));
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
         QStringLiteral("Триада — 3 байта, в строке 87 триад; 783 триады 0 … 782 идут от триады 0 "
                        "в цикле M до строки 3 цикла M+1"),
         Sans(13), Qt::AlignCenter);
}

void PayloadFromTriad123(QPainter& painter, QSize size) {
    Begin(painter, size, QSizeF(665, 289));
    const double labels = 60, x0 = 60, ohW = 8, colW = 2, rowH = 13;
    const double payloadLeft = x0 + 9 * ohW;
    const double frameTop[2] = {22, 147};
    const int start = 123;
    Text(painter, QRectF(0, 0, 665, 20),
         QStringLiteral("Указатель 123: VC-4 начинается с триады 123 (строка 5, столбцы 118–120)"),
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
        Text(painter, QRectF(x0, top + 3 * rowH, 9 * ohW, rowH), QStringLiteral("AU PTR"),
             Sans(12));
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
                 Sans(12, false), Qt::AlignRight | Qt::AlignVCenter);
        }
    }
    LegendKey(painter, QRectF(70, 272, 22, 14), EarlierVc4, QStringLiteral("предыдущий VC-4"),
              Sans(13));
    LegendKey(painter, QRectF(260, 272, 22, 14), CurrentVc4,
              QStringLiteral("VC-4 с указателем 123"), Sans(13));
    LegendKey(painter, QRectF(480, 272, 22, 14), LaterVc4, QStringLiteral("следующий VC-4"),
              Sans(13));
}

} // namespace pictures
