#pragma once
// A label that acts on a click (pressed and released over it), with the hand
// cursor of a link. The keyboard reaches it with Tab and presses it with Enter
// or Space; the focused label lies on a light band. A screen reader finds it as a button
// named by its caption. A click gives it no focus.

#include <QLabel>

class TClickLabel : public QLabel {
    Q_OBJECT
public:
    explicit TClickLabel(QWidget* parent);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool Pressed_ = false;
};
