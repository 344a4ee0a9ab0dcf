#include "common/qtapp/Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace course::qtapp {

void InstallQtTranslations(std::initializer_list<const char*> catalogues) {
    for (const char* catalogue : catalogues) {
        // Owned by the application object, so it lives as long as the texts are used.
        auto* translator = new QTranslator(QCoreApplication::instance());
        if (translator->load(QLocale(QLocale::Russian), QString::fromLatin1(catalogue),
                             QStringLiteral("_"),
                             QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
            QCoreApplication::installTranslator(translator);
        } else {
            delete translator;
        }
    }
}

} // namespace course::qtapp
