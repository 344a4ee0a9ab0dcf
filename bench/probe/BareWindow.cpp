// The baseline of the start-up benchmarks: a bare 640 x 480 window (with --full-screen,
// one as large as the screen). It reports the
// moment its first paint reached the screen and its memory then, and ends.
// Built twice: plain, and linked with Qt WebEngine (bare_window_webengine), which
// loads the engine's libraries at process start as the lab does, without starting it.

#include "bench/probe/Report.h"

#include <QApplication>
#include <QScreen>
#include <QWidget>

#include <cstring>

#ifdef BARE_WINDOW_WEBENGINE
#include <QWebEngineView>

// A use of the library, so that the linker keeps it.
const QMetaObject* volatile LinkedWebEngine = &QWebEngineView::staticMetaObject;
#endif

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.setObjectName(QStringLiteral("window"));
    if (argc > 1 && std::strcmp(argv[1], "--full-screen") == 0) {
        window.setGeometry(window.screen()->geometry()); // as large as the main windows
    } else {
        window.resize(640, 480);
    }
    bench::AfterFirstPaint(QStringLiteral("window"), [](double at) {
        bench::ReportTime("painted", at);
        bench::ReportMemory("painted");
        QCoreApplication::quit();
    });
    window.show();
    return QApplication::exec();
}
