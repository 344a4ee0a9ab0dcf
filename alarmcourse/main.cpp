// Start-up of the lab: the application title from the program file's name, the
// lab window (maximised) and the hidden identification dialog, then the event
// loop until the lab window is closed; a result not saved yet is kept however the
// lab ends.

#include "alarmcourse/AppTitle.h"
#include "alarmcourse/DocumentBrowser.h"
#include "alarmcourse/LabLook.h"
#include "alarmcourse/ResultOnExit.h"
#include "alarmcourse/Unit1.h"
#include "alarmcourse/Unit2.h"
#include "common/qtapp/FontWarmUp.h"
#include "common/qtapp/GuardedApplication.h"

#include <QScreen>

#include <memory>

int main(int argc, char** argv) {
    // While Qt starts (most of it the web engine's graphics), the fonts are read and
    // the desktop is asked for its look.
    const course::qtapp::TFontWarmUp fontConfiguration;
    AskForHighContrastEarly(argc, argv);
    PrepareDocumentBrowser();
    course::qtapp::TGuardedApplication app(argc, argv);
    SetApplicationTitle(ApplicationTitleFromPath(QCoreApplication::applicationFilePath()));
    PrepareLabApplication();
    // The title page's fonts are found while the window connects to the accessibility bus.
    const course::qtapp::TFontPreload titleFonts({LabFont(24, true), LabFont(11)});

    std::unique_ptr<TDocumentBrowser> browser = CreateDocumentBrowser();
    // The desktop has answered while the browser was made.
    UseHighContrastIfAsked();
    auto form1 = std::make_unique<TForm1>(std::move(browser),
                                          LabEnvironmentFor(QCoreApplication::arguments()));
    Form1 = form1.get();
    auto form2 = std::make_unique<TForm2>();
    Form2 = form2.get();
    const TResultOnExit keepResult(*Form1);
    // Without a window manager "maximised" means nothing: fill the work area first.
    Form1->setGeometry(Form1->screen()->availableGeometry());
    Form1->showMaximized();
    const int result = app.exec();
    Form1 = nullptr;
    Form2 = nullptr;
    return result;
}
