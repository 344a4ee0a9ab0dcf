#pragma once
// The tabs of a page control drawn as push buttons: one checkable button per page
// in an exclusive group, flowing into as many rows as the width needs. Rows keep
// their natural width or are stretched to the full width.

#include <QWidget>

class QButtonGroup;
class QPushButton;

class TTabButtonRow : public QWidget {
    Q_OBJECT
public:
    TTabButtonRow(const QStringList& captions, bool stretchRows, const QFont& font,
                  const QColor& textColour, int width, QWidget* parent);
    void SetChecked(int index);
    QPushButton* Button(int index) const;
    int RowCount() const { return rowCount_; }

signals:
    // A tab was clicked, also the one already checked.
    void tabClicked(int index);

private:
    void LayOut(bool stretchRows);

    QButtonGroup* group_ = nullptr;
    int rowCount_ = 0;
};
