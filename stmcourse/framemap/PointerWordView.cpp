#include "stmcourse/framemap/PointerWordView.h"

#include "common/diagram/Diagram.h"
#include "content/stmcourse/pictures/Au4Rows.h"
#include "content/stmcourse/pictures/PointerWord.h"
#include "stmcourse/topics/FrameMap.h"
#include "stmcourse/topics/FrameMapText.h"

#include <QPainter>

namespace {

constexpr int kLabel = 28;
constexpr int kBit = 20;
constexpr int kRow = 16;

} // namespace

TPointerWordView::TPointerWordView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("PointerWord"));
    setFixedSize(sizeHint());
    SetPointer(0);
}

QSize TPointerWordView::sizeHint() const {
    return {kLabel + 16 * kBit + 2, 14 + 2 * kRow + 2};
}

void TPointerWordView::SetPointer(int auPointer) {
    pointer_ = auPointer;
    const std::string word = topics::AuPointerWord(auPointer);
    setAccessibleName(QStringLiteral("Биты H1 H2: %1")
                          .arg(QString::fromStdString(topics::SpacedPointerWord(word))));
    update();
}

void TPointerWordView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QFont small = diagram::Sans(11);
    diagram::Text(painter, QRectF(kLabel, 0, 8 * kBit, 13), QStringLiteral("H1"), small);
    diagram::Text(painter, QRectF(kLabel + 8 * kBit, 0, 8 * kBit, 13), QStringLiteral("H2"), small);
    const QRectF names(kLabel, 14, 16 * kBit, kRow);
    const QRectF bits(kLabel, 14 + kRow, 16 * kBit, kRow);
    pictures::PointerCells(painter, names, pictures::PointerNames(), diagram::Sans(11));
    pictures::PointerCells(painter, bits, topics::AuPointerWord(pointer_), diagram::Sans(11));
    diagram::Text(painter, QRectF(0, bits.top(), kLabel - 4, kRow), QString::number(pointer_),
                  diagram::Sans(11, false), Qt::AlignRight | Qt::AlignVCenter);
}
