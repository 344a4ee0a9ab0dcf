// Start-up and memory of stmcourse beside the bare 640 x 480 window (bare_window),
// each started as a fresh process several times; the figures are medians, timed from
// the moment the process was started:
//   splash on screen:      the first paint of the splash after its window was mapped
//   16 objects created:    the whole window set exists
//   main window on screen: its first paint after the hand-over (which comes after
//                          HandOverMs of this benchmark, not after ten seconds)
//   memory at the main window: the peak resident memory when the main window is on
//                          screen, against the bare window's once it is on screen
//   memory after all pages: resident memory once every page of the nine topics has
//                          been shown, against the main window's plus the pictures of
//                          the topic that has the most (what the open topic may keep)
// Run it with and without a window manager (bench/startup-benches.sh does both).
//   stmcourse_startup_bench [runs]      (default 7; DISPLAY if set, else offscreen)
//   stmcourse_startup_bench --hand-over [runs]
//       the program's own ten-second hand-over, timed in parallel runs (default 10)
// It also times building the splash shape of the shipped 640 x 480 picture.

#include "bench/probe/Children.h"
#include "bench/probe/Report.h"
#include "common/qtapp/GuardedApplication.h"
#include "stmcourse/Main.h"
#include "stmcourse/SplashShape.h"
#include "stmcourse/Startup.h"
#include "stmcourse/topics/PageBlocks.h"
#include "stmcourse/topics/TopicList.h"
#include "stmcourse/topics/TopicWindow.h"
#include "stmcourse/zastavka.h"

#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QRegion>
#include <QSet>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <future>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr int kBenchHandOverMs = 300;

// Runs the event loop until `done` holds or `limitMs` have passed.
template <typename Done> void WaitFor(Done done, int limitMs = 5000) {
    QElapsedTimer waited;
    waited.start();
    while (!done() && waited.elapsed() < limitMs) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
}

// Bytes of the pictures that the topic draws: each asset once per size, 4 bytes a pixel.
double TopicPictureKb(const TTopicWindow* window) {
    QSet<QString> drawn;
    double bytes = 0;
    for (const TPictureBlock* picture : window->findChildren<TPictureBlock*>()) {
        const QString key = QStringLiteral("%1@%2x%3")
                                .arg(QString::fromStdString(picture->PictureId()))
                                .arg(picture->width())
                                .arg(picture->height());
        if (picture->HasAsset() && !drawn.contains(key)) {
            drawn.insert(key);
            bytes += 4.0 * picture->width() * picture->height();
        }
    }
    return bytes / 1024;
}

// Opens every topic from the main window, shows each of its pages in turn until its
// pictures are drawn, and closes it again. Reports the longest time a topic took from
// the press on its entry to its window painted (the first opening makes the topic's
// pages), the longest time a page took to be shown and painted, and the pictures of
// the topic that has the most.
void VisitAllPages() {
    double slowestTopicMs = 0;
    double slowestPageMs = 0;
    double largestTopicKb = 0;
    for (int topic = 1; topic <= topics::kTopicCount; ++topic) {
        TTopicWindow* window = TopicWindow(topic);
        const auto pressed = std::chrono::steady_clock::now();
        Fmain->TopicLabelMouseDown(topic);
        WaitFor([&] { return window->windowHandle() && window->windowHandle()->isExposed(); });
        window->repaint();
        slowestTopicMs = std::max(slowestTopicMs, std::chrono::duration<double, std::milli>(
                                                      std::chrono::steady_clock::now() - pressed)
                                                      .count());
        for (int page = 0; page < window->PageControl1->PageCount(); ++page) {
            const auto begin = std::chrono::steady_clock::now();
            window->PageControl1->SetActivePage(page);
            window->repaint();
            slowestPageMs = std::max(slowestPageMs, std::chrono::duration<double, std::milli>(
                                                        std::chrono::steady_clock::now() - begin)
                                                        .count());
            const auto pictures = window->PageControl1->Page(page)->findChildren<TPictureBlock*>();
            WaitFor([&] {
                return std::all_of(pictures.begin(), pictures.end(), [](const TPictureBlock* p) {
                    return !p->HasAsset() || p->IsRendered();
                });
            });
        }
        largestTopicKb = std::max(largestTopicKb, TopicPictureKb(window));
        window->close();
        WaitFor([] { return Fmain->isVisible(); });
    }
    WaitFor([] { return false; }, 300); // whatever is left to do after the last close
    bench::ReportNumber("slowest-topic-ms", slowestTopicMs);
    bench::ReportNumber("slowest-page-ms", slowestPageMs);
    bench::ReportNumber("largest-topic-pictures", largestTopicKb);
}

int RunCourse(int argc, char** argv, int handOverMs, bool visitPages) {
    course::qtapp::TGuardedApplication app(argc, argv);
    if (!QDir::setCurrent(QStringLiteral(STM_RUN_DIR))) {
        std::fprintf(stderr, "no run directory %s\n", STM_RUN_DIR);
        return 1;
    }
    bench::AfterFirstPaint(QStringLiteral("Fzastavka"),
                           [](double at) { bench::ReportTime("splash", at); });
    bench::AfterFirstPaint(QStringLiteral("Fmain"), [visitPages](double at) {
        bench::ReportTime("main", at);
        bench::ReportMemory("main");
        if (visitPages) {
            VisitAllPages();
            bench::ReportMemory("pages");
        }
        QCoreApplication::exit(0);
    });
    PrepareApplication();
    const double creating = bench::MonotonicMs();
    CreateWindowSet({.HandOverMs = handOverMs});
    bench::ReportTime("created");
    // The hand-over is timed from the start of the splash's creation to the main
    // window shown, on the steady clock the program's timers use.
    QObject::connect(&Fzastavka->Timer1, &QTimer::timeout, [creating] {
        if (Fmain->isVisible()) {
            bench::ReportNumber("hand-over-ms", bench::MonotonicMs() - creating);
        }
    });
    return course::qtapp::TGuardedApplication::exec();
}

template <typename TFn> double MedianMs(int repeats, TFn&& fn) {
    std::vector<double> times;
    for (int i = 0; i < repeats; ++i) {
        const auto begin = std::chrono::steady_clock::now();
        fn();
        times.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin)
                .count());
    }
    return bench::Median(times);
}

int RunShapeBench(int argc, char** argv) {
    QApplication app(argc, argv);
    QImage picture;
    if (!picture.load(QStringLiteral(STM_RUN_DIR "/zastavka.bmp"))) {
        std::fprintf(stderr, "cannot load %s/zastavka.bmp\n", STM_RUN_DIR);
        return 1;
    }
    const QImage pixels = picture.convertToFormat(QImage::Format_RGB32);
    const splash::TPixelGrid grid{pixels.width(), pixels.height(),
                                  reinterpret_cast<const std::uint32_t*>(pixels.constBits()),
                                  pixels.bytesPerLine() / 4};
    QWidget window;
    window.resize(pixels.size());
    std::size_t runs = 0;
    const double shape = MedianMs(51, [&] {
        const std::vector<splash::TRunRect> scanned = splash::ScanOpaqueRuns(grid);
        runs = scanned.size();
        ApplySplashShape(&window, scanned);
    });
    const std::vector<splash::TRunRect> scanned = splash::ScanOpaqueRuns(grid);
    const double scanOnly = MedianMs(51, [&] { (void)splash::ScanOpaqueRuns(grid); });
    const double naive = MedianMs(5, [&] {
        QRegion region;
        for (const splash::TRunRect& run : scanned) {
            region |= QRect(run.Left, run.Top, run.Right - run.Left, run.Bottom - run.Top);
        }
        window.setMask(region);
    });
    std::printf("splash shape of the %dx%d picture, %zu runs, median of 51:\n", pixels.width(),
                pixels.height(), runs);
    std::printf("  ScanOpaqueRuns + ApplySplashShape %8.3f ms   (goal < 1 ms)\n", shape);
    std::printf("  ScanOpaqueRuns alone              %8.3f ms\n", scanOnly);
    std::printf("  baseline: one QRegion union per run, then setMask %8.3f ms\n", naive);
    return 0;
}

std::string Self() {
    return bench::ProgramFolder() + "/stmcourse_startup_bench";
}

void PrintPlatform() {
    const char* display = std::getenv("DISPLAY");
    const std::string manager = bench::WindowManager();
    std::printf("platform: %s, window manager: %s\n",
                display != nullptr ? (std::string("X display ") + display).c_str() : "offscreen",
                manager.empty() ? "none" : manager.c_str());
}

int RunHandOvers(int runs) {
    std::printf("stmcourse hand-over with the program's %d ms delay, %d runs in parallel\n",
                TFzastavka::HandOverMs, runs);
    PrintPlatform();
    std::vector<std::future<bench::TChildReport>> children;
    for (int i = 0; i < runs; ++i) {
        children.push_back(std::async(std::launch::async, [] {
            return bench::RunChild(Self(), {"--course", std::to_string(TFzastavka::HandOverMs)});
        }));
    }
    std::vector<double> times;
    for (auto& child : children) {
        const bench::TChildReport report = child.get();
        if (report.Has("hand-over-ms")) {
            times.push_back(report.Value("hand-over-ms"));
        }
    }
    std::sort(times.begin(), times.end());
    std::printf("from the splash's creation to the main window shown, ms:");
    for (const double ms : times) {
        std::printf(" %.1f", ms);
    }
    const auto early = std::count_if(times.begin(), times.end(),
                                     [](double ms) { return ms < TFzastavka::HandOverMs; });
    std::printf("\nearlier than %d ms: %ld of %zu (goal: none)\n", TFzastavka::HandOverMs,
                static_cast<long>(early), times.size());
    return 0;
}

int RunDriver(int runs) {
    std::vector<bench::TChildReport> bare, bareFull, course;
    for (int i = 0; i < runs; ++i) {
        bare.push_back(bench::RunChild(bench::ProgramFolder() + "/bare_window"));
        bareFull.push_back(
            bench::RunChild(bench::ProgramFolder() + "/bare_window", {"--full-screen"}));
        course.push_back(
            bench::RunChild(Self(), {"--course", std::to_string(kBenchHandOverMs), "--pages"}));
    }
    using bench::Median;
    std::printf("stmcourse start-up, median of %d runs each, timed from process start\n", runs);
    PrintPlatform();
    std::printf("%-38s %12s %12s\n", "", "bare window", "stmcourse");
    bench::PrintRatio("splash on screen", Median(bare, "painted"), Median(course, "splash"), "ms",
                      1.2);
    std::printf("%-38s %12s %9.1f ms\n", "16 objects created", "", Median(course, "created"));
    std::printf("%-38s %12s %9.1f ms   (hand-over after %d ms here)\n", "main window on screen", "",
                Median(course, "main"), kBenchHandOverMs);
    bench::PrintRatio("peak memory at the main window", Median(bare, "painted-peak") / 1024,
                      Median(course, "main-peak") / 1024, "MB", 0);
    bench::PrintRatio("memory at the main window / full screen",
                      Median(bareFull, "painted-rss") / 1024, Median(course, "main-rss") / 1024,
                      "MB", 1.35);
    const double mainMb = Median(course, "main-rss") / 1024;
    const double picturesMb = Median(course, "largest-topic-pictures") / 1024;
    const double pagesMb = Median(course, "pages-rss") / 1024;
    std::printf("%-38s %12s %9.1f MB   main window %.1f MB + largest topic's pictures %.1f MB"
                " = %.1f MB: %s\n",
                "memory after all 66 pages", "", pagesMb, mainMb, picturesMb, mainMb + picturesMb,
                pagesMb <= mainMb + picturesMb ? "met" : "NOT MET");
    std::printf("%-38s %12s %9.1f ms\n", "slowest topic opened and painted", "",
                Median(course, "slowest-topic-ms"));
    std::printf("%-38s %12s %9.1f ms\n", "slowest page shown and painted", "",
                Median(course, "slowest-page-ms"));
    const auto breakdown = [&](const char* what, const std::vector<bench::TChildReport>& runs,
                               const std::string& name) {
        std::printf("  %-36s own data %.1f MB, files %.1f MB, window buffers %.1f MB\n", what,
                    Median(runs, name + "-anon") / 1024, Median(runs, name + "-file") / 1024,
                    Median(runs, name + "-shmem") / 1024);
        std::printf("  %-36s   of the files: Qt %.1f MB, the program %.1f MB, text drawing"
                    " %.1f MB\n",
                    "", Median(runs, name + "-qt") / 1024, Median(runs, name + "-program") / 1024,
                    Median(runs, name + "-text") / 1024);
    };
    std::printf("resident memory by kind:\n");
    breakdown("bare window on screen", bare, "painted");
    breakdown("full-screen bare window on screen", bareFull, "painted");
    breakdown("stmcourse at the main window", course, "main");
    breakdown("stmcourse after all pages", course, "pages");
    std::fflush(stdout);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc >= 3 && std::strcmp(argv[1], "--course") == 0) {
        const bool pages = argc >= 4 && std::strcmp(argv[3], "--pages") == 0;
        return RunCourse(1, argv, std::atoi(argv[2]), pages);
    }
    if (argc >= 2 && std::strcmp(argv[1], "--shape") == 0) {
        return RunShapeBench(1, argv);
    }
    if (std::getenv("DISPLAY") == nullptr) {
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    }
    if (argc >= 2 && std::strcmp(argv[1], "--hand-over") == 0) {
        return RunHandOvers(argc >= 3 ? std::max(1, std::atoi(argv[2])) : 10);
    }
    const int status = RunDriver(argc >= 2 ? std::max(1, std::atoi(argv[1])) : 7);
    // The splash shape, in a process of its own so that it does not touch the figures above.
    const std::string self = Self();
    const pid_t pid = fork();
    if (pid == 0) {
        execl(self.c_str(), self.c_str(), "--shape", nullptr);
        _exit(127);
    }
    int shape = 0;
    waitpid(pid, &shape, 0);
    return status != 0 || !WIFEXITED(shape) || WEXITSTATUS(shape) != 0 ? 1 : 0;
}
