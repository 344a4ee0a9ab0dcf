// Topic 4: the tributary unit TU-12 in four frames opened by V1 ... V4, the
// VC-12 it carries, a payload placed by the pointer, and justification through
// V3 and byte 35.

#include "content/stmcourse/pictures/Draw.h"

#include "content/stmcourse/pictures/C12Bytes.h"
#include "content/stmcourse/pictures/FrameRow.h"

#include <functional>

namespace pictures {

using namespace diagram;

namespace {

const QColor VByte{255, 225, 150};
const QColor Payload{200, 240, 200};
const QColor Other{232, 232, 232};

QString VName(int f) {
    return QStringLiteral("V%1").arg(f + 1);
}

// The TU-12 multiframe: four frames opened by V1 ... V4, the cells numbered by
// pointer offset; `cell` may restyle any cell.
void TuFrames(QPainter& painter, const TFrameRow& row,
              const std::function<TCell(int f, int cell, int offset)>& cell, int fontSize = 13) {
    row.Draw(
        painter,
        [&](int f, int c) {
            const int offset = TuOffset(f, c);
            if (offset < 0) {
                return TCell{VName(f), VByte};
            }
            return cell(f, c, offset);
        },
        TGridStyle{.Font = Sans(fontSize)});
}

enum class TJustification { Marked, None, Positive, Negative };

// The TU-12 with V3 and byte 35 marked as the justification case needs.
void V3And35(QPainter& painter, QSize size, TJustification state) {
    Clear(painter, size);
    const double cellW = (size.width() - 80) / 16.6;
    const double legendH = 56;
    const double cellH = (size.height() - legendH - 34) / 9;
    const TFrameRow row(QPointF(40, 28), cellW, cellH, cellW * 4.2);
    const QColor negative = colour::Negative;
    const QColor positive = colour::Positive;
    const QColor stuff(170, 170, 170);
    TuFrames(painter, row, [&](int, int, int offset) {
        if (offset == 35) {
            if (state == TJustification::Positive) {
                return TCell{QStringLiteral("R"), stuff};
            }
            // Without justification byte 35 is a payload byte like any other.
            return TCell{QStringLiteral("35"), state == TJustification::None ? Payload : positive};
        }
        return TCell{QString::number(offset), Payload};
    });
    const QRectF v3 = row.Cell(2, 0);
    painter.fillRect(v3.adjusted(1, 1, -1, -1), state == TJustification::None ? stuff : negative);
    // In negative justification V3 carries a payload byte: its cell shows "W",
    // which the legend explains.
    const QString v3Caption =
        state == TJustification::Negative ? QStringLiteral("W") : QStringLiteral("V3");
    Text(painter, v3, v3Caption, Sans(13));
    row.Frame(2).Outline(painter, 0, 0, 1, 0, TLineStyle{colour::Accent, BoldLine});
    for (int f = 0; f < 4; ++f) {
        Text(painter, QRectF(row.Frame(f).Area().left(), 4, row.Frame(f).Area().width(), 20),
             QStringLiteral("Цикл с %1").arg(VName(f)), Sans(13));
    }
    const double y = row.Bottom() + 10;
    const QFont font = Sans(13);
    switch (state) {
    case TJustification::Marked:
        LegendKey(painter, QRectF(row.Left(), y, 22, 16), negative,
                  QStringLiteral("V3 — для отрицательного согласования (без него — стаффинг)"),
                  font);
        LegendKey(painter, QRectF(row.Left(), y + 24, 22, 16), positive,
                  QStringLiteral("35 — для положительного согласования (без него — информация)"),
                  font);
        break;
    case TJustification::None:
        LegendKey(painter, QRectF(row.Left(), y, 22, 16), Payload,
                  QStringLiteral("байт 35 несёт информацию, как остальные байты VC-12"), font);
        LegendKey(painter, QRectF(row.Left(), y + 24, 22, 16), stuff,
                  QStringLiteral("V3 — стаффинг, приёмник его не учитывает"), font);
        break;
    case TJustification::Positive:
        LegendKey(painter, QRectF(row.Left(), y, 22, 16), stuff,
                  QStringLiteral("байт 35 занят стаффингом: нагрузка сдвигается на байт позже"),
                  font);
        LegendKey(painter, QRectF(row.Left(), y + 24, 22, 16), negative,
                  QStringLiteral("V3 — стаффинг, как обычно"), font);
        break;
    case TJustification::Negative:
        LegendKey(painter, QRectF(row.Left(), y, 22, 16), negative,
                  QStringLiteral("W — байт нагрузки в V3: нагрузка сдвигается на байт раньше"),
                  font);
        LegendKey(painter, QRectF(row.Left(), y + 24, 22, 16), positive,
                  QStringLiteral("байт 35 — информация, как обычно"), font);
        break;
    }
}

} // namespace

// Page 2: the V bytes under the white boxes at 82 + 119 f, 66 (29 x 17 cells).
void Tu12Structure(QPainter& painter, QSize size) {
    Clear(painter, size);
    const TFrameRow row(QPointF(82, 66), 29, 17, 119);
    TuFrames(
        painter, row,
        [](int, int, int) {
            return TCell{QString(), Payload};
        },
        12);
    const TLineStyle thin{colour::Line, ThinLine, Qt::SolidLine, 7};
    const QFont font = Sans(13);
    for (int f = 0; f < 4; ++f) {
        const QRectF area = row.Frame(f).Area();
        Dimension(painter, QPointF(area.left(), 52), QPointF(area.right(), 52),
                  QStringLiteral("4 байта"), Side::Above, font, 4, thin);
        Dimension(painter, QPointF(area.left(), row.Bottom() + 12),
                  QPointF(area.right(), row.Bottom() + 12), QStringLiteral("125 мкс"), Side::Below,
                  font, 4, thin);
    }
    Dimension(painter, QPointF(row.Left() - 12, row.Top()), QPointF(row.Left() - 12, row.Bottom()),
              QStringLiteral("9 строк"), Side::Left, font, 4, thin);
    Dimension(painter, QPointF(row.Left(), row.Bottom() + 56),
              QPointF(row.Right(), row.Bottom() + 56), QStringLiteral("сверхцикл 500 мкс"),
              Side::Below, font, 5, thin);
    LegendKey(painter, QRectF(row.Left(), row.Bottom() + 92, 22, 16), VByte,
              QStringLiteral("V1…V4 — заголовок TU-12 (TUOH)"), font);
    LegendKey(painter, QRectF(row.Left(), row.Bottom() + 116, 22, 16), Payload,
              QStringLiteral("VC-12: 140 байтов"), font);
    Text(painter, QRectF(row.Left(), row.Bottom() + 138, row.Right() - row.Left(), 22),
         QStringLiteral("TU-12 = 4 × 36 = 144 байта"), Sans(15), Qt::AlignLeft | Qt::AlignVCenter);
}

// Page 3: VC-12 between two V2 bytes: it starts after V2 of one TU-12 and ends
// before V2 of the next; above, the last frame of the previous TU-12.
void Vc12InTu12(QPainter& painter, QSize size) {
    Clear(painter, size);
    const double w = size.width();
    const double left = 150;
    const double right = w - 100;
    const int count = 7;
    const double rowH = (size.height() - 8) / count;
    const int vbyte[count] = {3, 0, 1, 2, 3, 0, 1};
    for (int r = 0; r < count; ++r) {
        const double y = 4 + r * rowH;
        const bool inVc = r >= 2 && r <= 5;
        Box(painter, QRectF(left, y + 3, 44, rowH - 6), VName(vbyte[r]),
            TBoxStyle{.Fill = VByte, .Font = Sans(14)});
        if (r == count - 1) {
            continue;
        }
        const int first = TuOffset(vbyte[r], 1);
        const QRectF bytes(left + 44, y + 3, right - left - 44, rowH - 6);
        // The first byte after the V byte is wider, so that the name of the
        // path-overhead byte it carries stays readable.
        const double firstW = 26;
        const QRectF opening(bytes.left(), bytes.top(), firstW, bytes.height());
        TGrid(opening, 1, 1)
            .Draw(
                painter,
                [&](int, int) {
                    if (inVc) {
                        return TCell{PathOverheadName(first), colour::Highlight};
                    }
                    return TCell{QString(), Other};
                },
                TGridStyle{.Font = Sans(12)});
        TGrid(bytes.adjusted(firstW, 0, 0, 0), 34, 1)
            .Draw(
                painter,
                [&](int, int) {
                    return TCell{QString(), inVc ? Payload : Other};
                },
                TGridStyle{.Font = Sans(12)});
        const QString caption = inVc ? QStringLiteral("байты %1 … %2").arg(first).arg(first + 34)
                                     : QStringLiteral("предыдущий VC-12");
        const QRectF label(bytes.center().x() - 80, bytes.top() + 4, 160, bytes.height() - 8);
        Box(painter, label, caption,
            TBoxStyle{.Fill = colour::Paper, .Width = 0, .Font = Sans(13)});
    }
    const TLineStyle brace{colour::Muted, ThinLine};
    auto group = [&](int r0, int r1, const QString& text) {
        Brace(painter, QPointF(left - 6, 4 + r0 * rowH + 3),
              QPointF(left - 6, 4 + (r1 + 1) * rowH - 3), QString(), Side::Left, Sans(12), brace);
        Text(painter, QRectF(0, 4 + r0 * rowH, left - 22, (r1 - r0 + 1) * rowH), text, Sans(13),
             Qt::AlignRight | Qt::AlignVCenter | Qt::TextWordWrap);
    };
    group(0, 0, QStringLiteral("предыдущий TU-12"));
    group(1, 4, QStringLiteral("TU-12\n144 байта"));
    group(5, 6, QStringLiteral("следующий TU-12"));
    Brace(painter, QPointF(right + 6, 4 + 2 * rowH + 3), QPointF(right + 6, 4 + 6 * rowH - 3),
          QStringLiteral("VC-12\n140 байтов"), Side::Right, Sans(14));
}

// Page 9: the payload begins at offset 11, the byte V5.
void Tu12PayloadAt11(QPainter& painter, QSize size) {
    Clear(painter, size);
    const double cellW = (size.width() - 80) / 16.6;
    const double cellH = (size.height() - 60) / 9;
    const TFrameRow row(QPointF(40, 30), cellW, cellH, cellW * 4.2);
    TuFrames(painter, row, [](int, int, int offset) {
        if (offset == 11) {
            return TCell{QStringLiteral("V5"), colour::Alarm};
        }
        return TCell{QString::number(offset), Payload};
    });
    for (int f = 0; f < 4; ++f) {
        Text(painter, QRectF(row.Frame(f).Area().left(), 4, row.Frame(f).Area().width(), 22),
             QStringLiteral("%1: байты %2–%3")
                 .arg(VName(f))
                 .arg(TuOffset(f, 1))
                 .arg(TuOffset(f, 35)),
             Sans(12));
    }
    row.Frame(1).Outline(painter, 0, 3, 0, 3, TLineStyle{colour::Accent, BoldLine});
    row.Frame(1).Outline(painter, 0, 0, 0, 0, TLineStyle{colour::Accent, BoldLine});
    const QRectF line(row.Left(), row.Bottom() + 4, row.Right() - row.Left(), 22);
    const QString caption = QStringLiteral(
        "Указатель = 11 (0000001011): байт V5, первый байт VC-12, стоит на позиции 11");
    Text(painter, line, caption, FitFont(Sans(14), caption, line, Qt::AlignLeft | Qt::AlignVCenter),
         Qt::AlignLeft | Qt::AlignVCenter);
}

void Tu12V3And35(QPainter& painter, QSize size) {
    V3And35(painter, size, TJustification::Marked);
}
void Tu12NoJustification(QPainter& painter, QSize size) {
    V3And35(painter, size, TJustification::None);
}
void Tu12PositiveJustification(QPainter& painter, QSize size) {
    V3And35(painter, size, TJustification::Positive);
}
void Tu12NegativeJustification(QPainter& painter, QSize size) {
    V3And35(painter, size, TJustification::Negative);
}

} // namespace pictures
