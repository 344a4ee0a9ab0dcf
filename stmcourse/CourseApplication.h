#pragma once
// The application object of stmcourse: whatever a handler lets escape is caught here,
// shown in the application's error box, and the event loop goes on.

#include <QApplication>

class TCourseApplication : public QApplication {
public:
    using QApplication::QApplication;
    bool notify(QObject* receiver, QEvent* event) override;
};
