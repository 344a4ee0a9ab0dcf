// Topic 7: three TUG-3 interleaved into VC-4, the path overhead column with the
// byte each page explains, and the bits of G1.

#include "content/stmcourse/pictures/Draw.h"

#include "content/stmcourse/pictures/Palette.h"
#include "stmcourse/topics/FrameMap.h"

#include <array>

namespace pictures {

using namespace diagram;

namespace {

// J1 B3 C2 G1 F2 H4 F3 K3 N1, row 0 ... 8.
QString PohName(int row) {
    return QString::fromStdString(topics::PohByteName(row + 1));
}

// The POH column beside the two fixed-stuffing columns, each byte in its fill.
void PohColumn(QPainter& painter, QSize size, double height, const std::array<QColor, 9>& fills) {
    Begin(painter, size, QSizeF(137, height));
    const double rowH = (height - 2) / 9;
    const TGrid poh(QRectF(2, 1, 62, 9 * rowH), 1, 9);
    poh.Draw(
        painter,
        [&](int, int r) {
            return TCell{PohName(r), fills[static_cast<std::size_t>(r)]};
        },
        TGridStyle{.Font = Sans(16), .Border = colour::Line});
    const TGrid stuff(QRectF(64, 1, 71, 9 * rowH), 2, 9);
    stuff.Draw(
        painter,
        [](int, int) {
            return TCell{QStringLiteral("S"), KeyBlue, colour::Ink};
        },
        TGridStyle{.Font = Sans(14), .Border = QColor(200, 200, 255)});
}

std::array<QColor, 9> Marked(int row) {
    std::array<QColor, 9> fills;
    fills.fill(colour::Paper);
    fills[static_cast<std::size_t>(row)] = KeyOlive;
    return fills;
}

} // namespace

void ThreeTug3IntoVc4(QPainter& painter, QSize size) {
    Begin(painter, size, QSizeF(777, 457));
    // Every TUG-3 shows its columns 1 to 5, a gap and 85, 86.
    const double cell = 24, gap = 20, miniW = 7 * cell + gap, miniTop = 36, miniRow = 8;
    const double slot = 777.0 / 3;
    const QFont number = Sans(12);
    // VC-4: POH, two stuffing columns, twelve interleaved columns, a gap, the last three.
    const double pohW = 40, stuffW = 22, colW = 26, vGap = 30;
    const double x0 = (777 - (pohW + 2 * stuffW + 15 * colW + vGap)) / 2, top = 198, rowH = 24;
    const double bottom = top + 9 * rowH;
    auto vcColumnLeft = [&](int k) { // k = 0..14: the interleaved columns shown
        return x0 + pohW + 2 * stuffW + colW * k + (k >= 12 ? vGap : 0);
    };
    for (int t = 0; t < 3; ++t) {
        const double x = slot * t + (slot - miniW) / 2;
        Text(painter, QRectF(x, 0, miniW, 18), QStringLiteral("TUG-3 №%1").arg(t + 1), Sans(14));
        for (int i = 0; i < 7; ++i) {
            const double cx = x + cell * i + (i >= 5 ? gap : 0);
            Text(painter, QRectF(cx, 19, cell, 15), QString::number(i < 5 ? i + 1 : 80 + i),
                 number);
            const TGrid column(QRectF(cx, miniTop, cell, 9 * miniRow), 1, 9);
            column.Draw(
                painter,
                [&](int, int) {
                    return TCell{QString(), Tug3Colour[t]};
                },
                TGridStyle{.Border = QColor(120, 120, 120), .Width = 0.5, .OuterWidth = ThinLine});
        }
        Text(painter, QRectF(x + 5 * cell, miniTop, gap, 9 * miniRow), QStringLiteral("…"),
             Sans(14));
        Arrow(painter, QPointF(x + cell / 2, miniTop + 9 * miniRow + 3),
              QPointF(vcColumnLeft(t) + colW / 2, top - 20),
              TLineStyle{colour::Line, ThinLine, Qt::SolidLine, 7});
    }
    // Column headings: the column of its TUG-3 that each VC-4 column carries.
    Text(painter, QRectF(x0, top - 18, pohW, 16), QStringLiteral("POH"), number);
    for (int k = 0; k < 15; ++k) {
        const int tugColumn = k < 12 ? k / 3 + 1 : 86;
        Text(painter, QRectF(vcColumnLeft(k), top - 18, colW, 16), QString::number(tugColumn),
             number);
    }
    const TGrid poh(QRectF(x0, top, pohW, 9 * rowH), 1, 9);
    poh.Draw(
        painter,
        [](int, int r) {
            return TCell{PohName(r), colour::Highlight};
        },
        TGridStyle{.Font = Sans(14)});
    const TGrid stuff(QRectF(x0 + pohW, top, 2 * stuffW, 9 * rowH), 2, 9);
    stuff.Draw(
        painter,
        [](int, int) {
            return TCell{QStringLiteral("S"), KeyBlue, colour::Ink};
        },
        TGridStyle{.Font = Sans(13), .Border = QColor(200, 200, 255)});
    for (int part = 0; part < 2; ++part) {
        const int first = part == 0 ? 0 : 12, count = part == 0 ? 12 : 3;
        const TGrid payload(QRectF(vcColumnLeft(first), top, count * colW, 9 * rowH), count, 9);
        payload.Draw(painter, [&](int c, int) {
            return TCell{QString(), Tug3Colour[(first + c) % 3]};
        });
    }
    Text(painter, QRectF(vcColumnLeft(11) + colW, top, vGap, 9 * rowH), QStringLiteral("…"),
         Sans(16));
    const TLineStyle thin{colour::Line, ThinLine, Qt::SolidLine, 7};
    const double right = vcColumnLeft(14) + colW;
    Dimension(painter, QPointF(x0 - 9, top), QPointF(x0 - 9, bottom), QStringLiteral("9 строк"),
              Side::Left, Sans(13), 4, thin);
    Dimension(painter, QPointF(x0, bottom + 8), QPointF(right, bottom + 8),
              QStringLiteral("VC-4: 1 + 2 + 3 × 86 = 261 столбец × 9 строк = 2349 байтов, 125 мкс"),
              Side::Below, Sans(14), 4, thin);
    for (int t = 0; t < 3; ++t) {
        LegendKey(painter, QRectF(right + 16, top + 12 + 30 * t, 20, 16), Tug3Colour[t],
                  QStringLiteral("TUG-3 №%1").arg(t + 1), Sans(12));
    }
}

void PohJ1(QPainter& painter, QSize size) {
    PohColumn(painter, size, 209, Marked(0));
}

void PohB3(QPainter& painter, QSize size) {
    PohColumn(painter, size, 225, Marked(1));
}

void PohG1(QPainter& painter, QSize size) {
    PohColumn(painter, size, 225, Marked(3));
}

void PohOthers(QPainter& painter, QSize size) {
    const QColor white = colour::Paper;
    PohColumn(painter, size, 225,
              {white, white, KeyOlive, white, KeyRed, KeyLime, KeyRed, KeyGray, KeyGray});
}

void G1Bits(QPainter& painter, QSize size) {
    Begin(painter, size, QSizeF(593, 65));
    const QColor rei(255, 200, 120), rdi = colour::Alarm, unused = QColor(225, 225, 225);
    const TGrid bits(QRectF(2, 18, 589, 46), 8, 1);
    for (int i = 0; i < 8; ++i) {
        Text(painter, QRectF(bits.Cell(i, 0).left(), 0, bits.CellWidth(), 17),
             QString::number(i + 1), Sans(13, false));
    }
    const QFont font = Sans(17);
    Box(painter, bits.Cells(0, 0, 3, 0), QStringLiteral("REI (нарушений BIP-8: 0 … 8)"),
        TBoxStyle{.Fill = rei, .Font = font});
    Box(painter, bits.Cell(4, 0), QStringLiteral("RDI"), TBoxStyle{.Fill = rdi, .Font = font});
    Box(painter, bits.Cells(5, 0, 7, 0), QStringLiteral("не используются"),
        TBoxStyle{.Fill = unused, .Font = font});
    // The boundaries between the bits of a group, as ticks.
    for (int c : {1, 2, 3, 6, 7}) {
        const QRectF cell = bits.Cell(c, 0);
        Line(painter, cell.topLeft(), cell.topLeft() + QPointF(0, 8),
             TLineStyle{colour::Line, ThinLine});
        Line(painter, cell.bottomLeft(), cell.bottomLeft() - QPointF(0, 8),
             TLineStyle{colour::Line, ThinLine});
    }
}

} // namespace pictures
