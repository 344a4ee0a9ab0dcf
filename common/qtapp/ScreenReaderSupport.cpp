#include "common/qtapp/ScreenReaderSupport.h"

#include <QAccessible>
#include <QApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QLineEdit>
#include <QTimer>
#include <QWidget>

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
        auto* support = new TScreenReaderSupport(qApp);
        qApp->installEventFilter(support);
        return support;
    }();
    Q_UNUSED(filter);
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
