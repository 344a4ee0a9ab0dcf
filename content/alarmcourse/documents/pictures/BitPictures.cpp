// Pictures of bytes and bits: the BIP-8 computation, the overhead bytes of
// STM-1 and VC-4, and the bit fields of M1, K2, G1 and V5.

#include "content/alarmcourse/documents/pictures/DocumentPictures.h"
#include "content/alarmcourse/documents/pictures/PictureKit.h"

#include <QFontMetricsF>

#include <array>

namespace docpictures {

namespace {

const QColor kReiFill{0xd5, 0xec, 0xd9};
const QColor kAisFill{0xf6, 0xd5, 0xd1};
const QColor kBothFill{0xfb, 0xe7, 0xb5};
const QColor kPlainFill{0xf0, 0xf3, 0xf6};
const QColor kTraceFill{0xd6, 0xe4, 0xf7};

// The block of the BIP-8 example: B2h, 6Ch, E1h, 1Fh; its BIP-8 is 20h.
constexpr std::array<unsigned, 4> kBlock = {0xB2, 0x6C, 0xE1, 0x1F};

int Bit(unsigned byte, int position) {
    return (byte >> (7 - position)) & 1;
}

void DrawBip8(QPainter& painter, QSize size) {
    BeginPicture(painter, size);
    const qreal left = 120, top = 58, cell = 40, row = 32;
    DrawText(painter, QRectF(left, 8, 8 * cell, 22), "Цикл n: контролируемый блок", 15, true);
    unsigned bip = 0;
    for (unsigned byte : kBlock) {
        bip ^= byte;
    }
    for (int c = 0; c < 8; ++c) {
        DrawText(painter, QRectF(left + c * cell, top - 24, cell, 20), QString::number(c + 1), 13,
                 true, Qt::AlignCenter, palette::Navy);
    }
    for (int r = 0; r < static_cast<int>(kBlock.size()); ++r) {
        DrawText(painter, QRectF(10, top + r * row, left - 18, row), QString("байт %1").arg(r + 1),
                 14, false, Qt::AlignRight | Qt::AlignVCenter);
        for (int c = 0; c < 8; ++c) {
            const bool odd = Bit(bip, c) == 1;
            DrawBox(painter, QRectF(left + c * cell, top + r * row, cell, row),
                    QString::number(Bit(kBlock[r], c)), odd ? kBothFill : palette::Pale, 15);
        }
    }
    const qreal bipTop = top + kBlock.size() * row + 18;
    painter.setPen(QPen(palette::Ink, 1, Qt::DashLine));
    painter.drawLine(QPointF(left, bipTop - 9), QPointF(left + 8 * cell, bipTop - 9));
    DrawText(painter, QRectF(10, bipTop, left - 18, row), "BIP-8", 15, true,
             Qt::AlignRight | Qt::AlignVCenter);
    for (int c = 0; c < 8; ++c) {
        DrawBox(painter, QRectF(left + c * cell, bipTop, cell, row), QString::number(Bit(bip, c)),
                palette::Highlight, 15, true);
    }
    DrawText(painter, QRectF(left - 10, bipTop + row + 8, 8 * cell + 20, 40),
             "Бит i кода дополняет число единиц столбца i до чётного; в столбце 3 единиц три", 13);

    const QRectF next(540, 70, 210, 150);
    DrawBox(painter, next, "", palette::Box);
    DrawText(painter, QRectF(next.left(), next.top() + 6, next.width(), 20), "Цикл n+1", 15, true);
    DrawBox(painter, QRectF(next.left() + 20, next.top() + 48, next.width() - 40, 34),
            "B1 (B3) = 0010 0000", palette::Highlight, 14, true);
    DrawText(painter, QRectF(next.left() + 8, next.top() + 92, next.width() - 16, 50),
             "код передаётся в заголовке следующего цикла", 13);
    DrawArrow(painter, QPointF(left + 8 * cell + 8, bipTop + row / 2),
              QPointF(next.left() + 18, next.top() + 65), palette::Navy, 2.5);
}

struct TOverheadByte {
    const char* Name;
    QColor Fill;
};

TOverheadByte OverheadByte(const QString& name) {
    static const struct {
        const char* Name;
        const QColor* Fill;
    } kKinds[] = {
        {"A1", &palette::Highlight}, {"A2", &palette::Highlight}, {"B1", &kAisFill},
        {"B2", &kAisFill},           {"B3", &kAisFill},           {"M1", &kReiFill},
        {"K2", &kBothFill},          {"G1", &kReiFill},           {"J0", &kTraceFill},
        {"J1", &kTraceFill},         {"C2", &kTraceFill},
    };
    for (const auto& kind : kKinds) {
        if (name == QLatin1String(kind.Name)) {
            return {kind.Name, *kind.Fill};
        }
    }
    return {"", name.isEmpty() ? QColor(Qt::white) : kPlainFill};
}

void DrawOverhead(QPainter& painter, QSize size) {
    BeginPicture(painter, size);
    static const char* const kSoh[9][9] = {
        {"A1", "A1", "A1", "A2", "A2", "A2", "J0", "", ""},
        {"B1", "Δ", "Δ", "E1", "Δ", "", "F1", "", ""},
        {"D1", "Δ", "Δ", "D2", "Δ", "", "D3", "", ""},
        {"H1", "Y", "Y", "H2", "1*", "1*", "H3", "H3", "H3"},
        {"B2", "B2", "B2", "K1", "", "", "K2", "", ""},
        {"D4", "", "", "D5", "", "", "D6", "", ""},
        {"D7", "", "", "D8", "", "", "D9", "", ""},
        {"D10", "", "", "D11", "", "", "D12", "", ""},
        {"S1", "Z1", "Z1", "Z2", "Z2", "M1", "E2", "", ""},
    };
    static const char* const kPoh[9] = {"J1", "B3", "C2", "G1", "F2", "H4", "F3", "K3", "N1"};
    const qreal left = 130, top = 40, cell = 36, row = 28;
    DrawText(painter, QRectF(left, 8, 9 * cell, 24), "Заголовок SOH модуля STM-1", 15, true);
    for (int r = 0; r < 9; ++r) {
        for (int c = 0; c < 9; ++c) {
            const QString name = QString::fromUtf8(kSoh[r][c]);
            DrawBox(painter, QRectF(left + c * cell, top + r * row, cell, row), name,
                    OverheadByte(name).Fill, 12, OverheadByte(name).Name[0] != '\0');
        }
    }
    painter.save();
    painter.translate(left - 62, top + 1.5 * row);
    painter.rotate(-90);
    DrawText(painter, QRectF(-50, -10, 100, 20), "RSOH", 13, true, Qt::AlignCenter, palette::Navy);
    painter.restore();
    DrawText(painter, QRectF(0, top + 3 * row, left - 8, row), "указатель AU", 12, false,
             Qt::AlignRight | Qt::AlignVCenter);
    painter.save();
    painter.translate(left - 62, top + 6.5 * row);
    painter.rotate(-90);
    DrawText(painter, QRectF(-50, -10, 100, 20), "MSOH", 13, true, Qt::AlignCenter, palette::Navy);
    painter.restore();
    painter.setPen(QPen(palette::Navy, 1.5));
    for (const auto& [from, to] : {std::pair{0, 3}, std::pair{4, 9}}) {
        painter.drawLine(QPointF(left - 44, top + from * row + 3),
                         QPointF(left - 44, top + to * row - 3));
    }

    const qreal pohLeft = 560;
    DrawText(painter, QRectF(pohLeft - 60, 8, cell + 120, 24), "POH VC-4", 15, true);
    for (int r = 0; r < 9; ++r) {
        const QString name = kPoh[r];
        DrawBox(painter, QRectF(pohLeft, top + r * row, cell + 10, row), name,
                OverheadByte(name).Fill, 12, OverheadByte(name).Name[0] != '\0');
    }

    const qreal legendTop = top + 9 * row + 16;
    const struct {
        const QColor* Fill;
        const char* Text;
    } kLegend[] = {
        {&palette::Highlight, "цикловой синхросигнал"},
        {&kAisFill, "контроль ошибок BIP"},
        {&kReiFill, "REI / RDI"},
        {&kBothFill, "AIS / RDI секции"},
        {&kTraceFill, "идентификатор, метка"},
    };
    const QFontMetricsF metrics(PictureFont(12));
    qreal x = 20;
    for (const auto& entry : kLegend) {
        const qreal width = metrics.horizontalAdvance(QString::fromUtf8(entry.Text)) + 4;
        DrawBox(painter, QRectF(x, legendTop, 18, 16), "", *entry.Fill);
        DrawText(painter, QRectF(x + 24, legendTop - 2, width, 20), entry.Text, 12, false,
                 Qt::AlignLeft | Qt::AlignVCenter);
        x += 24 + width + 18;
    }
}

struct TField {
    int First; // bits are numbered 1..8 from the most significant
    int Last;
    const char* Text;
    const QColor* Fill;
};

void DrawFieldRow(QPainter& painter, qreal top, const QString& name, const QString& where,
                  std::initializer_list<TField> fields) {
    const qreal left = 150, cell = 72, height = 44;
    DrawText(painter, QRectF(10, top, 60, height), name, 18, true, Qt::AlignLeft | Qt::AlignVCenter,
             palette::Navy);
    DrawText(painter, QRectF(60, top, left - 66, height), where, 12, false,
             Qt::AlignLeft | Qt::AlignVCenter);
    for (const TField& field : fields) {
        DrawBox(painter,
                QRectF(left + (field.First - 1) * cell, top, (field.Last - field.First + 1) * cell,
                       height),
                field.Text, *field.Fill, 12);
    }
}

void DrawBytes(QPainter& painter, QSize size) {
    BeginPicture(painter, size);
    const qreal left = 150, cell = 72;
    for (int bit = 1; bit <= 8; ++bit) {
        DrawText(painter, QRectF(left + (bit - 1) * cell, 6, cell, 20), QString("бит %1").arg(bit),
                 12, true, Qt::AlignCenter, palette::Navy);
    }
    DrawFieldRow(
        painter, 30, "M1", "MSOH",
        {{1, 8, "MS-REI: число ошибочных блоков по B2 (для STM-1 от 0 до 24)", &kReiFill}});
    DrawFieldRow(painter, 86, "K2", "MSOH",
                 {{1, 4, "канал защиты (APS)", &kPlainFill},
                  {5, 5, "архит. APS", &kPlainFill},
                  {6, 8, "111 — MS-AIS\n110 — MS-RDI", &kBothFill}});
    DrawFieldRow(painter, 142, "G1", "POH VC-4",
                 {{1, 4, "HP-REI: число ошибок по B3 (0…8)", &kReiFill},
                  {5, 5, "HP-RDI", &kReiFill},
                  {6, 7, "резерв / расшир. RDI", &kPlainFill},
                  {8, 8, "резерв", &kPlainFill}});
    DrawFieldRow(painter, 198, "V5", "POH VC-12",
                 {{1, 2, "BIP-2", &kAisFill},
                  {3, 3, "LP-REI", &kReiFill},
                  {4, 4, "RFI", &kPlainFill},
                  {5, 7, "метка сигнала", &kTraceFill},
                  {8, 8, "LP-RDI", &kReiFill}});
    DrawText(painter, QRectF(10, 252, size.width() - 20, 40),
             "Зелёным отмечены сигналы, передаваемые назад к источнику (REI и RDI), жёлтым — "
             "биты K2, которые несут и MS-AIS (вперёд), и MS-RDI (назад)",
             12, false, Qt::AlignLeft | Qt::AlignTop);
}

constexpr TDocumentPicture kPictures[] = {
    {"bip8", QSize(760, 300), DrawBip8},
    {"overhead", QSize(760, 340), DrawOverhead},
    {"bytes", QSize(760, 300), DrawBytes},
};

} // namespace

std::span<const TDocumentPicture> BitPictures() {
    return kPictures;
}

} // namespace docpictures
