// Topic 2: the container C-12 over its multiframe, its four frames, the
// placement of the bytes in the asynchronous and bit-synchronous mappings, and
// one frame of the byte-synchronous mapping.

#include "content/stmcourse/pictures/Draw.h"

#include "content/stmcourse/pictures/C12Bytes.h"
#include "content/stmcourse/pictures/FrameRow.h"
#include "content/stmcourse/pictures/TextLines.h"

namespace pictures {

using namespace diagram;

namespace {

const QColor StuffByte = KindColour(TByteKind::FixedStuff);
const QColor InfoByte = KindColour(TByteKind::Information);

// The key of the hatched positions: a swatch hatched as those cells are.
void HatchKey(QPainter& painter, const QRectF& swatch, const QString& caption, const QFont& font) {
    LegendKey(painter, swatch, colour::Empty, caption, font);
    Hatch(painter, swatch.adjusted(1, 1, -1, -1));
}

// The four frames of C-12 on a 4 x 9 raster, two by two, each cell showing
// the kind of its byte; the V byte and the path-overhead byte are hatched.
void Placement(QPainter& painter, QSize size, bool bitSynchronous) {
    Clear(painter, size);
    const double w = size.width();
    const double legendH = 52;
    const double titleH = 20;
    const double frameW = (w - 30) / 2;
    const double frameH = (size.height() - legendH - 2 * titleH - 16) / 2;
    for (int f = 0; f < 4; ++f) {
        const double x = 10 + (f % 2) * (frameW + 10);
        const double y = 4 + (f / 2) * (frameH + titleH + 8);
        Text(painter, QRectF(x, y, frameW, titleH),
             QStringLiteral("Цикл %1: байты %2–%3").arg(f + 1).arg(f * 35 + 1).arg(f * 35 + 34),
             Sans(13), Qt::AlignLeft | Qt::AlignVCenter);
        const TGrid grid(QRectF(x, y + titleH, frameW, frameH), 4, 9);
        grid.Draw(
            painter,
            [&](int c, int r) {
                const int n = Vc12Byte(f, r * 4 + c);
                if (n < 0 || n % 35 == 0) {
                    return TCell{};
                }
                const TByteKind kind = KindOf(n, bitSynchronous);
                return TCell{KindCaption(kind), KindColour(kind)};
            },
            TGridStyle{.Font = Sans(12)});
        Hatch(painter, grid.Cell(0, 0).adjusted(1, 1, -1, -1));
        Hatch(painter, grid.Cell(1, 0).adjusted(1, 1, -1, -1));
        if (bitSynchronous && f > 0) {
            grid.Outline(painter, 2, 0, f == 3 ? 3 : 2, 0, TLineStyle{colour::Accent, BoldLine});
        }
    }
    const double y = size.height() - legendH + 4;
    const QFont font = Sans(12);
    const double quarter = (w - 20) / 3;
    auto swatch = [&](int i, int line) { return QRectF(10 + i * quarter, y + line * 24, 20, 16); };
    auto key = [&](int i, int line, const QColor& fill, const QString& caption) {
        LegendKey(painter, swatch(i, line), fill, caption, font);
    };
    key(0, 0, InfoByte, QStringLiteral("W — информация"));
    key(1, 0, StuffByte, QStringLiteral("R — стаффинг"));
    if (bitSynchronous) {
        HatchKey(painter, swatch(2, 0), QStringLiteral("место заголовков"), font);
        return;
    }
    key(2, 0, colour::Control, QStringLiteral("C1 C2 O O O O R R"));
    key(0, 1, colour::Negative, QStringLiteral("C1 C2 R R R R R S1"));
    key(1, 1, colour::Positive, QStringLiteral("S2 I I I I I I I"));
    HatchKey(painter, swatch(2, 1), QStringLiteral("место заголовков"), font);
}

} // namespace

// C-12 as one block of 136 bytes laid over the 500 us multiframe.
void C12Multiframe(QPainter& painter, QSize size) {
    Clear(painter, size);
    const double w = size.width();
    const double left = 30;
    const double right = w - 30;
    const double top = 70;
    const double ribbonH = 70;
    Text(painter, QRectF(0, 8, w, 26), QStringLiteral("Контейнер C-12: 136 байтов за 500 мкс"),
         Sans(19));
    const double byteW = (right - left) / 136;
    for (int i = 0; i < 136; ++i) {
        const QRectF cell(left + i * byteW, top, byteW, ribbonH);
        painter.fillRect(cell, colour::Frame[i / 34]);
        Line(painter, cell.topLeft(), cell.bottomLeft(), TLineStyle{QColor(150, 150, 150), 0.5});
    }
    painter.setPen(QPen(colour::Line, NormalLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(left, top, right - left, ribbonH));
    const double quarter = (right - left) / 4;
    for (int f = 0; f < 4; ++f) {
        const double x = left + f * quarter;
        Line(painter, QPointF(x, top - 6), QPointF(x, top + ribbonH + 6),
             TLineStyle{colour::Ink, BoldLine});
        Text(painter, QRectF(x, top, quarter, ribbonH),
             QStringLiteral("34 байта\n(байты %1–%2)").arg(f * 35 + 1).arg(f * 35 + 34), Sans(14));
        Dimension(painter, QPointF(x, top + ribbonH + 16), QPointF(x + quarter, top + ribbonH + 16),
                  QStringLiteral("125 мкс"), Side::Below, Sans(13), 0,
                  TLineStyle{colour::Line, ThinLine, Qt::SolidLine, 7});
    }
    Line(painter, QPointF(right, top - 6), QPointF(right, top + ribbonH + 6),
         TLineStyle{colour::Ink, BoldLine});
    Dimension(painter, QPointF(left, top + ribbonH + 58), QPointF(right, top + ribbonH + 58),
              QStringLiteral("сверхцикл 500 мкс"), Side::Below, Sans(14), 5);
    const QRectF note(left, top + ribbonH + 100, right - left, size.height() - top - ribbonH - 110);
    Box(painter, note,
        QStringLiteral(
            "За 500 мкс поток 2,048 Мбит/с приносит 2 048 000 × 0,0005 = 1024 бита (128 байтов).\n"
            "Контейнер вмещает 136 байтов = 1088 битов: информационные биты,\n"
            "биты управления и согласования, служебные биты и биты стаффинга."),
        TBoxStyle{.Fill = QColor(250, 250, 235),
                  .Width = ThinLine,
                  .Font = Sans(14, false),
                  .Radius = 4,
                  .Alignment = Qt::AlignCenter});
}

// The four frames of C-12 with their dimensions; no byte numbers.
void C12Frames(QPainter& painter, QSize size) {
    Clear(painter, size);
    const double cellW = (size.width() - 90) / 16.6;
    const double cellH = (size.height() - 150) / 9;
    const TFrameRow row(QPointF(70, 52), cellW, cellH, cellW * 4.2);
    row.Draw(painter, [](int f, int cell) {
        const int n = Vc12Byte(f, cell);
        return TCell{QString(), n < 0 || n % 35 == 0 ? colour::Empty : colour::Frame[f]};
    });
    for (int f = 0; f < 4; ++f) {
        Hatch(painter, row.Cell(f, 0).adjusted(1, 1, -1, -1));
        Hatch(painter, row.Cell(f, 1).adjusted(1, 1, -1, -1));
        const QRectF middle = row.Frame(f).Cells(0, 3, 3, 5).adjusted(6, 6, -6, -6);
        Box(painter, middle, QStringLiteral("34\nбайта"),
            TBoxStyle{.Fill = colour::Paper, .Width = ThinLine, .Font = Sans(18), .Radius = 4});
    }
    row.Dimensions(painter, Sans(13));
}

// Each frame as 4 columns x 9 rows of numbered bytes.
void C12NumberedFrames(QPainter& painter, QSize size) {
    Clear(painter, size);
    const double cellW = (size.width() - 70) / 16.6;
    const double cellH = (size.height() - 110) / 9;
    const TFrameRow row(QPointF(55, 30), cellW, cellH, cellW * 4.2);
    row.Draw(
        painter,
        [](int f, int cell) {
            const int n = Vc12Byte(f, cell);
            if (n < 0 || n % 35 == 0) {
                return TCell{};
            }
            return TCell{QString::number(n), colour::Frame[f]};
        },
        TGridStyle{.Font = Sans(13)});
    for (int f = 0; f < 4; ++f) {
        Hatch(painter, row.Cell(f, 0).adjusted(1, 1, -1, -1));
        Hatch(painter, row.Cell(f, 1).adjusted(1, 1, -1, -1));
        Text(painter, QRectF(row.Frame(f).Area().left(), 4, row.Frame(f).Area().width(), 20),
             QStringLiteral("Цикл %1").arg(f + 1), Sans(14));
    }
    const double y = row.Bottom() + 10;
    for (int f = 0; f < 4; ++f) {
        const QRectF area = row.Frame(f).Area();
        Dimension(painter, QPointF(area.left(), y), QPointF(area.right(), y),
                  QStringLiteral("125 мкс"), Side::Below, Sans(13), 4,
                  TLineStyle{colour::Line, ThinLine, Qt::SolidLine, 7});
    }
    Dimension(painter, QPointF(row.Left() - 10, row.Top()), QPointF(row.Left() - 10, row.Bottom()),
              QStringLiteral("9"), Side::Left, Sans(13), 4,
              TLineStyle{colour::Line, ThinLine, Qt::SolidLine, 7});
    HatchKey(painter, QRectF(row.Left(), size.height() - 28, 22, 16),
             QStringLiteral("позиции, которые займут заголовки VC-12 и TU-12"), Sans(13));
}

void C12Placement(QPainter& painter, QSize size) {
    Placement(painter, size, false);
}

void C12BitSynchronousPlacement(QPainter& painter, QSize size) {
    Placement(painter, size, true);
}

// One frame of byte-synchronous mapping: the time slots of the primary stream
// keep fixed places; the keys at the right stand level with the text beside.
void C12ByteSynchronous(QPainter& painter, QSize size) {
    Clear(painter, size);
    const QColor fas{255, 170, 120};
    const QColor multiframe{120, 220, 160};
    const QColor low{255, 245, 170};
    const QColor high{200, 220, 255};
    const TGrid grid(QRectF(14, 30, size.width() - 140, size.height() - 44), 4, 9);
    Text(painter, QRectF(14, 4, grid.Area().width(), 22),
         QStringLiteral("VC-12 в цикле TU-12 (125 мкс)"), Sans(15));
    grid.Draw(
        painter,
        [&](int c, int r) {
            const int i = r * 4 + c;
            if (i == 0) {
                return TCell{};
            }
            if (i == 1) {
                return TCell{QStringLiteral("V5"), colour::Highlight};
            }
            if (i == 2 || i == 35) {
                return TCell{QStringLiteral("R"), StuffByte};
            }
            if (i == 3) {
                return TCell{QStringLiteral("P1/P2"), fas};
            }
            if (i == 19) {
                return TCell{QStringLiteral("M"), multiframe};
            }
            const int channel = i < 19 ? i - 3 : i - 4;
            return TCell{QString::number(channel), i < 19 ? low : high};
        },
        TGridStyle{.Font = Sans(15)});
    Hatch(painter, grid.Cell(0, 0).adjusted(1, 1, -1, -1));
    const struct {
        int Line;
        QColor Fill;
        const char* Caption;
    } keys[6] = {{10, fas, "P1/P2"}, {12, StuffByte, "R"}, {13, multiframe, "M"},
                 {15, low, "1–15"},  {16, high, "16–30"},  {17, colour::Highlight, "V5"}};
    for (const auto& key : keys) {
        Box(painter, QRectF(size.width() - 70, TextLineTop(key.Line) + 1, 62, TextLinePitch() - 2),
            QString::fromUtf8(key.Caption),
            TBoxStyle{.Fill = key.Fill, .Width = ThinLine, .Font = Sans(13)});
    }
}

} // namespace pictures
