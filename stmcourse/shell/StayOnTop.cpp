#include "stmcourse/shell/StayOnTop.h"

#include <QApplication>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

namespace shell {

namespace {

// Gives the on-top flag of every window of the program that stays on top by design to
// its window on screen, or takes it away; the design flags of the widgets stay as they are.
void SetTopMosts(bool onTop) {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        QWindow* handle = widget->windowHandle();
        if (handle == nullptr || !widget->windowFlags().testFlag(Qt::WindowStaysOnTopHint)) {
            continue;
        }
        const Qt::WindowFlags wanted = handle->flags().setFlag(Qt::WindowStaysOnTopHint, onTop);
        if (wanted != handle->flags()) {
            handle->setFlags(wanted);
        }
    }
}

} // namespace

void NormalizeTopMosts() {
    SetTopMosts(false);
}

void RestoreTopMosts() {
    SetTopMosts(true);
}

void FollowApplicationActivation() {
    QObject::connect(qApp, &QGuiApplication::applicationStateChanged, qApp,
                     [](Qt::ApplicationState state) {
                         if (state == Qt::ApplicationActive) {
                             RestoreTopMosts();
                         } else {
                             NormalizeTopMosts();
                         }
                     });
}

} // namespace shell
