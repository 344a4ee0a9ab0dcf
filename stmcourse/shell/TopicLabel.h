#pragma once
// A label of the theory index: it reports the pointer entering and leaving it and any
// mouse button pressed on it (on the press, not the release).

#include <QLabel>

class TTopicLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

signals:
    void mouseEntered();
    void mouseLeft();
    void mousePressed();

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
};
