#include "stmcourse/topics/Razdel3.h"

#include "stmcourse/topics/AnimationTimer.h"
#include "stmcourse/topics/PageBlocks.h"

using namespace topics;

TTema3* Tema3 = nullptr;

TTema3::TTema3(QWidget* parent)
    : TTopicWindow(3, parent), Timer1(CreateAnimationTimer("Timer1", this)),
      bars_(TBarAnimation(0, 393, +1), BarLabels(*this, {"Label5", "Label6", "Label7", "Label8"}),
            Timer1) {
    connect(TabSheet(3), &TTabSheet::shown, this, &TTema3::TabSheet3Show);
    connect(TabSheet(3), &TTabSheet::hidden, this, &TTema3::TabSheet3Hide);
    connect(Timer1, &QTimer::timeout, this, &TTema3::Timer1Timer);
}

void TTema3::StopOnClose() {
    bars_.Stop();
}

void TTema3::TabSheet3Show() {
    bars_.Start();
}

void TTema3::TabSheet3Hide() {
    bars_.Stop();
}

void TTema3::Timer1Timer() {
    bars_.Tick();
}
