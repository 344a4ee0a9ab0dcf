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
#include <QMenuBar>

namespace {

template <typename TWindow> TWindow* CreateTopic(TWindow*& instance, std::vector<QObject*>& set) {
    instance = new TWindow;
    QObject::connect(instance, &TTopicWindow::mainWindowWanted, Fmain, [] {
        Fmain->show();
        Fmain->raise();
    });
    set.push_back(instance);
    return instance;
}

} // namespace

void PrepareApplication() {
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setWindowIcon(QIcon(shell::ProgramIconPicture));
    shell::InstallFontSubstitutes();
}

std::vector<QObject*> CreateWindowSet(const TStartupOptions& options) {
    std::vector<QObject*> set;
    Fzastavka = new TFzastavka(options.HandOverMs);
    Fzastavka->show();
    if (options.PaintSplashFirst) {
        // The splash stays on screen while the other fifteen objects are created.
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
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
    return set;
}
