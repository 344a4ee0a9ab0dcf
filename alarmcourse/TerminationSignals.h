#pragma once
// The signals that end a program from outside (SIGTERM from a logout or an
// administrator, SIGHUP when its terminal or session goes away, SIGINT from Ctrl+C)
// turned into a Qt signal on the event loop, so the program can save what it must
// before it quits. SIGXFSZ, sent when a write goes past the user's file size limit,
// is ignored: the write then fails with its own reason instead of ending the program.
// On Windows, which has none of these signals, the object does nothing; the end of a
// session reaches a program there as the session manager's commitDataRequest.

#include <QObject>

#include <memory>

class QSocketNotifier;

class TTerminationSignals : public QObject {
    Q_OBJECT
public:
    // Only one may exist at a time; it owns the handlers while it lives.
    explicit TTerminationSignals(QObject* parent = nullptr);
    ~TTerminationSignals() override;

signals:
    // On the event loop, once per signal received; signalNumber as the system numbers it.
    void Received(int signalNumber);

private:
    void ReadPipe();

    int Pipe_[2] = {-1, -1};
    QSocketNotifier* Notifier_ = nullptr;
};
