// The lab's document page as a student sees it: from a key press, sent to the X
// server, to the new document on screen (the pixels of the page's upper part polled
// every 0.2 ms until they stand still). The key gives the document commands of the
// menu in turn (theory 2 to 7, the examples, theory 1 ...); the first one comes from
// the title page, with the document page not yet shown. Beside it a bare web view
// of the same size loading the same documents on the same key.
// Each program runs in fresh processes, turn by turn; the figures are medians.
//   build/bench/alarmcourse_document_bench [rounds] [run dir]   (default 5; needs DISPLAY)

#include "alarmcourse/AppTitle.h"
#include "alarmcourse/DocumentBrowser.h"
#include "alarmcourse/LabLook.h"
#include "alarmcourse/Unit1.h"
#include "alarmcourse/Unit2.h"
#include "bench/probe/Children.h"
#include "bench/probe/DrivenChild.h"
#include "bench/probe/Report.h"
#include "bench/probe/ScreenProbe.h"
#include "common/qtapp/GuardedApplication.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QScreen>
#include <QShortcut>
#include <QWebEngineView>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace {

constexpr int kSwitches = 10; // per process, the first one included

// The documents in the order the key gives them, each with the lab's command.
const struct {
    const char* Path;
    void (TForm1::*Command)();
} Documents[] = {
    {"/Теория/2.html", &TForm1::N22Click},   {"/Теория/3.html", &TForm1::N23Click},
    {"/Теория/4.html", &TForm1::N24Click},   {"/Теория/5.html", &TForm1::N25Click},
    {"/Теория/6.html", &TForm1::N26Click},   {"/Теория/7.html", &TForm1::N7LOP1Click},
    {"/Примеры/1.html", &TForm1::REI1Click}, {"/Примеры/3.html", &TForm1::N6Click},
    {"/Примеры/4.html", &TForm1::N7Click},   {"/Теория/1.html", &TForm1::N21Click},
};
constexpr int kDocuments = sizeof Documents / sizeof Documents[0];

template <typename Done> bool WaitFor(Done done, int limitMs = 15000) {
    QElapsedTimer waited;
    waited.start();
    while (!done() && waited.elapsed() < limitMs) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return done();
}

// The keys go to the active window; without a window manager nothing makes it active.
void Activate(QWidget* window) {
    window->activateWindow();
    WaitFor([&] { return window->isActiveWindow(); }, 3000);
}

// The upper part of a page: the documents differ there (title, highlighted link).
QRect ProbeArea(const QWidget* page) {
    return {0, 0, page->width(), std::min(page->height(), 320)};
}

int RunLab(int argc, char** argv) {
    PrepareWebEngineEnvironment();
    course::qtapp::TGuardedApplication app(argc, argv);
    SetApplicationTitle(ApplicationTitleFromPath(QCoreApplication::applicationFilePath()));
    PrepareLabApplication();
    bench::QuitWhenInputCloses();
    TForm1 form(CreateWebEngineBrowser());
    Form1 = &form;
    TForm2 dialog;
    Form2 = &dialog;
    form.setGeometry(form.screen()->availableGeometry());
    form.showMaximized();
    QWebEngineView* view = nullptr;
    bool loaded = false;
    WaitFor([&] {
        view = form.WebBrowser1->findChild<QWebEngineView*>();
        return view != nullptr;
    });
    if (view != nullptr) {
        QObject::connect(view, &QWebEngineView::loadFinished, [&] { loaded = true; });
    }
    WaitFor([&] { return loaded; });
    WaitFor([] { return false; }, 1500); // the title page idle, as a student reads it
    Activate(&form);
    int next = 0;
    auto* key = new QShortcut(QKeySequence(Qt::Key_F9), &form);
    key->setContext(Qt::ApplicationShortcut);
    QObject::connect(key, &QShortcut::activated,
                     [&] { (form.*Documents[next++ % kDocuments].Command)(); });
    bench::ReportRect("probe", form.WebBrowser1, ProbeArea(form.WebBrowser1));
    bench::ReportReady();
    return QApplication::exec();
}

int RunBare(int argc, char** argv) {
    PrepareWebEngineEnvironment(TWebEngineStart::Plain);
    QApplication app(argc, argv);
    bench::QuitWhenInputCloses();
    QWebEngineView view;
    const auto document = [](const char* path) {
        return QUrl::fromLocalFile(QDir::currentPath() + QString::fromUtf8(path));
    };
    bool loaded = false;
    QObject::connect(&view, &QWebEngineView::loadFinished, [&] { loaded = true; });
    view.load(document("/Теория/1.html"));
    view.setGeometry(view.screen()->availableGeometry());
    view.showMaximized();
    WaitFor([&] { return loaded; });
    WaitFor([] { return false; }, 1500);
    Activate(&view);
    int next = 0;
    auto* key = new QShortcut(QKeySequence(Qt::Key_F9), &view);
    key->setContext(Qt::ApplicationShortcut);
    QObject::connect(key, &QShortcut::activated,
                     [&] { view.load(document(Documents[next++ % kDocuments].Path)); });
    bench::ReportRect("probe", &view, ProbeArea(&view));
    bench::ReportReady();
    return QApplication::exec();
}

struct TTimes {
    std::vector<double> First;
    std::vector<double> Later;
};

int RunDriver(int argc, char** argv) {
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    const std::string runDir = argc > 2 ? argv[2] : LAB_RUN_DIR;
    bench::TScreenProbe probe;
    if (!probe.Error().empty()) {
        std::fprintf(stderr, "%s\n", probe.Error().c_str());
        return 1;
    }
    const std::string self = bench::ProgramFolder() + "/alarmcourse_document_bench";
    std::map<std::string, TTimes> times;
    for (int round = 0; round < rounds; ++round) {
        for (const char* program : {"bare", "lab"}) {
            bench::TDrivenChild child(self, {"--child", program}, runDir);
            if (!child.WaitReady()) {
                std::fprintf(stderr, "%s did not get ready:\n%s\n", program,
                             child.Errors().c_str());
                return 1;
            }
            const bench::TScreenRect area = child.Rect("probe");
            probe.MovePointer(area.X + area.Width - 1, area.Y + area.Height + 200);
            for (int i = 0; i < kSwitches; ++i) {
                const std::uint64_t before = probe.Grab(area);
                const double pressed = probe.Key("F9");
                const double ms = probe.UntilSettled(area, before, pressed, 400, 5000);
                if (ms >= 0) {
                    (i == 0 ? times[program].First : times[program].Later).push_back(ms);
                }
            }
        }
    }
    const std::string manager = bench::WindowManager();
    std::printf("alarmcourse document switch, key -> new document on screen, %d rounds of %d"
                " switches\nplatform: X display %s, window manager: %s\n",
                rounds, kSwitches, std::getenv("DISPLAY"),
                manager.empty() ? "none" : manager.c_str());
    std::printf("%-38s %12s %12s\n", "", "bare view", "alarmcourse");
    const double bareLater = bench::Median(times["bare"].Later);
    bench::PrintRatio("document switch, median", bareLater, bench::Median(times["lab"].Later), "ms",
                      1.3);
    bench::PrintRatio("first switch (from the title page)", bareLater,
                      bench::Median(times["lab"].First), "ms", 1.3);
    std::printf("%-38s %9.1f ms (the bare view's own first switch)\n", "",
                bench::Median(times["bare"].First));
    return times["lab"].Later.empty() || times["bare"].Later.empty() ? 1 : 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc > 2 && std::strcmp(argv[1], "--child") == 0) {
        int childArgc = 1;
        if (std::strcmp(argv[2], "lab") == 0) {
            return RunLab(childArgc, argv);
        }
        if (std::strcmp(argv[2], "bare") == 0) {
            return RunBare(childArgc, argv);
        }
        return 2;
    }
    if (std::getenv("DISPLAY") == nullptr) {
        std::fprintf(stderr, "alarmcourse_document_bench needs an X display (xvfb-run -a ...)\n");
        return 1;
    }
    return RunDriver(argc, argv);
}
