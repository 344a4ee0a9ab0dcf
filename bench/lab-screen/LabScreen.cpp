#include "bench/lab-screen/LabScreen.h"

#include "alarmcourse/AppTitle.h"
#include "alarmcourse/DocumentBrowser.h"
#include "alarmcourse/LabLook.h"
#include "bench/probe/Report.h"

#include <QScreen>
#ifdef COURSE_WEB_ENGINE_BENCH
#include <QWebEngineView>
#endif

TLabScreen::TBrowserPrepared::TBrowserPrepared() {
    PrepareDocumentBrowser();
}

TLabScreen::TLabScreen(int& argc, char** argv, TLabEnvironment environment)
    : App_(argc, argv) {
    SetApplicationTitle(ApplicationTitleFromPath(QCoreApplication::applicationFilePath()));
    PrepareLabApplication();
    bench::QuitWhenInputCloses();
    std::unique_ptr<TDocumentBrowser> browser = CreateDocumentBrowser();
    UseHighContrastIfAsked();
    Form_ = std::make_unique<TForm1>(std::move(browser), std::move(environment));
    Form1 = Form_.get();
    Dialog_ = std::make_unique<TForm2>();
    Form2 = Dialog_.get();
    Form_->setGeometry(Form_->screen()->availableGeometry());
    Form_->showMaximized();
}

TLabScreen::~TLabScreen() {
    Form1 = nullptr;
    Form2 = nullptr;
}

void TLabScreen::WaitForDocument(const std::function<void()>& open) {
#ifdef COURSE_WEB_ENGINE_BENCH
    QWebEngineView* view = nullptr;
    bool loaded = false;
    bench::WaitFor([&] {
        view = Form_->WebBrowser1->findChild<QWebEngineView*>();
        return view != nullptr;
    });
    QMetaObject::Connection watch;
    if (view != nullptr) {
        watch = QObject::connect(view, &QWebEngineView::loadFinished, [&] { loaded = true; });
    }
    if (open) {
        open();
    }
    bench::WaitFor([&] { return loaded; }, 15000);
    QObject::disconnect(watch);
#else
    bench::WaitFor([&] { return Form_->isVisible(); });
    if (open) {
        open();
    }
#endif
}
