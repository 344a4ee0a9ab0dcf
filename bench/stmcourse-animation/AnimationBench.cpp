// The processor time of the animated pages of stmcourse beside a bare repaint at the
// same pace: topic 3's growing bars and topic 5's interleaving, each on screen for a
// few seconds in a fresh process, against a bare window of the topic window's size
// whose QTimer (14 ms, as the animations') makes a captioned bar one pixel wider. Processor time of
// the whole process (all its threads) while it animates; turn by turn, medians.
//   build/bench/stmcourse_animation_bench [rounds] (default 7; DISPLAY if set, else offscreen)

#include "bench/probe/Children.h"
#include "bench/probe/Report.h"
#include "common/qtapp/GuardedApplication.h"
#include "stmcourse/Startup.h"
#include "stmcourse/topics/Razdel3.h"
#include "stmcourse/topics/Razdel5.h"
#include "stmcourse/topics/TickPeriod.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QPainter>
#include <QTimer>
#include <QWindow>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <sys/resource.h>
#include <vector>

namespace {

constexpr int kMeasureMs = 3000;
constexpr int kWarmMs = 300;

double CpuMs() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto ms = [](const timeval& t) { return t.tv_sec * 1000.0 + t.tv_usec / 1000.0; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

// Runs the event loop for ms, asleep whenever it has nothing to do.
void Wait(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

void WaitExposed(QWidget* window) {
    QElapsedTimer waited;
    waited.start();
    while (!(window->windowHandle() && window->windowHandle()->isExposed()) &&
           waited.elapsed() < 5000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
}

// The processor time of kMeasureMs of the running event loop.
void ReportCpu() {
    Wait(kWarmMs);
    const double before = CpuMs();
    Wait(kMeasureMs);
    bench::ReportNumber("cpu-ms", CpuMs() - before);
}

// The bare repaint: a widget of a bar's place, filled and captioned at every tick.
class TBareBar : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::yellow);
        painter.drawText(rect(), Qt::AlignCenter, QStringLiteral("VC-12"));
    }
};

int RunChild(int argc, char** argv, const std::string& mode) {
    course::qtapp::TGuardedApplication app(argc, argv);
    PrepareApplication();
    if (mode == "bare") {
        const TTema3 topic; // its size and its first bar's place, at its full width
        const QWidget* label = topic.Block(QStringLiteral("Label5"));
        QWidget window;
        window.resize(topic.size());
        auto* bar = new TBareBar(&window);
        bar->setGeometry(label->mapTo(&topic, QPoint()).x(), label->mapTo(&topic, QPoint()).y(),
                         393, label->height());
        QTimer timer;
        timer.setTimerType(Qt::PreciseTimer);
        timer.setInterval(topics::kAnimationTickMs);
        // Like the bars: one pixel wider at every tick, from nothing to the full width.
        QObject::connect(&timer, &QTimer::timeout, bar,
                         [bar] { bar->resize((bar->width() + 1) % 394, bar->height()); });
        window.show();
        WaitExposed(&window);
        timer.start();
        ReportCpu();
        return 0;
    }
    std::unique_ptr<TTopicWindow> window;
    if (mode == "topic3") {
        window = std::make_unique<TTema3>();
    } else {
        window = std::make_unique<TTema5>();
    }
    window->show();
    WaitExposed(window.get());
    window->PageControl1->SetActivePage(2); // the animated page of both
    ReportCpu();
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc > 2 && std::strcmp(argv[1], "--child") == 0) {
        return RunChild(1, argv, argv[2]);
    }
    if (std::getenv("DISPLAY") == nullptr) {
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    }
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 7;
    const std::string self = bench::ProgramFolder() + "/stmcourse_animation_bench";
    std::map<std::string, std::vector<bench::TChildReport>> reports;
    for (int round = 0; round < rounds; ++round) {
        for (const char* mode : {"bare", "topic3", "topic5"}) {
            reports[mode].push_back(bench::RunChild(self, {"--child", mode}));
        }
    }
    std::printf("stmcourse animations, processor time over %d ms of animation, median of %d"
                " rounds, each in a fresh process\nplatform: %s\n",
                kMeasureMs, rounds,
                std::getenv("DISPLAY")
                    ? (std::string("X display ") + std::getenv("DISPLAY")).c_str()
                    : "offscreen");
    std::printf("%-38s %12s %12s\n", "", "bare repaint", "stmcourse");
    const double bare = bench::Median(reports["bare"], "cpu-ms");
    bench::PrintRatio("topic 3 bars, cpu", bare, bench::Median(reports["topic3"], "cpu-ms"), "ms",
                      1.1);
    bench::PrintRatio("topic 5 interleaving, cpu", bare, bench::Median(reports["topic5"], "cpu-ms"),
                      "ms", 1.1);
    return 0;
}
