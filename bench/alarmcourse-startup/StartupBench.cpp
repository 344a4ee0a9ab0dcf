// Start-up of the lab measured side by side with minimal programs of the same
// Qt modules, each in a fresh process, several rounds, medians printed:
//   window: from exec() to the first page painted (the lab's title page
//           against one plain window);
//   document: from exec() to theory document 1 loaded in the browser (the lab
//           against a bare QWebEngineView loading the same local page, asked
//           before exec() and, like the lab, once the loop runs; the bare view
//           with only the engine settings it needs, and once with the lab's);
//   phases of the lab's document start: title page painted, web view created,
//           engine started (the load call returned), load started, loaded;
//   peak memory: the largest resident set of the program, and of the program
//           with its web engine helper processes.
// Run from anywhere with a display: build/bench/alarmcourse_startup_bench [rounds] [run dir]

#include "alarmcourse/AppTitle.h"
#include "alarmcourse/DocumentBrowser.h"
#include "alarmcourse/LabLook.h"
#include "alarmcourse/Unit1.h"
#include "alarmcourse/Unit2.h"
#include "common/qtapp/GuardedApplication.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QScreen>
#include <QTimer>
#include <QWebEngineView>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// Taken as the process starts, before main().
const Clock::time_point ProcessStart = Clock::now();

double MsBetween(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

double MsSince(Clock::time_point start) {
    return MsBetween(start, Clock::now());
}

// VmHWM of one process in kB (0 when it is gone).
long PeakKb(const QString& pid) {
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').front().toLong();
    }
    return 0;
}

// The peak of this process, and of it together with all its descendants.
std::pair<long, long> PeakMemory() {
    const QString self = QString::number(QCoreApplication::applicationPid());
    std::map<QString, QString> parent;
    for (const QString& pid : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        if (!pid.front().isDigit() || !stat.open(QIODevice::ReadOnly))
            continue;
        const QByteArray text = stat.readAll();
        const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
        if (fields.size() > 1)
            parent[pid] = QString::fromLatin1(fields[1]);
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
    return {PeakKb(self), total};
}

// Prints the time, the times since the process started and the peak memory,
// then the phases (ms from exec) if any.
void Report(double ms, const std::vector<double>& phases = {}) {
    const auto [own, all] = PeakMemory();
    std::printf("%.1f %.1f %ld %ld", ms, MsSince(ProcessStart), own, all);
    for (const double phase : phases)
        std::printf(" %.1f", phase);
    std::printf("\n");
    std::fflush(stdout);
}

// Calls done once, on the next turn of the loop after the first event of the
// type reached the object (for a paint: once it has been flushed to the
// screen), with the time the event came.
class TEventWatch : public QObject {
public:
    using TDone = std::function<void(Clock::time_point)>;
    TEventWatch(QObject* object, QEvent::Type type, TDone done)
        : Type(type), Done(std::move(done)) {
        object->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == Type && Done) {
            QTimer::singleShot(
                0, [done = std::exchange(Done, nullptr), at = Clock::now()] { done(at); });
        }
        return false;
    }

private:
    QEvent::Type Type;
    TDone Done;
};

QUrl Document1() {
    return QUrl::fromLocalFile(QDir::currentPath() + QStringLiteral("/Теория/1.html"));
}

int RunBaselineWindow(int argc, char** argv) {
    QApplication app(argc, argv);
    QLabel window(QStringLiteral("Лабораторно-практическое занятие"));
    window.setGeometry(window.screen()->availableGeometry());
    Clock::time_point start;
    TEventWatch watch(&window, QEvent::Paint, [&](Clock::time_point) {
        Report(MsSince(start));
        app.quit();
    });
    window.showMaximized();
    start = Clock::now();
    return app.exec();
}

// late: the page is asked for once the loop runs, as the lab does after its
// first paint; otherwise before exec(), where load() also starts the engine.
int RunBaselineWeb(int argc, char** argv, bool late, TWebEngineStart engineStart) {
    PrepareWebEngineEnvironment(engineStart);
    QApplication app(argc, argv);
    QWebEngineView view;
    view.setGeometry(view.screen()->availableGeometry());
    Clock::time_point start;
    QObject::connect(&view, &QWebEngineView::loadFinished, [&] {
        Report(MsSince(start));
        app.quit();
    });
    if (late)
        QTimer::singleShot(0, [&] { view.load(Document1()); });
    else
        view.load(Document1());
    view.showMaximized();
    start = Clock::now();
    return app.exec();
}

// The lab's own start-up, as the program does it (start Plain: as it did
// before it left out what only the sandbox needs).
int RunLab(int argc, char** argv, bool untilDocument,
           TWebEngineStart engineStart = TWebEngineStart::Quick) {
    PrepareWebEngineEnvironment(engineStart);
    course::qtapp::TGuardedApplication app(argc, argv);
    SetApplicationTitle(ApplicationTitleFromPath(QCoreApplication::applicationFilePath()));
    PrepareLabApplication();
    TForm1 form(CreateWebEngineBrowser());
    Form1 = &form;
    TForm2 dialog;
    Form2 = &dialog;
    form.setGeometry(form.screen()->availableGeometry());
    Clock::time_point start;
    std::vector<double> phases;
    TEventWatch painted(form.Panel1, QEvent::Paint, [&](Clock::time_point) {
        if (!untilDocument) {
            Report(MsSince(start));
            app.quit();
            return;
        }
        phases.push_back(MsSince(start));
    });
    // The web view appears in the document page once the title page is on
    // screen; the watch answers after the view's start (its load call) returned.
    TEventWatch created(form.WebBrowser1, QEvent::ChildAdded, [&](Clock::time_point at) {
        phases.push_back(MsBetween(start, at));
        phases.push_back(MsSince(start));
        auto* view = form.findChild<QWebEngineView*>();
        if (view == nullptr)
            return;
        QObject::connect(view, &QWebEngineView::loadStarted,
                         [&] { phases.push_back(MsSince(start)); });
        QObject::connect(view, &QWebEngineView::loadFinished, [&] {
            const double loaded = MsSince(start);
            phases.push_back(loaded);
            Report(loaded, phases);
            app.quit();
        });
    });
    form.showMaximized();
    start = Clock::now();
    return app.exec();
}

struct TFigures {
    std::vector<double> Ms;
    std::vector<double> FromStartMs;
    std::vector<double> OwnKb;
    std::vector<double> AllKb;
    std::vector<std::vector<double>> Phases; // Phases[i]: phase i of every round
};

const char* const PhaseNames[] = {"title painted", "view created", "engine started", "load started",
                                  "loaded"};

double Median(std::vector<double> values) {
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

int RunDriver(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, atoi(argv[1])) : 5;
    const QString runDir = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral(LAB_RUN_DIR);
    if (!QFile::exists(runDir + QStringLiteral("/Теория/1.html")))
        std::printf("warning: %s has no Теория/1.html; the document rows time an error page\n",
                    qPrintable(runDir));
    const char* modes[] = {"baseline-window",   "lab-title",          "baseline-web",
                           "baseline-web-late", "baseline-web-quick", "lab-document-plain",
                           "lab-document"};
    std::map<QString, TFigures> figures;
    for (int round = 0; round < rounds; ++round) {
        for (const char* mode : modes) {
            QProcess child;
            child.setWorkingDirectory(runDir);
            child.start(QCoreApplication::applicationFilePath(),
                        {QStringLiteral("--child"), QString::fromLatin1(mode)});
            if (!child.waitForFinished(60000)) {
                child.kill();
                std::printf("%s: no answer within 60 s\n", mode);
                continue;
            }
            const QList<QByteArray> fields = child.readAllStandardOutput().trimmed().split(' ');
            if (fields.size() < 4) {
                std::printf("%s: failed (%s)\n", mode, child.readAllStandardError().constData());
                continue;
            }
            TFigures& f = figures[QString::fromLatin1(mode)];
            f.Ms.push_back(fields[0].toDouble());
            f.FromStartMs.push_back(fields[1].toDouble());
            f.OwnKb.push_back(fields[2].toDouble());
            f.AllKb.push_back(fields[3].toDouble());
            f.Phases.resize(std::max(f.Phases.size(), std::size_t(fields.size() - 4)));
            for (qsizetype i = 4; i < fields.size(); ++i)
                f.Phases[i - 4].push_back(fields[i].toDouble());
        }
    }
    std::printf("alarmcourse start-up, median of %d rounds, each in a fresh process\n", rounds);
    std::printf("%-18s %14s %16s %14s %18s\n", "program", "from exec, ms", "from start, ms",
                "peak RSS, MB", "with helpers, MB");
    for (const char* mode : modes) {
        const TFigures& f = figures[QString::fromLatin1(mode)];
        std::printf("%-18s %14.1f %16.1f %14.1f %18.1f\n", mode, Median(f.Ms),
                    Median(f.FromStartMs), Median(f.OwnKb) / 1024, Median(f.AllKb) / 1024);
    }
    for (const char* mode : {"lab-document-plain", "lab-document"}) {
        const TFigures& f = figures[QString::fromLatin1(mode)];
        std::printf("%s phases, ms from exec:", mode);
        for (std::size_t i = 0; i < f.Phases.size() && i < std::size(PhaseNames); ++i)
            std::printf("%s %s %.1f", i == 0 ? "" : ",", PhaseNames[i], Median(f.Phases[i]));
        std::printf("\n");
    }
    const auto ratio = [&](const char* a, const char* b) {
        const double base = Median(figures[QString::fromLatin1(b)].Ms);
        return base > 0 ? Median(figures[QString::fromLatin1(a)].Ms) / base : 0.0;
    };
    std::printf("title page painted: %.2f x the plain window (goal: within 1.5 x)\n",
                ratio("lab-title", "baseline-window"));
    std::printf("document 1 loaded:  %.2f x the bare web view (goal: within 1.5 x); "
                "before the quick engine start %.2f x\n",
                ratio("lab-document", "baseline-web"), ratio("lab-document-plain", "baseline-web"));
    std::printf("                    %.2f x the bare web view asking once the loop runs\n",
                ratio("lab-document", "baseline-web-late"));
    std::printf("                    %.2f x the bare web view with the lab's engine settings\n",
                ratio("lab-document", "baseline-web-quick"));
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc > 2 && QByteArray(argv[1]) == "--child") {
        const QByteArray mode = argv[2];
        int childArgc = 1;
        if (mode == "baseline-window")
            return RunBaselineWindow(childArgc, argv);
        if (mode == "baseline-web")
            return RunBaselineWeb(childArgc, argv, false, TWebEngineStart::Plain);
        if (mode == "baseline-web-late")
            return RunBaselineWeb(childArgc, argv, true, TWebEngineStart::Plain);
        if (mode == "baseline-web-quick")
            return RunBaselineWeb(childArgc, argv, false, TWebEngineStart::Quick);
        if (mode == "lab-title")
            return RunLab(childArgc, argv, false);
        if (mode == "lab-document")
            return RunLab(childArgc, argv, true);
        if (mode == "lab-document-plain")
            return RunLab(childArgc, argv, true, TWebEngineStart::Plain);
        return 2;
    }
    return RunDriver(argc, argv);
}
