#include "stmcourse/shell/Accessibility.h"

#include "stmcourse/shell/Boxes.h"
#include "stmcourse/shell/TopicLabel.h"

#include <QAccessibleWidget>
#include <QLabel>

namespace {

// The splash: a window whose caption nobody sees, named by the application's title.
class TSplashAccessible : public QAccessibleWidget {
public:
    explicit TSplashAccessible(QWidget* splash) : QAccessibleWidget(splash, QAccessible::Window) {}

    QString text(QAccessible::Text kind) const override {
        return kind == QAccessible::Name ? shell::ApplicationTitle : QAccessibleWidget::text(kind);
    }
};

// An entry of the theory index: a button named by its caption; pressing it opens the
// topic as a mouse press or Enter does.
class TTopicLabelAccessible : public QAccessibleWidget {
public:
    explicit TTopicLabelAccessible(QWidget* label)
        : QAccessibleWidget(label, QAccessible::PushButton) {}

    QString text(QAccessible::Text kind) const override {
        return kind == QAccessible::Name ? static_cast<QLabel*>(widget())->text()
                                         : QAccessibleWidget::text(kind);
    }

    QStringList actionNames() const override {
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& action) override {
        if (action == pressAction()) {
            static_cast<TTopicLabel*>(widget())->Press();
        } else {
            QAccessibleWidget::doAction(action);
        }
    }
};

QAccessibleInterface* CourseAccessibleFactory(const QString& className, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (widget == nullptr) {
        return nullptr;
    }
    if (className == QLatin1String("TAssessmentWindow")) {
        return new QAccessibleWidget(widget, QAccessible::Window);
    }
    if (className == QLatin1String("TInfoDialog")) {
        return new QAccessibleWidget(widget, QAccessible::Dialog);
    }
    if (className == QLatin1String("TFzastavka")) {
        return new TSplashAccessible(widget);
    }
    if (className == QLatin1String("TTopicLabel")) {
        return new TTopicLabelAccessible(widget);
    }
    return nullptr;
}

} // namespace

void InstallCourseAccessibility() {
    QAccessible::installFactory(CourseAccessibleFactory);
}
