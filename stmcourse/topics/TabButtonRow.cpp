#include "stmcourse/topics/TabButtonRow.h"

#include "stmcourse/topics/PageAccessibility.h"

#include <QButtonGroup>
#include <QPushButton>

namespace {
constexpr int kSpacing = 2;
constexpr int kRowHeight = 26;
} // namespace

TTabButtonRow::TTabButtonRow(const QStringList& captions, bool stretchRows, const QFont& font,
                             const QColor& textColour, int width, QWidget* parent)
    : QWidget(parent), group_(new QButtonGroup(this)) {
    group_->setExclusive(true);
    for (int i = 0; i < captions.size(); ++i) {
        auto* button = new QPushButton(captions[i], this);
        button->setObjectName(QStringLiteral("Tab%1").arg(i + 1));
        button->setCheckable(true);
        // The keyboard reaches the tabs with Tab; a click leaves the focus where it is.
        button->setFocusPolicy(Qt::TabFocus);
        button->setFont(font);
        QPalette palette = button->palette();
        palette.setColor(QPalette::ButtonText, textColour);
        button->setPalette(palette);
        group_->addButton(button, i);
    }
    connect(group_, &QButtonGroup::idClicked, this, &TTabButtonRow::tabClicked);
    connect(group_, &QButtonGroup::idToggled, this,
            [this](int index) { NotifyTabSelection(group_->button(index)); });
    resize(width, 0);
    LayOut(stretchRows);
}

void TTabButtonRow::SetChecked(int index) {
    if (QAbstractButton* button = group_->button(index)) {
        button->setChecked(true);
    }
}

QPushButton* TTabButtonRow::Button(int index) const {
    return qobject_cast<QPushButton*>(group_->button(index));
}

// Fills rows left to right at the buttons' natural widths; a stretched row then
// shares the rest of the width out among its buttons.
void TTabButtonRow::LayOut(bool stretchRows) {
    const QList<QAbstractButton*> buttons = group_->buttons();
    const int available = width() - 2 * kSpacing;
    int top = kSpacing;
    rowCount_ = 0;
    for (qsizetype first = 0; first < buttons.size();) {
        qsizetype last = first;
        int used = buttons[first]->sizeHint().width();
        while (last + 1 < buttons.size() &&
               used + kSpacing + buttons[last + 1]->sizeHint().width() <= available) {
            ++last;
            used += kSpacing + buttons[last]->sizeHint().width();
        }
        const int count = static_cast<int>(last - first + 1);
        const int extra = stretchRows ? available - used : 0;
        int left = kSpacing;
        for (int i = 0; i < count; ++i) {
            QAbstractButton* button = buttons[first + i];
            int share = extra * (i + 1) / count - extra * i / count;
            int width = button->sizeHint().width() + share;
            button->setGeometry(left, top, width, kRowHeight);
            left += width + kSpacing;
        }
        top += kRowHeight + kSpacing;
        ++rowCount_;
        first = last + 1;
    }
    resize(width(), top);
}
