#pragma once
// The main window: the header banner and four tabs (theory index, entry for the control
// questions, entry for the tasks, glossary). It hands over to the topic, test and task
// windows and asks before the program ends.

#include "stmcourse/engine/Candidate.h"

#include <QMainWindow>
#include <QTimer>

#include <array>

class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QScrollArea;
class QTabWidget;
class TTopicWindow;

// The student as entered by the last successful start on either entry tab.
extern stm::TCandidate Candidate;

class TFmain : public QMainWindow {
    Q_OBJECT
public:
    explicit TFmain(QWidget* parent = nullptr);

    QScrollArea* ScrollBox = nullptr;
    QWidget* Content = nullptr;
    QFrame* Panel2 = nullptr;
    QLabel* Image1 = nullptr;
    QTabWidget* PageControl1 = nullptr;
    QWidget* TabSheet1 = nullptr;
    QWidget* TabSheet2 = nullptr;
    QWidget* TabSheet3 = nullptr;
    QWidget* TabSheet4 = nullptr;

    // Theory index: Label1 the heading; TopicLabels[k - 1] opens topic k (Label2, label3,
    // Label4 ... Label10).
    QLabel* Label1 = nullptr;
    std::array<QLabel*, 9> TopicLabels{};

    // Entry for the control questions.
    QLineEdit* Edit1 = nullptr;
    QLineEdit* Edit2 = nullptr;
    QLineEdit* Edit3 = nullptr;
    QPushButton* BitBtn1 = nullptr;
    QPushButton* BitBtn2 = nullptr;
    // Entry for the tasks.
    QLineEdit* Edit4 = nullptr;
    QLineEdit* Edit5 = nullptr;
    QLineEdit* Edit6 = nullptr;
    QPushButton* BitBtn3 = nullptr;
    QPushButton* BitBtn4 = nullptr;

    // Glossary.
    QLabel* Label11 = nullptr;
    QListWidget* ListBox1 = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    QTimer Timer1;
    int Label11Points() const { return Label11Size; }

    // The handlers shared by the nine topic labels (Label2MouseEnter ... Label10MouseDown).
    void TopicLabelMouseEnter(QLabel* label);
    void TopicLabelMouseLeave(QLabel* label);
    void TopicLabelMouseDown(int topic);
    void BitBtn1Click();
    void BitBtn2Click();
    void BitBtn3Click();
    void BitBtn4Click();
    void ListBox1Click();
    void Timer1Timer();
    void FormCloseQuery(QObject* sender, bool& CanClose);

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CreateHeader();
    void CreateTheoryIndex();
    void CreateEntryTabs();
    void CreateGlossary();
    void SetLabel11Points(int points);

    int Label11Size = 22;
    bool Placed = false;
};

// The topic window k (1..9), or nullptr before the window set exists.
TTopicWindow* TopicWindow(int topic);

extern TFmain* Fmain;
