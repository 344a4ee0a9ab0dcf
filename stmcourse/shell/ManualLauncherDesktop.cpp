// The manual's launcher on Linux and other desktops of freedesktop.org: xdg-open,
// followed by its process.

#include "stmcourse/shell/ManualViewer.h"

#include <QDesktopServices>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>

namespace {

#if defined(Q_OS_LINUX)
// Whether the process still runs with the manual on its command line (a process id that
// has been given to another program since does not count).
bool ProcessShows(qint64 process, const QUrl& manual) {
    QFile commandLine(QStringLiteral("/proc/%1/cmdline").arg(process));
    if (!commandLine.open(QIODevice::ReadOnly)) {
        return false;
    }
    const QList<QByteArray> arguments = commandLine.readAll().split('\0');
    return arguments.contains(QFile::encodeName(manual.toLocalFile()));
}
#endif

} // namespace

TManualViewer::TLauncher TManualViewer::DesktopLauncher() {
#if defined(Q_OS_LINUX)
    const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (!opener.isEmpty()) {
        // xdg-open is what the desktop shell runs for a document too; outside a desktop
        // environment it lasts as long as the viewer it starts.
        return {[opener](const QUrl& manual) {
                    qint64 process = 0;
                    return QProcess::startDetached(opener, {manual.toLocalFile()}, QString(),
                                                   &process)
                               ? process
                               : 0;
                },
                ProcessShows};
    }
#endif
    return {[](const QUrl& manual) {
                QDesktopServices::openUrl(manual);
                return qint64{0};
            },
            [](qint64, const QUrl&) { return false; }};
}
