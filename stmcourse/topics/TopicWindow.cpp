#include "stmcourse/topics/TopicWindow.h"

#include <QCloseEvent>

TTopicWindow::TTopicWindow(int topicNumber, QWidget* parent)
    : QWidget(parent), topicNumber_(topicNumber) {}

void TTopicWindow::closeEvent(QCloseEvent* event) {
    FormClose();
    event->accept();
}

void TTopicWindow::FormClose() {
    emit mainWindowWanted();
}
