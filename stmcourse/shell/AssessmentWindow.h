#pragma once
// What the control-questions window and the tasks window share: the question screen,
// the results panel and the run of their kind, which they present item by item.

#include "stmcourse/engine/AssessmentRun.h"

#include <QPoint>
#include <QRect>
#include <QWidget>

#include <vector>

class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// Where the two windows place their controls differently.
struct TAssessmentLayout {
    QPoint Label1;
    QRect Label12;
    QPoint Label4;
    QRect RadioGroup1;
    QRect RadioButton1;
    QRect RadioButton2;
    QRect RadioButton3;
    QRect Edit1;
    QRect BitBtn1;
    // Focus order of the question screen, by control name.
    std::vector<const char*> FocusOrder;
};

class TAssessmentWindow : public QWidget {
    Q_OBJECT
public:
    // Every start of a run reads candidate as it then is (it outlives the window).
    TAssessmentWindow(stm::TAssessmentKind kind, const stm::TCandidate& candidate,
                      const QString& objectName, const QString& caption,
                      const TAssessmentLayout& layout, QWidget* parent);

    // The run of this window's kind; data files are looked up in the current directory.
    const stm::TAssessmentRun& Run() const { return AssessmentRun_; }

    QLabel* Image1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label12 = nullptr;
    QLabel* Label4 = nullptr;
    QGroupBox* RadioGroup1 = nullptr;
    QRadioButton* RadioButton1 = nullptr;
    QRadioButton* RadioButton2 = nullptr;
    QRadioButton* RadioButton3 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QPushButton* BitBtn1 = nullptr;
    QFrame* Panel1 = nullptr;
    QLabel* Image2 = nullptr;
    QLabel* Label8 = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* Label7 = nullptr;
    QLabel* Label9 = nullptr;
    QLabel* Label10 = nullptr;
    QLabel* Label11 = nullptr;
    QPushButton* BitBtn3 = nullptr;
    QPushButton* BitBtn2 = nullptr;

    void FormShow();
    void BitBtn1Click();
    void BitBtn2Click();
    void BitBtn3Click();
    void FormClose();

signals:
    // "Закончить" and closing: the main window is to be shown again.
    void mainWindowWanted();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CreateQuestionScreen(const TAssessmentLayout& layout);
    void CreateResultsPanel();
    // After a successful start: captions and item 1.
    void ShowStart();
    // After a failed start.
    void ShowFailedStart();
    void PresentItem(const stm::TItemView& view);
    void ShowResults();
    void UnmarkChoices();
    void SetNextCaption();

    stm::TAssessmentRun AssessmentRun_;
    const stm::TCandidate& Candidate_;
    bool Placed_ = false;
    QRect NextButtonPlace_;
};
