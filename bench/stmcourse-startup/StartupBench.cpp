// Start-up of stmcourse beside a minimal Qt Widgets program that shows one window.
// Each is started as a child process several times; the figures are medians.
//   exec -> painted: from starting the process to the first paint of its window
//                    (stmcourse: the splash picture)
//   exec -> created: until all sixteen objects of stmcourse exist
//   peak memory:     the child's maximum resident set, before any topic is opened
// It also times building the splash shape of the shipped 640 x 480 picture, beside
// the obvious region built by uniting one rectangle per run.
//   stmcourse_startup_bench [runs]       (default 7; uses DISPLAY if set, else offscreen)

#include "common/qtapp/GuardedApplication.h"
#include "stmcourse/SplashShape.h"
#include "stmcourse/Startup.h"
#include "stmcourse/shell/WindowPictures.h"
#include "stmcourse/zastavka.h"

#include <QDir>
#include <QImage>
#include <QLabel>
#include <QRegion>
#include <QTimer>

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

extern char** environ;

namespace {

double MonotonicMs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec) * 1000.0 + static_cast<double>(now.tv_nsec) / 1e6;
}

// Reports the first paint of a widget with the given object name on stdout.
class TPaintWatch : public QObject {
public:
    explicit TPaintWatch(QString name) : Name(std::move(name)) {}
    bool Seen = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!Seen && event->type() == QEvent::Paint && watched->objectName() == Name) {
            Seen = true;
            std::printf("painted %.3f\n", MonotonicMs());
            std::fflush(stdout);
        }
        return false;
    }

private:
    QString Name;
};

int RunMinimal(int argc, char** argv) {
    QApplication app(argc, argv);
    TPaintWatch watch(QStringLiteral("window"));
    app.installEventFilter(&watch);
    QLabel window(QStringLiteral("Минимальная программа"));
    window.setObjectName(QStringLiteral("window"));
    window.resize(640, 480);
    window.show();
    QTimer::singleShot(300, &app, &QCoreApplication::quit);
    return QApplication::exec();
}

int RunCourse(int argc, char** argv) {
    course::qtapp::TGuardedApplication app(argc, argv);
    if (!QDir::setCurrent(QStringLiteral(STM_RUN_DIR))) {
        std::fprintf(stderr, "no run directory %s\n", STM_RUN_DIR);
        return 1;
    }
    TPaintWatch watch(QStringLiteral("Fzastavka"));
    app.installEventFilter(&watch);
    PrepareApplication();
    const std::vector<QObject*> set = CreateWindowSet();
    std::printf("created %.3f %zu\n", MonotonicMs(), set.size());
    int decoded = 0;
    int pictures = 0;
    for (QObject* object : set) {
        for (auto* label : object->findChildren<QLabel*>()) {
            if (auto* picture = dynamic_cast<shell::TPictureLabel*>(label)) {
                ++pictures;
                decoded += picture->PictureLoaded() ? 1 : 0;
            }
        }
    }
    std::printf("pictures %d %d\n", decoded, pictures);
    std::fflush(stdout);
    QTimer::singleShot(300, &app, [] { QCoreApplication::exit(0); });
    return course::qtapp::TGuardedApplication::exec();
}

struct TChildRun {
    double PaintedMs = -1;
    double CreatedMs = -1;
    long PeakKb = 0;
    int Decoded = -1;
    int Pictures = 0;
};

TChildRun RunChild(const char* self, const char* mode) {
    int out[2];
    if (pipe(out) != 0) {
        std::perror("pipe");
        std::exit(1);
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    char* args[] = {const_cast<char*>(self), const_cast<char*>(mode), nullptr};
    pid_t pid = 0;
    const double start = MonotonicMs();
    if (posix_spawn(&pid, self, &actions, nullptr, args, environ) != 0) {
        std::perror("posix_spawn");
        std::exit(1);
    }
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    std::string text;
    char buffer[512];
    for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;) {
        text.append(buffer, static_cast<std::size_t>(n));
    }
    close(out[0]);
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    TChildRun run;
    run.PeakKb = usage.ru_maxrss;
    double at = 0;
    std::size_t count = 0;
    for (const char* line = text.c_str(); *line != '\0';) {
        if (std::sscanf(line, "painted %lf", &at) == 1) {
            run.PaintedMs = at - start;
        } else if (std::sscanf(line, "created %lf %zu", &at, &count) == 2) {
            run.CreatedMs = at - start;
        } else {
            std::sscanf(line, "pictures %d %d", &run.Decoded, &run.Pictures);
        }
        const char* next = std::strchr(line, '\n');
        line = next == nullptr ? line + std::strlen(line) : next + 1;
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "%s run failed (status %d)\n", mode, status);
    }
    return run;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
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
    return Median(times);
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

} // namespace

int main(int argc, char** argv) {
    if (argc >= 2 && std::strcmp(argv[1], "--minimal") == 0) {
        return RunMinimal(1, argv);
    }
    if (argc >= 2 && std::strcmp(argv[1], "--course") == 0) {
        return RunCourse(1, argv);
    }
    if (argc >= 2 && std::strcmp(argv[1], "--shape") == 0) {
        return RunShapeBench(1, argv);
    }
    const int runs = argc >= 2 ? std::max(1, std::atoi(argv[1])) : 7;
    if (std::getenv("DISPLAY") == nullptr) {
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    }
    char self[4096] = {};
    if (readlink("/proc/self/exe", self, sizeof self - 1) <= 0) {
        std::perror("readlink");
        return 1;
    }
    std::vector<double> minimalPaint, minimalPeak, coursePaint, courseCreated, coursePeak;
    TChildRun last;
    for (int i = 0; i < runs; ++i) {
        const TChildRun minimal = RunChild(self, "--minimal");
        const TChildRun course = RunChild(self, "--course");
        minimalPaint.push_back(minimal.PaintedMs);
        minimalPeak.push_back(static_cast<double>(minimal.PeakKb) / 1024.0);
        coursePaint.push_back(course.PaintedMs);
        courseCreated.push_back(course.CreatedMs);
        coursePeak.push_back(static_cast<double>(course.PeakKb) / 1024.0);
        last = course;
    }
    const double mp = Median(minimalPaint);
    const double mm = Median(minimalPeak);
    const double cp = Median(coursePaint);
    const double cc = Median(courseCreated);
    const double cm = Median(coursePeak);
    const char* platform = std::getenv("DISPLAY") != nullptr ? "xcb" : "offscreen";
    std::printf("stmcourse start-up, median of %d runs each, platform %s\n", runs, platform);
    std::printf("%-30s %12s %12s %8s %8s\n", "", "minimal Qt", "stmcourse", "ratio", "goal");
    std::printf("%-30s %9.1f ms %9.1f ms %8.2f %8s\n", "exec -> window painted", mp, cp, cp / mp,
                "<= 2");
    std::printf("%-30s %12s %9.1f ms %8.2f %8s\n", "exec -> 16 objects created", "", cc, cc / mp,
                "<= 4");
    std::printf("%-30s %9.1f MB %9.1f MB %8.2f %8s\n", "peak memory", mm, cm, cm / mm, "<= 2.5");
    std::printf("window pictures decoded at start-up: %d of %d\n", last.Decoded, last.Pictures);
    std::fflush(stdout);

    // The splash shape, in a child of its own so that it does not touch the figures above.
    const pid_t pid = fork();
    if (pid == 0) {
        execl(self, self, "--shape", nullptr);
        _exit(127);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return 0;
}
