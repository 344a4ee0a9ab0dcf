// The quiz page and the identification dialog: the answer controls built per
// question, the captions of the forward button, going back, the start and the
// end of a test with its result file, and the dialog's entry rules.

#include "alarmcourse/AppTitle.h"
#include "alarmcourse/LabLook.h"
#include "alarmcourse/Unit1.h"
#include "alarmcourse/Unit2.h"
#include "alarmcourse/quiz/AnswerRecord.h"
#include "alarmcourse/tests/LabTestSupport.h"
#include "common/cp1251/Cp1251.h"
#include "common/syserr/SystemReason.h"

#include <QAccessible>
#include <QCheckBox>
#include <QClipboard>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <cerrno>
#include <memory>

using quiz::TQuestionKind;

namespace {

const QString Skip = QStringLiteral("Пропустить");
const QString Next = QStringLiteral("Далее");

bool HasSixOptions(const quiz::TQuestion& question) {
    return question.AnswerCount == 6;
}

bool HasTwoLineOption(const quiz::TQuestion& question) {
    for (const std::string& answer : question.Answers) {
        if (answer.find('\r') != std::string::npos) {
            return true;
        }
    }
    return false;
}

// A seed whose first ten questions hold every kind, the question with six
// options and the one with a two-line option.
std::uint32_t SeedWithEveryKind() {
    for (std::uint32_t seed = 1;; ++seed) {
        quiz::TQuizRun run;
        run.StartTest(seed);
        bool number = false, multiple = false, six = false, twoLines = false;
        for (int p = 1; p <= 10; ++p) {
            const quiz::TQuestion& q = run.Question(p);
            number |= q.Kind == TQuestionKind::qkNumber;
            multiple |= q.Kind == TQuestionKind::qkMultipleChoice;
            six |= HasSixOptions(q);
            twoLines |= HasTwoLineOption(q);
        }
        if (number && multiple && six && twoLines &&
            run.Question(1).Kind == TQuestionKind::qkSingleChoice) {
            return seed;
        }
    }
}

QString AccessibleName(QWidget* control) {
    return QAccessible::queryAccessibleInterface(control)->text(QAccessible::Name);
}

// A text of the bank on one line, its line breaks and runs of blanks as one blank.
QString OneLine(const std::string& text) {
    return QString::fromStdString(text).simplified();
}

// A click on the box of an option (a click far right of its text is no hit).
void ClickOption(QWidget* option) {
    QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(6, option->height() / 2));
}

void TypeText(QWidget* field, const QString& text) {
    for (const QChar ch : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(field, &press);
    }
}

} // namespace

class TQuizScreenTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        PrepareLabApplication();
        SetApplicationTitle(QStringLiteral("alarmcourse"));
        Seed = SeedWithEveryKind();
    }

    void init() {
        Scratch = std::make_unique<QTemporaryDir>();
        QVERIFY(QDir(Scratch->path()).mkpath(QStringLiteral("Тест")));
        Now = QDateTime(QDate(2008, 3, 5), QTime(9, 5, 7));
        MakeForm(false);
        Script = std::make_unique<TModalDriver>(QMessageBox::Ok, TUnscripted::Unexpected);
        MessageClosed = false;
        ClockReadAfterMessage = false;
    }

    void MakeForm(bool answerRecords, const QString& resultsFolder = {}) {
        Lab.reset();
        TLabEnvironment environment;
        environment.AnswerRecords = answerRecords;
        environment.ResultsFolder = resultsFolder;
        environment.Now = [this] {
            ClockReadAfterMessage = MessageClosed;
            return Now;
        };
        // The first test start draws with Seed, each further start with the next seed.
        Starts = 0;
        environment.Seed = [this] { return Seed + Starts++; };
        Lab = std::make_unique<TLabWindow>(Scratch->path(), environment);
        Form = Lab->Form.get();
        QVERIFY(Lab->Show());
    }

    void cleanup() {
        QVERIFY(Script->Done());
        QCOMPARE(Script->Unexpected(), 0);
        Script.reset();
        Lab.reset();
    }

    // Question 1 is on screen behind the dialog; cancelling (button or close
    // box) shows the contents page and leaves the report alone; the next start
    // builds a new bank.
    void startAndCancel() {
        QStringList firstBank;
        Script->Then([&](QWidget* dialog) {
            QCOMPARE(dialog, static_cast<QWidget*>(Form2));
            QCOMPARE(Form->FrontPage(), Form->Panel7);
            QCOMPARE(Form->Label8->text(), QStringLiteral("Вопрос 1"));
            QVERIFY(Form->findChild<QWidget*>(QStringLiteral("Ans1")) != nullptr);
            Form2->Button2->click();
        });
        Form->N4->trigger();
        QCOMPARE(Form->FrontPage(), Form->Panel2);
        QVERIFY(Form->Memo1->toPlainText().isEmpty());
        for (int p = 1; p <= 10; ++p) {
            firstBank << QString::fromStdString(Form->QuizRun().Question(p).QuestionText);
        }

        Script->Then([&](QWidget* dialog) { dialog->close(); });
        Form->Label6Click();
        QCOMPARE(Form->FrontPage(), Form->Panel2);
        QStringList secondBank;
        for (int p = 1; p <= 10; ++p) {
            secondBank << QString::fromStdString(Form->QuizRun().Question(p).QuestionText);
        }
        QVERIFY(firstBank != secondBank);
    }

    // Every first visit shows nothing chosen and "Пропустить", also where the
    // questions before it were answered; the controls sit where the screen puts
    // them, named Ans1.. and found through the window.
    void firstVisits() {
        Identify();
        bool sawSix = false;
        bool sawTwoLines = false;
        for (int p = 1; p <= 10; ++p) {
            const quiz::TQuestion& question = Form->QuizRun().Current();
            QCOMPARE(Form->Label8->text(), QStringLiteral("Вопрос %1").arg(p));
            QCOMPARE(Form->Label9->text(),
                     QString::fromStdString(question.QuestionText).replace(u'\r', u'\n'));
            QCOMPARE(Form->Button3->text(), Skip);
            if (question.Kind == TQuestionKind::qkNumber) {
                auto* field = Form->findChild<QLineEdit*>(QStringLiteral("Ans1"));
                QVERIFY(field != nullptr);
                QCOMPARE(field->text(), QStringLiteral("0"));
                QCOMPARE(field->pos(), QPoint(8, 90));
                QCOMPARE(field->width(), 100);
                QCOMPARE(field->parentWidget(), Form->Panel8);
                QVERIFY(Form->findChild<QWidget*>(QStringLiteral("Ans2")) == nullptr);
                // A screen reader names the field by the question it answers.
                QCOMPARE(AccessibleName(field), OneLine(question.QuestionText));
            } else {
                int below = 0; // the bottom of the option above
                const bool twoLines = HasTwoLineOption(question);
                sawTwoLines |= twoLines;
                for (int k = 1; k <= question.AnswerCount; ++k) {
                    auto* control =
                        Form->findChild<QAbstractButton*>(QStringLiteral("Ans%1").arg(k));
                    QVERIFY(control != nullptr);
                    QCOMPARE(question.Kind == TQuestionKind::qkSingleChoice,
                             qobject_cast<QRadioButton*>(control) != nullptr);
                    QVERIFY(!control->isChecked());
                    QVERIFY(control->y() > below);
                    below = control->geometry().bottom();
                    if (!twoLines) {
                        QCOMPARE(control->geometry().topLeft(), QPoint(8, 70 + 30 * k));
                    }
                    QCOMPARE(control->width(), 500);
                    QCOMPARE(control->parentWidget(), Form->Panel8);
                    QCOMPARE(control->text(),
                             QString::fromStdString(question.Answers[k - 1]).replace(u'\r', u'\n'));
                    QCOMPARE(AccessibleName(control), OneLine(question.Answers[k - 1]));
                }
                QVERIFY(Form->findChild<QWidget*>(
                            QStringLiteral("Ans%1").arg(question.AnswerCount + 1)) == nullptr);
                if (HasSixOptions(question)) {
                    sawSix = true;
                    QCOMPARE(Form->findChild<QWidget*>(QStringLiteral("Ans6"))->y(), 250);
                }
            }
            AnswerRight(question);
            if (p < 10) {
                Form->Button3->click();
            }
        }
        QVERIFY(sawSix);
        QVERIFY(sawTwoLines);
    }

    // Typing turns the caption to "Далее", clearing back to "Пропустить"; two
    // zeros show "Далее" but record 0.
    void numberField() {
        Identify();
        const int p = GoToKind(TQuestionKind::qkNumber);
        auto* field = Form->findChild<QLineEdit*>(QStringLiteral("Ans1"));
        field->clear();
        QCOMPARE(Form->Button3->text(), Skip);
        QTest::keyClicks(field, QStringLiteral("5"));
        QCOMPARE(Form->Button3->text(), Next);
        QTest::keyClick(field, Qt::Key_Backspace);
        QCOMPARE(Form->Button3->text(), Skip);
        QTest::keyClicks(field, QStringLiteral("00"));
        QCOMPARE(Form->Button3->text(), Next);
        Form->Button3->click();
        QCOMPARE(Form->QuizRun().Question(p).GivenAnswers[0], 0);
        // A recorded number comes back in the field with "Далее".
        Form->Button4->click();
        field = Form->findChild<QLineEdit*>(QStringLiteral("Ans1"));
        field->setText(QString::number(Form->QuizRun().Current().CorrectAnswers[0]));
        Form->Button3->click();
        Form->Button4->click();
        field = Form->findChild<QLineEdit*>(QStringLiteral("Ans1"));
        QCOMPARE(field->text(), QString::number(Form->QuizRun().Current().CorrectAnswers[0]));
        QCOMPARE(Form->Button3->text(), Next);
        QCOMPARE(Form->QuizRun().Question(p).Score, 1.0);
    }

    // Unticking every box leaves "Далее"; going back shows the recorded ticks,
    // with "Далее" when one is ticked and "Пропустить" when none is.
    void checkBoxes() {
        Identify();
        const int p = GoToKind(TQuestionKind::qkMultipleChoice);
        const auto box = [this](int k) {
            return Form->findChild<QCheckBox*>(QStringLiteral("Ans%1").arg(k));
        };
        ClickOption(box(1));
        QCOMPARE(Form->Button3->text(), Next);
        ClickOption(box(1));
        QVERIFY(!box(1)->isChecked());
        QCOMPARE(Form->Button3->text(), Next);
        ClickOption(box(2));
        Form->Button3->click();
        Form->Button4->click();
        QCOMPARE(Form->QuizRun().CurrentQuestion(), p);
        QVERIFY(!box(1)->isChecked());
        QVERIFY(box(2)->isChecked());
        QCOMPARE(Form->Button3->text(), Next);
        ClickOption(box(2));
        Form->Button3->click();
        Form->Button4->click();
        QVERIFY(!box(2)->isChecked());
        QCOMPARE(Form->Button3->text(), Skip);
    }

    // Back restores the recorded choice; a change dropped by Back is not kept;
    // Back on question 1 does nothing.
    void backRestoresRecordedAnswer() {
        Identify();
        Form->Button4->click();
        QCOMPARE(Form->Label8->text(), QStringLiteral("Вопрос 1"));
        Form->Button3->click();
        const int p = GoToKind(TQuestionKind::qkSingleChoice);
        const auto radio = [this](int k) {
            return Form->findChild<QRadioButton*>(QStringLiteral("Ans%1").arg(k));
        };
        ClickOption(radio(2));
        QCOMPARE(Form->Button3->text(), Next);
        QTest::mouseClick(Form->Button3, Qt::LeftButton);
        QTest::mouseClick(Form->Button4, Qt::LeftButton);
        QCOMPARE(Form->QuizRun().CurrentQuestion(), p);
        QVERIFY(radio(2)->isChecked());
        QCOMPARE(Form->Button3->text(), Next);

        ClickOption(radio(1));
        Form->Button4->click();
        QCOMPARE(Form->QuizRun().CurrentQuestion(), p - 1);
        Form->Button3->click();
        QCOMPARE(Form->QuizRun().CurrentQuestion(), p);
        QVERIFY(radio(2)->isChecked());
        QVERIFY(!radio(1)->isChecked());
        QCOMPARE(Form->QuizRun().Question(p).GivenAnswers[0], 2);
    }

    // OK is enabled exactly when all three fields hold a character (a blank
    // counts); characters that Windows-1251 cannot hold and control characters
    // are refused silently; Esc and Enter on a field do nothing.
    void identificationDialog() {
        TForm2& dialog = *Form2;
        QVERIFY(!dialog.Button1->isEnabled());
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Идентификация"));
        QCOMPARE(dialog.size(), QSize(359, 175));
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        TypeText(dialog.Edit1, QStringLiteral("Ёлкин"));
        TypeText(dialog.Edit2, QStringLiteral(" "));
        QVERIFY(!dialog.Button1->isEnabled());
        TypeText(dialog.Edit3, QStringLiteral("中"));
        QCOMPARE(dialog.Edit3->text(), QString());
        QVERIFY(!dialog.Button1->isEnabled());
        TypeText(dialog.Edit3, QStringLiteral("Ω№"));
        QCOMPARE(dialog.Edit3->text(), QStringLiteral("№"));
        QVERIFY(dialog.Button1->isEnabled());
        // Control characters cannot be typed, nor pasted (the report keeps one
        // line per entry): a paste holding one is refused whole.
        TypeText(dialog.Edit3, QStringLiteral("\t\x01"));
        for (const QString& pasted :
             {QStringLiteral("РС\n41"), QStringLiteral("РС\r"), QStringLiteral("\tРС"),
              QStringLiteral("Р\x7fС"), QStringLiteral("Р\u0098С")}) {
            QApplication::clipboard()->setText(pasted);
            dialog.Edit3->paste();
            QCOMPARE(dialog.Edit3->text(), QStringLiteral("№"));
        }
        QApplication::clipboard()->setText(QStringLiteral("РС-41"));
        dialog.Edit3->paste();
        QCOMPARE(dialog.Edit3->text(), QStringLiteral("№РС-41"));
        dialog.Edit3->setText(QStringLiteral("№"));
        dialog.Edit2->setFocus();
        QTest::keyClick(dialog.Edit2, Qt::Key_Escape);
        QTest::keyClick(dialog.Edit2, Qt::Key_Return);
        QVERIFY(dialog.isVisible());
        dialog.hide();
        QCOMPARE(dialog.Edit1->text(), QStringLiteral("Ёлкин"));

        // The next test asks with the entries kept and OK already enabled.
        Script->Then([&](QWidget*) {
            QVERIFY(dialog.Button1->isEnabled());
            QCOMPARE(dialog.Edit2->text(), QStringLiteral(" "));
            dialog.Button1->click();
        });
        Form->N4->trigger();
        QCOMPARE(Form->FrontPage(), Form->Panel7);
        QCOMPARE(Form->Memo1->toPlainText(), QStringLiteral("Фамилия: Ёлкин\nИмя:  \nГруппа: №"));
    }

    // Neither button is the default, not even once the dialog is on screen;
    // Enter acts on the button that has the focus.
    void enterOnFocusedButton() {
        Script->Then([&](QWidget*) {
            QVERIFY(!Form2->Button1->isDefault());
            QVERIFY(!Form2->Button2->isDefault());
            Form2->Button2->setFocus();
            QTest::keyClick(Form2->Button2, Qt::Key_Return);
        });
        Form->N4->trigger();
        QCOMPARE(Form->FrontPage(), Form->Panel2);

        Script->Then([&](QWidget*) {
            Form2->Edit1->setText(QStringLiteral("Орлов"));
            Form2->Edit2->setText(QStringLiteral("Юрий"));
            Form2->Edit3->setText(QStringLiteral("РС-21"));
            Form2->Button1->setFocus();
            QVERIFY(!Form2->Button2->isDefault());
            QTest::keyClick(Form2->Button1, Qt::Key_Enter);
        });
        Form->N4->trigger();
        QCOMPARE(Form->FrontPage(), Form->Panel7);
        QCOMPARE(Form->Memo1->toPlainText(),
                 QStringLiteral("Фамилия: Орлов\nИмя: Юрий\nГруппа: РС-21"));
    }

    // A whole test: every answer right, the file written before the result is shown
    // (so a lab ended while the score is on screen has left it), then a new test
    // asked with the old entries.
    void wholeTest() {
        Identify(QStringLiteral("Иванов"), QStringLiteral("Пётр"), QStringLiteral("РС-41"));
        AnswerAllRight();
        QString message;
        QByteArray onDisk;
        const QString fileName = Scratch->path() + QStringLiteral("/Тест/05.03.2008 9.05.07.txt");
        Script->Then([&](QWidget* dialog) {
            QFile file(fileName);
            QVERIFY(file.open(QIODevice::ReadOnly));
            onDisk = file.readAll();
            message = CloseMessageBox(dialog);
            MessageClosed = true;
        });
        Script->Then([&](QWidget* dialog) {
            QCOMPARE(dialog, static_cast<QWidget*>(Form2));
            QCOMPARE(Form2->Edit1->text(), QStringLiteral("Иванов"));
            QCOMPARE(Form->Label8->text(), QStringLiteral("Вопрос 1"));
            Form2->Button2->click();
        });
        Form->Button3->click();
        QCOMPARE(message, QStringLiteral("Тест завершён. Ваш результат 10 из 10"));
        QVERIFY(!ClockReadAfterMessage);
        const course::TCp1251Encoding expected =
            course::EncodeCp1251("Фамилия: Иванов\r\nИмя: Пётр\r\nГруппа: РС-41\r\n"
                                 "Правильных ответов: 10\r\n");
        QVERIFY(expected.Ok());
        QCOMPARE(onDisk, QByteArray::fromStdString(expected.Bytes));
        QCOMPARE(QDir(Scratch->path() + QStringLiteral("/Тест")).entryList(QDir::Files).size(), 1);
        QCOMPARE(Form->FrontPage(), Form->Panel2);
        QVERIFY(!Form->ResultUnsaved());
    }

    // With the administrator's switch, a finished test leaves the record of its answers
    // beside its result file, in the bank's numbers and with the test's seed. A record
    // that cannot be written changes nothing of the result, its file or its message.
    void answerRecords() {
        MakeForm(true);
        Identify();
        const quiz::TQuestion& first = Form->QuizRun().Current();
        const std::string firstText = first.QuestionText;
        AnswerRight(first);
        while (Form->QuizRun().CurrentQuestion() < 10) {
            Form->Button3->click();
        }
        FinishAndCancel(QStringLiteral("Тест завершён. Ваш результат 1 из 10"));
        const QString folder = Scratch->path() + QStringLiteral("/Тест/");
        QFile file(folder + QStringLiteral("05.03.2008 9.05.07.answers.tsv"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        auto record = quiz::ParseAnswerRecord(file.readAll().toStdString());
        QVERIFY2(record.Ok(), record.Ok() ? "" : record.ErrorMessage().c_str());
        QCOMPARE(record.Value().Seed, Seed);
        QCOMPARE(record.Value().Score(), 1);
        QVERIFY(record.Value().Questions[0].Right);
        const quiz::TQuestionBank bank = quiz::BuildQuestionBank();
        QCOMPARE(
            bank[static_cast<std::size_t>(record.Value().Questions[0].Question - 1)]->QuestionText,
            firstText);
        QVERIFY(QFile::exists(folder + QStringLiteral("05.03.2008 9.05.07.txt")));

        // The record's name taken by a folder: the second result of the second is
        // written and shown all the same.
        QVERIFY(QDir(folder).mkdir(QStringLiteral("05.03.2008 9.05.07 (2).answers.tsv")));
        Identify();
        while (Form->QuizRun().CurrentQuestion() < 10) {
            Form->Button3->click();
        }
        FinishAndCancel(QStringLiteral("Тест завершён. Ваш результат 0 из 10"));
        QFile second(folder + QStringLiteral("05.03.2008 9.05.07 (2).txt"));
        QVERIFY(second.open(QIODevice::ReadOnly));
        QVERIFY(second.readAll().endsWith(
            QByteArray::fromStdString(course::EncodeCp1251("Правильных ответов: 0\r\n").Bytes)));
        QCOMPARE(QDir(folder).entryList(QDir::Files).size(), 3);
    }

    // The results folder named at the start (--results DIR, as the launcher passes the
    // administrator's folder): the warning before a test names it while it is missing,
    // then the result and its answer record go there and not into "Тест".
    void namedResultsFolder() {
        struct TCase {
            QStringList Arguments;
            QString Folder; // relative to the current directory; empty: none
        };
        const QString shared = Scratch->path() + QStringLiteral("/класс/Тест");
        const TCase cases[] = {
            {{QStringLiteral("--results"), shared}, shared},
            {{QStringLiteral("--answer-records"), QStringLiteral("--results=") + shared}, shared},
            {{QStringLiteral("--results"), QStringLiteral("итоги/./группа")}, QStringLiteral("итоги/группа")},
            {{QStringLiteral("--results")}, {}},
            {{QStringLiteral("--results=")}, {}},
            {{QStringLiteral("Тест")}, {}},
        };
        for (const TCase& c : cases) {
            const QString folder = LabEnvironmentFor(QStringList{QStringLiteral("alarmcourse")} +
                                                     c.Arguments)
                                       .ResultsFolder;
            const QString expected =
                c.Folder.isEmpty()
                    ? QString()
                    : QDir::toNativeSeparators(QDir::current().absoluteFilePath(c.Folder));
            QCOMPARE(folder, expected);
        }

        MakeForm(true, QDir::toNativeSeparators(shared));
        QString warning;
        Script->Then([&](QWidget* dialog) { warning = CloseMessageBox(dialog); });
        Identify();
        QVERIFY2(warning.contains(QLatin1Char('"') + QDir::toNativeSeparators(shared) + u'"'),
                 qPrintable(warning));
        QVERIFY(QDir().mkpath(shared));
        while (Form->QuizRun().CurrentQuestion() < 10) {
            Form->Button3->click();
        }
        FinishAndCancel(QStringLiteral("Тест завершён. Ваш результат 0 из 10"));
        QCOMPARE(QDir(shared).entryList(QDir::Files),
                 (QStringList{QStringLiteral("05.03.2008 9.05.07.answers.tsv"),
                              QStringLiteral("05.03.2008 9.05.07.txt")}));
        QVERIFY(QDir(Scratch->path() + QStringLiteral("/Тест")).isEmpty());
    }

    // No folder "Тест" when a test starts: a warning that names the folder and
    // the reason comes before the identification, and the student goes on.
    void warnsBeforeTestWithoutResultFolder() {
        QVERIFY(QDir(Scratch->path() + QStringLiteral("/Тест")).removeRecursively());
        QString warning;
        Script->Then([&](QWidget* dialog) {
            const auto* box = qobject_cast<QMessageBox*>(dialog);
            QVERIFY(box != nullptr);
            QCOMPARE(box->icon(), QMessageBox::Warning);
            QCOMPARE(box->windowTitle(), QStringLiteral("alarmcourse"));
            QCOMPARE(Form->Label8->text(), QStringLiteral("Вопрос 1"));
            warning = CloseMessageBox(dialog);
        });
        Identify();
        QVERIFY2(warning.contains(QLatin1Char('"') + Scratch->path() + QStringLiteral("/Тест\"")),
                 qPrintable(warning));
        QVERIFY2(warning.contains(QString::fromStdString(course::SystemReasonText(ENOENT))),
                 qPrintable(warning));
        QCOMPARE(Form->Memo1->toPlainText(),
                 QStringLiteral("Фамилия: Сидоров\nИмя: Олег\nГруппа: РС-11"));
    }

    // The folder "Тест" gone during a test: the error names the file and the
    // reason and comes before the result; the quiz stays on question 10 with its
    // answers; once the folder exists again the next press finishes.
    void resultFolderGoneDuringTest() {
        FinishWithoutResultFolder();
        QCOMPARE(Form->Label8->text(), QStringLiteral("Вопрос 10"));
        QCOMPARE(Form->Button3->text(), Next);
        QCOMPARE(Form->QuizRun().Question(10).Score, 1.0);
        QVERIFY(Form->findChild<QWidget*>(QStringLiteral("Ans1")) != nullptr);

        QVERIFY(QDir(Scratch->path()).mkdir(QStringLiteral("Тест")));
        QString message;
        Script->Then([&](QWidget* dialog) { message = CloseMessageBox(dialog); });
        Script->Then([&](QWidget*) { Form2->Button2->click(); });
        Form->Button3->click();
        QCOMPARE(message, QStringLiteral("Тест завершён. Ваш результат 1 из 10"));
        QFile file(Scratch->path() + QStringLiteral("/Тест/05.03.2008 9.05.07.txt"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.readAll().endsWith(
            QByteArray::fromStdString(course::EncodeCp1251("Правильных ответов: 1\r\n").Bytes)));
        QVERIFY(!Form->ResultUnsaved());
    }

    // A result not saved yet is never dropped without a word: a new test first asks
    // (Отмена keeps the quiz, Повторить tries again and shows a new error, Не сохранять
    // gives it up), and so does closing the lab (Отмена keeps the window open,
    // Повторить with the folder back writes the file and lets the window close).
    void unsavedResultIsAskedFor() {
        FinishWithoutResultFolder();
        const auto choose = [](QWidget* dialog, const QString& button) {
            auto* box = qobject_cast<QMessageBox*>(dialog);
            QVERIFY(box != nullptr);
            QVERIFY2(box->text().startsWith(QStringLiteral("Результат теста не сохранён")),
                     qPrintable(box->text()));
            QVERIFY2(box->text().contains(QStringLiteral("Ваш результат 1 из 10")),
                     qPrintable(box->text()));
            for (QAbstractButton* b : box->buttons()) {
                if (b->text() == button) {
                    b->click();
                    return;
                }
            }
            QFAIL(qPrintable(QStringLiteral("no button ") + button));
        };
        Script->Then([&](QWidget* d) { choose(d, QStringLiteral("Отмена")); });
        Form->N4->trigger();
        QCOMPARE(Form->Label8->text(), QStringLiteral("Вопрос 10"));
        QVERIFY(Form->ResultUnsaved());

        QString error;
        Script->Then([&](QWidget* d) { choose(d, QStringLiteral("Повторить")); });
        Script->Then([&](QWidget* d) { error = CloseMessageBox(d); });
        Script->Then([&](QWidget* d) {
            QVERIFY(QDir(Scratch->path()).mkdir(QStringLiteral("Тест")));
            choose(d, QStringLiteral("Не сохранять"));
        });
        Script->Then([&](QWidget*) { Form2->Button2->click(); });
        Form->Label6Click();
        QVERIFY2(error.contains(QStringLiteral("05.03.2008 9.05.07.txt")), qPrintable(error));
        QVERIFY(!Form->ResultUnsaved());
        QCOMPARE(Form->FrontPage(), Form->Panel2);
        QVERIFY(QDir(Scratch->path() + QStringLiteral("/Тест")).isEmpty());

        FinishWithoutResultFolder();
        Script->Then([&](QWidget* d) { choose(d, QStringLiteral("Отмена")); });
        QVERIFY(!Form->close());
        QVERIFY(Form->isVisible());
        QVERIFY(QDir(Scratch->path()).mkdir(QStringLiteral("Тест")));
        Script->Then([&](QWidget* d) { choose(d, QStringLiteral("Повторить")); });
        QVERIFY(Form->close());
        QVERIFY(!Form->ResultUnsaved());
        QVERIFY(QFile::exists(Scratch->path() + QStringLiteral("/Тест/05.03.2008 9.05.07.txt")));
    }

    // Ending the lab from outside writes a result not saved yet without asking.
    void unsavedResultSavedBeforeExit() {
        FinishWithoutResultFolder();
        QVERIFY(!Form->SaveResultBeforeExit());
        QVERIFY(Form->ResultUnsaved());
        QVERIFY(QDir(Scratch->path()).mkdir(QStringLiteral("Тест")));
        QVERIFY(Form->SaveResultBeforeExit());
        QVERIFY(!Form->ResultUnsaved());
        QVERIFY(QFile::exists(Scratch->path() + QStringLiteral("/Тест/05.03.2008 9.05.07.txt")));
        QVERIFY(Form->close());
    }

private:
    // Presses forward on question 10, closes the result message (checking its text)
    // and cancels the identification of the next test.
    void FinishAndCancel(const QString& expected) {
        QString message;
        Script->Then([&](QWidget* dialog) { message = CloseMessageBox(dialog); });
        Script->Then([&](QWidget*) { Form2->Button2->click(); });
        Form->Button3->click();
        QCOMPARE(message, expected);
    }

    void Identify(const QString& surname = QStringLiteral("Сидоров"),
                  const QString& name = QStringLiteral("Олег"),
                  const QString& group = QStringLiteral("РС-11")) {
        Script->Then([=](QWidget*) {
            Form2->Edit1->setText(surname);
            Form2->Edit2->setText(name);
            Form2->Edit3->setText(group);
            Form2->Button1->click();
        });
        Form->N4->trigger();
        QCOMPARE(Form->FrontPage(), Form->Panel7);
    }

    // Skips forward to the first question of the kind; its position.
    int GoToKind(TQuestionKind kind) {
        while (Form->QuizRun().Current().Kind != kind) {
            Form->Button3->click();
        }
        return Form->QuizRun().CurrentQuestion();
    }

    void AnswerRight(const quiz::TQuestion& question) {
        const auto control = [this](int k) {
            return Form->findChild<QWidget*>(QStringLiteral("Ans%1").arg(k));
        };
        switch (question.Kind) {
        case TQuestionKind::qkSingleChoice:
            ClickOption(control(question.CorrectAnswers[0]));
            break;
        case TQuestionKind::qkNumber:
            qobject_cast<QLineEdit*>(control(1))
                ->setText(QString::number(question.CorrectAnswers[0]));
            break;
        case TQuestionKind::qkMultipleChoice:
            ClickOption(control(question.CorrectAnswers[0]));
            ClickOption(control(question.CorrectAnswers[1]));
            break;
        }
    }

    // A test with question 10 answered right and the others skipped, finished after
    // the folder "Тест" was removed: the error box (naming the file), then the score.
    void FinishWithoutResultFolder() {
        Identify(QStringLiteral("Петров"), QStringLiteral("Иван"), QStringLiteral("41"));
        QVERIFY(QDir(Scratch->path() + QStringLiteral("/Тест")).removeRecursively());
        while (Form->QuizRun().CurrentQuestion() < 10) {
            Form->Button3->click();
        }
        AnswerRight(Form->QuizRun().Current());
        QString error;
        QString message;
        Script->Then([&](QWidget* dialog) {
            QCOMPARE(qobject_cast<QMessageBox*>(dialog)->icon(), QMessageBox::Critical);
            error = CloseMessageBox(dialog);
        });
        Script->Then([&](QWidget* dialog) { message = CloseMessageBox(dialog); });
        Form->Button3->click();
        QVERIFY2(error.contains(QStringLiteral("05.03.2008 9.05.07.txt")), qPrintable(error));
        QVERIFY2(error.contains(QStringLiteral("Тест")), qPrintable(error));
        QCOMPARE(message, QStringLiteral("Тест завершён. Ваш результат 1 из 10"));
        QVERIFY(Form->ResultUnsaved());
    }

    // Answers questions 1 to 10 right, leaving question 10 on screen answered.
    void AnswerAllRight() {
        for (int p = 1; p <= 10; ++p) {
            AnswerRight(Form->QuizRun().Current());
            if (p < 10) {
                Form->Button3->click();
            }
        }
    }

    std::uint32_t Seed = 0;
    std::uint32_t Starts = 0;
    std::unique_ptr<QTemporaryDir> Scratch;
    std::unique_ptr<TLabWindow> Lab;
    TForm1* Form = nullptr;
    std::unique_ptr<TModalDriver> Script;
    QDateTime Now;
    bool MessageClosed = false;
    bool ClockReadAfterMessage = false;
};

QTEST_MAIN(TQuizScreenTest)
#include "QuizScreenTest.moc"
