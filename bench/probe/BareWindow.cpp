// The baseline of the start-up benchmarks: a bare 640 x 480 window (with --full-screen,
// one as large as the screen). It reports the
// moment its first paint reached the screen and its memory then, and ends (with --stay
// it stays until it is ended, for a benchmark that watches it from outside: under Wine).
// Built twice: plain, and linked with Qt WebEngine (bare_window_webengine), which
// loads the engine's libraries at process start as the lab does, without starting it.

#include "bench/probe/Report.h"

#include <QApplication>
#include <QScreen>
#include <QWidget>

#include <QStringList>

#ifdef BARE_WINDOW_WEBENGINE
#include <QWebEngineView>

// A use of the library, so that the linker keeps it.
const QMetaObject* volatile LinkedWebEngine = &QWebEngineView::staticMetaObject;
#endif

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.setObjectName(QStringLiteral("window"));
    const QStringList arguments = QCoreApplication::arguments();
    const bool stay = arguments.contains(QStringLiteral("--stay"));
    if (arguments.contains(QStringLiteral("--full-screen"))) {
        window.setGeometry(window.screen()->geometry()); // as large as the main windows
    } else {
        window.resize(640, 480);
    }
    bench::AfterFirstPaint(QStringLiteral("window"), [stay](double at) {
        bench::ReportTime("painted", at);
        bench::ReportMemory("painted");
        if (!stay) {
            QCoreApplication::quit();
        }
    });
    window.show();
    return QApplication::exec();
}
