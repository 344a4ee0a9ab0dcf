// Pictures of bytes and bits: the BIP-8 computation, the overhead bytes of
// STM-1 and VC-4, and the bit fields of M1, K2, G1 and V5.

#include "content/alarmcourse/documents/pictures/DocumentPictures.h"

#include "common/diagram/Diagram.h"

#include <QFontMetricsF>

#include <array>
#include <vector>

namespace docpictures {

namespace {

using namespace diagram;

// The kinds of overhead bytes, one fill each in both pictures of bytes.
const QColor kSyncFill = colour::Overhead;                 // frame alignment A1, A2
const QColor kBipFill = Tint(colour::Accent, 0.2);         // error checks B1, B2, B3
const QColor kReturnedFill = Tint(colour::Backward, 0.25); // REI and RDI, sent back
const QColor kAisFill = Tint(colour::Forward, 0.25);       // K2: MS-AIS forward, MS-RDI back
const QColor kTraceFill = colour::Information;             // trace identifiers and labels
const QColor kPlainFill = colour::Empty;

// The block of the BIP-8 example: B2h, 6Ch, E1h, 1Fh; its BIP-8 is 20h.
constexpr std::array<unsigned, 4> kBlock = {0xB2, 0x6C, 0xE1, 0x1F};

int Bit(unsigned byte, int position) {
    return (byte >> (7 - position)) & 1;
}

void DrawBip8(QPainter& painter, QSize size) {
    Clear(painter, size);
    const qreal left = 120, top = 58, cell = 40, row = 32;
    Text(painter, QRectF(left, 8, 8 * cell, 22), "Цикл n: контролируемый блок", Sans(15));
    unsigned bip = 0;
    for (unsigned byte : kBlock) {
        bip ^= byte;
    }
    const int rows = static_cast<int>(kBlock.size());
    for (int c = 0; c < 8; ++c) {
        Text(painter, QRectF(left + c * cell, top - 24, cell, 20), QString::number(c + 1),
             Sans(13));
    }
    for (int r = 0; r < rows; ++r) {
        Text(painter, QRectF(10, top + r * row, left - 18, row), QString("байт %1").arg(r + 1),
             Sans(14, false), Qt::AlignRight | Qt::AlignVCenter);
    }
    // The columns whose ones are odd in number are the ones of the code.
    const TGrid block(QRectF(left, top, 8 * cell, rows * row), 8, rows);
    block.Draw(
        painter,
        [&](int c, int r) {
            return TCell{QString::number(Bit(kBlock[r], c)),
                         Bit(bip, c) == 1 ? colour::Information : colour::Paper};
        },
        TGridStyle{.Font = Sans(15, false)});

    const qreal bipTop = top + rows * row + 18;
    Line(painter, QPointF(left, bipTop - 9), QPointF(left + 8 * cell, bipTop - 9),
         TLineStyle{colour::Line, ThinLine, Qt::DashLine});
    Text(painter, QRectF(10, bipTop, left - 18, row), "BIP-8", Sans(15),
         Qt::AlignRight | Qt::AlignVCenter);
    std::array<TBit, 8> code;
    for (int c = 0; c < 8; ++c) {
        code[c] = TBit{QString::number(Bit(bip, c)), colour::Overhead};
    }
    BitRow(painter, QRectF(left, bipTop, 8 * cell, row), code, Sans(15));
    Text(painter, QRectF(left - 10, bipTop + row + 8, 8 * cell + 20, 40),
         "Бит i кода дополняет число единиц столбца i до чётного; в столбце 3 единиц три",
         Sans(13, false), Qt::AlignCenter | Qt::TextWordWrap);

    const QRectF next(540, 70, 210, 150);
    Box(painter, next, "", TBoxStyle{.Fill = colour::Highlight, .Radius = 4});
    Text(painter, QRectF(next.left(), next.top() + 6, next.width(), 20), "Цикл n+1", Sans(15));
    const QRectF code1(next.left() + 20, next.top() + 48, next.width() - 40, 34);
    Box(painter, code1, "B1 (B3) = 0010 0000", TBoxStyle{.Fill = colour::Overhead});
    Text(painter, QRectF(next.left() + 8, next.top() + 92, next.width() - 16, 50),
         "код передаётся в заголовке следующего цикла", Sans(13, false),
         Qt::AlignCenter | Qt::TextWordWrap);
    Arrow(painter, QPointF(left + 8 * cell + 8, bipTop + row / 2),
          QPointF(code1.left() - 2, code1.center().y()),
          TLineStyle{colour::Ink, BoldLine, Qt::SolidLine, 12});
}

const QColor& OverheadFill(const QString& name) {
    static const struct {
        const char* Name;
        const QColor* Fill;
    } kKinds[] = {
        {"A1", &kSyncFill},  {"A2", &kSyncFill},     {"B1", &kBipFill},   {"B2", &kBipFill},
        {"B3", &kBipFill},   {"M1", &kReturnedFill}, {"K2", &kAisFill},   {"G1", &kReturnedFill},
        {"J0", &kTraceFill}, {"J1", &kTraceFill},    {"C2", &kTraceFill},
    };
    for (const auto& kind : kKinds) {
        if (name == QLatin1String(kind.Name)) {
            return *kind.Fill;
        }
    }
    return name.isEmpty() ? colour::Paper : kPlainFill;
}

TCell OverheadCell(const QString& name) {
    return TCell{name, OverheadFill(name)};
}

void DrawOverhead(QPainter& painter, QSize size) {
    Clear(painter, size);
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
    Text(painter, QRectF(left, 8, 9 * cell, 24), "Заголовок SOH модуля STM-1", Sans(15));
    const TGrid soh(QRectF(left, top, 9 * cell, 9 * row), 9, 9);
    soh.Draw(
        painter, [&](int c, int r) { return OverheadCell(QString::fromUtf8(kSoh[r][c])); },
        TGridStyle{.Font = Sans(12)});
    // The three parts of the section overhead, named in the margin.
    Brace(painter, QPointF(left - 8, top + 2), QPointF(left - 8, top + 3 * row - 2), QString(),
          Side::Left, Sans(13), TLineStyle{colour::Line, NormalLine});
    VerticalText(painter, QRectF(left - 62, top, 20, 3 * row), "RSOH", Sans(13));
    Text(painter, QRectF(0, top + 3 * row, left - 8, row), "указатель AU", Sans(12, false),
         Qt::AlignRight | Qt::AlignVCenter);
    Brace(painter, QPointF(left - 8, top + 4 * row + 2), QPointF(left - 8, top + 9 * row - 2),
          QString(), Side::Left, Sans(13), TLineStyle{colour::Line, NormalLine});
    VerticalText(painter, QRectF(left - 62, top + 4 * row, 20, 5 * row), "MSOH", Sans(13));

    const qreal pohLeft = 560;
    Text(painter, QRectF(pohLeft - 60, 8, cell + 130, 24), "POH VC-4", Sans(15));
    const TGrid poh(QRectF(pohLeft, top, cell + 10, 9 * row), 1, 9);
    poh.Draw(
        painter, [&](int, int r) { return OverheadCell(QString::fromLatin1(kPoh[r])); },
        TGridStyle{.Font = Sans(12)});

    const struct {
        const QColor* Fill;
        const char* Text;
    } kLegend[] = {
        {&kSyncFill, "цикловой синхросигнал"}, {&kBipFill, "контроль ошибок BIP"},
        {&kReturnedFill, "REI / RDI"},         {&kAisFill, "AIS / RDI секции"},
        {&kTraceFill, "идентификатор, метка"},
    };
    const QFont font = Sans(12, false);
    const QFontMetricsF metrics(font);
    const qreal legendTop = top + 9 * row + 16;
    qreal x = 20;
    for (const auto& entry : kLegend) {
        const QString text = QString::fromUtf8(entry.Text);
        LegendKey(painter, QRectF(x, legendTop, 18, 16), *entry.Fill, text, font);
        x += 24 + metrics.horizontalAdvance(text) + 22;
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
    Text(painter, QRectF(10, top, 60, height), name, Sans(18), Qt::AlignLeft | Qt::AlignVCenter);
    Text(painter, QRectF(60, top, left - 66, height), where, Sans(12, false),
         Qt::AlignLeft | Qt::AlignVCenter);
    std::vector<TBitField> row;
    for (const TField& field : fields) {
        row.push_back(
            TBitField{field.First - 1, field.Last - 1, QString::fromUtf8(field.Text), *field.Fill});
    }
    FieldRow(painter, QRectF(left, top, 8 * cell, height), 8, row, Sans(12, false));
}

void DrawBytes(QPainter& painter, QSize size) {
    Clear(painter, size);
    const qreal left = 150, cell = 72;
    for (int bit = 1; bit <= 8; ++bit) {
        Text(painter, QRectF(left + (bit - 1) * cell, 6, cell, 20), QString("бит %1").arg(bit),
             Sans(12));
    }
    DrawFieldRow(
        painter, 30, "M1", "MSOH",
        {{1, 8, "MS-REI: число ошибочных блоков по B2 (для STM-1 от 0 до 24)", &kReturnedFill}});
    DrawFieldRow(painter, 86, "K2", "MSOH",
                 {{1, 4, "канал защиты (APS)", &kPlainFill},
                  {5, 5, "архит. APS", &kPlainFill},
                  {6, 8, "111 — MS-AIS\n110 — MS-RDI", &kAisFill}});
    DrawFieldRow(painter, 142, "G1", "POH VC-4",
                 {{1, 4, "HP-REI: число ошибок по B3 (0…8)", &kReturnedFill},
                  {5, 5, "HP-RDI", &kReturnedFill},
                  {6, 7, "резерв / расшир. RDI", &kPlainFill},
                  {8, 8, "резерв", &kPlainFill}});
    DrawFieldRow(painter, 198, "V5", "POH VC-12",
                 {{1, 2, "BIP-2", &kBipFill},
                  {3, 3, "LP-REI", &kReturnedFill},
                  {4, 4, "RFI", &kPlainFill},
                  {5, 7, "метка сигнала", &kTraceFill},
                  {8, 8, "LP-RDI", &kReturnedFill}});
    Text(painter, QRectF(10, 252, size.width() - 20, 40),
         "Голубым отмечены сигналы, передаваемые назад к источнику (REI и RDI), зелёным — "
         "биты K2, которые несут и MS-AIS (вперёд), и MS-RDI (назад)",
         Sans(12, false), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap);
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
