#pragma once
// The splash window: the picture "zastavka.bmp" in the outline of its opaque pixels,
// shown from start-up until the hand-over to the main window. It is the application's
// main window: closing it ends the program.

#include "stmcourse/SplashShape.h"

#include <QTimer>
#include <QWidget>

#include <vector>

class QLabel;

class TFzastavka : public QWidget {
    Q_OBJECT
public:
    static constexpr int HandOverMs = 10000;

    // handOverMs: the delay of the hand-over; the program keeps HandOverMs.
    explicit TFzastavka(int handOverMs = HandOverMs, QWidget* parent = nullptr);

    QLabel* Image1 = nullptr;
    QTimer Timer1;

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
};

// Gives the window the union of the runs as its shape; with no runs the window keeps
// its whole rectangle. Builds the region in one pass over the runs.
void ApplySplashShape(QWidget* window, const std::vector<splash::TRunRect>& runs);

extern TFzastavka* Fzastavka;
