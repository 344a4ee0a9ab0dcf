// The map of the STM-1 frame driven as a student drives it: opened from the main menu in
// place of the main window and closed back to it, the cursor moved by the keys and the
// mouse with the byte's description read out, the pointer moving the VC-4 and a TU-12
// followed to its columns, and practice judged by keys and by clicks.

#include "StartState.h"
#include "tests/support/ModalDriver.h"

#include "stmcourse/Components.h"
#include "stmcourse/Karta.h"
#include "stmcourse/Main.h"
#include "stmcourse/Startup.h"
#include "stmcourse/framemap/FrameOverview.h"
#include "stmcourse/framemap/FrameStrip.h"
#include "stmcourse/framemap/PointerWordView.h"
#include "stmcourse/shell/Sound.h"
#include "stmcourse/topics/FrameMapText.h"

#include <QAccessible>
#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

using topics::TFramePosition;

namespace {

QString Spoken(QWidget* widget) {
    return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name);
}

QString Described(const TFramePosition& at) {
    return QString::fromStdString(topics::DescriptionText(
        topics::ByteAt(at, FKarta->View().Settings), FKarta->View().Settings));
}

void ClickByte(QWidget* widget, const QRect& byte) {
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, byte.center());
}

} // namespace

Q_DECLARE_METATYPE(TFramePosition)

class FrameMapWindowTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void opensFromTheMenuInPlaceOfTheMainWindow();
    void keysMoveTheCursor_data();
    void keysMoveTheCursor();
    void mousePointsAtBytes();
    void pointerMovesTheVc4();
    void practiceByKeysAndClicks();
    void init();
    void cleanup();

private:
    void Open();

    QTemporaryDir Folder;
    std::unique_ptr<TModalDriver> Boxes;
    int Sounds = 0;
};

void FrameMapWindowTest::initTestCase() {
    QVERIFY(Folder.isValid());
    QVERIFY(QDir::setCurrent(Folder.path()));
    shell::SetSystemSoundPlayer([this] { ++Sounds; });
    PrepareApplication();
    Boxes = std::make_unique<TModalDriver>(); // the splash picture that is not there
    CreateWindowSet({.HandOverMs = 50});
    QTRY_VERIFY(Fmain->isVisible());
    // The map makes its controls only when it is first opened.
    QVERIFY(FKarta->Map == nullptr && FKarta->findChildren<QWidget*>().isEmpty());
}

void FrameMapWindowTest::Open() {
    if (!FKarta->isVisible()) {
        DataModule1->N9->trigger();
    }
    QVERIFY(QTest::qWaitForWindowActive(FKarta));
}

// Every function starts at the main window, whatever ran before it.
void FrameMapWindowTest::init() {
    QVERIFY(ReturnToMainWindow());
}

void FrameMapWindowTest::cleanup() {
    if (FKarta->Practising()) {
        FKarta->EndPracticeButton->click();
    }
}

// A menu of its own before "Помощь", F2 in the main window: the sound, the main window
// hidden, the map shown with the focus on the bytes; Escape, the close button or the
// window manager's minimise bring the main window back, and the map keeps its state.
void FrameMapWindowTest::opensFromTheMenuInPlaceOfTheMainWindow() {
    const QList<QAction*> menus = Fmain->menuBar()->actions();
    QCOMPARE(menus.size(), 3);
    QCOMPARE(menus[0]->menu(), DataModule1->N1);
    QCOMPARE(menus[1]->text(), QStringLiteral("Практикум"));
    QCOMPARE(menus[2]->menu(), DataModule1->N3);
    QCOMPARE(DataModule1->N9->text(), QStringLiteral("Карта цикла STM-1"));

    Fmain->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(Fmain));
    Sounds = 0;
    QTest::keyClick(Fmain, Qt::Key_F2);
    QCOMPARE(Sounds, 1);
    QVERIFY(!Fmain->isVisible());
    QVERIFY(FKarta->isVisible());
    QCOMPARE(FKarta->windowTitle(), QStringLiteral("Карта цикла STM-1"));
    QVERIFY(QTest::qWaitForWindowActive(FKarta));
    QCOMPARE(QApplication::focusWidget(), FKarta->Map);
    // Tab leaves the bytes for the fields, Shift+Tab comes back.
    QTest::keyClick(FKarta->Map, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), FKarta->PointerSpin);
    QTest::keyClick(FKarta->PointerSpin, Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), FKarta->Map);
    // Laid out for 1024 x 768, less a window frame and a task bar.
    QVERIFY(FKarta->Map->parentWidget()->minimumSize().width() <= 1016);
    QVERIFY(FKarta->Map->parentWidget()->minimumSize().height() <= 712);
    // F2 belongs to the main window.
    Sounds = 0;
    QTest::keyClick(FKarta, Qt::Key_F2);
    QCOMPARE(Sounds, 0);

    FKarta->PointerSpin->setValue(300);
    QTest::keyClick(FKarta->Map, Qt::Key_Escape);
    QVERIFY(!FKarta->isVisible());
    QVERIFY(Fmain->isVisible());
    Open();
    QCOMPARE(FKarta->PointerSpin->value(), 300);
    FKarta->setWindowState(Qt::WindowMinimized);
    QTRY_VERIFY(!FKarta->isVisible());
    QVERIFY(Fmain->isVisible());
    QVERIFY(!FKarta->isMinimized());
    Open();
    FKarta->close();
    QVERIFY(Fmain->isVisible());
    FKarta->PointerSpin->setValue(0);
}

void FrameMapWindowTest::keysMoveTheCursor_data() {
    QTest::addColumn<TFramePosition>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<TFramePosition>("to");
    const int none = Qt::NoModifier;
    const int control = Qt::ControlModifier;
    QTest::newRow("right") << TFramePosition{0, 4, 10} << int(Qt::Key_Right) << none
                           << TFramePosition{0, 4, 11};
    QTest::newRow("left stops") << TFramePosition{0, 4, 1} << int(Qt::Key_Left) << none
                                << TFramePosition{0, 4, 1};
    QTest::newRow("ten right") << TFramePosition{0, 4, 10} << int(Qt::Key_Right) << control
                               << TFramePosition{0, 4, 20};
    QTest::newRow("down into M+1")
        << TFramePosition{0, 9, 50} << int(Qt::Key_Down) << none << TFramePosition{1, 1, 50};
    QTest::newRow("up into M") << TFramePosition{1, 1, 50} << int(Qt::Key_Up) << none
                               << TFramePosition{0, 9, 50};
    QTest::newRow("down stops") << TFramePosition{1, 9, 50} << int(Qt::Key_Down) << none
                                << TFramePosition{1, 9, 50};
    QTest::newRow("end") << TFramePosition{0, 2, 50} << int(Qt::Key_End) << none
                         << TFramePosition{0, 2, 270};
    QTest::newRow("home") << TFramePosition{0, 2, 50} << int(Qt::Key_Home) << none
                          << TFramePosition{0, 2, 1};
    QTest::newRow("page down") << TFramePosition{0, 2, 50} << int(Qt::Key_PageDown) << none
                               << TFramePosition{1, 2, 50};
    QTest::newRow("ctrl end") << TFramePosition{0, 2, 50} << int(Qt::Key_End) << control
                              << TFramePosition{1, 9, 270};
}

// The cursor follows the keys; the enlarged columns follow the cursor, and what the panel
// shows of the byte is what a screen reader reads for the map.
void FrameMapWindowTest::keysMoveTheCursor() {
    QFETCH(TFramePosition, from);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(TFramePosition, to);
    Open();
    FKarta->Map->SetCursor(from);
    QTest::keyClick(FKarta->Map, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(FKarta->Map->Cursor(), to);
    QVERIFY(FKarta->Strip->FirstColumn() <= to.Column && to.Column <= FKarta->Strip->LastColumn());
    QAccessibleInterface* map = QAccessible::queryAccessibleInterface(FKarta->Map);
    QCOMPARE(map->role(), QAccessible::Canvas);
    QCOMPARE(Spoken(FKarta->Map), Described(to));
    QVERIFY(FKarta->InfoLabel->text().contains(
        QString::fromStdString(topics::DescribeByte(topics::ByteAt(to, FKarta->View().Settings),
                                                    FKarta->View().Settings)
                                   .front())
            .toHtmlEscaped()));
}

// A click on the map or on the enlarged columns points at the byte clicked.
void FrameMapWindowTest::mousePointsAtBytes() {
    Open();
    const TFramePosition j1{0, 4, 10};
    ClickByte(FKarta->Map, FKarta->Map->ByteRect({1, 7, 200}));
    QCOMPARE(FKarta->Map->Cursor(), (TFramePosition{1, 7, 200}));
    ClickByte(FKarta->Map, FKarta->Map->ByteRect(j1));
    QCOMPARE(FKarta->Map->Cursor(), j1);
    QVERIFY(Spoken(FKarta->Map).startsWith(QStringLiteral("Цикл M, строка 4, столбец 10: J1.")));
    // In the enlarged columns, 1 to 23 around J1: H1, with the bits of the pointer.
    QCOMPARE(FKarta->Strip->FirstColumn(), 1);
    ClickByte(FKarta->Strip, FKarta->Strip->ByteRect(4, 1));
    QCOMPARE(FKarta->Map->Cursor(), (TFramePosition{0, 4, 1}));
    QVERIFY(Spoken(FKarta->Map).contains(QStringLiteral("H1 — первый байт указателя AU-4")));
    QVERIFY(Spoken(FKarta->Map).contains(QStringLiteral("0110 10 0000000000")));
}

// The pointer, by its field or its slider, moves J1 and the whole VC-4 (three bytes a
// step), and the pointer word and the TU-12's columns in the frame follow it.
void FrameMapWindowTest::pointerMovesTheVc4() {
    Open();
    QCOMPARE(FKarta->View().Followed, std::optional(topics::TTu12{1, 1, 1}));
    struct TCase {
        int Pointer;
        TFramePosition J1;
        const char* Columns;
        const char* Word;
    };
    for (const TCase& c : {TCase{0, {0, 4, 10}, "19, 82, 145, 208", "0110 10 0000000000"},
                           TCase{1, {0, 4, 13}, "22, 85, 148, 211", "0110 10 0000000001"},
                           TCase{522, {1, 1, 10}, "19, 82, 145, 208", "0110 10 1000001010"},
                           TCase{782, {1, 3, 268}, "16, 79, 142, 205", "0110 10 1100001110"}}) {
        FKarta->PointerSpin->setValue(c.Pointer);
        QCOMPARE(FKarta->PointerSlider->value(), c.Pointer);
        QCOMPARE(FKarta->View().Settings.AuPointer, c.Pointer);
        QCOMPARE(topics::J1Position(c.Pointer), c.J1);
        FKarta->Map->SetCursor(c.J1);
        QVERIFY2(Spoken(FKarta->Map).contains(QStringLiteral(": J1.")),
                 qPrintable(Spoken(FKarta->Map)));
        QVERIFY(Spoken(FKarta->Map).contains(QStringLiteral("Триада AU-4 № %1,").arg(c.Pointer)));
        QVERIFY2(FKarta->ColumnsLabel->text().contains(QString::fromLatin1(c.Columns)),
                 qPrintable(FKarta->ColumnsLabel->text()));
        QCOMPARE(Spoken(FKarta->PointerWord),
                 QStringLiteral("Биты H1 H2: %1").arg(QLatin1String(c.Word)));
    }
    // The slider by keys: a page is a row of 87 triads.
    FKarta->PointerSpin->setValue(0);
    FKarta->PointerSlider->setFocus();
    QTest::keyClick(FKarta->PointerSlider, Qt::Key_PageUp);
    QCOMPARE(FKarta->PointerSpin->value(), 87);
    QCOMPARE(topics::J1Position(87), (TFramePosition{0, 5, 10}));
    // Another TU-12, and no more highlight.
    FKarta->KSpin->setValue(2);
    FKarta->LSpin->setValue(5);
    FKarta->MSpin->setValue(3);
    QCOMPARE(FKarta->View().Followed, std::optional(topics::TTu12{2, 5, 3}));
    QVERIFY(
        FKarta->ColumnsLabel->text().contains(QStringLiteral("столбцы VC-4 65, 128, 191, 254")));
    FKarta->FollowBox->setChecked(false);
    QVERIFY(!FKarta->View().Followed);
    FKarta->FollowBox->setChecked(true);
    for (QSpinBox* spin : {FKarta->KSpin, FKarta->LSpin, FKarta->MSpin}) {
        spin->setValue(1);
    }
    FKarta->PointerSpin->setValue(0);
}

// A task hides the structure and takes the map's settings; Enter on the right byte, a
// wrong set of columns clicked, a click on the right V byte in the strip: each judged at
// once and counted, the structure shown again with the answer marked.
void FrameMapWindowTest::practiceByKeysAndClicks() {
    Open();
    QTest::mouseClick(FKarta->NewTaskButton, Qt::LeftButton);
    QVERIFY(FKarta->Practising());
    const topics::TFrameTask j1Task = FKarta->Practice().Task();
    QCOMPARE(j1Task.Kind, topics::TFrameTaskKind::J1);
    QVERIFY(!FKarta->View().StructureShown);
    QCOMPARE(FKarta->PointerSpin->value(), j1Task.Settings.AuPointer);
    QVERIFY(!FKarta->PointerSpin->isEnabled());
    QVERIFY(!FKarta->ColumnsLabel->isVisible());
    QCOMPARE(QApplication::focusWidget(), FKarta->Map);
    const QString task = QString::fromStdString(j1Task.Text);
    QVERIFY(Spoken(FKarta->Map).startsWith(QStringLiteral("Задание: ") + task));
    QVERIFY(FKarta->InfoLabel->text().contains(task));
    // The byte is told only by its place while the task is open.
    const TFramePosition j1 = topics::ExpectedByte(j1Task);
    FKarta->Map->SetCursor({1, 9, 1});
    FKarta->Map->SetCursor(j1);
    QVERIFY(!Spoken(FKarta->Map).contains(QStringLiteral("J1")));
    QTest::keyClick(FKarta->Map, Qt::Key_Return);
    QVERIFY(FKarta->Practice().Answered());
    QVERIFY(FKarta->Verdict().startsWith(QStringLiteral("Верно")));
    QVERIFY(Spoken(FKarta->Map).startsWith(FKarta->Verdict()));
    QVERIFY(FKarta->View().StructureShown);
    QCOMPARE(FKarta->View().AnswerByte, std::optional(j1));
    QCOMPARE(FKarta->ScoreLabel->text(), QStringLiteral("Верных ответов: 1 из 1"));
    QVERIFY(FKarta->PointerSpin->isEnabled());
    // A second Enter is no second answer.
    QTest::keyClick(FKarta->Map, Qt::Key_Space);
    QCOMPARE(FKarta->Practice().Asked(), 1);

    QTest::mouseClick(FKarta->NewTaskButton, Qt::LeftButton);
    const topics::TFrameTask columnsTask = FKarta->Practice().Task();
    QCOMPARE(columnsTask.Kind, topics::TFrameTaskKind::Tu12Columns);
    QVERIFY(FKarta->Verdict().isEmpty());
    // One column off: marked one by one (a second click unmarks), judged at the fourth.
    const std::array<int, 4> right = topics::ExpectedColumns(columnsTask);
    std::array<int, 4> wrong = right;
    wrong[0] += wrong[0] == topics::kFrameColumns ? -1 : 1;
    ClickByte(FKarta->Map, FKarta->Map->ByteRect({0, 2, wrong[0]}));
    ClickByte(FKarta->Map, FKarta->Map->ByteRect({1, 5, wrong[0]}));
    QVERIFY(FKarta->View().MarkedColumns.empty());
    for (const int column : wrong) {
        QVERIFY(!FKarta->Practice().Answered());
        ClickByte(FKarta->Map, FKarta->Map->ByteRect({0, 6, column}));
    }
    QVERIFY(FKarta->Practice().Answered());
    QVERIFY2(FKarta->Verdict().startsWith(QStringLiteral("Неверно")),
             qPrintable(FKarta->Verdict()));
    QCOMPARE(FKarta->View().AnswerColumns, std::vector<int>(right.begin(), right.end()));
    QCOMPARE(FKarta->ScoreLabel->text(), QStringLiteral("Верных ответов: 1 из 2"));

    QTest::mouseClick(FKarta->NewTaskButton, Qt::LeftButton);
    const topics::TFrameTask vTask = FKarta->Practice().Task();
    QCOMPARE(vTask.Kind, topics::TFrameTaskKind::VByte);
    QCOMPARE(FKarta->FrameSpin->value(), vTask.Settings.MultiframeFrame);
    const TFramePosition v = topics::ExpectedByte(vTask);
    FKarta->Map->SetCursor(v);
    ClickByte(FKarta->Strip, FKarta->Strip->ByteRect(v.Row, v.Column));
    QVERIFY2(FKarta->Verdict().startsWith(QStringLiteral("Верно")), qPrintable(FKarta->Verdict()));
    QCOMPARE(FKarta->ScoreLabel->text(), QStringLiteral("Верных ответов: 2 из 3"));

    // Thirty more tasks at the pointers the generator picks, each answered right by the
    // keys (the bytes) or by clicks (the columns).
    for (int i = 0; i < 30; ++i) {
        QTest::mouseClick(FKarta->NewTaskButton, Qt::LeftButton);
        const topics::TFrameTask next = FKarta->Practice().Task();
        if (next.Kind == topics::TFrameTaskKind::Tu12Columns) {
            for (const int column : topics::ExpectedColumns(next)) {
                ClickByte(FKarta->Map, FKarta->Map->ByteRect({1, 9, column}));
            }
        } else {
            FKarta->Map->SetCursor(topics::ExpectedByte(next));
            QTest::keyClick(FKarta->Map, Qt::Key_Enter);
        }
        QVERIFY2(FKarta->Verdict().startsWith(QStringLiteral("Верно")),
                 qPrintable(FKarta->Verdict()));
    }
    QCOMPARE(FKarta->ScoreLabel->text(), QStringLiteral("Верных ответов: 32 из 33"));

    QTest::mouseClick(FKarta->EndPracticeButton, Qt::LeftButton);
    QVERIFY(!FKarta->Practising());
    QVERIFY(!FKarta->EndPracticeButton->isEnabled());
    QVERIFY(FKarta->ColumnsLabel->isVisible());
    QVERIFY(!FKarta->View().AnswerByte);
    // The count stays for the session.
    QCOMPARE(FKarta->ScoreLabel->text(), QStringLiteral("Верных ответов: 32 из 33"));
}

QTEST_MAIN(FrameMapWindowTest)
#include "FrameMapWindowTest.moc"
