#include "stmcourse/Startup.h"

#include "common/qtapp/ErrorBox.h"
#include "common/qtapp/FocusMark.h"
#include "common/qtapp/Fonts.h"
#include "common/qtapp/HighContrast.h"
#include "common/qtapp/ScreenReaderSupport.h"
#include "common/qtapp/Translations.h"
#include "stmcourse/About.h"
#include "stmcourse/Avtorr.h"
#include "stmcourse/Components.h"
#include "stmcourse/Karta.h"
#include "stmcourse/Main.h"
#include "stmcourse/Test.h"
#include "stmcourse/Zadachi.h"
#include "stmcourse/shell/Accessibility.h"
#include "stmcourse/shell/Boxes.h"
#include "stmcourse/shell/StayOnTop.h"
#include "stmcourse/shell/WindowPictures.h"
#include "stmcourse/shell/WorkArea.h"
#include "stmcourse/topics/Razdel1.h"
#include "stmcourse/topics/Razdel2.h"
#include "stmcourse/topics/Razdel3.h"
#include "stmcourse/topics/Razdel4.h"
#include "stmcourse/topics/Razdel5.h"
#include "stmcourse/topics/Razdel6.h"
#include "stmcourse/topics/Razdel7.h"
#include "stmcourse/topics/Razdel8.h"
#include "stmcourse/topics/Razdel9.h"
#include "stmcourse/topics/TopicList.h"

#include <QApplication>
#include <QColor>
#include <QEventLoop>
#include <QKeySequence>
#include <QMenuBar>
#include <QShortcut>
#include <QTimer>

#include <array>

namespace {

template <typename TWindow> TWindow* CreateTopic(TWindow*& instance, std::vector<QObject*>& set) {
    instance = new TWindow;
    if (instance->objectName().isEmpty()) {
        instance->setObjectName(QStringLiteral("Tema%1").arg(instance->TopicNumber()));
    }
    // A topic window places itself on the work area when first shown, before the window
    // manager has framed it; the frame is taken into account once it is known.
    shell::KeepInWorkArea(instance, instance->minimumSize() == instance->maximumSize());
    set.push_back(instance);
    return instance;
}

// Ties the windows together: every hand-over between two windows is wired here, and
// nowhere else does one window show or hide another.
void ConnectWindowSet() {
    const auto showMain = [] { shell::ShowWindow(Fmain); };
    QObject::connect(Fzastavka, &TFzastavka::mainWindowWanted, Fmain, showMain);
    for (int topic = 1; topic <= topics::kTopicCount; ++topic) {
        QObject::connect(TopicWindow(topic), &TTopicWindow::mainWindowWanted, Fmain, showMain);
    }
    for (TInfoDialog* dialog :
         {static_cast<TInfoDialog*>(FAvtor), static_cast<TInfoDialog*>(FAbout)}) {
        QObject::connect(dialog, &TInfoDialog::mainWindowWanted, Fmain, showMain);
    }
    for (TAssessmentWindow* window :
         {static_cast<TAssessmentWindow*>(FTest), static_cast<TAssessmentWindow*>(FZadachi)}) {
        QObject::connect(window, &TAssessmentWindow::mainWindowWanted, Fmain, showMain);
    }
    QObject::connect(FKarta, &TFKarta::mainWindowWanted, Fmain, showMain);

    QObject::connect(Fmain, &TFmain::topicWanted, Fmain, [](int topic) {
        if (TTopicWindow* window = TopicWindow(topic)) {
            shell::ShowWindow(window);
        }
    });
    QObject::connect(Fmain, &TFmain::questionsWanted, FTest, [] { shell::ShowWindow(FTest); });
    QObject::connect(Fmain, &TFmain::tasksWanted, FZadachi, [] { shell::ShowWindow(FZadachi); });
    // The splash is the application's main window: closing it ends the program.
    QObject::connect(Fmain, &TFmain::programEndWanted, Fzastavka, &QWidget::close);

    QObject::connect(DataModule1, &TDataModule1::exitWanted, Fmain, &QWidget::close);
    QObject::connect(DataModule1, &TDataModule1::authorWanted, FAvtor, [] {
        Fmain->hide();
        shell::ShowWindow(FAvtor);
    });
    QObject::connect(DataModule1, &TDataModule1::aboutWanted, FAbout, [] {
        Fmain->hide();
        shell::ShowWindow(FAbout);
    });
    QObject::connect(DataModule1, &TDataModule1::frameMapWanted, FKarta, [] {
        Fmain->hide();
        shell::ShowWindow(FKarta);
    });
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

TTopicWindow* TopicWindow(int topic) {
    static_assert(topics::kTopicCount == 9,
                  "the course has the nine topic windows Tema1 ... Tema9");
    const std::array<TTopicWindow*, topics::kTopicCount> windows{Tema1, Tema2, Tema3, Tema4, Tema5,
                                                                 Tema6, Tema7, Tema8, Tema9};
    return topic >= 1 && topic <= topics::kTopicCount ? windows[static_cast<std::size_t>(topic - 1)]
                                                      : nullptr;
}

void PrepareApplication() {
    QApplication::setApplicationName(QStringLiteral("stmcourse"));
    QApplication::setQuitOnLastWindowClosed(false);
    course::qtapp::InstallQtTranslations();
    course::qtapp::SetApplicationTitle(shell::ApplicationTitle);
    // The windows of the course stay on top, and so do its boxes.
    course::qtapp::SetBoxesStayOnTop(true);
    QApplication::setWindowIcon(shell::PictureIcon(shell::ProgramIconPicture));
    InstallCourseAccessibility();
    course::qtapp::InstallScreenReaderSupport();
    course::qtapp::InstallFocusMark(QColor(0, 0, 0));
    course::qtapp::InstallFocusReturn();
    course::qtapp::InstallCourseFonts();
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
    // Asked once the splash is on screen, before the windows that take their look from
    // the answer are made: on Linux the desktop answers through a program started for
    // it, which the splash need not wait for.
    if (course::qtapp::HighContrastWanted(QCoreApplication::arguments())) {
        course::qtapp::UseHighContrast();
    }
    Fmain = new TFmain;
    set.push_back(Fmain);
    DataModule1 = new TDataModule1(qApp);
    Fmain->setMenuBar(DataModule1->MainMenu1);
    // F10 opens the menu, as it does on the desktop.
    QObject::connect(new QShortcut(QKeySequence(Qt::Key_F10), Fmain), &QShortcut::activated, Fmain,
                     [] {
                         QMenuBar* bar = Fmain->menuBar();
                         if (!bar->actions().isEmpty()) {
                             bar->setActiveAction(bar->actions().constFirst());
                         }
                     });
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
    // After the sixteen of the course, the map of the frame.
    FKarta = new TFKarta;
    shell::KeepInWorkArea(FKarta, false);
    set.push_back(FKarta);
    ConnectWindowSet();
    if (const QString error = Fzastavka->PictureError(); !error.isEmpty()) {
        // The error box comes up in the event loop, over the splash.
        QTimer::singleShot(0, Fzastavka, [error] { shell::ShowApplicationError(error); });
    }
    return set;
}
