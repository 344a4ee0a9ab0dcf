#include "alarmcourse/LabLook.h"

#include <QCoreApplication>
#include <QFrame>
#include <QLibraryInfo>
#include <QLocale>
#include <QPalette>
#include <QTranslator>
#include <QWidget>

QFont LabFont(int pixelHeight, bool bold) {
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(pixelHeight);
    font.setBold(bold);
    return font;
}

void SetLabBackground(QWidget* widget) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, LabBackgroundColor);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

void SetBevel(QFrame* frame, TBevel bevel) {
    switch (bevel) {
    case TBevel::None:
        frame->setFrameStyle(QFrame::NoFrame);
        break;
    case TBevel::Raised:
        frame->setFrameStyle(QFrame::Panel | QFrame::Raised);
        frame->setLineWidth(1);
        break;
    case TBevel::Double:
        frame->setFrameStyle(QFrame::Panel | QFrame::Raised);
        frame->setLineWidth(2);
        break;
    }
}

QString CaptionLines(QString text) {
    return text.replace(u'\r', u'\n');
}

void PrepareLabApplication() {
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    // The standard texts of Qt (field context menus, dialog buttons) and those of the
    // browser (its context menu: back, reload, save page ...) in Russian.
    static QTranslator translators[2];
    const char* const catalogues[2] = {"qtbase", "qtwebengine"};
    for (int i = 0; i < 2; ++i) {
        if (translators[i].load(QLocale(QLocale::Russian), QString::fromLatin1(catalogues[i]),
                                QStringLiteral("_"),
                                QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
            QCoreApplication::installTranslator(&translators[i]);
        }
    }
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Times New Roman"),
                              QStringLiteral("Liberation Serif"));
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
}
