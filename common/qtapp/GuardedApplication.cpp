#include "common/qtapp/GuardedApplication.h"

#include "common/qtapp/ErrorBox.h"

namespace course::qtapp {

bool TGuardedApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        ShowErrorBox(activeWindow(), CurrentExceptionReason());
        return true;
    }
}

} // namespace course::qtapp
