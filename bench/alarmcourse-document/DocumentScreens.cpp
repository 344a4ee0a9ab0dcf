#include "bench/alarmcourse-document/DocumentScreens.h"

#include "alarmcourse/DocumentBrowser.h"
#include "alarmcourse/Unit1.h"
#include "bench/lab-screen/LabScreen.h"
#include "bench/probe/Report.h"

#include <QApplication>
#include <QDir>
#include <QScreen>
#include <QShortcut>
#ifdef COURSE_WEB_ENGINE_BENCH
#include <QWebEngineView>
#else
#include <QTextBrowser>
#endif

#include <algorithm>

namespace {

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

// The keys go to the active window; without a window manager nothing makes it active.
void Activate(QWidget* window) {
    window->activateWindow();
    bench::WaitFor([&] { return window->isActiveWindow(); }, 3000);
}

// The upper part of a page: the documents differ there (title, highlighted link).
QRect ProbeArea(const QWidget* page) {
    return {0, 0, page->width(), std::min(page->height(), 320)};
}

} // namespace

int RunDocumentLab(int argc, char** argv) {
    TLabScreen lab(argc, argv);
    lab.WaitForDocument();
    bench::WaitFor([] { return false; }, 1500); // the title page idle, as a student reads it
    TForm1& form = lab.Form();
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

int RunDocumentBare(int argc, char** argv) {
    const auto document = [](const char* path) {
        return QUrl::fromLocalFile(QDir::currentPath() + QString::fromUtf8(path));
    };
#ifdef COURSE_WEB_ENGINE_BENCH
    PrepareWebEngineEnvironment(TWebEngineStart::Plain);
    QApplication app(argc, argv);
    bench::QuitWhenInputCloses();
    QWebEngineView view;
    bool loaded = false;
    QObject::connect(&view, &QWebEngineView::loadFinished, [&] { loaded = true; });
    view.load(document("/Теория/1.html"));
    const auto load = [&view](const QUrl& url) { view.load(url); };
#else
    QApplication app(argc, argv);
    bench::QuitWhenInputCloses();
    QTextBrowser view;
    view.setSource(document("/Теория/1.html"));
    const bool loaded = true;
    const auto load = [&view](const QUrl& url) { view.setSource(url); };
#endif
    view.setGeometry(view.screen()->availableGeometry());
    view.showMaximized();
    bench::WaitFor([&] { return loaded && view.isVisible(); }, 15000);
    bench::WaitFor([] { return false; }, 1500);
    Activate(&view);
    int next = 0;
    auto* key = new QShortcut(QKeySequence(Qt::Key_F9), &view);
    key->setContext(Qt::ApplicationShortcut);
    QObject::connect(key, &QShortcut::activated,
                     [&] { load(document(Documents[next++ % kDocuments].Path)); });
    bench::ReportRect("probe", &view, ProbeArea(&view));
    bench::ReportReady();
    return QApplication::exec();
}
