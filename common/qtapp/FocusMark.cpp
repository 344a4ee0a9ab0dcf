#include "common/qtapp/FocusMark.h"

#include <QApplication>
#include <QEvent>
#include <QHash>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleOption>
#include <QWidget>

namespace course::qtapp {

namespace {

QColor& MarkColour() {
    static QColor colour(0, 0, 0);
    return colour;
}

void DrawMark(const QRect& around, QPainter* painter) {
    const QRect frame = around.adjusted(0, 0, -1, -1);
    if (frame.width() < 3 || frame.height() < 3) {
        return;
    }
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    QPen pen(MarkColour(), 2);
    pen.setJoinStyle(Qt::MiterJoin);
    painter->setPen(pen);
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(frame.adjusted(1, 1, 0, 0));
    painter->restore();
}

class TFocusMarkStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        if (element != PE_FrameFocusRect) {
            QProxyStyle::drawPrimitive(element, option, painter, widget);
            return;
        }
        DrawMark(option->rect, painter);
    }

    // Push buttons and page tabs show their focus by a tinted outline, if at all.
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        QProxyStyle::drawControl(element, option, painter, widget);
        if ((option->state & State_HasFocus) == 0) {
            return;
        }
        if (element == CE_PushButton) {
            DrawMark(subElementRect(SE_PushButtonFocusRect, option, widget), painter);
        } else if (element == CE_TabBarTabLabel) {
            DrawMark(option->rect.adjusted(3, 3, -3, -3), painter);
        }
    }
};

// Where each hidden window had its focus, until the window is active again.
class TFocusReturn : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (type != QEvent::Hide && type != QEvent::WindowActivate) {
            return false;
        }
        auto* window = qobject_cast<QWidget*>(watched);
        if (window == nullptr || !window->isWindow() || window->windowType() == Qt::Popup ||
            window->windowType() == Qt::ToolTip) {
            return false;
        }
        if (type == QEvent::Hide) {
            if (QWidget* focus = window->focusWidget()) {
                Left.insert(window, focus);
            }
            return false;
        }
        // The window system may still report a window active that was just hidden.
        if (!window->isVisible()) {
            return false;
        }
        const QPointer<QWidget> left = Left.take(window);
        if (left && left != window->focusWidget() && left->window() == window &&
            left->isVisible() && left->isEnabled() && left->focusPolicy() != Qt::NoFocus) {
            left->setFocus(Qt::ActiveWindowFocusReason);
        }
        return false;
    }

private:
    QHash<QObject*, QPointer<QWidget>> Left;
};

} // namespace

void InstallFocusReturn() {
    static TFocusReturn* filter = [] {
        auto* keeper = new TFocusReturn(qApp);
        qApp->installEventFilter(keeper);
        return keeper;
    }();
    Q_UNUSED(filter);
}

void InstallFocusMark(const QColor& colour) {
    MarkColour() = colour;
    if (dynamic_cast<TFocusMarkStyle*>(QApplication::style()) == nullptr) {
        QApplication::setStyle(new TFocusMarkStyle(QApplication::style()->name()));
    }
}

QColor FocusMarkColour() {
    return MarkColour();
}

void DrawFocusMark(QWidget* widget) {
    QPainter painter(widget);
    DrawMark(widget->rect(), &painter);
}

} // namespace course::qtapp
