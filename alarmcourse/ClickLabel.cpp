#include "alarmcourse/ClickLabel.h"

#include "common/qtapp/FocusMark.h"
#include "common/qtapp/HighContrast.h"

#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace {

// What a screen reader finds: a button named by the caption (its lines joined), which
// its press action clicks.
class TClickLabelAccessible : public QAccessibleWidget {
public:
    explicit TClickLabelAccessible(QWidget* label)
        : QAccessibleWidget(label, QAccessible::PushButton) {}

    QString text(QAccessible::Text kind) const override {
        if (kind != QAccessible::Name) {
            return QAccessibleWidget::text(kind);
        }
        return static_cast<QLabel*>(widget())->text().simplified();
    }

    QStringList actionNames() const override {
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& action) override {
        if (action == pressAction()) {
            emit static_cast<TClickLabel*>(widget())->clicked();
        } else {
            QAccessibleWidget::doAction(action);
        }
    }
};

QAccessibleInterface* ClickLabelFactory(const QString& className, QObject* object) {
    if (className == QLatin1String("TClickLabel")) {
        return new TClickLabelAccessible(static_cast<QWidget*>(object));
    }
    return nullptr;
}

} // namespace

TClickLabel::TClickLabel(QWidget* parent) : QLabel(parent) {
    static const bool accessible = [] {
        QAccessible::installFactory(ClickLabelFactory);
        return true;
    }();
    Q_UNUSED(accessible);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
}

void TClickLabel::mousePressEvent(QMouseEvent* event) {
    Pressed_ = event->button() == Qt::LeftButton;
    QLabel::mousePressEvent(event);
}

void TClickLabel::mouseReleaseEvent(QMouseEvent* event) {
    const bool click = Pressed_ && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    Pressed_ = false;
    QLabel::mouseReleaseEvent(event);
    if (click) {
        emit clicked();
    }
}

void TClickLabel::keyPressEvent(QKeyEvent* event) {
    const bool plain =
        (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) == 0;
    const int key = event->key();
    if (plain && (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space)) {
        event->accept();
        emit clicked();
        return;
    }
    QLabel::keyPressEvent(event);
}

// The focused label lies on a light band, which keeps clear of its letters; in the
// high-contrast look it is framed by the focus mark instead.
void TClickLabel::paintEvent(QPaintEvent* event) {
    if (hasFocus() && !course::qtapp::HighContrast()) {
        QPainter(this).fillRect(rect(), QColor(255, 255, 255, 150));
    }
    QLabel::paintEvent(event);
    if (hasFocus() && course::qtapp::HighContrast()) {
        course::qtapp::DrawFocusMark(this);
    }
}
