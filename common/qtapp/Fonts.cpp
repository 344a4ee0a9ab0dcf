#include "common/qtapp/Fonts.h"

#include <QFont>
#include <QFontDatabase>

namespace course::qtapp {

namespace {

struct TStandIn {
    const char* WindowsFamily;
    const char* Family;
};

// Times New Roman and Arial are the system's own on Windows; elsewhere (and on a
// Windows without them) the metric-compatible Liberation fonts take their place.
// MS Sans Serif is a bitmap font that scales badly: on Windows its TrueType
// successor stands in for it.
#if defined(Q_OS_WIN)
constexpr TStandIn kStandIns[] = {{"Times New Roman", "Liberation Serif"},
                                  {"Arial", "Liberation Sans"},
                                  {"MS Sans Serif", "Microsoft Sans Serif"}};
#else
constexpr TStandIn kStandIns[] = {{"Times New Roman", "Liberation Serif"},
                                  {"Arial", "Liberation Sans"},
                                  {"MS Sans Serif", "Liberation Sans"}};
#endif

} // namespace

void InstallCourseFonts() {
    for (const TStandIn& standIn : kStandIns) {
        const QString windowsFamily = QString::fromLatin1(standIn.WindowsFamily);
#if defined(Q_OS_WIN)
        if (windowsFamily != QLatin1String("MS Sans Serif") &&
            QFontDatabase::hasFamily(windowsFamily)) {
            continue;
        }
#endif
        QFont::insertSubstitution(windowsFamily, QString::fromLatin1(standIn.Family));
    }
}

} // namespace course::qtapp
