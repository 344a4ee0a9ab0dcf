// The quiz page of the lab window: one question at a time with answer controls
// built for it, forward and back, the identification at the start of a test
// and the result at its end.

#include "alarmcourse/LabLook.h"
#include "alarmcourse/Unit1.h"
#include "alarmcourse/Unit2.h"
#include "alarmcourse/quiz/AnswerRecord.h"
#include "common/qtapp/ErrorBox.h"
#include "common/qtapp/ScreenReaderSupport.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTimer>

#include <iostream>

using course::qtapp::GuardAction;
using course::qtapp::ShowErrorBox;

namespace {

const QString Skip = QStringLiteral("Пропустить");
const QString Next = QStringLiteral("Далее");

QString AnswerName(int option) {
    return QStringLiteral("Ans%1").arg(option);
}

QString Lines(const std::string& text) {
    return CaptionLines(QString::fromStdString(text));
}

// A text as a screen reader says it: its lines joined by a blank.
QString OneLine(const std::string& text) {
    return Lines(text).simplified();
}

// Gives a choice control the caption of option k and puts it at top 70 + 30 k. An
// option whose text has a line break is as high as its lines, and the options below
// it move down by the extra height (`extra`, against `lineHeight`, the height of a
// one-line caption).
void PlaceChoice(QAbstractButton* control, int option, const std::string& caption, int lineHeight,
                 int& extra) {
    control->setText(Lines(caption));
    control->setObjectName(AnswerName(option));
    control->setAccessibleName(OneLine(caption));
    const int height = control->sizeHint().height();
    control->setGeometry(8, 70 + 30 * option + extra, 500, height);
    if (control->text().contains(u'\n')) {
        extra += height - lineHeight;
    }
    control->show();
}

quiz::TDateTime QuizDateTime(const QDateTime& now) {
    const QDate date = now.date();
    const QTime time = now.time();
    return {date.year(), date.month(), date.day(), time.hour(), time.minute(), time.second()};
}

} // namespace

QWidget* TForm1::AnswerControl(int option) const {
    return Panel8->findChild<QWidget*>(AnswerName(option), Qt::FindDirectChildrenOnly);
}

// Six radio buttons, six check boxes and a number field, hidden and unnamed until a
// question takes them. Their clicks and changes are connected once; restoring a
// recorded answer fires nothing (setChecked clicks nothing, and the field's signals
// are blocked while its text is set).
void TForm1::MakeAnswerControls() {
    for (int k = 0; k < quiz::kMaxAnswers; ++k) {
        Answers.Radios[k] = new QRadioButton(QStringLiteral("X"), Panel8);
        Answers.Checks[k] = new QCheckBox(QStringLiteral("X"), Panel8);
        Answers.Radios[k]->hide();
        Answers.Checks[k]->hide();
        connect(Answers.Radios[k], &QRadioButton::clicked, this, &TForm1::RadioButton1Click);
        connect(Answers.Checks[k], &QCheckBox::clicked, this, &TForm1::RadioButton1Click);
    }
    Answers.RadioLineHeight = Answers.Radios[0]->sizeHint().height();
    Answers.CheckLineHeight = Answers.Checks[0]->sizeHint().height();
    Answers.Number = new QLineEdit(Panel8);
    Answers.Number->hide();
    connect(Answers.Number, &QLineEdit::textChanged, this, &TForm1::Edit1Change);
}

void TForm1::ShowQuestion() {
    const quiz::TQuestion& question = Quiz.Current();
    Label8->setText(QStringLiteral("Вопрос %1").arg(Quiz.CurrentQuestion()));
    Label8->adjustSize();
    Label9->setText(Lines(question.QuestionText));
    Label9->adjustSize();
    // The frame of the answers is said on the way to each of them: it says the question.
    // The focus stays on the button that led here; said anew, it is said with the frame.
    Panel8->setAccessibleName(Label8->text() + QStringLiteral(". ") +
                              OneLine(question.QuestionText));
    if (QWidget* focus = Panel8->focusWidget(); focus == Button3 || focus == Button4) {
        course::qtapp::AnnounceFocus(focus, Panel8);
    }
    if (Answers.Number == nullptr) {
        MakeAnswerControls();
    }
    // The previous question's controls are put away for a later question.
    for (int option = 1;; ++option) {
        QWidget* control = AnswerControl(option);
        if (control == nullptr) {
            break;
        }
        control->hide();
        control->setObjectName(QString());
    }
    Button3->setText(Skip);
    switch (question.Kind) {
    case quiz::TQuestionKind::qkSingleChoice:
        AddRadioAnswers();
        break;
    case quiz::TQuestionKind::qkNumber:
        AddNumberAnswer();
        break;
    case quiz::TQuestionKind::qkMultipleChoice:
        AddCheckAnswers();
        break;
    }
}

void TForm1::AddRadioAnswers() {
    const quiz::TQuestion& question = Quiz.Current();
    int extra = 0;
    for (int option = 1; option <= quiz::kMaxAnswers; ++option) {
        QRadioButton* radio = Answers.Radios[option - 1];
        const bool recorded = question.GivenAnswers[0] == option;
        // The selected button of a group cannot be cleared while the group is exclusive.
        radio->setAutoExclusive(false);
        radio->setChecked(recorded && option <= question.AnswerCount);
        radio->setAutoExclusive(true);
        if (option > question.AnswerCount) {
            continue;
        }
        PlaceChoice(radio, option, question.Answers[option - 1], Answers.RadioLineHeight, extra);
        if (recorded) {
            Button3->setText(Next);
        }
    }
}

void TForm1::AddNumberAnswer() {
    const quiz::TQuestion& question = Quiz.Current();
    QLineEdit* edit = Answers.Number;
    edit->setObjectName(AnswerName(1));
    edit->setAccessibleName(OneLine(question.QuestionText)); // the field has no option text
    {
        const QSignalBlocker quiet(edit);
        edit->setText(QString::number(question.GivenAnswers[0]));
    }
    Button3->setText(edit->text() == QStringLiteral("0") ? Skip : Next);
    edit->setGeometry(8, 90, 100, edit->sizeHint().height());
    edit->show();
}

void TForm1::AddCheckAnswers() {
    const quiz::TQuestion& question = Quiz.Current();
    int extra = 0;
    for (int option = 1; option <= question.AnswerCount; ++option) {
        QCheckBox* box = Answers.Checks[option - 1];
        PlaceChoice(box, option, question.Answers[option - 1], Answers.CheckLineHeight, extra);
        box->setChecked(question.GivenAnswers[option - 1] == 1);
        if (box->isChecked()) {
            Button3->setText(Next);
        }
    }
}

void TForm1::RadioButton1Click() {
    Button3->setText(Next);
}

void TForm1::Edit1Change() {
    const auto* edit = qobject_cast<const QLineEdit*>(AnswerControl(1));
    Button3->setText(edit != nullptr && !edit->text().isEmpty() ? Next : Skip);
}

quiz::TAnswerState TForm1::ReadAnswerState() const {
    const quiz::TQuestion& question = Quiz.Current();
    quiz::TAnswerState state;
    switch (question.Kind) {
    case quiz::TQuestionKind::qkSingleChoice:
        for (int option = 1; option <= question.AnswerCount; ++option) {
            const auto* radio = qobject_cast<const QRadioButton*>(AnswerControl(option));
            if (radio != nullptr && radio->isChecked()) {
                state.Selected = option;
            }
        }
        break;
    case quiz::TQuestionKind::qkNumber:
        if (const auto* edit = qobject_cast<const QLineEdit*>(AnswerControl(1))) {
            state.NumberText = edit->text().toStdString();
        }
        break;
    case quiz::TQuestionKind::qkMultipleChoice:
        for (int option = 1; option <= question.AnswerCount; ++option) {
            const auto* box = qobject_cast<const QCheckBox*>(AnswerControl(option));
            state.Ticked[option - 1] = box != nullptr && box->isChecked();
        }
        break;
    }
    return state;
}

void TForm1::Button3Click() {
    GuardAction(this, [this] {
        Quiz.RecordAnswer(ReadAnswerState());
        if (Quiz.GoNext()) {
            FinishTest();
        } else {
            ShowQuestion();
        }
    });
}

// The result file first, named by the clock when the tenth answer was judged: the
// score may stay on screen for long, and whatever ends the lab meanwhile (a logout,
// a signal, a crash) finds the result on disk. Then the score, then a new test. A
// file that cannot be written: the error box first, then the score; the quiz stays
// on question 10 and the result waits for another try (the forward button again, or
// the question asked when the student starts a new test or leaves the lab).
void TForm1::FinishTest() {
    const bool saved = SaveResult();
    course::qtapp::ShowMessageBox(this, QString::fromStdString(Quiz.ResultMessage()));
    if (saved) {
        N4Click();
    }
}

bool TForm1::SaveResult() {
    if (const std::optional<QString> problem = WriteResult()) {
        ShowErrorBox(this, *problem);
        return false;
    }
    ShowReport();
    return true;
}

std::optional<QString> TForm1::WriteResult() {
    const auto saved =
        Environment.ResultsFolder.isEmpty()
            ? Quiz.SaveReport(QuizDateTime(Environment.Now()),
                              quiz::Utf8Path(Environment.CurrentDirectory().toStdString()))
            : Quiz.SaveReportInto(QuizDateTime(Environment.Now()),
                                  quiz::Utf8Path(Environment.ResultsFolder.toStdString()));
    if (!saved) {
        UnsavedResult = QString::fromStdString(saved.ErrorMessage());
        return UnsavedResult;
    }
    UnsavedResult.reset();
    SaveAnswerRecord(saved.Value());
    return std::nullopt;
}

bool TForm1::SaveResultBeforeExit() {
    return !UnsavedResult || !WriteResult();
}

bool TForm1::ConfirmUnsavedResult(TLeaving leaving) {
    while (UnsavedResult) {
        const QString text =
            QStringLiteral("Результат теста не сохранён.\n\n") +
            course::qtapp::ErrorBoxText(*UnsavedResult) + QStringLiteral("\n\n") +
            QString::fromStdString(Quiz.ResultMessage()) + QStringLiteral(".\n\n") +
            QStringLiteral("«Повторить» — сохранить результат ещё раз (например, когда папка "
                           "снова доступна).\n") +
            (leaving == TLeaving::Program
                 ? QStringLiteral("«Не сохранять» — выйти из программы, результат будет "
                                  "потерян.\n«Отмена» — остаться в программе.")
                 : QStringLiteral("«Не сохранять» — начать новый тест, результат будет "
                                  "потерян.\n«Отмена» — не начинать новый тест."));
        QMessageBox question(QMessageBox::Warning, course::qtapp::ApplicationTitle(), text,
                             QMessageBox::NoButton, this);
        QPushButton* retry =
            question.addButton(QStringLiteral("Повторить"), QMessageBox::AcceptRole);
        QPushButton* discard =
            question.addButton(QStringLiteral("Не сохранять"), QMessageBox::DestructiveRole);
        QPushButton* cancel = question.addButton(QStringLiteral("Отмена"), QMessageBox::RejectRole);
        question.setDefaultButton(retry);
        question.setEscapeButton(cancel);
        course::qtapp::MakeCaptionFit(question);
        question.exec();
        if (question.clickedButton() == retry) {
            SaveResult();
        } else if (question.clickedButton() == discard) {
            UnsavedResult.reset();
        } else {
            // Cancel, or the program is being ended while the question is open.
            return false;
        }
    }
    return true;
}

void TForm1::FormCloseQuery(bool& canClose) {
    canClose = ConfirmUnsavedResult(TLeaving::Program);
}

void TForm1::closeEvent(QCloseEvent* event) {
    bool canClose = true;
    GuardAction(this, [&] { FormCloseQuery(canClose); });
    if (!canClose) {
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
}

// Where the administrator asked for it, the record of each question's answer beside
// the result file just written. It never stands in the way of the result: a record
// that cannot be written is only said on standard error, for the administrator.
void TForm1::SaveAnswerRecord(const std::filesystem::path& resultFile) {
    if (!Environment.AnswerRecords) {
        return;
    }
    const auto written = quiz::WriteAnswerRecord(resultFile, quiz::AnswerRecordOf(Quiz, TestSeed));
    if (!written) {
        std::cerr << "alarmcourse: запись ответов по вопросам не сохранена: "
                  << written.ErrorMessage() << std::endl;
    }
}

void TForm1::Button4Click() {
    GuardAction(this, [this] {
        if (Quiz.GoBack()) {
            ShowQuestion();
        }
    });
}

void TForm1::ShowReport() {
    QStringList lines;
    for (const std::string& line : Quiz.Report()) {
        lines << QString::fromStdString(line);
    }
    Memo1->setPlainText(lines.join(u'\n'));
}

// Said before the test rather than only after ten answers; the student may go
// on all the same, and the save at the end reports its own error as ever.
void TForm1::WarnIfResultCannotBeSaved() {
    const std::string problem =
        Environment.ResultsFolder.isEmpty()
            ? quiz::ResultFolderProblem(
                  quiz::Utf8Path(Environment.CurrentDirectory().toStdString()))
            : quiz::ResultFolderProblemAt(quiz::Utf8Path(Environment.ResultsFolder.toStdString()));
    if (problem.empty()) {
        return;
    }
    QMessageBox warning(QMessageBox::Warning, course::qtapp::ApplicationTitle(),
                        QString::fromStdString(problem), QMessageBox::Ok, this);
    course::qtapp::MakeCaptionFit(warning);
    course::qtapp::KeepFromMinimising(&warning);
    warning.exec();
}

void TForm1::N4Click() {
    GuardAction(this, [this] {
        if (!ConfirmUnsavedResult(TLeaving::NewTest)) {
            return;
        }
        BringToFront(Panel7);
        TestSeed = Environment.Seed();
        Quiz.StartTest(TestSeed);
        ShowQuestion();
        WarnIfResultCannotBeSaved();
        if (Form2->exec() == QDialog::Accepted) {
            Quiz.Identify(Form2->Edit1->text().toStdString(), Form2->Edit2->text().toStdString(),
                          Form2->Edit3->text().toStdString());
            ShowReport();
            // The student goes on from the forward button, shown and said with the
            // question once the dialog and the menu it came from have let go of the keys.
            QTimer::singleShot(0, this, [this] {
                Button3->setFocus(Qt::OtherFocusReason);
                course::qtapp::AnnounceFocus(Button3, Panel8);
            });
        } else {
            BringToFront(Panel2);
        }
    });
}

void TForm1::Label6Click() {
    N4Click();
}
