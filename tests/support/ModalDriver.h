#pragma once
// Answers the modal dialogs that the program under test opens, so that exec() returns
// and a test never hangs: a timer finds the active modal dialog, hands it to the next
// scripted step or, with no step left, notes a message box and presses the chosen
// button. Every GUI test of both programs and of their shared code uses it.

#include <QMessageBox>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <deque>
#include <functional>

class QWidget;

// What a message box showed when the driver answered it.
struct TSeenBox {
    QString Title;
    QString Text;
    QMessageBox::Icon Icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons Buttons;
    QMessageBox::StandardButton Default = QMessageBox::NoButton;
    QMessageBox::StandardButton Escape = QMessageBox::NoButton;
    int Width = 0;
    // Whether the box stays on top: the windows it comes over stay on top themselves.
    bool OnTop = false;
};

// What becomes of a dialog for which no step is left.
enum class TUnscripted {
    Answered,   // a message box is noted and answered; another dialog is closed, unexpected
    Unexpected, // every dialog is closed and counted unexpected (a box also noted)
};

class TModalDriver : public QObject {
public:
    using TStep = std::function<void(QWidget* dialog)>;

    // answer: the button pressed in a message box (its escape button with PressEscape).
    explicit TModalDriver(QMessageBox::StandardButton answer = QMessageBox::Ok,
                          TUnscripted unscripted = TUnscripted::Answered);

    // The next dialog goes to step, which must close it; steps run in the order given.
    void Then(TStep step) { Steps_.push_back(std::move(step)); }
    bool Done() const { return Steps_.empty(); }
    int Unexpected() const { return UnexpectedCount_; }

    QList<TSeenBox> Seen; // the message boxes answered without a step
    QStringList Texts() const;
    std::function<void()> OnBox; // called when a box is seen, before it is answered
    bool PressEscape = false;

private:
    void Poll();
    void Answer(QMessageBox* box);

    QMessageBox::StandardButton Button_;
    TUnscripted Unscripted_;
    std::deque<TStep> Steps_;
    int UnexpectedCount_ = 0;
    QTimer Timer_;
};

// A message box's text, closing it with OK (a step's usual end).
QString CloseMessageBox(QWidget* dialog);
