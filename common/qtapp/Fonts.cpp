#include "common/qtapp/Fonts.h"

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
