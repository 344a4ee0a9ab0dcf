// Topic 2: the container C-12 and the mappings of 2.048 Mbit/s into it.

#include "content/stmcourse/pictures/topics1to4/Topics.h"

#include "content/stmcourse/pictures/topics1to4/Frames.h"
#include "content/stmcourse/pictures/topics1to4/TextLines.h"

#include <QFontMetricsF>

#include <vector>

namespace pictures::topic2 {

using namespace diagram;
using frames::TByteKind;

namespace {

const QColor StuffBit{215, 215, 215};
const QColor StuffByte = frames::KindColour(TByteKind::FixedStuff);
const QColor InfoByte = frames::KindColour(TByteKind::Information);

// The key of the hatched positions: a swatch hatched as those cells are.
void HatchKey(QPainter& painter, const QRectF& swatch, const QString& caption, const QFont& font) {
    LegendKey(painter, swatch, colour::Empty, caption, font);
    frames::Hatch(painter, swatch.adjusted(1, 1, -1, -1));
}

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
    const QFont bitFont = Sans(11);
    const double titleH = 18;
    const QRectF row(area.left(), area.top() + titleH, area.width(),
                     std::min(30.0, area.height() - titleH - 18));
    Text(painter, QRectF(area.left(), area.top(), area.width(), titleH),
         QStringLiteral("Цикл %1 (125 мкс)").arg(f + 1), title, Qt::AlignLeft | Qt::AlignVCenter);
    const double bitW = std::min(26.0, area.width() / 25);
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
                const int n = frames::Vc12Byte(f, r * 4 + c);
                if (n < 0 || n % 35 == 0) {
                    return TCell{};
                }
                const TByteKind kind = frames::KindOf(n, bitSynchronous);
                return TCell{frames::KindCaption(kind), frames::KindColour(kind)};
            },
            TGridStyle{.Font = Sans(12)});
        frames::Hatch(painter, grid.Cell(0, 0).adjusted(1, 1, -1, -1));
        frames::Hatch(painter, grid.Cell(1, 0).adjusted(1, 1, -1, -1));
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
    key(1, 0, StuffByte, QStringLiteral("R — балласт"));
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
void Multiframe(QPainter& painter, QSize size) {
    Clear(painter, size);
    const double w = size.width();
    const double left = 30;
    const double right = w - 30;
    const double top = 70;
    const double ribbonH = 70;
    Text(painter, QRectF(0, 8, w, 26), QStringLiteral("Контейнер C-12: 136 байт за 500 мкс"),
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
            "За 500 мкс поток 2,048 Мбит/с приносит 2 048 000 × 0,0005 = 1024 бита (128 байт).\n"
            "Контейнер вмещает 136 байт = 1088 битов: информационные биты,\n"
            "биты управления и согласования, служебные и балластные биты."),
        TBoxStyle{.Fill = QColor(250, 250, 235),
                  .Width = ThinLine,
                  .Font = Sans(14, false),
                  .Radius = 4,
                  .Alignment = Qt::AlignCenter});
}

// The four frames of C-12 with their dimensions; no byte numbers.
void Frames(QPainter& painter, QSize size) {
    Clear(painter, size);
    const double cellW = (size.width() - 90) / 16.6;
    const double cellH = (size.height() - 150) / 9;
    const frames::TFrameRow row(QPointF(70, 52), cellW, cellH, cellW * 4.2);
    row.Draw(painter, [](int f, int cell) {
        const int n = frames::Vc12Byte(f, cell);
        return TCell{QString(), n < 0 || n % 35 == 0 ? colour::Empty : colour::Frame[f]};
    });
    for (int f = 0; f < 4; ++f) {
        frames::Hatch(painter, row.Cell(f, 0).adjusted(1, 1, -1, -1));
        frames::Hatch(painter, row.Cell(f, 1).adjusted(1, 1, -1, -1));
        const QRectF middle = row.Frame(f).Cells(0, 3, 3, 5).adjusted(6, 6, -6, -6);
        Box(painter, middle, QStringLiteral("34\nбайта"),
            TBoxStyle{.Fill = colour::Paper, .Width = ThinLine, .Font = Sans(18), .Radius = 4});
    }
    row.Dimensions(painter, Sans(13));
}

// Each frame as 4 columns x 9 rows of numbered bytes.
void NumberedFrames(QPainter& painter, QSize size) {
    Clear(painter, size);
    const double cellW = (size.width() - 70) / 16.6;
    const double cellH = (size.height() - 110) / 9;
    const frames::TFrameRow row(QPointF(55, 30), cellW, cellH, cellW * 4.2);
    row.Draw(
        painter,
        [](int f, int cell) {
            const int n = frames::Vc12Byte(f, cell);
            if (n < 0 || n % 35 == 0) {
                return TCell{};
            }
            return TCell{QString::number(n), colour::Frame[f]};
        },
        TGridStyle{.Font = Sans(13)});
    for (int f = 0; f < 4; ++f) {
        frames::Hatch(painter, row.Cell(f, 0).adjusted(1, 1, -1, -1));
        frames::Hatch(painter, row.Cell(f, 1).adjusted(1, 1, -1, -1));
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

void Serial(QPainter& painter, QSize size) {
    Clear(painter, size);
    SerialForm(painter, QRectF(8, 0, size.width() - 16, size.height()), false);
}

// The text beside this picture starts at its top; each key stands level with
// its legend entry.
void SerialColoured(QPainter& painter, QSize size) {
    Clear(painter, size);
    const double keysX = size.width() - 34;
    SerialForm(painter, QRectF(4, 0, keysX - 12, size.height()), true);
    const QColor keys[8] = {StuffBit,         StuffByte,        colour::Information,
                            InfoByte,         colour::Overhead, colour::Control,
                            colour::Negative, colour::Positive};
    const char* captions[8] = {"R", "R", "I", "W", "O", "C", "S1", "S2"};
    for (int i = 0; i < 8; ++i) {
        const double line = 2 + 2 * i;
        // Text lines are 21 px high.
        Box(painter, QRectF(keysX, TextLineTop(line) + 1, 28, TextLinePitch() - 2),
            QString::fromLatin1(captions[i]),
            TBoxStyle{.Fill = keys[i], .Width = ThinLine, .Font = Sans(12)});
    }
}

void Placement(QPainter& painter, QSize size) {
    Placement(painter, size, false);
}

void BitSynchronousPlacement(QPainter& painter, QSize size) {
    Placement(painter, size, true);
}

namespace {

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
    Text(painter, QRectF(left, 2, bitW * 8, 16), QStringLiteral("байт 106"), Sans(11, false));
    Text(painter, QRectF(left + bitW * 8, 2, bitW * 8, 16), QStringLiteral("байт 107"),
         Sans(11, false));
    BitRow(painter, QRectF(left, 18, bitW * 16, 20), top, names);
    const TGrid cells = BitRow(painter, QRectF(left, 38, bitW * 16, rowH), values, Sans(14));
    cells.Outline(painter, 7, 0, 8, 0, TLineStyle{colour::Accent, BoldLine});
    const double x = left + bitW * 16;
    Box(painter, QRectF(x, 38, w - x - 62, rowH), QStringLiteral("31 байт W"),
        TBoxStyle{.Fill = InfoByte, .Font = Sans(13)});
    Box(painter, QRectF(w - 62, 38, 52, rowH), QStringLiteral("R"),
        TBoxStyle{.Fill = StuffByte, .Font = Sans(13)});
    const int bits = 1023 + (c1 == 0 ? 1 : 0) + (c2 == 0 ? 1 : 0);
    const QString s1 = c1 == 1 ? QStringLiteral("S1 — балласт") : QStringLiteral("S1 — информация");
    const QString s2 = c2 == 1 ? QStringLiteral("S2 — балласт") : QStringLiteral("S2 — информация");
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

void LastFrameNone(QPainter& painter, QSize size) {
    LastFrame(painter, size, 1, 0);
}
void LastFrameNegative(QPainter& painter, QSize size) {
    LastFrame(painter, size, 0, 0);
}
void LastFramePositive(QPainter& painter, QSize size) {
    LastFrame(painter, size, 1, 1);
}

// One frame of byte-synchronous mapping: the time slots of the primary stream
// keep fixed places; the keys at the right stand level with the text beside.
void ByteSynchronous(QPainter& painter, QSize size) {
    Clear(painter, size);
    const QColor fas{255, 170, 120};
    const QColor multiframe{120, 220, 160};
    const QColor low{255, 245, 170};
    const QColor high{200, 220, 255};
    const TGrid grid(QRectF(14, 30, size.width() - 140, size.height() - 44), 4, 9);
    Text(painter, QRectF(14, 4, grid.Area().width(), 22), QStringLiteral("Цикл C-12 (125 мкс)"),
         Sans(15));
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
    frames::Hatch(painter, grid.Cell(0, 0).adjusted(1, 1, -1, -1));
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

} // namespace pictures::topic2
