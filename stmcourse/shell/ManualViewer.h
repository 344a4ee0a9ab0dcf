#pragma once
// The user manual is opened by the desktop's viewer, outside the course. The viewer is
// started once: while it is still open, asking for the manual again brings it forward
// instead of starting a second one, which would end up hidden behind the course.

#include <QString>
#include <QUrl>

#include <functional>

class QWidget;

class TManualViewer {
public:
    // How the manual reaches the desktop. Start hands the file over and returns the id
    // of the process that shows it, 0 when the desktop gives none (the viewer is then
    // not followed); Running tells whether that process still shows the file;
    // BringForward (where the system lets a program do it) raises its window.
    struct TLauncher {
        std::function<qint64(const QUrl& manual)> Start;
        std::function<bool(qint64 process, const QUrl& manual)> Running;
        std::function<void(qint64 process)> BringForward = [](qint64) {};
    };
    // Where the system has a desktop opener whose process lasts as long as its viewer
    // (xdg-open), it is run and followed; on Windows the shell's process for the file
    // is followed; elsewhere the desktop shell opens the file.
    static TLauncher DesktopLauncher();

    TManualViewer() : Launcher_(DesktopLauncher()) {}
    void SetLauncher(TLauncher launcher) { Launcher_ = std::move(launcher); }

    // Opens the manual, or brings the viewer that shows it forward: the course's windows
    // that stay on top come down among the others and `opener` (when given) goes below the viewer.
    void Open(const QUrl& manual, QWidget* opener);

private:
    TLauncher Launcher_;
    qint64 Viewer_ = 0;
};
