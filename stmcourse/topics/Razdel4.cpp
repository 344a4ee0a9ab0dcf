#include "stmcourse/topics/Razdel4.h"

#include "stmcourse/topics/AnimationTimer.h"
#include "stmcourse/topics/PageBlocks.h"

using namespace topics;

TTema4* Tema4 = nullptr;

TTema4::TTema4(QWidget* parent)
    : TTopicWindow(4, parent), Timer1(CreateAnimationTimer("Timer1", this)),
      boxes_(TBarAnimation(29, 0, -1), BarLabels(*this, {"Label1", "Label2", "Label3", "Label4"}),
             Timer1) {
    connect(TabSheet(2), &TTabSheet::shown, this, &TTema4::TabSheet2Show);
    connect(TabSheet(2), &TTabSheet::hidden, this, &TTema4::TabSheet2Hide);
    connect(Timer1, &QTimer::timeout, this, &TTema4::Timer1Timer);
}

void TTema4::TabSheet2Show() {
    boxes_.Start();
}

void TTema4::TabSheet2Hide() {
    boxes_.Stop();
}

void TTema4::Timer1Timer() {
    boxes_.Tick();
}
