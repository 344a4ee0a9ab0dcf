#include "common/qtapp/HighContrast.h"

#include <QCoreApplication>
#include <QPointer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>

namespace course::qtapp {

// The desktop's switch for high contrast (GNOME's, which the desktops of Debian share),
// or a high-contrast theme chosen for the toolkit. gsettings answers for the desktop:
// it is started here and waited for when the answer is wanted.
std::function<bool()> AskDesktopForHighContrast() {
    const QString theme =
        QProcessEnvironment::systemEnvironment().value(QStringLiteral("GTK_THEME"));
    if (theme.contains(QStringLiteral("HighContrast"), Qt::CaseInsensitive)) {
        return [] { return true; };
    }
    const QString gsettings = QStandardPaths::findExecutable(QStringLiteral("gsettings"));
    if (gsettings.isEmpty()) {
        return [] { return false; };
    }
    // Owned by the application, so that a question never answered ends with it.
    QPointer<QProcess> query = new QProcess(QCoreApplication::instance());
    query->start(gsettings,
                 {QStringLiteral("get"), QStringLiteral("org.gnome.desktop.a11y.interface"),
                  QStringLiteral("high-contrast")});
    return [query] {
        if (query.isNull()) {
            return false;
        }
        bool on = false;
        if (query->waitForFinished(1000)) {
            on = query->exitStatus() == QProcess::NormalExit && query->exitCode() == 0 &&
                 QString::fromUtf8(query->readAllStandardOutput()).trimmed() ==
                     QStringLiteral("true");
        } else {
            query->kill();
            query->waitForFinished(1000);
        }
        delete query.data();
        return on;
    };
}

} // namespace course::qtapp
