#include "alarmcourse/LabLook.h"

#include "common/files/FileMode.h"
#include "common/qtapp/FocusMark.h"
#include "common/qtapp/Fonts.h"
#include "common/qtapp/HighContrast.h"
#include "common/qtapp/ScreenReaderSupport.h"
#include "common/qtapp/Translations.h"

#include <QCoreApplication>
#include <QFrame>
#include <QLocale>
#include <QPalette>
#include <QWidget>

QFont LabFont(int pixelHeight, bool bold) {
    QFont font(course::qtapp::ServedFamily(QStringLiteral("MS Sans Serif")));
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

namespace {

// Whether the high-contrast look is wanted, asked for in PrepareLabApplication.
std::function<bool()>& PendingHighContrast() {
    static std::function<bool()> pending;
    return pending;
}

} // namespace

void AskForHighContrastEarly(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments << QString::fromLocal8Bit(argv[i]);
    }
    PendingHighContrast() = course::qtapp::AskForHighContrast(arguments);
}

void PrepareLabApplication() {
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    // The browser's own texts (its context menu: back, reload, save page ...) in Russian too.
    course::qtapp::InstallQtTranslations({"qtbase", "qtwebengine"});
    course::qtapp::InstallScreenReaderSupport();
    course::qtapp::InstallFocusMark(QColor(0, 0, 0));
    course::qtapp::InstallFocusReturn();
    course::qtapp::InstallCourseFonts();
    if (!PendingHighContrast()) {
        PendingHighContrast() = course::qtapp::AskForHighContrast(QCoreApplication::arguments());
    }
    // A result file says what one student did: not for the other students' eyes.
    course::files::MakeNewFilesPrivate();
}

void UseHighContrastIfAsked() {
    if (PendingHighContrast()) {
        if (PendingHighContrast()()) {
            course::qtapp::UseHighContrast();
        }
        PendingHighContrast() = nullptr;
    }
}
