// Topic 4: the pointer word V1 V2 of TU-12: its layout, the values of the
// examples and the inversions that signal justification and new data.

#include "content/stmcourse/pictures/Draw.h"

#include "content/stmcourse/pictures/PointerWord.h"

#include "common/diagram/Diagram.h"

#include <optional>
#include <string>
#include <vector>

namespace pictures {

using namespace diagram;

namespace {

QColor KindFill(TPointerBit kind) {
    switch (kind) {
    case TPointerBit::Ndf:
        return colour::NewData;
    case TPointerBit::Size:
        return colour::SizeBits;
    case TPointerBit::Increment:
    case TPointerBit::Decrement:
        break;
    }
    return colour::Pointer;
}

// The 16 cells of a word (names or values) with the colours of their groups;
// the bits of `inverted` are inverted and marked.
std::vector<TBit> Cells(std::string word, std::optional<TPointerBit> inverted = std::nullopt) {
    const unsigned marked = inverted ? PointerMask(*inverted) : 0;
    if (inverted) {
        word = Inverted(word, *inverted);
    }
    std::vector<TBit> bits;
    for (int i = 0; i < 16; ++i) {
        const bool mark = (marked & (1u << i)) != 0;
        bits.push_back({QString(QLatin1Char(word[static_cast<std::size_t>(i)])),
                        mark ? colour::Alarm : KindFill(PointerBitKind(i))});
    }
    return bits;
}

// The 16 bits of V1 V2 with their group colours.
std::vector<TBit> PointerLayout() {
    return Cells(PointerNames());
}

// The 16 bits for an NDF, SS = 10 and a 10-bit pointer value, with the bits of
// one kind inverted and marked.
std::vector<TBit> PointerBits(std::string_view ndf, int value,
                              std::optional<TPointerBit> inverted = std::nullopt) {
    return Cells(PointerWord(ndf, value), inverted);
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

// One pointer value with the normal flag, its bits of one kind inverted when
// asked; `top` leaves room above the row.
void PointerPicture(QPainter& painter, QSize size, int value,
                    std::optional<TPointerBit> inverted = std::nullopt, double top = 0) {
    Clear(painter, size);
    const QRectF rect(2, top + 1, size.width() - 4, size.height() - top - 2);
    const QString ndf = inverted == TPointerBit::Ndf
                            ? QStringLiteral("NDF инвертирован")
                            : QStringLiteral("NDF = %1").arg(QLatin1String(NormalNdf));
    const std::string word = PointerWord(NormalNdf, value);
    QString caption =
        QStringLiteral("указатель %1 = %2").arg(value).arg(QString::fromStdString(word.substr(6)));
    if (inverted == TPointerBit::Increment) {
        caption = QStringLiteral("биты I инвертированы");
    } else if (inverted == TPointerBit::Decrement) {
        caption = QStringLiteral("биты D инвертированы");
    }
    PointerRow(painter, rect, PointerBits(NormalNdf, value, inverted), ndf, caption);
}

// Three rows: the layout, pointer 33, pointer 33 with the I or D bits inverted.
void ThreeRows(QPainter& painter, QSize size, TPointerBit inverted) {
    Clear(painter, size);
    const double labelW = 150;
    const double rowH = (size.height() - 6) / 3;
    const char* labels[3] = {"Формат V1 V2:", "Указатель 33:",
                             inverted == TPointerBit::Increment ? "Инверсия битов I:"
                                                                : "Инверсия битов D:"};
    for (int r = 0; r < 3; ++r) {
        const QRectF rect(labelW, 2 + r * rowH, size.width() - labelW - 4, rowH - 4);
        const QRectF bitsRect = rect.adjusted(0, 2, 0, -2);
        Text(painter, QRectF(0, bitsRect.top(), labelW - 8, bitsRect.height()),
             QString::fromUtf8(labels[r]), Sans(13), Qt::AlignRight | Qt::AlignVCenter);
        const std::vector<TBit> bits =
            r == 0 ? PointerLayout()
                   : PointerBits(NormalNdf, 33,
                                 r == 2 ? std::optional<TPointerBit>(inverted) : std::nullopt);
        const TGrid grid = BitRow(painter, bitsRect, bits, Sans(15));
        const double x = grid.Cell(8, 0).left();
        Line(painter, QPointF(x, grid.Area().top()), QPointF(x, grid.Area().bottom()),
             TLineStyle{colour::Accent, BoldLine});
    }
}

} // namespace

void Tu12PointerBits(QPainter& painter, QSize size) {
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

void Tu12InvertI(QPainter& painter, QSize size) {
    ThreeRows(painter, size, TPointerBit::Increment);
}

void Tu12InvertD(QPainter& painter, QSize size) {
    ThreeRows(painter, size, TPointerBit::Decrement);
}

void Tu12PointerLayout(QPainter& painter, QSize size) {
    Clear(painter, size);
    PointerRow(painter, QRectF(2, 1, size.width() - 4, size.height() - 2), PointerLayout(),
               QStringLiteral("NDF"), QStringLiteral("I D I D I D I D I D — значение указателя"));
}

void Tu12Pointer33(QPainter& painter, QSize size) {
    PointerPicture(painter, size, 33);
}

// The top 9 px lie under the text block above it.
void Tu12Pointer33InvertI(QPainter& painter, QSize size) {
    PointerPicture(painter, size, 33, TPointerBit::Increment, 9);
}

void Tu12Pointer34(QPainter& painter, QSize size) {
    PointerPicture(painter, size, 34);
}

void Tu12Pointer11(QPainter& painter, QSize size) {
    PointerPicture(painter, size, 11);
}

void Tu12Pointer15NewData(QPainter& painter, QSize size) {
    PointerPicture(painter, size, 15, TPointerBit::Ndf, 7);
}

void Tu12Pointer15(QPainter& painter, QSize size) {
    PointerPicture(painter, size, 15);
}

} // namespace pictures
