#include "stmcourse/shell/ManualViewer.h"

#include "stmcourse/shell/StayOnTop.h"

#include <QWidget>

void TManualViewer::Open(const QUrl& manual, QWidget* opener) {
    if (Viewer_ != 0 && Launcher_.Running(Viewer_, manual)) {
        shell::NormalizeTopMosts();
        if (opener != nullptr) {
            opener->lower();
        }
        Launcher_.BringForward(Viewer_);
        return;
    }
    // The result is not examined: a missing file or viewer changes nothing in the course.
    Viewer_ = Launcher_.Start(manual);
}
