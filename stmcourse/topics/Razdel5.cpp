#include "stmcourse/topics/Razdel5.h"

#include "stmcourse/topics/AnimationTimer.h"
#include "stmcourse/topics/PageBlocks.h"

using namespace topics;

TTema5* Tema5 = nullptr;

TTema5::TTema5(QWidget* parent)
    : TTopicWindow(5, parent), Timer1(CreateAnimationTimer("Timer1", this, kFirstPickDelayMs)),
      Timer2(CreateAnimationTimer("Timer2", this)), Timer3(CreateAnimationTimer("Timer3", this)) {
    connect(TabSheet(3), &TTabSheet::shown, this, &TTema5::TabSheet3Show);
    connect(TabSheet(3), &TTabSheet::hidden, this, &TTema5::TabSheet3Hide);
    connect(Timer1, &QTimer::timeout, this, &TTema5::Timer1Timer);
    connect(Timer2, &QTimer::timeout, this, &TTema5::Timer2Timer);
    connect(Timer3, &QTimer::timeout, this, &TTema5::Timer3Timer);
}

void TTema5::Apply(const TInterleaveStep& step) {
    if (Image4 == nullptr) {
        // The page's controls exist once the page has been shown.
        Image4 = Block<TSurfaceBlock>(QStringLiteral("Image4"));
        Q_ASSERT(Image4 != nullptr);
    }
    for (const TFill& fill : step.Fills) {
        Image4->Fill(fill.Rect, fill.Colour);
    }
    for (const TLabelChange& change : step.Labels) {
        if (QWidget* label = Block(QStringLiteral("Label%1").arg(change.Number))) {
            label->setVisible(change.Visible);
        }
    }
    const TInterleavePhase phase = interleave_.Phase();
    const std::pair<QTimer*, TInterleavePhase> timers[] = {
        {Timer1, TInterleavePhase::ipWaiting},
        {Timer2, TInterleavePhase::ipDescending},
        {Timer3, TInterleavePhase::ipTraversing},
    };
    for (const auto& [timer, clocks] : timers) {
        if (timer->isActive() && phase != clocks) {
            timer->stop();
        }
    }
    for (const auto& [timer, clocks] : timers) {
        if (!timer->isActive() && phase == clocks) {
            timer->start();
        }
    }
}

void TTema5::TabSheet3Show() {
    Apply(interleave_.Start());
}

void TTema5::TabSheet3Hide() {
    Apply(interleave_.Stop());
}

void TTema5::Timer1Timer() {
    Timer1->setInterval(kAnimationTickMs);
    Apply(interleave_.PickStep());
}

void TTema5::Timer2Timer() {
    Apply(interleave_.DescentStep());
}

void TTema5::Timer3Timer() {
    Apply(interleave_.TraverseStep());
}
