#include "bench/probe/Report.h"

#include <QApplication>
#include <QEvent>
#include <QRect>
#include <QSocketNotifier>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <time.h>

#ifdef Q_OS_WIN
#include <thread>
#else
#include <unistd.h>
#endif

namespace bench {

namespace {

// 0 where the system has no /proc (Windows: the benchmark reads the memory of a
// program under Wine from outside it).
long StatusKb(const char* field) {
    std::ifstream status("/proc/self/status");
    const std::string prefix = std::string(field) + ":";
    for (std::string line; std::getline(status, line);) {
        if (line.rfind(prefix, 0) == 0) {
            return std::stol(line.substr(prefix.size()));
        }
    }
    return 0;
}

// The resident memory of the mapped files, in kB: of Qt's libraries and plugins, of the
// program itself, and of drawing text (the font files, fontconfig's caches and the
// libraries that find, read and shape fonts).
struct TFileKinds {
    long Qt = 0;
    long Program = 0;
    long Text = 0;
};

bool IsTextFile(const std::string& path) {
    for (const char* part : {"/fonts/", "/fontconfig/", "libfontconfig.", "libfreetype.",
                             "libharfbuzz.", "libexpat.", "libgraphite2.", "libbrotli"}) {
        if (path.find(part) != std::string::npos) {
            return true;
        }
    }
    return false;
}

TFileKinds MappedFileKinds() {
    TFileKinds kinds;
    // Where the system has no /proc (Windows), every kind is 0.
    const std::string program = QCoreApplication::applicationFilePath().toStdString();
    std::ifstream maps("/proc/self/smaps");
    long* kind = nullptr;
    for (std::string line; std::getline(maps, line);) {
        std::istringstream fields(line);
        std::string first;
        fields >> first;
        if (!first.empty() && first.back() == ':') { // "Rss:      123 kB" and the like
            long kb = 0;
            if (first == "Rss:" && kind != nullptr && fields >> kb) {
                *kind += kb;
            }
            continue;
        }
        // A mapping: "start-end perms offset device inode [path]".
        std::string perms, offset, device, inode, path;
        fields >> perms >> offset >> device >> inode;
        std::getline(fields >> std::ws, path);
        const bool qt = path.find("/libQt6") != std::string::npos ||
                        path.find("/qt6/plugins/") != std::string::npos;
        kind = path.empty()       ? nullptr
               : path == program  ? &kinds.Program
               : qt               ? &kinds.Qt
               : IsTextFile(path) ? &kinds.Text
                                  : nullptr;
    }
    return kinds;
}

class TFirstPaint : public QObject {
public:
    TFirstPaint(QString name, std::function<void(double)> then)
        : Name(std::move(name)), Then(std::move(then)) {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (Then && event->type() == QEvent::Paint && watched->isWidgetType() &&
            watched->objectName() == Name) {
            const double at = MonotonicMs();
            QTimer::singleShot(0, qApp, [then = std::exchange(Then, nullptr), at] { then(at); });
            qApp->removeEventFilter(this);
        }
        return false;
    }

private:
    QString Name;
    std::function<void(double)> Then;
};

} // namespace

double MonotonicMs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec) * 1000.0 + static_cast<double>(now.tv_nsec) / 1e6;
}

void ReportTime(const char* name, double at) {
    std::printf("t %s %.3f\n", name, at);
    std::fflush(stdout);
}

void ReportNumber(const char* name, double value) {
    std::printf("n %s %.3f\n", name, value);
    std::fflush(stdout);
}

void ReportMemory(const char* name) {
    std::printf("m %s-rss %ld\nm %s-peak %ld\n", name, StatusKb("VmRSS"), name, StatusKb("VmHWM"));
    std::printf("m %s-anon %ld\nm %s-file %ld\nm %s-shmem %ld\n", name, StatusKb("RssAnon"), name,
                StatusKb("RssFile"), name, StatusKb("RssShmem"));
    const TFileKinds files = MappedFileKinds();
    std::printf("m %s-qt %ld\nm %s-program %ld\nm %s-text %ld\n", name, files.Qt, name,
                files.Program, name, files.Text);
    std::fflush(stdout);
}

long ResidentKb() {
    return StatusKb("VmRSS");
}

void ReportRect(const char* name, const QWidget* widget) {
    ReportRect(name, widget, widget->rect());
}

void ReportRect(const char* name, const QWidget* widget, const QRect& area) {
    const QPoint at = widget->mapToGlobal(area.topLeft());
    std::printf("rect %s %d %d %d %d\n", name, at.x(), at.y(), area.width() & ~1, area.height());
    std::fflush(stdout);
}

void ReportReady() {
    std::printf("ready\n");
    std::fflush(stdout);
}

void QuitWhenInputCloses() {
#ifdef Q_OS_WIN
    // No notifier watches a pipe there: a thread waits for the input's end.
    std::thread([] {
        while (std::fgetc(stdin) != EOF) {
        }
        QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
    }).detach();
#else
    auto* input = new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, qApp);
    QObject::connect(input, &QSocketNotifier::activated, qApp, [input] {
        char buffer[256];
        if (read(STDIN_FILENO, buffer, sizeof buffer) <= 0) {
            input->setEnabled(false);
            QCoreApplication::quit();
        }
    });
#endif
}

void AfterFirstPaint(const QString& objectName, std::function<void(double)> then) {
    new TFirstPaint(objectName, std::move(then)); // lives as long as the application
}

} // namespace bench
