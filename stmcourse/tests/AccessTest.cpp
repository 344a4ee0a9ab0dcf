// The course shell for a student who works with the keyboard or a screen reader: the
// theory index reached and used by keys, what the windows and controls tell a screen
// reader, and the windows that stand in for the main window when they are minimised.

#include "StartState.h"
#include "tests/support/ModalDriver.h"

#include "content/stmcourse/glossary/Glossary.h"
#include "stmcourse/About.h"
#include "stmcourse/Avtorr.h"
#include "stmcourse/Components.h"
#include "stmcourse/Main.h"
#include "stmcourse/Startup.h"
#include "stmcourse/Test.h"
#include "stmcourse/Zadachi.h"
#include "stmcourse/shell/Boxes.h"
#include "stmcourse/shell/Sound.h"
#include "stmcourse/shell/WorkArea.h"
#include "stmcourse/topics/TopicList.h"
#include "stmcourse/topics/TopicWindow.h"
#include "tests/support/RecordBuilder.h"

#include <QAccessible>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

namespace {

QAccessibleInterface* Accessible(QObject* object) {
    return QAccessible::queryAccessibleInterface(object);
}

QString Name(QObject* object) {
    return Accessible(object)->text(QAccessible::Name);
}

} // namespace

class AccessTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init() { QVERIFY(ReturnToMainWindow()); }
    void theoryIndexByKeyboard();
    void windowsAndDialogs();
    void glossaryExplanation();
    void quizScreenNamesItsAnswers();
    void minimisingReturnsToTheMainWindow();
    void focusComesBackWhereItWas();

private:
    // Opens topic `topic` with `key` on its focused index entry and checks the hand-over.
    void OpenByKey(int topic, Qt::Key key);

    QTemporaryDir Folder;
    std::unique_ptr<TModalDriver> Boxes;
    QStringList Sounds;
};

void AccessTest::initTestCase() {
    QVERIFY(Folder.isValid());
    QVERIFY(QDir::setCurrent(Folder.path()));
    course::testing::TRecordBuilder questions(8);
    questions.Item(1, 1, "Какие байты образуют указатель AU-4?", "3", "V1, V2, V3", "K1, K2",
                   "H1, H2, H3", "3");
    for (int q = 2; q <= 10; ++q) {
        questions.Item(1, q, "Сколько столбцов содержит кадр STM-1?", "1", "270");
    }
    QVERIFY(questions.WriteTo("questions.dat"));
    shell::SetSystemSoundPlayer([this] {
        QStringList shown;
        for (int topic = 1; topic <= topics::kTopicCount; ++topic) {
            if (TopicWindow(topic)->isVisible()) {
                shown << TopicWindow(topic)->objectName();
            }
        }
        Sounds << (shown.isEmpty() ? QStringLiteral("sound") : "sound after " + shown.join(u','));
    });
    PrepareApplication();
    Boxes = std::make_unique<TModalDriver>(); // the missing splash picture, the verdicts
    CreateWindowSet({.HandOverMs = 50});
    QTRY_VERIFY(Fmain->isVisible());
}

void AccessTest::OpenByKey(int topic, Qt::Key key) {
    QWidget* label = Fmain->TopicLabels[static_cast<std::size_t>(topic - 1)];
    QCOMPARE(QApplication::focusWidget(), label);
    Sounds.clear();
    QTest::keyClick(label, key);
    QCOMPARE(Sounds, QStringList{"sound"});
    TTopicWindow* window = TopicWindow(topic);
    QVERIFY(window->isVisible());
    QVERIFY(!Fmain->isVisible());
    QVERIFY(QTest::qWaitForWindowActive(window));
    QTest::keyClick(window, Qt::Key_Escape);
    QVERIFY(!window->isVisible());
    QVERIFY(Fmain->isVisible());
    QVERIFY(QTest::qWaitForWindowActive(Fmain));
    QCOMPARE(QApplication::focusWidget(), label);
}

// Tab goes from the page tabs to the first entry, the arrows move along the entries
// (stopping at both ends), the focused entry is marked, and Enter, Space or a screen
// reader's press open its topic with the sound and the hand-over of a mouse press.
// A click still gives the entry no focus.
void AccessTest::theoryIndexByKeyboard() {
    Fmain->PageControl1->tabBar()->setFocus();
    QTest::keyClick(Fmain->PageControl1->tabBar(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), Fmain->Label2);
    const QImage focused = Fmain->Label2->grab().toImage();
    QTest::keyClick(Fmain->Label2, Qt::Key_Up);
    QCOMPARE(QApplication::focusWidget(), Fmain->Label2);
    QTest::keyClick(Fmain->Label2, Qt::Key_Down);
    QTest::keyClick(Fmain->label3, Qt::Key_Right);
    QCOMPARE(QApplication::focusWidget(), Fmain->Label4);
    QVERIFY(Fmain->Label2->grab().toImage() != focused);
    QTest::keyClick(Fmain->Label4, Qt::Key_Left);
    QCOMPARE(QApplication::focusWidget(), Fmain->label3);

    OpenByKey(2, Qt::Key_Return);
    QTest::keyClick(Fmain->label3, Qt::Key_Down);
    OpenByKey(3, Qt::Key_Space);
    Fmain->Label10->setFocus();
    QTest::keyClick(Fmain->Label10, Qt::Key_Down);
    OpenByKey(9, Qt::Key_Enter);

    Sounds.clear();
    Accessible(Fmain->Label6)
        ->actionInterface()
        ->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(Sounds, QStringList{"sound"});
    QVERIFY(TopicWindow(5)->isVisible());
    TopicWindow(5)->close();

    QVERIFY(QTest::qWaitForWindowActive(Fmain));
    QTest::mousePress(Fmain->Label7, Qt::LeftButton, Qt::NoModifier, QPoint(4, 4));
    QVERIFY(TopicWindow(6)->isVisible());
    QTest::mouseRelease(Fmain->Label7, Qt::LeftButton, Qt::NoModifier, QPoint(4, 4));
    TopicWindow(6)->close();
    QCOMPARE(Fmain->focusWidget(), Fmain->Label10);
}

// Every window is a window or a dialog named by its caption (the splash by the program's
// title), and the index entries are buttons named by their captions.
void AccessTest::windowsAndDialogs() {
    const struct {
        QWidget* Window;
        QAccessible::Role Role;
        QString Name;
    } windows[] = {
        {Fmain, QAccessible::Window, Fmain->windowTitle()},
        {TopicWindow(4), QAccessible::Window, TopicWindow(4)->windowTitle()},
        {FTest, QAccessible::Window, FTest->windowTitle()},
        {FZadachi, QAccessible::Window, FZadachi->windowTitle()},
        {FAbout, QAccessible::Dialog, QStringLiteral("О программе")},
        {FAvtor, QAccessible::Dialog, QStringLiteral("Об авторе")},
        {Fzastavka, QAccessible::Window, shell::ApplicationTitle},
    };
    QStringList wrong; // every window is looked at; those that are wrong are named together
    for (const auto& window : windows) {
        if (Accessible(window.Window)->role() != window.Role ||
            Name(window.Window) != window.Name) {
            wrong << window.Window->objectName() + ": " + Name(window.Window);
        }
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral("; "))));
    QCOMPARE(Accessible(Fmain->Label5)->role(), QAccessible::PushButton);
    // F10 opens the menu "Файл".
    QVERIFY(QTest::qWaitForWindowActive(Fmain));
    QTest::keyClick(Fmain, Qt::Key_F10);
    QMenuBar* bar = Fmain->menuBar();
    QCOMPARE(bar->activeAction(), bar->actions().constFirst());
    QTRY_VERIFY(bar->actions().constFirst()->menu()->isVisible());
    bar->actions().constFirst()->menu()->close();
    QCOMPARE(Name(Fmain->Label5), QStringLiteral("4. Формирование транспортного блока TU - 12"));
}

// The list is named "Словарь", and its first Down chooses the first term. The
// explanation of the chosen term is read as the term's description in the list and as
// the text beside it.
void AccessTest::glossaryExplanation() {
    Fmain->PageControl1->setCurrentIndex(3);
    QCOMPARE(Name(Fmain->ListBox1), QStringLiteral("Словарь"));
    Fmain->ListBox1->setFocus(Qt::TabFocusReason);
    QTest::keyClick(Fmain->ListBox1, Qt::Key_Down);
    QCOMPARE(Fmain->ListBox1->selectedItems(), QList<QListWidgetItem*>{Fmain->ListBox1->item(0)});
    QTest::keyClick(Fmain->ListBox1, Qt::Key_Down);
    QCOMPARE(Fmain->ListBox1->selectedItems(), QList<QListWidgetItem*>{Fmain->ListBox1->item(1)});
    Fmain->ListBox1->setCurrentRow(4);
    const QString explanation = QString::fromUtf8(Glossary()[4].Explanation).trimmed();
    QCOMPARE(Name(Fmain->Label11).trimmed(), explanation);
    QAccessibleInterface* list = Accessible(Fmain->ListBox1);
    QAccessibleInterface* row = list->tableInterface()->cellAt(4, 0);
    QCOMPARE(row->text(QAccessible::Name), QString::fromUtf8(Glossary()[4].Term));
    QCOMPARE(row->text(QAccessible::Description), explanation);
    Fmain->PageControl1->setCurrentIndex(0);
}

// The question is read as it is shown, each choice by its option text, and the typed
// answer's field by its caption "Ответ :".
void AccessTest::quizScreenNamesItsAnswers() {
    Fmain->PageControl1->setCurrentIndex(1);
    Fmain->Edit1->setText(QStringLiteral("Иванов"));
    Fmain->Edit2->setText(QStringLiteral("ТК11"));
    Fmain->Edit3->setText(QStringLiteral("1"));
    Fmain->BitBtn1->click();
    QVERIFY(FTest->isVisible());
    QCOMPARE(Name(FTest->Label12), QStringLiteral("Какие байты образуют указатель AU-4?"));
    QCOMPARE(Name(FTest->RadioButton1), QStringLiteral("V1, V2, V3"));
    QCOMPARE(Name(FTest->RadioButton2), QStringLiteral("K1, K2"));
    QCOMPARE(Name(FTest->RadioButton3), QStringLiteral("H1, H2, H3"));
    QCOMPARE(Name(FTest->RadioGroup1), QStringLiteral("Какие байты образуют указатель AU-4?"));
    FTest->RadioButton3->setChecked(true);
    FTest->BitBtn1->click();
    QVERIFY(FTest->Edit1->isVisible());
    QCOMPARE(Name(FTest->Edit1), QStringLiteral("Ответ :"));
    QCOMPARE(Name(FTest->Label12), QStringLiteral("Сколько столбцов содержит кадр STM-1?"));
}

// A window manager's minimise button on a window that replaces the main window closes it
// and brings the main window back, instead of leaving an empty screen.
void AccessTest::minimisingReturnsToTheMainWindow() {
    for (QWidget* window : {static_cast<QWidget*>(FTest), static_cast<QWidget*>(FAbout)}) {
        Fmain->hide();
        shell::ShowWindow(window);
        QVERIFY(!Fmain->isVisible());
        window->setWindowState(Qt::WindowMinimized);
        QTRY_VERIFY(!window->isVisible());
        QVERIFY(Fmain->isVisible());
        QVERIFY(!window->isMinimized());
    }
}

// Back from another window, the main window's focus is where the student left it,
// whatever the window system said of the hidden window meanwhile.
void AccessTest::focusComesBackWhereItWas() {
    Fmain->PageControl1->setCurrentIndex(1);
    QVERIFY(QTest::qWaitForWindowActive(Fmain));
    Fmain->BitBtn1->setFocus(Qt::TabFocusReason);
    const std::pair<QAction*, QWidget*> items[] = {{DataModule1->N4, FAvtor},
                                                   {DataModule1->N5, FAbout}};
    for (const auto& [item, window] : items) {
        item->trigger();
        // As the window system may do: the hidden window reported active once more.
        QApplication::setActiveWindow(Fmain);
        QApplication::setActiveWindow(window);
        QVERIFY(QTest::qWaitForWindowActive(window));
        QTest::keyClick(window, Qt::Key_Escape);
        QVERIFY(QTest::qWaitForWindowActive(Fmain));
        QCOMPARE(QApplication::focusWidget(), Fmain->BitBtn1);
    }
    Fmain->PageControl1->setCurrentIndex(0);
}

QTEST_MAIN(AccessTest)
#include "AccessTest.moc"
