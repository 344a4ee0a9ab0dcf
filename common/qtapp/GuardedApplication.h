#pragma once
// The application object of both programs: whatever an event handler lets escape is
// caught here, shown in the application's error box over the active window, and the
// event loop goes on.

#include <QApplication>

namespace course::qtapp {

class TGuardedApplication : public QApplication {
public:
    TGuardedApplication(int& argc, char** argv) : QApplication(argc, argv) {}
    bool notify(QObject* receiver, QEvent* event) override;
};

} // namespace course::qtapp
