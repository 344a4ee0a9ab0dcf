#include "common/qtapp/ScreenReaderSupport.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <vector>

namespace course::qtapp {

namespace {

// Holds an identity for as long as it exists and stands for no object.
class TPlaceholder : public QAccessibleInterface {
public:
    bool isValid() const override { return true; }
    QObject* object() const override { return nullptr; }
    QAccessibleInterface* parent() const override { return nullptr; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    int childCount() const override { return 0; }
    QString text(QAccessible::Text) const override { return {}; }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override { return {}; }
    QAccessible::Role role() const override { return QAccessible::NoRole; }
    QAccessible::State state() const override { return {}; }
};

// The application as a screen reader meets it, with the windows of its widgets only. Qt
// lists every window it has made, among them those it draws into off the screen (the
// browser's, which a screen reader would announce as a frame named "Offscreen").
class TWidgetApplication : public QAccessibleObject {
public:
    TWidgetApplication() : QAccessibleObject(qApp) {}

    QAccessibleInterface* parent() const override { return nullptr; }
    int childCount() const override { return static_cast<int>(Windows().size()); }
    QAccessibleInterface* child(int index) const override {
        const std::vector<QAccessibleInterface*> windows = Windows();
        return index >= 0 && index < static_cast<int>(windows.size())
                   ? windows[static_cast<std::size_t>(index)]
                   : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        const std::vector<QAccessibleInterface*> windows = Windows();
        const auto found = std::find(windows.begin(), windows.end(), child);
        return found == windows.end() ? -1 : static_cast<int>(found - windows.begin());
    }
    QAccessibleInterface* focusChild() const override {
        if (QWindow* window = QGuiApplication::focusWindow()) {
            if (QAccessibleInterface* root = window->accessibleRoot();
                root != nullptr && qobject_cast<QWidget*>(root->object()) != nullptr) {
                return root;
            }
        }
        return nullptr;
    }
    QString text(QAccessible::Text text) const override {
        switch (text) {
        case QAccessible::Name:
            return QGuiApplication::applicationName();
        case QAccessible::Description:
            return QGuiApplication::applicationFilePath();
        default:
            return {};
        }
    }
    QAccessible::Role role() const override { return QAccessible::Application; }
    QAccessible::State state() const override {
        QAccessible::State state;
        state.active = QGuiApplication::applicationState() == Qt::ApplicationActive;
        return state;
    }

private:
    static std::vector<QAccessibleInterface*> Windows() {
        std::vector<QAccessibleInterface*> windows;
        for (QWindow* window : QGuiApplication::topLevelWindows()) {
            if (window->type() == Qt::Popup || window->type() == Qt::Desktop) {
                continue;
            }
            if (QAccessibleInterface* root = window->accessibleRoot();
                root != nullptr && qobject_cast<QWidget*>(root->object()) != nullptr) {
                windows.push_back(root);
            }
        }
        return windows;
    }
};

QAccessibleInterface* WidgetApplicationFactory(const QString& /*className*/, QObject* object) {
    return object != nullptr && object == qApp ? new TWidgetApplication : nullptr;
}

class TScreenReaderSupport : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if ((type != QEvent::ShowToParent && type != QEvent::FocusIn) || !QAccessible::isActive()) {
            return false;
        }
        auto* widget = qobject_cast<QWidget*>(watched);
        if (widget == nullptr) {
            return false;
        }
        if (type == QEvent::ShowToParent) {
            // ShowToParent goes to the widget that was shown itself, after the widgets in
            // it; a widget shown inside a hidden one is renewed when that one is shown.
            // Menus and tooltips are left alone: they are made for each time they show.
            const Qt::WindowType kind = widget->windowType();
            if (widget->isVisible() && kind != Qt::Popup && kind != Qt::ToolTip) {
                RenewAccessibleTree(widget);
            }
        } else if (auto* field = qobject_cast<QLineEdit*>(widget)) {
            return ReachField(field, static_cast<QFocusEvent*>(event));
        }
        return false;
    }

private:
    // A field reached with Tab selects its text as it takes the focus, and Qt tells the
    // caret and the selection before the focus. The field takes the focus as if it came
    // from elsewhere, which moves nothing, and selects its text once the focus is known.
    static bool ReachField(QLineEdit* field, QFocusEvent* event) {
        const Qt::FocusReason reason = event->reason();
        if (reason != Qt::TabFocusReason && reason != Qt::BacktabFocusReason &&
            reason != Qt::ShortcutFocusReason) {
            return false;
        }
        QFocusEvent quiet(QEvent::FocusIn, Qt::OtherFocusReason);
        QCoreApplication::sendEvent(field, &quiet);
        QTimer::singleShot(0, field, [field] {
            if (field->hasFocus() && !field->hasSelectedText()) {
                field->selectAll();
            }
        });
        return true;
    }
};

} // namespace

void InstallScreenReaderSupport() {
    static TScreenReaderSupport* filter = [] {
        QAccessible::installFactory(WidgetApplicationFactory);
        auto* support = new TScreenReaderSupport(qApp);
        qApp->installEventFilter(support);
        return support;
    }();
    Q_UNUSED(filter);
}

void AnnounceFocus(QWidget* widget, QWidget* renewed) {
    if (!QAccessible::isActive()) {
        return;
    }
    QTimer::singleShot(0, widget, [widget, around = QPointer<QWidget>(renewed)] {
        if (!widget->hasFocus()) {
            return;
        }
        if (around) {
            RenewAccessibleTree(around);
        }
        QAccessibleEvent focus(widget, QAccessible::Focus);
        QAccessible::updateAccessibility(&focus);
    });
}

void RenewAccessibleTree(QWidget* widget) {
    std::vector<QAccessible::Id> old;
    QList<QWidget*> tree = widget->findChildren<QWidget*>();
    tree.prepend(widget);
    for (QWidget* member : tree) {
        if (QAccessibleInterface* known = QAccessible::queryAccessibleInterface(member)) {
            old.push_back(QAccessible::uniqueId(known));
        }
    }
    // Qt gives a new object the lowest free identity from the last one it gave on; that
    // one may be among those put away here, and its reuse would hand a screen reader's
    // knowledge of an old object to a new one. The placeholder takes the next identity,
    // so that those given afterwards are all new.
    const QAccessible::Id placeholder = QAccessible::registerAccessibleInterface(new TPlaceholder);
    for (const QAccessible::Id id : old) {
        QAccessible::deleteAccessibleInterface(id);
    }
    QAccessible::deleteAccessibleInterface(placeholder);
    QObject* parent = widget->isWindow() ? static_cast<QObject*>(qApp) : widget->parentWidget();
    QAccessibleEvent reorder(parent, QAccessible::ObjectReorder);
    QAccessible::updateAccessibility(&reorder);
}

} // namespace course::qtapp
