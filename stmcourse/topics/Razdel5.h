#pragma once
// Theory topic 5: forming TUG-2. Page 3 animates the byte interleaving of three
// TU-12 frames on the drawing surface Image4, clocked by Timer1 (pick), Timer2
// (descend) and Timer3 (traverse), at most one of them running.

#include "stmcourse/topics/InterleaveAnimation.h"
#include "stmcourse/topics/TopicWindow.h"

class QTimer;
class TSurfaceBlock;

class TTema5 : public TTopicWindow {
    Q_OBJECT
public:
    explicit TTema5(QWidget* parent = nullptr);
    const topics::TInterleaveAnimation& Interleave() const { return interleave_; }

    // The wait before the first pick of the program's run; afterwards Timer1 keeps
    // the short period.
    static constexpr int kFirstPickDelayMs = 2000;

    QTimer* Timer1 = nullptr;
    QTimer* Timer2 = nullptr;
    QTimer* Timer3 = nullptr;

private slots:
    void TabSheet3Show();
    void TabSheet3Hide();
    void Timer1Timer();
    void Timer2Timer();
    void Timer3Timer();

private:
    // Draws the step's fills on Image4, shows or hides its labels and runs the timer
    // of the new phase.
    void Apply(const topics::TInterleaveStep& step);

    topics::TInterleaveAnimation interleave_;
    // Found at the first step.
    TSurfaceBlock* Image4 = nullptr;
};

extern TTema5* Tema5;
