#include "stmcourse/Startup.h"

#include "stmcourse/About.h"
#include "stmcourse/AppShell.h"
#include "stmcourse/Avtorr.h"
#include "stmcourse/Components.h"
#include "stmcourse/Main.h"
#include "stmcourse/Pictures.h"
#include "stmcourse/Test.h"
#include "stmcourse/Zadachi.h"
#include "stmcourse/topics/Razdel1.h"
#include "stmcourse/topics/Razdel2.h"
#include "stmcourse/topics/Razdel3.h"
#include "stmcourse/topics/Razdel4.h"
#include "stmcourse/topics/Razdel5.h"
#include "stmcourse/topics/Razdel6.h"
#include "stmcourse/topics/Razdel7.h"
#include "stmcourse/topics/Razdel8.h"
#include "stmcourse/topics/Razdel9.h"

#include <QApplication>
#include <QEventLoop>
#include <QLibraryInfo>
#include <QLocale>
#include <QMenuBar>
#include <QTimer>
#include <QTranslator>

namespace {

template <typename TWindow> TWindow* CreateTopic(TWindow*& instance, std::vector<QObject*>& set) {
    instance = new TWindow;
    if (instance->objectName().isEmpty()) {
        instance->setObjectName(QStringLiteral("Tema%1").arg(instance->TopicNumber()));
    }
    QObject::connect(instance, &TTopicWindow::mainWindowWanted, Fmain,
                     [] { shell::ShowWindow(Fmain); });
    // A topic window places itself on the work area when first shown, before the window
    // manager has framed it; the frame is taken into account once it is known.
    shell::KeepInWorkArea(instance, instance->minimumSize() == instance->maximumSize());
    set.push_back(instance);
    return instance;
}

// Runs the event loop, without user input, until the window has been painted for the
// first time and the paint has gone to the window system. A window manager maps a new
// window some time after it was shown, and the window is painted only then. Waits at
// most a second, for a window system that never shows the window.
void WaitForFirstPaint(QWidget* window) {
    class TFirstPaint : public QObject {
    public:
        explicit TFirstPaint(QEventLoop& loop) : Loop(loop) {}

    protected:
        bool eventFilter(QObject*, QEvent* event) override {
            if (event->type() == QEvent::Paint) {
                // The paint is handed to the window system once this event returns.
                QTimer::singleShot(0, &Loop, &QEventLoop::quit);
            }
            return false;
        }

    private:
        QEventLoop& Loop;
    };
    QEventLoop loop;
    TFirstPaint watch(loop);
    window->installEventFilter(&watch);
    QTimer::singleShot(1000, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    window->removeEventFilter(&watch);
}

} // namespace

void PrepareApplication() {
    QApplication::setApplicationName(QStringLiteral("stmcourse"));
    QApplication::setQuitOnLastWindowClosed(false);
    // The standard texts of Qt (field context menus, dialog buttons) in Russian.
    static QTranslator translator;
    if (translator.load(QLocale(QLocale::Russian), QStringLiteral("qtbase"), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QApplication::installTranslator(&translator);
    }
    QApplication::setWindowIcon(QIcon(shell::ProgramIconPicture));
    shell::InstallFontSubstitutes();
    shell::FollowApplicationActivation();
}

std::vector<QObject*> CreateWindowSet(const TStartupOptions& options) {
    std::vector<QObject*> set;
    Fzastavka = new TFzastavka(options.HandOverMs);
    Fzastavka->show();
    if (options.PaintSplashFirst) {
        // The splash stays on screen while the other fifteen objects are created.
        WaitForFirstPaint(Fzastavka);
    }
    set.push_back(Fzastavka);
    Fmain = new TFmain;
    set.push_back(Fmain);
    DataModule1 = new TDataModule1(qApp);
    Fmain->setMenuBar(DataModule1->MainMenu1);
    set.push_back(DataModule1);
    CreateTopic(Tema1, set);
    CreateTopic(Tema2, set);
    CreateTopic(Tema3, set);
    CreateTopic(Tema4, set);
    CreateTopic(Tema5, set);
    CreateTopic(Tema6, set);
    CreateTopic(Tema7, set);
    CreateTopic(Tema8, set);
    CreateTopic(Tema9, set);
    FAvtor = new TFAvtor;
    set.push_back(FAvtor);
    FAbout = new TFAbout;
    set.push_back(FAbout);
    FTest = new TFTest;
    set.push_back(FTest);
    FZadachi = new TFZadachi;
    set.push_back(FZadachi);
    if (const QString error = Fzastavka->PictureError(); !error.isEmpty()) {
        // The error box comes up in the event loop, over the splash.
        QTimer::singleShot(0, Fzastavka, [error] { shell::ShowApplicationError(error); });
    }
    return set;
}
