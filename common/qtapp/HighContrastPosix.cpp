#include "common/qtapp/HighContrast.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>

namespace course::qtapp {

// The desktop's switch for high contrast (GNOME's, which the desktops of Debian share),
// or a high-contrast theme chosen for the toolkit.
bool DesktopAsksForHighContrast() {
    const QString theme =
        QProcessEnvironment::systemEnvironment().value(QStringLiteral("GTK_THEME"));
    if (theme.contains(QStringLiteral("HighContrast"), Qt::CaseInsensitive)) {
        return true;
    }
    const QString gsettings = QStandardPaths::findExecutable(QStringLiteral("gsettings"));
    if (gsettings.isEmpty()) {
        return false;
    }
    QProcess query;
    query.start(gsettings,
                {QStringLiteral("get"), QStringLiteral("org.gnome.desktop.a11y.interface"),
                 QStringLiteral("high-contrast")});
    if (!query.waitForFinished(1000)) {
        query.kill();
        query.waitForFinished(1000);
        return false;
    }
    return query.exitCode() == 0 &&
           QString::fromUtf8(query.readAllStandardOutput()).trimmed() == QStringLiteral("true");
}

} // namespace course::qtapp
