#pragma once
// A finished test's result that could not be written yet (its folder was missing or
// full) is written once more, without asking, when the lab is ended from outside:
// SIGTERM, SIGHUP or SIGINT (the lab then quits with status 128 + the signal), the
// session manager's request to save at the end of a session, and any other exit of
// the program, such as the one that follows the loss of the display at a logout.

#include <QObject>

class TForm1;
class TTerminationSignals;

class TResultOnExit : public QObject {
    Q_OBJECT
public:
    // Needs the application object; form must outlive this object.
    explicit TResultOnExit(TForm1& form, QObject* parent = nullptr);
    ~TResultOnExit() override;

private:
    void OnSignal(int signalNumber);

    TForm1& Form_;
    TTerminationSignals* Signals_ = nullptr;
};
