// The lab for a student who works with the keyboard or a screen reader: the
// clickable labels reached and used by keys, the test started from the menu bar
// by its access key, the identification dialog that cannot be minimised away,
// and the browser's own texts in Russian.

#include "alarmcourse/AppTitle.h"
#include "alarmcourse/ClickLabel.h"
#include "alarmcourse/LabLook.h"
#include "alarmcourse/Unit1.h"
#include "alarmcourse/Unit2.h"
#include "alarmcourse/tests/LabTestSupport.h"

#include <QAccessible>
#include <QDir>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

#include <memory>

class TLabAccessTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        PrepareLabApplication();
        SetApplicationTitle(QStringLiteral("alarmcourse"));
        QVERIFY(Scratch.isValid());
        // The results folder is in place, so a test starts without a warning.
        QVERIFY(QDir(Scratch.path()).mkpath(QStringLiteral("Тест")));
    }

    void init() {
        Lab = std::make_unique<TLabWindow>(Scratch.path());
        Form = Lab->Form.get();
        Urls = Lab->Urls;
        QVERIFY(Lab->Show(true));
        Script = std::make_unique<TModalDriver>(QMessageBox::Ok, TUnscripted::Unexpected);
    }

    void cleanup() {
        QCOMPARE(Script->Unexpected(), 0);
        Lab.reset();
    }

    // Tab reaches the labels, the focused one is marked, Enter and Space act as a
    // click, a screen reader presses it as a button; a mouse click gives no focus.
    void labelsByKeyboard() {
        Form->Label1->setFocus();
        QTest::keyClick(Form->Label1, Qt::Key_Space);
        QCOMPARE(Form->FrontPage(), Form->Panel2);
        QCOMPARE(QApplication::focusWidget(), Form->Label3);
        const QImage marked = Form->Label3->grab().toImage();
        QTest::keyClick(Form->Label3, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), Form->Label4);
        QVERIFY(Form->Label3->grab().toImage() != marked);
        QTest::keyClick(Form->Label4, Qt::Key_Tab);
        QTest::keyClick(Form->Label5, Qt::Key_Return);
        QCOMPARE(Form->FrontPage(), Form->WebBrowser1);
        QCOMPARE(Urls->back(), QUrl::fromLocalFile(Scratch.path() + "/Примеры/1.html"));

        Form->Label1Click();
        QAccessibleInterface* label4 = QAccessible::queryAccessibleInterface(Form->Label4);
        QCOMPARE(label4->role(), QAccessible::PushButton);
        QCOMPARE(label4->text(QAccessible::Name), QStringLiteral("Теоретические сведения"));
        label4->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(Form->FrontPage(), Form->WebBrowser1);

        Form->Label1Click();
        Form->Button1->setFocus();
        QTest::mouseClick(Form->Label3, Qt::LeftButton, {}, QPoint(4, 4));
        QCOMPARE(Form->FrontPage(), Form->Panel4);
        QVERIFY(!Form->Label3->hasFocus());
    }

    // Chosen in the menu bar, "Тест" is not left highlighted behind the dialog,
    // and the dialog, minimised, comes straight back.
    void testItemAndDialog() {
        Script->Then([this](QWidget* dialog) {
            QCOMPARE(dialog, static_cast<QWidget*>(Form2));
            QCOMPARE(Form->menuBar()->activeAction(), nullptr);
            dialog->setWindowState(Qt::WindowMinimized);
            QTRY_VERIFY(!dialog->isMinimized());
            QVERIFY(dialog->isVisible());
            // The frame of the answers, said on the way to them, says the question.
            QCOMPARE(QAccessible::queryAccessibleInterface(Form->Panel8)->text(QAccessible::Name),
                     "Вопрос 1. " + Form->Label9->text().simplified());
            Form2->Button2->click();
        });
        QMenuBar* bar = Form->menuBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(Form->N4).center());
        QVERIFY(Script->Done());
        QCOMPARE(Form->FrontPage(), Form->Panel2);
    }

    // The browser's context menu (back, reload, save page ...) speaks Russian.
    void browserTextsInRussian() {
        QCOMPARE(QCoreApplication::translate("RenderViewContextMenuQt", "Back"),
                 QStringLiteral("Назад"));
        QVERIFY(QCoreApplication::translate("RenderViewContextMenuQt", "Save page") !=
                QStringLiteral("Save page"));
    }

private:
    QTemporaryDir Scratch;
    std::shared_ptr<std::vector<QUrl>> Urls;
    std::unique_ptr<TLabWindow> Lab;
    TForm1* Form = nullptr;
    std::unique_ptr<TModalDriver> Script;
};

// On a real X server: there the menu bar keeps an item highlighted as a student sees it.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        return 77; // needs a real X server
    }
    QApplication app(argc, argv);
    TLabAccessTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "LabAccessTest.moc"
