// Start-up of the lab beside bare programs, each started as a fresh process, several
// rounds, medians printed, timed from the moment the process was started:
//   title page on screen: the lab's title page painted after its window was mapped,
//           against the bare 640 x 480 window (bare_window) and against the same bare
//           window linked with Qt WebEngine (bare_window_webengine), which loads the
//           engine's libraries at start as the lab does;
//   document 1 loaded: the lab against a bare QWebEngineView loading the same local
//           page, asked before exec() and, like the lab, once the loop runs; the bare
//           view with only the engine settings it needs, and once with the lab's;
//   phases of the lab's document start: title page painted, web view created, engine
//           started (the load call returned), load started, loaded;
//   peak memory: of the program alone, and with its web engine helper processes.
// Run it with a display, with and without a window manager (bench/startup-benches.sh
// does both):  build/bench/alarmcourse_startup_bench [rounds] [run dir]

#include "alarmcourse/AppTitle.h"
#include "alarmcourse/DocumentBrowser.h"
#include "alarmcourse/LabLook.h"
#include "alarmcourse/Unit1.h"
#include "alarmcourse/Unit2.h"
#include "bench/probe/Children.h"
#include "bench/probe/Report.h"
#include "common/qtapp/FontWarmUp.h"
#include "common/qtapp/GuardedApplication.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QScreen>
#include <QTimer>
#include <QWebEngineView>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

// VmHWM of one process in kB (0 when it is gone).
long PeakKb(const QString& pid) {
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly)) {
        return 0;
    }
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:")) {
            return line.mid(6).trimmed().split(' ').front().toLong();
        }
    }
    return 0;
}

// The peak of this process together with all its descendants (the engine's helpers).
long PeakWithHelpersKb() {
    const QString self = QString::number(QCoreApplication::applicationPid());
    std::map<QString, QString> parent;
    for (const QString& pid : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        if (!pid.front().isDigit() || !stat.open(QIODevice::ReadOnly)) {
            continue;
        }
        const QByteArray text = stat.readAll();
        const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
        if (fields.size() > 1) {
            parent[pid] = QString::fromLatin1(fields[1]);
        }
    }
    long total = PeakKb(self);
    for (const auto& [pid, ppid] : parent) {
        for (QString up = ppid; !up.isEmpty() && up != QStringLiteral("1");) {
            if (up == self) {
                total += PeakKb(pid);
                break;
            }
            const auto it = parent.find(up);
            up = it == parent.end() ? QString() : it->second;
        }
    }
    return total;
}

// The figures of a program's end: its memory, alone and with its helpers.
void ReportEnd(const char* name) {
    bench::ReportMemory(name);
    std::printf("m %s-with-helpers %ld\n", name, PeakWithHelpersKb());
    std::fflush(stdout);
}

QUrl Document1() {
    return QUrl::fromLocalFile(QDir::currentPath() + QStringLiteral("/Теория/1.html"));
}

// late: the page is asked for once the loop runs, as the lab does after its
// first paint; otherwise before exec(), where load() also starts the engine.
int RunBaselineWeb(int argc, char** argv, bool late, TWebEngineStart engineStart) {
    PrepareWebEngineEnvironment(engineStart);
    QApplication app(argc, argv);
    QWebEngineView view;
    view.setGeometry(view.screen()->availableGeometry());
    QObject::connect(&view, &QWebEngineView::loadFinished, [&] {
        bench::ReportTime("loaded");
        ReportEnd("loaded");
        app.quit();
    });
    if (late) {
        QTimer::singleShot(0, [&] { view.load(Document1()); });
    } else {
        view.load(Document1());
    }
    view.showMaximized();
    return app.exec();
}

// The lab's own start-up, as the program does it (alarmcourse/main.cpp; start Plain: as it did before it
// left out what only the sandbox needs).
int RunLab(int argc, char** argv, bool untilDocument,
           TWebEngineStart engineStart = TWebEngineStart::Quick) {
    const course::qtapp::TFontWarmUp fontConfiguration;
    AskForHighContrastEarly(argc, argv);
    PrepareWebEngineEnvironment(engineStart);
    course::qtapp::TGuardedApplication app(argc, argv);
    SetApplicationTitle(ApplicationTitleFromPath(QCoreApplication::applicationFilePath()));
    PrepareLabApplication();
    const course::qtapp::TFontPreload titleFonts({LabFont(24, true), LabFont(11)});
    std::unique_ptr<TDocumentBrowser> browser = CreateWebEngineBrowser();
    UseHighContrastIfAsked();
    TForm1 form(std::move(browser));
    Form1 = &form;
    TForm2 dialog;
    Form2 = &dialog;
    form.setGeometry(form.screen()->availableGeometry());
    bench::AfterFirstPaint(form.Panel1->objectName(), [&](double at) {
        bench::ReportTime("title", at);
        if (!untilDocument) {
            ReportEnd("title");
            app.quit();
        }
    });
    if (untilDocument) {
        // The web view appears in the document page once the title page is on screen;
        // the watch answers after the view's start (its load call) returned.
        class TViewWatch : public QObject {
        public:
            explicit TViewWatch(QObject* page) { page->installEventFilter(this); }

        protected:
            bool eventFilter(QObject* page, QEvent* event) override {
                if (event->type() != QEvent::ChildAdded || Seen) {
                    return false;
                }
                Seen = true;
                bench::ReportTime("view-created");
                QTimer::singleShot(0, page, [page] {
                    bench::ReportTime("engine-started");
                    auto* view = page->findChild<QWebEngineView*>();
                    if (view == nullptr) {
                        return;
                    }
                    QObject::connect(view, &QWebEngineView::loadStarted,
                                     [] { bench::ReportTime("load-started"); });
                    QObject::connect(view, &QWebEngineView::loadFinished, [] {
                        bench::ReportTime("loaded");
                        ReportEnd("loaded");
                        QCoreApplication::quit();
                    });
                });
                return false;
            }

        private:
            bool Seen = false;
        };
        new TViewWatch(form.WebBrowser1);
    }
    form.showMaximized();
    return app.exec();
}

const char* const Phases[] = {"title", "view-created", "engine-started", "load-started", "loaded"};

int RunDriver(int argc, char** argv) {
    const int rounds = argc > 1 ? std::max(1, atoi(argv[1])) : 5;
    const std::string runDir = argc > 2 ? argv[2] : LAB_RUN_DIR;
    if (!QFile::exists(QString::fromStdString(runDir) + QStringLiteral("/Теория/1.html"))) {
        std::printf("warning: %s has no Теория/1.html; the document rows time an error page\n",
                    runDir.c_str());
    }
    const std::string folder = bench::ProgramFolder();
    const std::string self = folder + "/alarmcourse_startup_bench";
    const std::vector<std::pair<std::string, std::vector<std::string>>> programs = {
        {"bare-window", {folder + "/bare_window"}},
        {"bare-window-webengine", {folder + "/bare_window_webengine"}},
        {"lab-title", {self, "--child", "lab-title"}},
        {"bare-web", {self, "--child", "bare-web"}},
        {"bare-web-late", {self, "--child", "bare-web-late"}},
        {"bare-web-quick", {self, "--child", "bare-web-quick"}},
        {"lab-document-plain", {self, "--child", "lab-document-plain"}},
        {"lab-document", {self, "--child", "lab-document"}},
    };
    std::map<std::string, std::vector<bench::TChildReport>> reports;
    for (int round = 0; round < rounds; ++round) {
        for (const auto& [name, command] : programs) {
            const std::vector<std::string> args(command.begin() + 1, command.end());
            reports[name].push_back(bench::RunChild(command.front(), args, runDir));
        }
    }
    const auto median = [&](const char* program, const std::string& figure) {
        return bench::Median(reports[program], figure);
    };
    const char* display = std::getenv("DISPLAY");
    const std::string manager = bench::WindowManager();
    std::printf("alarmcourse start-up, median of %d rounds, each in a fresh process, timed from"
                " process start\nplatform: %s, window manager: %s\n",
                rounds, display != nullptr ? (std::string("X display ") + display).c_str() : "none",
                manager.empty() ? "none" : manager.c_str());
    std::printf("%-38s %12s %12s\n", "", "baseline", "alarmcourse");
    bench::PrintRatio("title page / bare window", median("bare-window", "painted"),
                      median("lab-title", "title"), "ms", 0);
    bench::PrintRatio("title page / bare window with WebEngine",
                      median("bare-window-webengine", "painted"), median("lab-title", "title"),
                      "ms", 1.2);
    bench::PrintRatio("document 1 loaded / bare web view", median("bare-web", "loaded"),
                      median("lab-document", "loaded"), "ms", 1.5);
    std::printf("%-38s %9.1f ms (the bare view asking once the loop runs), %.1f ms (with the"
                " lab's engine settings); the lab before its quick engine start %.1f ms\n",
                "", median("bare-web-late", "loaded"), median("bare-web-quick", "loaded"),
                median("lab-document-plain", "loaded"));
    for (const char* program : {"lab-document-plain", "lab-document"}) {
        std::printf("%s phases, ms from process start:", program);
        for (const char* phase : Phases) {
            std::printf(" %s %.1f", phase, median(program, phase));
        }
        std::printf("\n");
    }
    std::printf("peak memory, MB (the program alone / with the web engine's helpers):\n");
    for (const auto& [program, figure] :
         std::vector<std::pair<const char*, std::string>>{{"bare-window", "painted"},
                                                          {"bare-window-webengine", "painted"},
                                                          {"lab-title", "title"},
                                                          {"bare-web", "loaded"},
                                                          {"lab-document", "loaded"}}) {
        std::printf("  %-24s %8.1f", program, median(program, figure + "-peak") / 1024);
        if (figure != "painted") { // the bare windows start no engine
            std::printf(" / %8.1f", median(program, figure + "-with-helpers") / 1024);
        }
        std::printf("\n");
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc > 2 && QByteArray(argv[1]) == "--child") {
        const QByteArray mode = argv[2];
        int childArgc = 1;
        if (mode == "bare-web") {
            return RunBaselineWeb(childArgc, argv, false, TWebEngineStart::Plain);
        }
        if (mode == "bare-web-late") {
            return RunBaselineWeb(childArgc, argv, true, TWebEngineStart::Plain);
        }
        if (mode == "bare-web-quick") {
            return RunBaselineWeb(childArgc, argv, false, TWebEngineStart::Quick);
        }
        if (mode == "lab-title") {
            return RunLab(childArgc, argv, false);
        }
        if (mode == "lab-document") {
            return RunLab(childArgc, argv, true);
        }
        if (mode == "lab-document-plain") {
            return RunLab(childArgc, argv, true, TWebEngineStart::Plain);
        }
        return 2;
    }
    return RunDriver(argc, argv);
}
