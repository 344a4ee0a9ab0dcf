#include "stmcourse/CourseApplication.h"

#include "stmcourse/AppShell.h"

#include <exception>

bool TCourseApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        shell::ShowApplicationError(QString::fromUtf8(error.what()));
    } catch (...) {
        shell::ShowApplicationError(QStringLiteral("Unknown error"));
    }
    return false;
}
