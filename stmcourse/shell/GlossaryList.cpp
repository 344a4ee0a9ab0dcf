#include "stmcourse/shell/GlossaryList.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QStyle>

void TGlossaryRowDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                 const QModelIndex& index) const {
    const bool selected = (option.state & QStyle::State_Selected) != 0;
    const QPalette& palette = option.palette;
    painter->save();
    painter->fillRect(option.rect, selected ? palette.color(QPalette::Highlight)
                                            : palette.color(QPalette::Base));
    painter->setClipRect(option.rect);
    painter->setFont(option.font);
    painter->setPen(selected ? palette.color(QPalette::HighlightedText)
                             : palette.color(QPalette::Text));
    const QRect textRect = option.rect.adjusted(2, 0, 0, 0);
    painter->drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                      index.data(Qt::DisplayRole).toString());
    if ((option.state & QStyle::State_HasFocus) != 0) {
        QPen dotted(selected ? palette.color(QPalette::HighlightedText)
                             : palette.color(QPalette::Text));
        dotted.setStyle(Qt::DotLine);
        painter->setPen(dotted);
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(option.rect.adjusted(0, 0, -1, -1));
    }
    painter->restore();
}

QSize TGlossaryRowDelegate::sizeHint(const QStyleOptionViewItem& option,
                                     const QModelIndex& /*index*/) const {
    return {option.rect.width(), RowHeight};
}

QItemSelectionModel::SelectionFlags TGlossaryListBox::selectionCommand(const QModelIndex& index,
                                                                       const QEvent* event) const {
    const QItemSelectionModel::SelectionFlags flags = QListWidget::selectionCommand(index, event);
    const bool unselects = flags & (QItemSelectionModel::Deselect | QItemSelectionModel::Toggle);
    if (unselects && index.isValid() && selectionModel()->isSelected(index)) {
        return QItemSelectionModel::NoUpdate;
    }
    return flags;
}

void TGlossaryListBox::keyPressEvent(QKeyEvent* event) {
    const bool arrow = event->key() == Qt::Key_Down || event->key() == Qt::Key_Up;
    const QModelIndex start = currentIndex();
    if (arrow && event->modifiers() == Qt::NoModifier && start.isValid() &&
        !selectionModel()->hasSelection()) {
        // The list takes the first entry as its current one when it takes the focus,
        // unchosen: Down would choose the second. The entry is made current anew, so
        // that a screen reader hears of it as it does of every entry the arrows reach.
        selectionModel()->clearCurrentIndex();
        selectionModel()->setCurrentIndex(start, QItemSelectionModel::ClearAndSelect);
        event->accept();
        return;
    }
    QListWidget::keyPressEvent(event);
}
