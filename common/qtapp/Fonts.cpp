#include "common/qtapp/Fonts.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>

namespace course::qtapp {

namespace {

const QString kMsSansSerif = QStringLiteral("MS Sans Serif");

// The metric-compatible fonts that serve a Windows family the system lacks.
const std::pair<QString, QString> kStandIns[] = {
    {QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif")},
    {QStringLiteral("Arial"), QStringLiteral("Liberation Sans")},
    {kMsSansSerif, QStringLiteral("Liberation Sans")},
    // The system's font of message boxes and dialogs on Windows, where a system
    // lacks it (Wine).
    {QStringLiteral("Segoe UI"), QStringLiteral("Liberation Sans")},
    {QStringLiteral("Tahoma"), QStringLiteral("Liberation Sans")}};

} // namespace

void InstallCourseFonts() {
    for (const auto& [windowsFamily, standIn] : kStandIns) {
        // A substitute serves only a family the system does not have: on Windows
        // Times New Roman and Arial are the system's own.
        QFont::insertSubstitution(windowsFamily, standIn);
    }
    // Message boxes, dialogs and menus are in the system's dialog font, MS Shell Dlg:
    // an alias that Windows resolves to Microsoft Sans Serif or Tahoma. A system with
    // neither (Wine) resolves it to whatever it has first, a serif, so the boxes of
    // both programs get the sans-serif stand-in instead, at the system's size.
    const QFont system = QApplication::font();
    const bool dialogAlias = system.family().startsWith(QStringLiteral("MS Shell Dlg"));
    if (dialogAlias && !QFontDatabase::hasFamily(QStringLiteral("Tahoma")) &&
        !QFontDatabase::hasFamily(QStringLiteral("Microsoft Sans Serif"))) {
        QFont served = system;
        served.setFamilies({QStringLiteral("Liberation Sans")});
        QApplication::setFont(served);
    }
}

QString ServedFamily(const QString& family) {
#if defined(Q_OS_WIN)
    // MS Sans Serif is a bitmap font that does not scale; its TrueType successor
    // takes its place where the system has it.
    const QString trueType = QStringLiteral("Microsoft Sans Serif");
    if (family == kMsSansSerif && QFontDatabase::hasFamily(trueType)) {
        return trueType;
    }
#endif
    return family;
}

} // namespace course::qtapp
