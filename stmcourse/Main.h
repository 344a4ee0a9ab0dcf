#pragma once
// The main window: the header banner and four tabs (theory index, entry for the control
// questions, entry for the tasks, glossary). It hands over to the topic, test and task
// windows and asks before the program ends.

#include "stmcourse/engine/Candidate.h"
#include "stmcourse/topics/TopicList.h"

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
    std::array<QLabel*, topics::kTopicCount> TopicLabels{};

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

    // The topic labels: Label2 opens topic 1, label3 topic 2, Label4 ... Label10 topics 3 to 9.
    QLabel* Label2 = nullptr;
    QLabel* label3 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* Label7 = nullptr;
    QLabel* Label8 = nullptr;
    QLabel* Label9 = nullptr;
    QLabel* Label10 = nullptr;

    // The nine topic labels behave alike: each handler passes its label or topic on.
    void TopicLabelMouseEnter(QLabel* label);
    void TopicLabelMouseLeave(QLabel* label);
    void TopicLabelMouseDown(int topic);
    void Label2MouseEnter() { TopicLabelMouseEnter(Label2); }
    void label3MouseEnter() { TopicLabelMouseEnter(label3); }
    void Label4MouseEnter() { TopicLabelMouseEnter(Label4); }
    void Label5MouseEnter() { TopicLabelMouseEnter(Label5); }
    void Label6MouseEnter() { TopicLabelMouseEnter(Label6); }
    void Label7MouseEnter() { TopicLabelMouseEnter(Label7); }
    void Label8MouseEnter() { TopicLabelMouseEnter(Label8); }
    void Label9MouseEnter() { TopicLabelMouseEnter(Label9); }
    void Label10MouseEnter() { TopicLabelMouseEnter(Label10); }
    void Label2MouseLeave() { TopicLabelMouseLeave(Label2); }
    void label3MouseLeave() { TopicLabelMouseLeave(label3); }
    void Label4MouseLeave() { TopicLabelMouseLeave(Label4); }
    void Label5MouseLeave() { TopicLabelMouseLeave(Label5); }
    void Label6MouseLeave() { TopicLabelMouseLeave(Label6); }
    void Label7MouseLeave() { TopicLabelMouseLeave(Label7); }
    void Label8MouseLeave() { TopicLabelMouseLeave(Label8); }
    void Label9MouseLeave() { TopicLabelMouseLeave(Label9); }
    void Label10MouseLeave() { TopicLabelMouseLeave(Label10); }
    void Label2MouseDown() { TopicLabelMouseDown(1); }
    void label3MouseDown() { TopicLabelMouseDown(2); }
    void Label4MouseDown() { TopicLabelMouseDown(3); }
    void Label5MouseDown() { TopicLabelMouseDown(4); }
    void Label6MouseDown() { TopicLabelMouseDown(5); }
    void Label7MouseDown() { TopicLabelMouseDown(6); }
    void Label8MouseDown() { TopicLabelMouseDown(7); }
    void Label9MouseDown() { TopicLabelMouseDown(8); }
    void Label10MouseDown() { TopicLabelMouseDown(9); }

    // Key filters of the entry fields: whether the typed character goes into the field.
    bool Edit1KeyPress(char32_t key);
    bool Edit2KeyPress(char32_t key);
    bool Edit3KeyPress(char32_t key);
    bool Edit4KeyPress(char32_t key);
    bool Edit5KeyPress(char32_t key);
    bool Edit6KeyPress(char32_t key);
    void BitBtn1Click();
    void BitBtn2Click();
    void BitBtn3Click();
    void BitBtn4Click();
    void ListBox1Click();
    void Timer1Timer();
    void FormCloseQuery(QObject* sender, bool& CanClose);

signals:
    // The windows the main window hands over to (it hides itself right after), and
    // the end of the program once the student has confirmed it.
    void topicWanted(int topic);
    void questionsWanted();
    void tasksWanted();
    void programEndWanted();

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // The start rule of an entry tab: the candidate and the sound; false when a field
    // is empty.
    bool StartAssessment(const QLineEdit* surname, const QLineEdit* group,
                         const QLineEdit* variant);
    void CreateHeader();
    void CreateTheoryIndex();
    void CreateEntryTabs();
    void CreateGlossary();
    void SetLabel11Points(int points);

    int Label11Size = 22;
    bool Placed = false;
};

extern TFmain* Fmain;
