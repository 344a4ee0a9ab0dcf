// The course shell driven through its windows: start-up and hand-over, the theory index,
// the entry fields, whole runs of the control questions and the tasks, the glossary, the
// menu with its dialogs and the manual, and the ways the program ends.

#include "StartState.h"
#include "tests/support/ModalDriver.h"

#include "content/stmcourse/glossary/Glossary.h"
#include "stmcourse/About.h"
#include "stmcourse/Avtorr.h"
#include "stmcourse/Components.h"
#include "stmcourse/Karta.h"
#include "stmcourse/Main.h"
#include "stmcourse/Startup.h"
#include "stmcourse/Test.h"
#include "stmcourse/Zadachi.h"
#include "stmcourse/shell/Boxes.h"
#include "stmcourse/shell/Sound.h"
#include "stmcourse/shell/StayOnTop.h"
#include "stmcourse/shell/WorkArea.h"
#include "stmcourse/topics/TopicList.h"
#include "stmcourse/topics/TopicWindow.h"
#include "tests/support/RecordBuilder.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QEnterEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include <optional>

namespace {

constexpr int TestHandOverMs = 150;

// Notes the system sound and the showing and hiding of the course's windows, in order.
class TFlowLog : public QObject {
public:
    QStringList Steps;
    void Sound() { Steps << QStringLiteral("sound"); }
    // Whether the splash had been painted when the main window came to exist.
    std::optional<bool> SplashPaintedBeforeMain;
    // The time since start-up at which the main window was first shown.
    const QElapsedTimer* SinceStart = nullptr;
    std::optional<qint64> MainFirstShownMs;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const auto type = event->type();
        if (type == QEvent::Paint && watched == Fzastavka && !SplashPaintedBeforeMain) {
            SplashPaintedBeforeMain = Fmain == nullptr;
        }
        if (type == QEvent::Show && watched == Fmain && Fmain != nullptr && !MainFirstShownMs &&
            SinceStart != nullptr) {
            MainFirstShownMs = SinceStart->elapsed();
        }
        if ((type == QEvent::Show || type == QEvent::Hide) && !event->spontaneous()) {
            auto* widget = qobject_cast<QWidget*>(watched);
            if (widget != nullptr && widget->isWindow() && !widget->objectName().isEmpty() &&
                qobject_cast<QMessageBox*>(widget) == nullptr) {
                Steps << (type == QEvent::Show ? QStringLiteral("show:")
                                               : QStringLiteral("hide:")) +
                             widget->objectName();
            }
        }
        return false;
    }
};

void TypeChar(QWidget* widget, int key, const QString& text) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(widget, &release);
}

// One typed character: the key code matters only for Backspace and Enter.
void TypeText(QWidget* widget, const QString& text) {
    for (const QChar ch : text) {
        const int key = ch == QLatin1Char('\b')   ? Qt::Key_Backspace
                        : ch == QLatin1Char('\r') ? Qt::Key_Return
                                                  : Qt::Key_unknown;
        TypeChar(widget, key, QString(ch));
    }
}

QString U(const char* utf8) {
    return QString::fromUtf8(utf8);
}

} // namespace

class ShellTest : public QObject {
    Q_OBJECT
public:
    // Receives the URLs the program hands to the desktop shell (none: the manual goes to
    // the viewer launcher below).
    Q_INVOKABLE void openUrl(const QUrl& url) { DesktopUrls << url; }

private slots:
    void initTestCase();
    void init();
    void handOver();
    void handOverWaitsForTheWholeDelay();
    void topicLabels_data();
    void topicLabels();
    void entryFilters_data();
    void entryFilters();
    void deleteKey();
    void entryPaste();
    void entryEditKeys();
    void startRule();
    void questionsRun();
    void closingInTheMiddle();
    void tasksRun();
    void failedStart();
    void glossaryGrowth();
    void manualAndDialogs();
    void manualViewerProcess();
    void exitConfirmationCancel();
    void closingTheSplashEndsTheProgram();
    void exitConfirmationOk();
    void cleanupTestCase();

private:
    // What the start-up showed until the main window was on screen, noted once.
    struct THandOver {
        QStringList Steps;
        QList<TSeenBox> Boxes;
        int PageIndex = -1;
        bool ExplanationEmpty = false;
    };
    void WriteDataFiles();
    void AwaitHandOver();
    void ResetFlow() { Flow.Steps.clear(); }
    void StartQuestions(const QString& surname, const QString& group, const QString& variant);
    void Answer(TAssessmentWindow* window, int choice, const QString& typed = {});

    QTemporaryDir Folder;
    TFlowLog Flow;
    QList<QUrl> OpenedUrls;
    bool ViewerOpen = false;
    QList<QUrl> DesktopUrls;
    std::vector<QObject*> Created;
    QElapsedTimer SinceStart;
    std::unique_ptr<TModalDriver> StartBoxes;
    std::optional<THandOver> HandOver;
};

void ShellTest::WriteDataFiles() {
    course::testing::TRecordBuilder questions(8);
    questions.Item(3, 1, "Какой блок образуется из контейнера C-12?", "1", "VC-12")
        .Item(3, 2, "Скорость STM-1 равна 155,520 Мбит/с?", "2", "Нет", "Да", "", "2")
        .Item(3, 3, "Сколько строк в кадре STM-1?", "3", "3", "6", "9", "3")
        .Item(3, 4, "Вопрос без способа ответа", "7", "", "", "", "1");
    for (int q = 5; q <= 10; ++q) {
        questions.Item(3, q, "Указатель AU-4 входит в заголовок?", "2", "Да", "Нет", "", "1");
    }
    QVERIFY(questions.WriteTo("questions.dat"));
    course::testing::TRecordBuilder tasks(2);
    for (int q = 1; q <= 10; ++q) {
        tasks.Item(2, q, "Сколько байтов в контейнере C-12?", "1", "34");
    }
    QVERIFY(tasks.WriteTo("zadachi.dat"));
}

// The first time: waits until the splash has handed over to the main window and the
// start-up's error box was answered, and notes what was shown up to then.
void ShellTest::AwaitHandOver() {
    if (HandOver) {
        return;
    }
    QTRY_VERIFY(Fmain->isVisible());
    QTRY_COMPARE(StartBoxes->Seen.size(), 1);
    HandOver = THandOver{Flow.Steps, StartBoxes->Seen, Fmain->PageControl1->currentIndex(),
                         Fmain->Label11->text().isEmpty()};
    StartBoxes.reset();
}

// Every function starts from the program as the student finds it after the hand-over,
// with no candidate, both data files in place and the manual's viewer closed.
void ShellTest::init() {
    AwaitHandOver();
    QVERIFY(HandOver.has_value());
    QVERIFY(QDir::setCurrent(Folder.path()));
    WriteDataFiles();
    QVERIFY(ReturnToMainWindow());
    Candidate = {};
    OpenedUrls.clear();
    ViewerOpen = false;
    ResetFlow();
}

void ShellTest::initTestCase() {
    QVERIFY(Folder.isValid());
    QVERIFY(QDir::setCurrent(Folder.path()));
    WriteDataFiles();

    shell::SetSystemSoundPlayer([this] { Flow.Sound(); });
    QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "openUrl");
    qApp->installEventFilter(&Flow);
    PrepareApplication();
    // No "zastavka.bmp" here: the splash reports it and goes on as a plain rectangle.
    StartBoxes = std::make_unique<TModalDriver>();
    SinceStart.start();
    Flow.SinceStart = &SinceStart;
    Created = CreateWindowSet({.HandOverMs = TestHandOverMs});
    DataModule1->ManualViewer.SetLauncher({[this](const QUrl& manual) {
                                               OpenedUrls << manual;
                                               ViewerOpen = true;
                                               return qint64{4242};
                                           },
                                           [this](qint64 process, const QUrl& manual) {
                                               return process == 4242 && manual == ManualUrl() &&
                                                      ViewerOpen;
                                           }});

    std::vector<QObject*> expected{Fzastavka, Fmain, DataModule1};
    for (int topic = 1; topic <= topics::kTopicCount; ++topic) {
        expected.push_back(TopicWindow(topic));
    }
    expected.insert(expected.end(), {FAvtor, FAbout, FTest, FZadachi, FKarta});
    QVERIFY(Created == expected);
    QVERIFY(Fzastavka->isVisible());
    QCOMPARE(Flow.SplashPaintedBeforeMain, std::optional(true));
    QCOMPARE(Fzastavka->size(), QSize(640, 480));
    QVERIFY(Fzastavka->mask().isEmpty());
    for (QObject* object : Created) {
        if (auto* window = qobject_cast<QWidget*>(object); window && window != Fzastavka) {
            QVERIFY2(!window->isVisible(), qPrintable(window->objectName()));
        }
    }
    QCOMPARE(Fmain->menuBar(), DataModule1->MainMenu1);
    QCOMPARE(Fmain->Label11Points(), 22);
    QVERIFY(Fmain->Timer1.isActive());
}

void ShellTest::handOver() {
    QVERIFY(Flow.MainFirstShownMs.has_value());
    QVERIFY(*Flow.MainFirstShownMs >= TestHandOverMs);
    QCOMPARE(HandOver->Boxes.size(), 1);
    const TSeenBox error = HandOver->Boxes.first();
    QFile missing(QStringLiteral("zastavka.bmp"));
    QVERIFY(!missing.open(QIODevice::ReadOnly));
    QCOMPARE(error.Text,
             QStringLiteral("Cannot open file \"%1\". %2.")
                 .arg(QDir::current().absoluteFilePath("zastavka.bmp"), missing.errorString()));
    QCOMPARE(error.Icon, QMessageBox::Critical);
    QCOMPARE(error.Title, shell::ApplicationTitle);
    QVERIFY(!Fzastavka->isVisible());
    QVERIFY(!Fzastavka->Timer1.isActive());
    // Never shown again, the splash has given back its picture and window buffers.
    QVERIFY(Fzastavka->windowHandle() == nullptr);
    QCOMPARE(HandOver->Steps, (QStringList{"show:Fzastavka", "hide:Fzastavka", "show:Fmain"}));
    QCOMPARE(HandOver->PageIndex, 0);
    QVERIFY(HandOver->ExplanationEmpty);
    // The start-up growth of the explanation ends at 25 pt.
    QTRY_COMPARE(Fmain->Label11Points(), 25);
    QVERIFY(!Fmain->Timer1.isActive());
}

void ShellTest::handOverWaitsForTheWholeDelay() {
    // A second splash on a clock the test moves. A tick that comes before the ten seconds
    // are up (a timer may tick early) only sets the timer for the rest; so does one while
    // the window set is still being created (the hand-over not yet wired), and the next
    // tick then hands over at once.
    using namespace std::chrono_literals;
    std::chrono::nanoseconds now = 77s;
    TFzastavka splash(TFzastavka::HandOverMs, [&now] { return now; });
    QMetaObject::Connection handOver;
    const auto wire = [&](bool wired) {
        if (wired && !handOver) {
            handOver = QObject::connect(&splash, &TFzastavka::mainWindowWanted, Fmain,
                                        [] { shell::ShowWindow(Fmain); });
        } else if (!wired && handOver) {
            QObject::disconnect(handOver);
            handOver = {};
        }
    };
    splash.show();
    Fmain->hide();
    ResetFlow();
    const struct {
        std::chrono::nanoseconds Elapsed;
        bool WindowSetWired;
        int NextTickMs;
    } earlyTicks[] = {{9500ms, true, 500}, {9999ms + 999us, true, 1}, {12s, false, 1}};
    for (const auto& tick : earlyTicks) {
        now = 77s + tick.Elapsed;
        wire(tick.WindowSetWired);
        splash.Timer1Timer();
        QVERIFY(splash.isVisible());
        QVERIFY(!Fmain->isVisible());
        QVERIFY(splash.Timer1.isActive());
        QCOMPARE(splash.Timer1.interval(), tick.NextTickMs);
    }
    QVERIFY(Flow.Steps.isEmpty());
    now = 77s + 12s + 1ms;
    wire(true);
    splash.Timer1Timer();
    QVERIFY(!splash.isVisible());
    QVERIFY(Fmain->isVisible());
    QVERIFY(!splash.Timer1.isActive());
    QCOMPARE(Flow.Steps, (QStringList{"hide:Fzastavka", "show:Fmain"}));
    QCOMPARE(Fzastavka->Timer1.timerType(), Qt::PreciseTimer);
}

void ShellTest::topicLabels_data() {
    QTest::addColumn<int>("topic");
    QTest::addColumn<Qt::MouseButton>("button");
    const Qt::MouseButton buttons[] = {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton};
    for (int topic = 1; topic <= topics::kTopicCount; ++topic) {
        QTest::addRow("topic %d", topic) << topic << buttons[topic % 3];
    }
}

void ShellTest::topicLabels() {
    QFETCH(int, topic);
    QFETCH(Qt::MouseButton, button);
    QLabel* label = Fmain->TopicLabels[topic - 1];
    const QPoint corner = label->pos();
    QCOMPARE(label->font().pixelSize(), 32);
    QCOMPARE(label->palette().color(QPalette::WindowText), QColor(0, 255, 0));

    QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
    QApplication::sendEvent(label, &enter);
    QCOMPARE(label->font().pixelSize(), 33);
    QCOMPARE(label->palette().color(QPalette::WindowText), QColor(128, 0, 128));
    QCOMPARE(label->pos(), corner);
    QCOMPARE(label->size(), label->sizeHint());
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(label, &leave);
    QCOMPARE(label->font().pixelSize(), 32);
    QCOMPARE(label->palette().color(QPalette::WindowText), QColor(0, 255, 0));
    QCOMPARE(label->pos(), corner);

    ResetFlow();
    QTest::mousePress(label, button, Qt::NoModifier, QPoint(4, 4));
    const QString name = QStringLiteral("Tema%1").arg(topic);
    QCOMPARE(Flow.Steps, (QStringList{"sound", "show:" + name, "hide:Fmain"}));
    QWidget* window = TopicWindow(topic);
    QVERIFY(window->isVisible());
    QVERIFY(!Fmain->isVisible());
    QTest::mouseRelease(label, button, Qt::NoModifier, QPoint(4, 4));
    window->close();
    QVERIFY(!window->isVisible());
    QVERIFY(Fmain->isVisible());
    QCOMPARE(Fmain->PageControl1->currentIndex(), 0);
}

void ShellTest::entryFilters_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("after");
    const QString full18 = U("Абвгдежзийклмнопрс");
    QTest::newRow("surname takes Cyrillic and Latin")
        << "Edit1"
        << "" << U("Иванов Ivanov") << U("ИвановIvanov");
    QTest::newRow("surname refuses Ё ё - ' . , and digits")
        << "Edit6" << U("Пётр") << U("Ёё-'.,5") << U("Пётр");
    QTest::newRow("surname stops at 18") << "Edit1" << full18 << U("я") << full18;
    QTest::newRow("surname at 18 takes Backspace") << "Edit6" << full18 << "\b" << full18.left(17);
    QTest::newRow("surname longer than 18 by pasting")
        << "Edit1" << full18 + "ab" << U("в") << full18 + U("abв");
    QTest::newRow("group takes digits") << "Edit2"
                                        << "" << U("ТК-11") << U("ТК11");
    QTest::newRow("group stops at 4") << "Edit5" << U("ТК11") << "1" << U("ТК11");
    QTest::newRow("questions variant 1 to 8") << "Edit3"
                                              << ""
                                              << "0"
                                              << "";
    QTest::newRow("questions variant refuses 9") << "Edit3"
                                                 << ""
                                                 << "9"
                                                 << "";
    QTest::newRow("questions variant takes 8") << "Edit3"
                                               << ""
                                               << "8"
                                               << "8";
    QTest::newRow("questions variant holds one digit") << "Edit3"
                                                       << "8"
                                                       << "1"
                                                       << "8";
    QTest::newRow("tasks variant refuses 3") << "Edit4"
                                             << ""
                                             << "3a"
                                             << "";
    QTest::newRow("tasks variant takes 2, then Backspace") << "Edit4"
                                                           << ""
                                                           << "2\b"
                                                           << "";
    QTest::newRow("Enter inserts nothing") << "Edit1" << U("Ли") << "\r" << U("Ли");
    QTest::newRow("a pasted comma locks the field") << "Edit2"
                                                    << ","
                                                    << "\b1"
                                                    << ",";
}

void ShellTest::entryFilters() {
    QFETCH(QString, field);
    QFETCH(QString, before);
    QFETCH(QString, typed);
    QFETCH(QString, after);
    auto* edit = Fmain->findChild<QLineEdit*>(field);
    QVERIFY(edit != nullptr);
    edit->setText(before);
    ResetFlow();
    TypeText(edit, typed);
    QCOMPARE(edit->text(), after);
    QVERIFY(Flow.Steps.isEmpty());
    edit->clear();
}

void ShellTest::deleteKey() {
    // Delete is no typed character: it works in a full field too.
    const QString full18 = U("Абвгдежзийклмнопрс");
    for (QLineEdit* edit : {Fmain->Edit1, Fmain->Edit3}) {
        edit->setText(edit == Fmain->Edit1 ? full18 : QStringLiteral("8"));
        edit->home(false);
        TypeChar(edit, Qt::Key_Delete, QStringLiteral("\x7f"));
        QCOMPARE(edit->text(), edit == Fmain->Edit1 ? full18.mid(1) : QString());
        edit->clear();
    }
}

namespace {

// A key with the text the X server gives it: Ctrl+letter types a control character.
void PressKey(QWidget* widget, int key, Qt::KeyboardModifiers modifiers, const QString& text) {
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(widget, &release);
}

// Every way text reaches a field without being typed key by key.
void PasteByCtrlV(QLineEdit* edit, const QString& text) {
    QApplication::clipboard()->setText(text);
    PressKey(edit, Qt::Key_V, Qt::ControlModifier, QStringLiteral("\x16"));
}

void PasteByShiftInsert(QLineEdit* edit, const QString& text) {
    QApplication::clipboard()->setText(text);
    PressKey(edit, Qt::Key_Insert, Qt::ShiftModifier, QString());
}

void PasteByMenu(QLineEdit* edit, const QString& text) {
    QApplication::clipboard()->setText(text);
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(4, 4),
                            edit->mapToGlobal(QPoint(4, 4)));
    QApplication::sendEvent(edit, &event);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(menu != nullptr);
    QAction* paste = nullptr;
    for (QAction* action : menu->actions()) {
        if (action->text().remove(QLatin1Char('&')).startsWith(U("Вставить"))) {
            paste = action;
        }
    }
    if (paste != nullptr && paste->isEnabled()) {
        paste->trigger();
    }
    menu->close();
    QVERIFY(paste != nullptr);
}

void Drop(QLineEdit* edit, const QString& text) {
    QMimeData data;
    data.setText(text);
    const QPointF at(edit->width() - 4, 4);
    QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(edit, &enter);
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(edit, &drop);
}

void CommitByInputMethod(QLineEdit* edit, const QString& text) {
    QInputMethodEvent event;
    event.setCommitString(text);
    QApplication::sendEvent(edit, &event);
}

} // namespace

void ShellTest::entryPaste() {
    const std::vector<std::pair<const char*, void (*)(QLineEdit*, const QString&)>> ways{
        {"Ctrl+V", PasteByCtrlV},
        {"Shift+Insert", PasteByShiftInsert},
        {"context menu", PasteByMenu},
        {"drop", Drop},
        {"input method", CommitByInputMethod}};
    struct TCase {
        const char* Field;
        QString Before;
        QString Pasted;
        QString After;
    };
    const TCase cases[] = {
        {"Edit1", "", QString(37, U("Щ").front()), QString(18, U("Щ").front())},
        {"Edit6", U("Ли"), U("Иванов-Петров 2\n"), U("ЛиИвановПетров")},
        {"Edit2", "", U("ТК-11"), U("ТК11")},
        {"Edit3", "", "12", "1"},
        {"Edit4", "", "3", ""},
        {"Edit5", ",", U("ТК"), ","},
    };
    // Every row is tried; those that went wrong are named together.
    QStringList wrong;
    for (const auto& [way, paste] : ways) {
        for (const TCase& c : cases) {
            auto* edit = Fmain->findChild<QLineEdit*>(c.Field);
            edit->setText(c.Before);
            edit->end(false);
            paste(edit, c.Pasted);
            if (edit->text() != c.After) {
                wrong << QStringLiteral("%1 into %2: %3").arg(way, c.Field, edit->text());
            }
            edit->clear();
        }
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral("; "))));
    // Over a selection, as typing: the selection counts until a character replaces it.
    Fmain->Edit2->setText(U("ТК1"));
    Fmain->Edit2->setSelection(2, 1);
    PasteByCtrlV(Fmain->Edit2, QStringLiteral("25"));
    QCOMPARE(Fmain->Edit2->text(), U("ТК25"));
    Fmain->Edit2->selectAll();
    PasteByCtrlV(Fmain->Edit2, U("Р"));
    QCOMPARE(Fmain->Edit2->text(), U("ТК25"));
    Fmain->Edit2->clear();
}

void ShellTest::entryEditKeys() {
    // Ctrl+A, Ctrl+C, Ctrl+X and Ctrl+V work as the context menu says.
    QLineEdit* edit = Fmain->Edit1;
    edit->setText(U("Иванов"));
    PressKey(edit, Qt::Key_A, Qt::ControlModifier, QStringLiteral("\x01"));
    QCOMPARE(edit->selectedText(), U("Иванов"));
    QApplication::clipboard()->clear();
    PressKey(edit, Qt::Key_C, Qt::ControlModifier, QStringLiteral("\x03"));
    QCOMPARE(QApplication::clipboard()->text(), U("Иванов"));
    QCOMPARE(edit->text(), U("Иванов"));
    edit->setSelection(0, 2);
    PressKey(edit, Qt::Key_X, Qt::ControlModifier, QStringLiteral("\x18"));
    QCOMPARE(edit->text(), U("анов"));
    QCOMPARE(QApplication::clipboard()->text(), U("Ив"));
    edit->home(false);
    PressKey(edit, Qt::Key_V, Qt::ControlModifier, QStringLiteral("\x16"));
    QCOMPARE(edit->text(), U("Иванов"));
    // Other control keys still type nothing.
    PressKey(edit, Qt::Key_B, Qt::ControlModifier, QStringLiteral("\x02"));
    QCOMPARE(edit->text(), U("Иванов"));
    edit->clear();
}

void ShellTest::StartQuestions(const QString& surname, const QString& group,
                               const QString& variant) {
    Fmain->Edit1->setText(surname);
    Fmain->Edit2->setText(group);
    Fmain->Edit3->setText(variant);
    Fmain->BitBtn1->click();
}

void ShellTest::startRule() {
    Candidate = {"Петров", "ТК12", "5"};
    const std::vector<std::tuple<QString, QString, QString>> incomplete{
        {"", U("ТК11"), "3"}, {U("Иванов"), "", "3"}, {U("Иванов"), U("ТК11"), ""}};
    for (const auto& [surname, group, variant] : incomplete) {
        ResetFlow();
        StartQuestions(surname, group, variant);
        QVERIFY(Flow.Steps.isEmpty());
        QVERIFY(Fmain->isVisible());
        QCOMPARE(Candidate.Surname, std::string("Петров"));
    }
    ResetFlow();
    TModalDriver boxes;
    StartQuestions(U("Иванов"), U("ТК11"), "3");
    QCOMPARE(Flow.Steps, (QStringList{"sound", "show:FTest", "hide:Fmain"}));
    QCOMPARE(Candidate.Surname, std::string("Иванов"));
    QCOMPARE(Candidate.Group, std::string("ТК11"));
    QCOMPARE(Candidate.VariantText, std::string("3"));
    FTest->close();
    QVERIFY(Fmain->isVisible());
    // The fields keep their texts; clearing them leaves the candidate alone.
    QCOMPARE(Fmain->Edit1->text(), U("Иванов"));
    Fmain->BitBtn2->click();
    QVERIFY(Fmain->Edit1->text().isEmpty() && Fmain->Edit2->text().isEmpty() &&
            Fmain->Edit3->text().isEmpty());
    QCOMPARE(Candidate.Surname, std::string("Иванов"));
    QVERIFY(boxes.Seen.isEmpty());
}

void ShellTest::Answer(TAssessmentWindow* window, int choice, const QString& typed) {
    if (!typed.isEmpty()) {
        window->Edit1->setText(typed);
    }
    const std::array<QRadioButton*, 3> radios{window->RadioButton1, window->RadioButton2,
                                              window->RadioButton3};
    if (choice > 0) {
        radios[static_cast<std::size_t>(choice - 1)]->setChecked(true);
    }
    window->BitBtn1->click();
}

void ShellTest::questionsRun() {
    TModalDriver boxes;
    QList<bool> panelShownAtBox;
    boxes.OnBox = [&] { panelShownAtBox << FTest->Panel1->isVisible(); };
    StartQuestions(U("Иванов"), U("ТК11"), "3");
    QVERIFY(FTest->isVisible());
    QVERIFY(!FTest->Panel1->isVisible());
    QCOMPARE(FTest->Label2->text(), U("Номер текущего вопроса : 1"));
    QCOMPARE(FTest->Label5->text(), U("Фамилия : Иванов; Группа : ТК11"));
    QCOMPARE(FTest->Label1->text(), U("Номер варианта : 3"));
    QCOMPARE(FTest->Label12->text(), U("Какой блок образуется из контейнера C-12?"));
    QCOMPARE(FTest->BitBtn1->text(), U("Следующий вопрос"));
    QVERIFY(FTest->Edit1->isVisible());
    QVERIFY(!FTest->RadioGroup1->isVisible() && !FTest->RadioButton1->isVisible());

    // Item 1 from the keyboard: the answer and Enter.
    FTest->Edit1->setFocus();
    TypeText(FTest->Edit1, QStringLiteral("VC-12\r"));
    QCOMPARE(boxes.Texts(), QStringList{U("Вы верно ответили на этот вопрос")});
    const TSeenBox verdict = boxes.Seen.first();
    QCOMPARE(verdict.Title, shell::ApplicationTitle);
    QCOMPARE(verdict.Icon, QMessageBox::NoIcon);
    QCOMPARE(verdict.Buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QVERIFY(verdict.OnTop);

    // Item 2: two choices.
    QCOMPARE(FTest->Label2->text(), U("Номер текущего вопроса : 2"));
    QVERIFY(FTest->Edit1->text().isEmpty());
    QVERIFY(!FTest->Edit1->isVisible());
    QVERIFY(FTest->RadioGroup1->isVisible());
    QCOMPARE(FTest->RadioButton1->text(), U("Нет"));
    QCOMPARE(FTest->RadioButton2->text(), U("Да"));
    QVERIFY(FTest->RadioButton2->isVisible() && !FTest->RadioButton3->isVisible());
    // A choice takes a click anywhere on its design width, right of its caption too.
    QCOMPARE(FTest->RadioButton2->geometry(), QRect(152, 632, 537, 25));
    QTest::mouseClick(FTest->RadioButton2, Qt::LeftButton, Qt::NoModifier, QPoint(530, 12));
    QVERIFY(FTest->RadioButton2->isChecked());
    // Then Enter on the focused next button.
    FTest->BitBtn1->setFocus();
    QTest::keyClick(FTest->BitBtn1, Qt::Key_Return);
    QCOMPARE(boxes.Seen.size(), 2);
    // Item 3: three choices, none marked.
    QVERIFY(FTest->RadioButton3->isVisible());
    QCOMPARE(FTest->RadioButton3->text(), QStringLiteral("9"));
    QVERIFY(!FTest->RadioButton1->isChecked() && !FTest->RadioButton2->isChecked() &&
            !FTest->RadioButton3->isChecked());
    Answer(FTest, 3);
    // Item 4 has no answer mode: the controls stay as item 3 left them, unmarked.
    QCOMPARE(FTest->Label12->text(), U("Вопрос без способа ответа"));
    QVERIFY(FTest->RadioButton3->isVisible());
    QCOMPARE(FTest->RadioButton3->text(), QStringLiteral("9"));
    QVERIFY(!FTest->RadioButton3->isChecked());
    Answer(FTest, 1);
    for (int q = 5; q <= 8; ++q) {
        Answer(FTest, 1);
    }
    QCOMPARE(FTest->BitBtn1->text(), U("Следующий вопрос"));
    Answer(FTest, 0);
    QCOMPARE(FTest->BitBtn1->text(), U("Закончить"));
    Answer(FTest, 2);

    const QString right = U("Вы верно ответили на этот вопрос");
    const QString wrong = U("Вы неверно ответили на этот вопрос");
    QCOMPARE(boxes.Texts(),
             (QStringList{right, right, right, wrong, right, right, right, right, wrong, wrong}));
    QVERIFY(!panelShownAtBox.contains(true));
    QVERIFY(FTest->Panel1->isVisible());
    QCOMPARE(FTest->Label6->text(), U("Фамилия : Иванов; Группа : ТК11"));
    QCOMPARE(FTest->Label7->text(), U("Номер варианта : 3"));
    QCOMPARE(FTest->Label9->text(), U("Всего было отвечено на 10 вопросов"));
    QCOMPARE(FTest->Label10->text(), U("Всего было дано правильных ответов на 7 вопросов"));
    QCOMPARE(FTest->Label11->text(), U("Всего было дано неправильных ответов на 3 вопросов"));

    // Another step after the end judges nothing.
    FTest->BitBtn1Click();
    QCOMPARE(boxes.Seen.size(), 10);
    QVERIFY(FTest->Panel1->isVisible());

    // "Заново": the same window, item 1, the tally from zero.
    FTest->BitBtn2->click();
    QVERIFY(FTest->isVisible());
    QVERIFY(!FTest->Panel1->isVisible());
    QCOMPARE(FTest->Label2->text(), U("Номер текущего вопроса : 1"));
    QCOMPARE(FTest->BitBtn1->text(), U("Следующий вопрос"));
    QCOMPARE(FTest->Run().CorrectTally(), 0);
    for (int q = 1; q <= 10; ++q) {
        Answer(FTest, 0, QStringLiteral("vc-12"));
    }
    QCOMPARE(FTest->Label10->text(), U("Всего было дано правильных ответов на 0 вопросов"));
    QCOMPARE(FTest->Label11->text(), U("Всего было дано неправильных ответов на 10 вопросов"));

    // "Закончить": back to the main window; the next start shows item 1, not the results.
    ResetFlow();
    FTest->BitBtn3->click();
    QVERIFY(!FTest->isVisible());
    QVERIFY(Fmain->isVisible());
    QCOMPARE(Flow.Steps, (QStringList{"show:Fmain", "hide:FTest"}));
    Fmain->BitBtn1->click();
    QVERIFY(!FTest->Panel1->isVisible());
    QCOMPARE(FTest->Label2->text(), U("Номер текущего вопроса : 1"));
    FTest->close();
    QVERIFY(Fmain->isVisible());
}

void ShellTest::closingInTheMiddle() {
    TModalDriver boxes;
    StartQuestions(U("Сидоров"), U("ТК13"), "3");
    Answer(FTest, 0, QStringLiteral("VC-12"));
    Answer(FTest, 2);
    Answer(FTest, 3);
    QCOMPARE(FTest->Run().CorrectTally(), 3);
    FTest->close();
    QVERIFY(Fmain->isVisible());
    Fmain->BitBtn1->click();
    QCOMPARE(FTest->Label2->text(), U("Номер текущего вопроса : 1"));
    QCOMPARE(FTest->Run().CorrectTally(), 0);
    for (int q = 1; q <= 10; ++q) {
        Answer(FTest, 0);
    }
    QCOMPARE(FTest->Label10->text(), U("Всего было дано правильных ответов на 0 вопросов"));
    FTest->close();
}

void ShellTest::tasksRun() {
    TModalDriver boxes;
    Fmain->Edit6->setText(U("Кузнецова"));
    Fmain->Edit5->setText(U("ТК21"));
    Fmain->Edit4->setText(QStringLiteral("2"));
    ResetFlow();
    Fmain->BitBtn4->click();
    QCOMPARE(Flow.Steps, (QStringList{"sound", "show:FZadachi", "hide:Fmain"}));
    // The last start wins, whichever tab it came from.
    QCOMPARE(Candidate.Surname, std::string("Кузнецова"));
    QCOMPARE(FZadachi->Label2->text(), U("Номер текущей задачи : 1"));
    QCOMPARE(FZadachi->BitBtn1->text(), U("Следующая задача"));
    QCOMPARE(FZadachi->Label1->text(), U("Номер варианта : 2"));
    for (int q = 1; q <= 10; ++q) {
        // Exactly one right answer; a trailing blank is wrong.
        Answer(FZadachi, 0, q == 4 ? QStringLiteral("34") : QStringLiteral("34 "));
    }
    QCOMPARE(boxes.Seen.size(), 10);
    QVERIFY(FZadachi->Panel1->isVisible());
    QCOMPARE(FZadachi->Label6->text(), U("Фамилия : Кузнецова; Группа : ТК21"));
    QCOMPARE(FZadachi->Label10->text(), U("Всего было дано правильных ответов на 1 вопросов"));
    QCOMPARE(FZadachi->Label11->text(), U("Всего было дано неправильных ответов на 9 вопросов"));
    FZadachi->BitBtn3->click();
    QVERIFY(Fmain->isVisible() && !FZadachi->isVisible());
    Fmain->BitBtn3->click();
    QVERIFY(Fmain->Edit4->text().isEmpty() && Fmain->Edit6->text().isEmpty());
}

namespace {

// After a failed start the window shows no item and offers nothing to answer, only
// what to do.
void VerifyNoRunShown(TAssessmentWindow* window, const QString& hint) {
    QVERIFY(window->isVisible());
    QVERIFY(!window->Panel1->isVisible());
    QCOMPARE(window->Label12->text(), hint);
    QCOMPARE(window->Label2->text(), U("Номер решаемой задачи/вопроса :"));
    QCOMPARE(window->Label5->text(), U("Фамилия и группа :"));
    QCOMPARE(window->Label1->text(), U("Номер варианта :"));
    for (QWidget* control : std::initializer_list<QWidget*>{
             window->RadioGroup1, window->RadioButton1, window->RadioButton2, window->RadioButton3,
             window->Edit1, window->BitBtn1}) {
        QVERIFY2(!control->isVisible(), qPrintable(control->objectName()));
    }
}

} // namespace

void ShellTest::failedStart() {
    const QString questionsHint =
        U("Тестирование не началось. Закройте это окно, проверьте номер варианта на вкладке "
          "«Контрольные вопросы» и наличие файла questions.dat рядом с программой, затем "
          "начните снова.");
    {
        // A run in the middle, closed; then the data file is gone.
        TModalDriver boxes;
        StartQuestions(U("Иванов"), U("ТК11"), "3");
        Answer(FTest, 0, QStringLiteral("VC-12"));
        Answer(FTest, 2);
        FTest->close();
    }
    QVERIFY(QFile::rename(QStringLiteral("questions.dat"), QStringLiteral("questions.bak")));
    {
        TModalDriver boxes;
        ResetFlow();
        StartQuestions(U("Иванов"), U("ТК11"), "3");
        QTRY_COMPARE(boxes.Texts(), QStringList{QStringLiteral("File not found.")});
        QCOMPARE(boxes.Seen.first().Icon, QMessageBox::Critical);
        QCOMPARE(boxes.Seen.first().Title, shell::ApplicationTitle);
        QVERIFY(!Fmain->isVisible());
        VerifyNoRunShown(FTest, questionsHint);
        FTest->close();
        QVERIFY(Fmain->isVisible());
    }
    QVERIFY(QFile::rename(QStringLiteral("questions.bak"), QStringLiteral("questions.dat")));
    {
        // A variant that no typing or pasting can put there.
        TModalDriver boxes;
        StartQuestions(U("Иванов"), U("ТК11"), QStringLiteral("x"));
        QTRY_COMPARE(boxes.Texts(),
                     QStringList{QStringLiteral("'x' is not a valid integer value.")});
        VerifyNoRunShown(FTest, questionsHint);
        FTest->close();
    }
    {
        // A good start afterwards works as usual, in the usual colours.
        TModalDriver boxes;
        StartQuestions(U("Иванов"), U("ТК11"), "3");
        QTest::qWait(30);
        QVERIFY(boxes.Seen.isEmpty());
        QCOMPARE(FTest->Label2->text(), U("Номер текущего вопроса : 1"));
        QCOMPARE(FTest->Label12->text(), U("Какой блок образуется из контейнера C-12?"));
        QCOMPARE(FTest->Label12->palette().color(QPalette::WindowText),
                 FTest->palette().color(QPalette::WindowText));
        QVERIFY(FTest->BitBtn1->isVisible() && FTest->Edit1->isVisible());
        FTest->close();
    }
    {
        // "Заново" on the results after the tasks file was removed.
        TModalDriver boxes;
        Fmain->Edit6->setText(U("Кузнецова"));
        Fmain->Edit5->setText(U("ТК21"));
        Fmain->Edit4->setText(QStringLiteral("2"));
        Fmain->BitBtn4->click();
        for (int q = 1; q <= 10; ++q) {
            Answer(FZadachi, 0, QStringLiteral("34"));
        }
        QVERIFY(FZadachi->Panel1->isVisible());
        QVERIFY(QFile::rename(QStringLiteral("zadachi.dat"), QStringLiteral("zadachi.bak")));
        boxes.Seen.clear();
        FZadachi->BitBtn2->click();
        QCOMPARE(boxes.Texts(), QStringList{QStringLiteral("File not found.")});
        VerifyNoRunShown(FZadachi,
                         U("Решение задач не началось. Закройте это окно, проверьте номер "
                           "варианта на вкладке «Задачи» и наличие файла zadachi.dat рядом с "
                           "программой, затем начните снова."));
        QVERIFY(QFile::rename(QStringLiteral("zadachi.bak"), QStringLiteral("zadachi.dat")));
        FZadachi->close();
        Fmain->BitBtn3->click();
    }
    Fmain->BitBtn2->click();
}

void ShellTest::glossaryGrowth() {
    Fmain->PageControl1->setCurrentIndex(3);
    QListWidget* list = Fmain->ListBox1;
    QCOMPARE(list->count(), 25);
    // The hidden memo holds explanation i on its line i, in blue 11 px regular print.
    QPlainTextEdit* memo = Fmain->Memo1;
    QVERIFY(!memo->isVisibleTo(Fmain));
    const QStringList lines = memo->toPlainText().split(QLatin1Char('\n'));
    QCOMPARE(lines.size(), 25);
    for (int i = 0; i < 25; ++i) {
        QCOMPARE(lines[i], QString::fromUtf8(Glossary()[static_cast<std::size_t>(i)].Explanation));
    }
    QCOMPARE(memo->font().pixelSize(), 11);
    QVERIFY(!memo->font().bold());
    QCOMPARE(memo->palette().color(QPalette::Text), QColor(0, 0, 255));
    QCOMPARE(list->visualItemRect(list->item(3)).height(), 16);
    list->setCurrentRow(5);
    QCOMPARE(Fmain->Label11->text(), QString::fromUtf8(Glossary()[5].Explanation));
    QCOMPARE(Fmain->Label11Points(), 8);
    QVERIFY(Fmain->Timer1.isActive());
    for (int points = 9; points <= 24; ++points) {
        Fmain->Timer1Timer();
        QCOMPARE(Fmain->Label11Points(), points);
        QVERIFY(Fmain->Timer1.isActive());
    }
    Fmain->Timer1Timer();
    QCOMPARE(Fmain->Label11Points(), 25);
    QCOMPARE(Fmain->Label11->font().pixelSize(), 33);
    QVERIFY(!Fmain->Timer1.isActive());
    // The longest explanation fits its area at 25 pt.
    QVERIFY(Fmain->Label11->heightForWidth(545) <= 489);

    // A new choice during growth starts again at 8 pt, with the new text.
    list->setCurrentRow(11);
    Fmain->Timer1Timer();
    Fmain->Timer1Timer();
    QCOMPARE(Fmain->Label11Points(), 10);
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Down);
    QCOMPARE(list->currentRow(), 12);
    QCOMPARE(Fmain->Label11->text(), QString::fromUtf8(Glossary()[12].Explanation));
    QCOMPARE(Fmain->Label11Points(), 8);
    QVERIFY(Fmain->Label11->text().startsWith(QStringLiteral("   ")));
    QTRY_COMPARE(Fmain->Label11Points(), 25);
    // Ctrl+click on the chosen entry keeps it chosen and does not start the growth again.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ControlModifier,
                      list->visualItemRect(list->item(12)).center());
    QCOMPARE(list->selectedItems().size(), 1);
    QCOMPARE(list->currentRow(), 12);
    QCOMPARE(Fmain->Label11Points(), 25);
    Fmain->PageControl1->setCurrentIndex(0);
}

void ShellTest::manualAndDialogs() {
    Fmain->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(Fmain));
    // Tab still moves between the entry fields, in the tab order of the tab.
    Fmain->PageControl1->setCurrentIndex(1);
    Fmain->Edit1->setFocus();
    QTest::keyClick(Fmain->Edit1, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), Fmain->Edit2);
    // After the last field of the tab, Tab reaches the page control's tabs and then the
    // first control of the tab again; the scroll box is no stop of its own.
    Fmain->Edit3->setFocus();
    QTest::keyClick(Fmain->Edit3, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), Fmain->PageControl1->tabBar());
    QTest::keyClick(Fmain->PageControl1->tabBar(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), Fmain->BitBtn1);
    Fmain->PageControl1->setCurrentIndex(0);
    OpenedUrls.clear();
    ResetFlow();
    QTest::keyClick(Fmain, Qt::Key_F1);
    QCOMPARE(OpenedUrls, QList<QUrl>{ManualUrl()});
    QCOMPARE(OpenedUrls.first().toLocalFile(), QDir::current().absoluteFilePath("help.chm"));
    QVERIFY(Flow.Steps.isEmpty());
    QVERIFY(Fmain->isVisible());
    // While the viewer shows the manual, F1 starts no second one: the course's windows
    // come down among the others, so that the viewer is seen.
    QTest::keyClick(Fmain, Qt::Key_F1);
    DataModule1->N6->trigger();
    QCOMPARE(OpenedUrls.size(), 1);
    QVERIFY(!Fmain->windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(Fmain->isVisible());
    QVERIFY(Flow.Steps.isEmpty());
    shell::RestoreTopMosts();
    // Once the viewer is closed, F1 opens the manual again.
    ViewerOpen = false;
    DataModule1->N6->trigger();
    QCOMPARE(OpenedUrls.size(), 2);

    // The manual's viewer is another program: while it is active the windows of the
    // course come down among the others, and stay on top again once the course is back.
    // The test window, hidden, has a window of its own as after an earlier visit.
    FTest->winId();
    shell::NormalizeTopMosts();
    QVERIFY(!Fmain->windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(!FTest->windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint)); // hidden
    QVERIFY(Fmain->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(Fmain->isVisible());
    shell::RestoreTopMosts();
    QVERIFY(Fmain->windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(FTest->windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint));

    const std::vector<std::pair<QAction*, QWidget*>> dialogs{{DataModule1->N5, FAbout},
                                                             {DataModule1->N4, FAvtor}};
    for (const auto& [item, dialog] : dialogs) {
        Fmain->Edit1->setText(U("Орлов"));
        ResetFlow();
        item->trigger();
        QCOMPARE(Flow.Steps, (QStringList{"sound", "hide:Fmain", "show:" + dialog->objectName()}));
        dialog->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(dialog));
        // Its one-line labels, measured only once it is shown, are as large as their texts.
        for (const QLabel* label : dialog->findChildren<QLabel*>()) {
            if (!label->wordWrap() && !label->text().isEmpty()) {
                QCOMPARE(label->size(), label->sizeHint());
            }
        }
        QTest::keyClick(dialog, Qt::Key_F1);
        QCOMPARE(OpenedUrls.size(), 2);
        QTest::keyClick(dialog, Qt::Key_Escape);
        QVERIFY(!dialog->isVisible());
        QVERIFY(Fmain->isVisible());
        QCOMPARE(Fmain->Edit1->text(), U("Орлов"));
    }
    Fmain->BitBtn2->click();
}

void ShellTest::manualViewerProcess() {
#if defined(Q_OS_LINUX)
    // The desktop launcher follows a process by the manual on its command line.
    const TManualViewer::TLauncher launcher = TManualViewer::DesktopLauncher();
    const QUrl manual = ManualUrl();
    // The shell waits on its standard input itself: it never replaces itself by a
    // command, so the manual stays on its command line until it is killed. Right after
    // the start the process may not yet have its own command line (between fork and
    // exec it still shows the test's), so the check waits for it.
    QProcess viewer;
    viewer.start(QStringLiteral("/bin/sh"),
                 {QStringLiteral("-c"), QStringLiteral("read line"), manual.toLocalFile()});
    QVERIFY(viewer.waitForStarted());
    const qint64 process = viewer.processId();
    QTRY_VERIFY(launcher.Running(process, manual));
    QVERIFY(!launcher.Running(process, QUrl::fromLocalFile("/elsewhere/help.chm")));
    QVERIFY(!launcher.Running(QCoreApplication::applicationPid(), manual));
    viewer.kill();
    QVERIFY(viewer.waitForFinished());
    QVERIFY(!launcher.Running(process, manual));
#else
    QSKIP("the viewer is followed on Linux only");
#endif
}

void ShellTest::exitConfirmationCancel() {
    Fmain->PageControl1->setCurrentIndex(2);
    {
        TModalDriver boxes(QMessageBox::Cancel);
        ResetFlow();
        QVERIFY(!Fmain->close());
        QVERIFY(Fmain->isVisible());
        QCOMPARE(boxes.Seen.size(), 1);
        const TSeenBox& box = boxes.Seen.first();
        QCOMPARE(box.Title, U("Внимание!"));
        QCOMPARE(box.Text, U("Вы действительно хотите выйти?!"));
        QCOMPARE(box.Icon, QMessageBox::NoIcon);
        QCOMPARE(box.Buttons, QMessageBox::Ok | QMessageBox::Cancel);
        QCOMPARE(box.Default, QMessageBox::Ok);
        QCOMPARE(box.Escape, QMessageBox::Cancel);
        QVERIFY(box.OnTop);
        QVERIFY(Flow.Steps.isEmpty());
    }
    {
        // "Выход" sounds first; Escape answers Cancel; the question comes every time.
        TModalDriver boxes;
        boxes.PressEscape = true;
        QStringList stepsAtBox;
        boxes.OnBox = [&] { stepsAtBox = Flow.Steps; };
        ResetFlow();
        DataModule1->N2->trigger();
        QCOMPARE(stepsAtBox, QStringList{"sound"});
        DataModule1->N2->trigger();
        QCOMPARE(boxes.Seen.size(), 2);
        QVERIFY(Fmain->isVisible());
        QCOMPARE(Fmain->PageControl1->currentIndex(), 2);
    }
    Fmain->PageControl1->setCurrentIndex(0);
}

void ShellTest::closingTheSplashEndsTheProgram() {
    // A second splash of the same kind, shown, closed by the student: the loop ends. (A
    // window closed once is gone for good, so the program's own splash is kept for the
    // exit confirmation below.)
    TFzastavka splash(1000000);
    splash.show();
    QTimer::singleShot(0, &splash, [&splash] { splash.close(); });
    QTimer guard;
    guard.setSingleShot(true);
    connect(&guard, &QTimer::timeout, qApp, [] { QCoreApplication::exit(1); });
    guard.start(5000);
    QCOMPARE(QCoreApplication::exec(), 0);
}

void ShellTest::exitConfirmationOk() {
    TModalDriver boxes(QMessageBox::Ok);
    QTimer::singleShot(0, Fmain, [] { Fmain->close(); });
    QTimer guard;
    guard.setSingleShot(true);
    connect(&guard, &QTimer::timeout, qApp, [] { QCoreApplication::exit(1); });
    guard.start(5000);
    QCOMPARE(QCoreApplication::exec(), 0);
    QCOMPARE(boxes.Seen.size(), 1);
    QVERIFY(!Fmain->isVisible());
}

void ShellTest::cleanupTestCase() {
    QVERIFY(DesktopUrls.isEmpty());
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
}

QTEST_MAIN(ShellTest)
#include "ShellTest.moc"
