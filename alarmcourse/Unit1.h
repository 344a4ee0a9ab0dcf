#pragma once
// The lab window: seven pages stacked in one window (title, contents, goal,
// quiz, documents in the browser, the scheme and the RTF document), one in
// front at a time, brought forward by the menu and by the clickable labels and
// buttons; the quiz page runs the final test.

#include "alarmcourse/DocumentBrowser.h"
#include "alarmcourse/LabEnvironment.h"
#include "alarmcourse/quiz/QuizRun.h"

#include <QMainWindow>

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>

class QAbstractButton;
class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QStackedWidget;
class QTextEdit;
class TClickLabel;

class TForm1 : public QMainWindow {
    Q_OBJECT
public:
    explicit TForm1(std::unique_ptr<TDocumentBrowser> browser, TLabEnvironment environment = {},
                    QWidget* parent = nullptr);
    ~TForm1() override;

    // The page in front.
    QWidget* FrontPage() const;
    // The test run of the quiz page (one for the life of the window).
    const quiz::TQuizRun& QuizRun() const { return Quiz; }
    // Whether a finished test's result could not be written yet.
    bool ResultUnsaved() const { return UnsavedResult.has_value(); }
    // Writes a finished test's result that could not be written before, without
    // asking anything: for the end of the program from outside (a signal, the end of
    // the session, the display gone). Returns whether nothing is left unsaved.
    bool SaveResultBeforeExit();

    // Pages.
    QWidget* WebBrowser1 = nullptr;
    QFrame* Panel4 = nullptr;
    QFrame* Panel1 = nullptr;
    QFrame* Panel2 = nullptr;
    QFrame* Panel7 = nullptr;
    QScrollArea* ScrollBox1 = nullptr;
    QTextEdit* RichEdit1 = nullptr;

    // Inner panels and their controls.
    QFrame* Panel6 = nullptr;
    QFrame* Panel3 = nullptr;
    QFrame* Panel5 = nullptr;
    QFrame* Panel8 = nullptr;
    TClickLabel* Label1 = nullptr;
    QLabel* Image2 = nullptr;
    QLabel* Label2 = nullptr;
    TClickLabel* Label3 = nullptr;
    TClickLabel* Label4 = nullptr;
    TClickLabel* Label5 = nullptr;
    TClickLabel* Label6 = nullptr;
    QLabel* Image1 = nullptr;
    QPushButton* Button1 = nullptr;
    QLabel* Label7 = nullptr;
    QPushButton* Button2 = nullptr;
    QWidget* Image3 = nullptr;
    QLabel* Label8 = nullptr;
    QLabel* Label9 = nullptr;
    QPushButton* Button3 = nullptr;
    QPushButton* Button4 = nullptr;

    // Never visible: the carriers of the answer handlers, and the report lines.
    QRadioButton* RadioButton1 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QPlainTextEdit* Memo1 = nullptr;

    // Menu.
    QMenu* N1 = nullptr;
    QMenu* N2 = nullptr;
    QMenu* N3 = nullptr;
    QAction* N5 = nullptr;
    QAction* N21 = nullptr;
    QAction* N22 = nullptr;
    QAction* N23 = nullptr;
    QAction* N24 = nullptr;
    QAction* N25 = nullptr;
    QAction* N26 = nullptr;
    QAction* N7LOP1 = nullptr;
    QAction* N9 = nullptr;
    QAction* REI1 = nullptr;
    QAction* N6 = nullptr;
    QAction* N7 = nullptr;
    QAction* N4 = nullptr;
    QAction* N8 = nullptr;

    // Commands.
    void Label1Click();
    void Label3Click();
    void Button1Click();
    void N5Click();
    void Label4Click();
    void Button2Click();
    void N21Click();
    void N22Click();
    void N23Click();
    void N24Click();
    void N25Click();
    void N26Click();
    void N7LOP1Click();
    void REI1Click();
    void Label5Click();
    void N6Click();
    void N7Click();
    void N8Click();
    void N9Click();
    void N4Click();
    void Label6Click();

    // The quiz screen.
    void ShowQuestion();
    void RadioButton1Click();
    void Edit1Change();
    void Button3Click();
    void Button4Click();

    void FormResize();
    // Before the window closes: a result not saved yet is offered for another try.
    void FormCloseQuery(bool& canClose);

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormCreate();
    void BuildPages();
    void BuildTitlePage();
    void BuildContentsPage();
    void BuildGoalPage();
    void BuildQuizPage();
    void BuildSchemePage();
    void BuildHiddenControls();
    void BuildMenu();
    void BringToFront(QWidget* page);
    // Hands current directory + relativePath to the browser; brings the
    // document page forward when asked and the navigate call succeeded.
    void OpenDocument(const QString& relativePath, bool bringToFront);
    void AddRadioAnswers();
    void AddNumberAnswer();
    void AddCheckAnswers();
    void MakeAnswerControls();
    quiz::TAnswerState ReadAnswerState() const;
    void WarnIfResultCannotBeSaved();
    void FinishTest();
    // Writes the result of the finished test, with the error box on failure; returns
    // whether it was written.
    bool SaveResult();
    // The one place where a finished test is written: the result file first, then
    // anything else. Shows nothing; the reason on failure (also kept in UnsavedResult).
    std::optional<QString> WriteResult();
    enum class TLeaving { NewTest, Program };
    // With a result not saved yet: asks whether to try again or to go on without it.
    // Returns whether the student may go on (saved now, or given up).
    bool ConfirmUnsavedResult(TLeaving leaving);
    void SaveAnswerRecord(const std::filesystem::path& resultFile);
    void ShowReport();
    QWidget* AnswerControl(int option) const;

    TLabEnvironment Environment;
    std::unique_ptr<TDocumentBrowser> Browser;
    QStackedWidget* Pages = nullptr;
    quiz::TQuizRun Quiz;
    std::uint32_t TestSeed = 0; // the seed of the test on the quiz page
    bool BrowserStarted = false;
    // Why the finished test's result is not written yet; empty while nothing waits.
    std::optional<QString> UnsavedResult;
    // The answer controls of the quiz page, made once and reused by every question:
    // those of the shown question carry the names "Ans1", "Ans2", ..., the others are
    // hidden and unnamed.
    struct TAnswerControls {
        std::array<QRadioButton*, quiz::kMaxAnswers> Radios{};
        std::array<QCheckBox*, quiz::kMaxAnswers> Checks{};
        QLineEdit* Number = nullptr;
        int RadioLineHeight = 0; // of a one-line caption
        int CheckLineHeight = 0;
    } Answers;
};

extern TForm1* Form1;
