#include "stmcourse/shell/TopicLabel.h"

#include <QMouseEvent>

void TTopicLabel::enterEvent(QEnterEvent* event) {
    QLabel::enterEvent(event);
    emit mouseEntered();
}

void TTopicLabel::leaveEvent(QEvent* event) {
    QLabel::leaveEvent(event);
    emit mouseLeft();
}

void TTopicLabel::mousePressEvent(QMouseEvent* event) {
    event->accept();
    emit mousePressed();
}
