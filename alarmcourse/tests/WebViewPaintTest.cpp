// The lab with its web engine on a real X server: the document page is drawn in
// software like the other pages, so that its web view never turns the lab window
// into one that the graphics stack composes at every paint; and the page is drawn
// once beneath the title page while the student reads it, then hidden again.

#include "alarmcourse/DocumentBrowser.h"
#include "alarmcourse/LabLook.h"
#include "alarmcourse/Unit1.h"
#include "alarmcourse/Unit2.h"

#include <QApplication>
#include <QFrame>
#include <QSignalSpy>
#include <QTest>
#include <QWebEngineView>
#include <QWindow>

#include <memory>

class TWebViewPaintTest : public QObject {
    Q_OBJECT
private slots:
    void init() {
        PrepareLabApplication();
        TLabEnvironment environment;
        environment.CurrentDirectory = [] { return QStringLiteral(ALARM_RUN_DIR); };
        Dialog = std::make_unique<TForm2>();
        Form2 = Dialog.get();
        Form = std::make_unique<TForm1>(CreateWebEngineBrowser(), environment);
        Form1 = Form.get();
        Form->resize(931, 508);
        Form->show();
        QVERIFY(QTest::qWaitForWindowExposed(Form.get()));
        QTRY_VERIFY_WITH_TIMEOUT(View() != nullptr, 10000);
    }

    void cleanup() {
        Form.reset();
        Dialog.reset();
        Form1 = nullptr;
        Form2 = nullptr;
    }

    void documentPageKeepsTheWindowPlain() {
        QSignalSpy loaded(View(), &QWebEngineView::loadFinished);
        Form->N22Click();
        QCOMPARE(Form->FrontPage(), Form->WebBrowser1);
        QTRY_VERIFY_WITH_TIMEOUT(loaded.count() > 0, 20000);
        QTest::qWait(100);
        QCOMPARE(Form->windowHandle()->surfaceType(), QSurface::RasterSurface);
        Form->Label1Click(); // another page in front: still the same window
        QTest::qWait(100);
        QCOMPARE(Form->windowHandle()->surfaceType(), QSurface::RasterSurface);
    }

    void documentPageIsPreparedBeneathTheTitlePage() {
        QSignalSpy loaded(View(), &QWebEngineView::loadFinished);
        QTRY_VERIFY_WITH_TIMEOUT(loaded.count() > 0, 20000);
        QTRY_VERIFY_WITH_TIMEOUT(Form->WebBrowser1->isVisible(), 3000);
        QCOMPARE(Form->FrontPage(), Form->Panel1);
        QVERIFY2(Form->Panel1->isVisible(), "the title page stays in front, above it");
        QTRY_VERIFY_WITH_TIMEOUT(!Form->WebBrowser1->isVisible(), 3000);
        QCOMPARE(Form->FrontPage(), Form->Panel1);
        // Brought forward while being prepared, the page stays.
        Form->Label4Click();
        QTest::qWait(1000);
        QVERIFY(Form->WebBrowser1->isVisible());
        QCOMPARE(Form->FrontPage(), Form->WebBrowser1);
    }

private:
    QWebEngineView* View() const { return Form->WebBrowser1->findChild<QWebEngineView*>(); }

    std::unique_ptr<TForm2> Dialog;
    std::unique_ptr<TForm1> Form;
};

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        return 77; // needs a real X server
    }
    PrepareWebEngineEnvironment();
    QApplication app(argc, argv);
    TWebViewPaintTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "WebViewPaintTest.moc"
