#include "stmcourse/shell/TopicLabel.h"

#include "common/qtapp/FocusMark.h"
#include "common/qtapp/HighContrast.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

TTopicLabel::TTopicLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {
    setFocusPolicy(Qt::TabFocus);
}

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
    emit pressed();
}

void TTopicLabel::keyPressEvent(QKeyEvent* event) {
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) {
        QLabel::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        event->accept();
        emit pressed();
        return;
    case Qt::Key_Down:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Left: {
        const bool forward = event->key() == Qt::Key_Down || event->key() == Qt::Key_Right;
        if (TTopicLabel* next = Neighbour(forward ? 1 : -1)) {
            next->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        }
        event->accept();
        return;
    }
    default:
        QLabel::keyPressEvent(event);
    }
}

// The focused label lies on a dark band, which keeps clear of its letters; in the
// high-contrast look it is framed by the focus mark instead.
void TTopicLabel::paintEvent(QPaintEvent* event) {
    if (hasFocus() && !course::qtapp::HighContrast()) {
        QPainter(this).fillRect(rect(), QColor(0, 0, 40, 120));
    }
    QLabel::paintEvent(event);
    if (hasFocus() && course::qtapp::HighContrast()) {
        course::qtapp::DrawFocusMark(this);
    }
}

TTopicLabel* TTopicLabel::Neighbour(int step) const {
    const QList<TTopicLabel*> labels =
        parentWidget()->findChildren<TTopicLabel*>(Qt::FindDirectChildrenOnly);
    const qsizetype at = labels.indexOf(const_cast<TTopicLabel*>(this)) + step;
    return at >= 0 && at < labels.size() ? labels[at] : nullptr;
}
