#pragma once
// The splash window: the picture "zastavka.bmp" in the outline of its opaque pixels,
// shown from start-up until the hand-over to the main window. It is the application's
// main window: closing it ends the program.

#include "stmcourse/SplashShape.h"

#include <QTimer>
#include <QWidget>

#include <chrono>
#include <functional>
#include <vector>

class QLabel;

// A monotonic clock: the time since any fixed moment. The splash times its hand-over
// with it; tests give a clock of their own.
using TSplashClock = std::function<std::chrono::nanoseconds()>;

class TFzastavka : public QWidget {
    Q_OBJECT
public:
    static constexpr int HandOverMs = 10000;

    // handOverMs: the delay of the hand-over; the program keeps HandOverMs. clock: the
    // steady clock unless given.
    explicit TFzastavka(int handOverMs = HandOverMs, TSplashClock clock = {},
                        QWidget* parent = nullptr);

    QLabel* Image1 = nullptr;
    QTimer Timer1;

    // The hand-over, once the whole delay has passed since the splash was created and
    // the main window exists; a tick that comes earlier sets the timer for the rest.
    void Timer1Timer();

    // Why "zastavka.bmp" could not be shown; empty when it was. Start-up reports it once
    // the whole window set exists.
    const QString& PictureError() const { return LoadError; }

signals:
    // The hand-over: the main window is to be shown.
    void mainWindowWanted();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void FormCreate();

    QString LoadError;
    TSplashClock Clock;
    std::chrono::nanoseconds CreatedAt{};
    std::chrono::milliseconds Delay;
};

// Gives the window the union of the runs as its shape; with no runs the window keeps
// its whole rectangle. Builds the region in one pass over the runs.
void ApplySplashShape(QWidget* window, const std::vector<splash::TRunRect>& runs);

extern TFzastavka* Fzastavka;
