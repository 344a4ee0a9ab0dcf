#pragma once
// Rows of the glossary list, drawn by the list itself: 16 px high, the term on one line
// 2 px from the left edge, centred vertically and clipped to the row.

#include <QListWidget>
#include <QStyledItemDelegate>

class TGlossaryRowDelegate : public QStyledItemDelegate {
public:
    static constexpr int RowHeight = 16;

    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

// The glossary's list: one entry is chosen at a time, and a chosen entry stays chosen
// until another one is (Ctrl+click on it does not leave the list without a choice).
// Until an entry is chosen, the arrow keys choose the entry the list starts from (the
// first) rather than moving past it.
class TGlossaryListBox : public QListWidget {
public:
    using QListWidget::QListWidget;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* event) const override;
};
