// Topic 4: the tributary unit TU-12, its pointer V1 V2 and justification.

#include "content/stmcourse/pictures/topics1to4/Topics.h"

#include "content/stmcourse/pictures/topics1to4/Frames.h"

#include <QFontMetricsF>

#include <vector>

namespace pictures::topic4 {

using namespace diagram;

namespace {

const QColor VByte{255, 225, 150};
const QColor Payload{200, 240, 200};
const QColor Other{232, 232, 232};

QString VName(int f) {
    return QStringLiteral("V%1").arg(f + 1);
}

// The 16 bits of V1 V2 with their group colours.
std::vector<TBit> PointerLayout() {
    std::vector<TBit> bits;
    for (int i = 0; i < 4; ++i) {
        bits.push_back({QStringLiteral("N"), colour::NewData});
    }
    bits.push_back({QStringLiteral("S"), colour::SizeBits});
    bits.push_back({QStringLiteral("S"), colour::SizeBits});
    for (int i = 0; i < 10; ++i) {
        bits.push_back({i % 2 == 0 ? QStringLiteral("I") : QStringLiteral("D"), colour::Pointer});
    }
    return bits;
}

enum class TInvert { None, I, D, N };

// The 16 bits for an NDF, SS = 10 and a 10-bit pointer value, with the I, D or
// N bits inverted as asked; inverted bits are marked.
std::vector<TBit> PointerBits(const char* ndf, int value, TInvert invert) {
    std::vector<TBit> bits = PointerLayout();
    for (int i = 0; i < 4; ++i) {
        int bit = ndf[i] - '0';
        if (invert == TInvert::N) {
            bit ^= 1;
            bits[i].Fill = colour::Alarm;
        }
        bits[i].Name = QString::number(bit);
    }
    bits[4].Name = QStringLiteral("1");
    bits[5].Name = QStringLiteral("0");
    for (int i = 0; i < 10; ++i) {
        int bit = (value >> (9 - i)) & 1;
        const bool isI = i % 2 == 0;
        if ((invert == TInvert::I && isI) || (invert == TInvert::D && !isI)) {
            bit ^= 1;
            bits[6 + i].Fill = colour::Alarm;
        }
        bits[6 + i].Name = QString::number(bit);
    }
    return bits;
}

// A pointer row: group captions above (NDF, SS, pointer) and the bit cells.
void PointerRow(QPainter& painter, const QRectF& rect, const std::vector<TBit>& bits,
                const QString& ndf, const QString& value) {
    const double captionH = std::min(18.0, rect.height() * 0.38);
    const TGrid grid(
        QRectF(rect.left(), rect.top() + captionH, rect.width(), rect.height() - captionH), 16, 1);
    const QFont caption = Sans(std::max(10, static_cast<int>(captionH * 0.72)));
    Text(painter,
         grid.Cells(0, 0, 3, 0)
             .translated(0, -captionH)
             .adjusted(0, 0, 0, captionH - grid.CellHeight()),
         ndf, caption);
    Text(painter,
         grid.Cells(4, 0, 5, 0)
             .translated(0, -captionH)
             .adjusted(0, 0, 0, captionH - grid.CellHeight()),
         QStringLiteral("SS"), caption);
    Text(painter,
         grid.Cells(6, 0, 15, 0)
             .translated(0, -captionH)
             .adjusted(0, 0, 0, captionH - grid.CellHeight()),
         value, caption);
    BitRow(painter, grid.Area(), bits,
           Sans(std::min(18, static_cast<int>(grid.CellHeight() * 0.6))));
    // Thick lines between the groups and between V1 and V2.
    for (int at : {4, 6, 8}) {
        const double x = grid.Cell(at, 0).left();
        Line(painter, QPointF(x, grid.Area().top()), QPointF(x, grid.Area().bottom()),
             TLineStyle{at == 8 ? colour::Accent : colour::Ink, BoldLine});
    }
}

QString Binary(int value) {
    return QString::number(value, 2).rightJustified(10, QLatin1Char('0'));
}

// A canvas with rows of pointers; `top` leaves room above the first row.
struct TPointerPicture {
    const char* Ndf;
    int Value;
    TInvert Invert;
};

void PointerPicture(QPainter& painter, QSize size, const TPointerPicture& p, double top = 0) {
    Clear(painter, size);
    const QRectF rect(2, top + 1, size.width() - 4, size.height() - top - 2);
    const QString ndf = p.Invert == TInvert::N
                            ? QStringLiteral("NDF инвертирован")
                            : QStringLiteral("NDF = %1").arg(QString::fromLatin1(p.Ndf));
    QString value = QStringLiteral("указатель %1 = %2").arg(p.Value).arg(Binary(p.Value));
    if (p.Invert == TInvert::I) {
        value = QStringLiteral("биты I инвертированы");
    } else if (p.Invert == TInvert::D) {
        value = QStringLiteral("биты D инвертированы");
    }
    PointerRow(painter, rect, PointerBits(p.Ndf, p.Value, p.Invert), ndf, value);
}

void Layout(QPainter& painter, QSize size, double top = 0) {
    Clear(painter, size);
    PointerRow(painter, QRectF(2, top + 1, size.width() - 4, size.height() - top - 2),
               PointerLayout(), QStringLiteral("NDF"),
               QStringLiteral("I D I D I D I D I D — значение указателя"));
}

// Three rows: the layout, a value, the value with I or D bits inverted.
void ThreeRows(QPainter& painter, QSize size, TInvert invert) {
    Clear(painter, size);
    const double labelW = 150;
    const double rowH = (size.height() - 6) / 3;
    const char* labels[3] = {"Формат V1 V2:", "Указатель 33:",
                             invert == TInvert::I ? "Инверсия битов I:" : "Инверсия битов D:"};
    for (int r = 0; r < 3; ++r) {
        const QRectF rect(labelW, 2 + r * rowH, size.width() - labelW - 4, rowH - 4);
        const QRectF bitsRect = rect.adjusted(0, 2, 0, -2);
        Text(painter, QRectF(0, bitsRect.top(), labelW - 8, bitsRect.height()),
             QString::fromUtf8(labels[r]), Sans(13), Qt::AlignRight | Qt::AlignVCenter);
        const std::vector<TBit> bits =
            r == 0 ? PointerLayout() : PointerBits("0110", 33, r == 2 ? invert : TInvert::None);
        const TGrid grid = BitRow(painter, bitsRect, bits, Sans(15));
        const double x = grid.Cell(8, 0).left();
        Line(painter, QPointF(x, grid.Area().top()), QPointF(x, grid.Area().bottom()),
             TLineStyle{colour::Accent, BoldLine});
    }
}

// The TU-12 multiframe: four frames opened by V1 ... V4, the cells numbered by
// pointer offset; `cell` may restyle any cell.
void TuFrames(QPainter& painter, const frames::TFrameRow& row,
              const std::function<TCell(int f, int cell, int offset)>& cell, int fontSize = 13) {
    row.Draw(
        painter,
        [&](int f, int c) {
            const int offset = frames::TuOffset(f, c);
            if (offset < 0) {
                return TCell{VName(f), VByte};
            }
            return cell(f, c, offset);
        },
        TGridStyle{.Font = Sans(fontSize)});
}

} // namespace

// Page 2: the V bytes under the white boxes at 82 + 119 f, 66 (29 x 17 cells).
void TuStructure(QPainter& painter, QSize size) {
    Clear(painter, size);
    const frames::TFrameRow row(QPointF(82, 66), 29, 17, 119);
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
    Dimension(painter, QPointF(row.Left(), 22), QPointF(row.Right(), 22), QStringLiteral("16 байт"),
              Side::Above, font, 4, thin);
    Dimension(painter, QPointF(row.Left() - 12, row.Top()), QPointF(row.Left() - 12, row.Bottom()),
              QStringLiteral("9 строк"), Side::Left, font, 4, thin);
    Dimension(painter, QPointF(row.Left(), row.Bottom() + 56),
              QPointF(row.Right(), row.Bottom() + 56), QStringLiteral("сверхцикл 500 мкс"),
              Side::Below, font, 5, thin);
    LegendKey(painter, QRectF(row.Left(), row.Bottom() + 92, 22, 16), VByte,
              QStringLiteral("V1 – V4 — заголовок TU-12 (TUOH)"), font);
    LegendKey(painter, QRectF(row.Left(), row.Bottom() + 116, 22, 16), Payload,
              QStringLiteral("VC-12: 140 байт"), font);
    Text(painter, QRectF(row.Left(), row.Bottom() + 138, row.Right() - row.Left(), 22),
         QStringLiteral("TU-12 = 4 × 36 = 144 байта"), Sans(15), Qt::AlignLeft | Qt::AlignVCenter);
}

// Page 3: VC-12 between two V2 bytes: it starts after V2 of one TU-12 and ends
// before V2 of the next; above, the last frame of the previous TU-12.
void Vc12InTu(QPainter& painter, QSize size) {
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
        const int first = frames::TuOffset(vbyte[r], 1);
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
                        return TCell{frames::PathOverheadName(first), colour::Highlight};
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
                TGridStyle{.Font = Sans(10)});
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
          QStringLiteral("VC-12\n140 байт"), Side::Right, Sans(14));
}

void PointerBitsPicture(QPainter& painter, QSize size) {
    Clear(painter, size);
    const std::vector<TBit> bits = PointerLayout();
    const double captionH = 22;
    const QRectF rect(2, captionH, size.width() - 4, size.height() - captionH - 36);
    Text(painter, QRectF(rect.left(), 0, rect.width() / 2, captionH), QStringLiteral("V1"),
         Sans(16));
    Text(painter, QRectF(rect.center().x(), 0, rect.width() / 2, captionH), QStringLiteral("V2"),
         Sans(16));
    const TGrid grid = BitRow(painter, rect, bits, Sans(18));
    const double x = grid.Cell(8, 0).left();
    Line(painter, QPointF(x, rect.top() - 4), QPointF(x, rect.bottom() + 4),
         TLineStyle{colour::Accent, BoldLine});
    const QFont font = Sans(12);
    Brace(painter, QPointF(grid.Cell(0, 0).left() + 2, rect.bottom() + 2),
          QPointF(grid.Cell(3, 0).right() - 2, rect.bottom() + 2), QStringLiteral("NDF"),
          Side::Below, font);
    Brace(painter, QPointF(grid.Cell(4, 0).left() + 2, rect.bottom() + 2),
          QPointF(grid.Cell(5, 0).right() - 2, rect.bottom() + 2), QStringLiteral("SS"),
          Side::Below, font);
    Brace(painter, QPointF(grid.Cell(6, 0).left() + 2, rect.bottom() + 2),
          QPointF(grid.Cell(15, 0).right() - 2, rect.bottom() + 2),
          QStringLiteral("10 битов указателя (TU PTR)"), Side::Below, font);
}

void InvertI(QPainter& painter, QSize size) {
    ThreeRows(painter, size, TInvert::I);
}
void InvertD(QPainter& painter, QSize size) {
    ThreeRows(painter, size, TInvert::D);
}

void PointerLayoutRow(QPainter& painter, QSize size) {
    Layout(painter, size);
}
void Pointer33(QPainter& painter, QSize size) {
    PointerPicture(painter, size, {"0110", 33, TInvert::None});
}
// The top 9 px lie under the text block above it.
void Pointer33InvertI(QPainter& painter, QSize size) {
    PointerPicture(painter, size, {"0110", 33, TInvert::I}, 9);
}
void Pointer34(QPainter& painter, QSize size) {
    PointerPicture(painter, size, {"0110", 34, TInvert::None});
}
void Pointer11(QPainter& painter, QSize size) {
    PointerPicture(painter, size, {"0110", 11, TInvert::None});
}
void Pointer15NewData(QPainter& painter, QSize size) {
    PointerPicture(painter, size, {"0110", 15, TInvert::N}, 7);
}
void Pointer15(QPainter& painter, QSize size) {
    PointerPicture(painter, size, {"0110", 15, TInvert::None});
}

// Page 9: the payload begins at offset 11, the byte V5.
void PayloadAt11(QPainter& painter, QSize size) {
    Clear(painter, size);
    const double cellW = (size.width() - 80) / 16.6;
    const double cellH = (size.height() - 60) / 9;
    const frames::TFrameRow row(QPointF(40, 30), cellW, cellH, cellW * 4.2);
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
                 .arg(frames::TuOffset(f, 1))
                 .arg(frames::TuOffset(f, 35)),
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

namespace {

enum class TJustification { Marked, Positive, Negative };

// The TU-12 with V3 and byte 35 marked as the justification case needs.
void V3And35(QPainter& painter, QSize size, TJustification state) {
    Clear(painter, size);
    const double cellW = (size.width() - 80) / 16.6;
    const double legendH = 56;
    const double cellH = (size.height() - legendH - 34) / 9;
    const frames::TFrameRow row(QPointF(40, 28), cellW, cellH, cellW * 4.2);
    const QColor negative = colour::Negative;
    const QColor positive = colour::Positive;
    TuFrames(painter, row, [&](int, int, int offset) {
        if (offset == 35) {
            if (state == TJustification::Positive) {
                return TCell{QStringLiteral("R"), QColor(170, 170, 170)};
            }
            return TCell{QStringLiteral("35"), positive};
        }
        return TCell{QString::number(offset), Payload};
    });
    const QRectF v3 = row.Cell(2, 0);
    painter.fillRect(v3.adjusted(1, 1, -1, -1), negative);
    const QString v3Caption =
        state == TJustification::Negative ? QStringLiteral("V3 = W") : QStringLiteral("V3");
    Text(painter, v3, v3Caption, FitFont(Sans(13), v3Caption, v3.adjusted(2, 0, -2, 0)));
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
                  QStringLiteral("V3 — для отрицательного согласования (без него — балласт)"),
                  font);
        LegendKey(painter, QRectF(row.Left(), y + 24, 22, 16), positive,
                  QStringLiteral("35 — для положительного согласования (без него — информация)"),
                  font);
        break;
    case TJustification::Positive:
        LegendKey(painter, QRectF(row.Left(), y, 22, 16), QColor(170, 170, 170),
                  QStringLiteral("байт 35 занят балластом: нагрузка сдвигается на байт позже"),
                  font);
        LegendKey(painter, QRectF(row.Left(), y + 24, 22, 16), negative,
                  QStringLiteral("V3 — балласт, как обычно"), font);
        break;
    case TJustification::Negative:
        LegendKey(painter, QRectF(row.Left(), y, 22, 16), negative,
                  QStringLiteral("V3 несёт байт нагрузки: нагрузка сдвигается на байт раньше"),
                  font);
        LegendKey(painter, QRectF(row.Left(), y + 24, 22, 16), positive,
                  QStringLiteral("байт 35 — информация, как обычно"), font);
        break;
    }
}

} // namespace

void V3And35Marked(QPainter& painter, QSize size) {
    V3And35(painter, size, TJustification::Marked);
}
void PositiveJustification(QPainter& painter, QSize size) {
    V3And35(painter, size, TJustification::Positive);
}
void NegativeJustification(QPainter& painter, QSize size) {
    V3And35(painter, size, TJustification::Negative);
}

} // namespace pictures::topic4
