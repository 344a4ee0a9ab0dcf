#pragma once
// A label of the theory index: it reports the pointer entering and leaving it and a press
// on it: any mouse button pressed on it (on the press, not the release), or Enter or
// Space while it has the focus. Tab reaches it and the arrow keys move between the
// labels of the index; a focused label lies on a dark band. A click gives it no focus.

#include <QLabel>

class TTopicLabel : public QLabel {
    Q_OBJECT
public:
    explicit TTopicLabel(const QString& text, QWidget* parent = nullptr);

    // Presses the label, as a mouse button or Enter does.
    void Press() { emit pressed(); }

signals:
    void mouseEntered();
    void mouseLeft();
    void pressed();

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // The next (step 1) or previous (step -1) label of the index, or nullptr at its end.
    TTopicLabel* Neighbour(int step) const;
};
