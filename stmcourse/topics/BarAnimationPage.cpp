#include "stmcourse/topics/BarAnimationPage.h"

#include "stmcourse/topics/PageBlocks.h"

#include <QTimer>

using namespace topics;

TBarAnimationPage::TBarAnimationPage(TBarAnimation engine, std::function<TBars()> findBars,
                                     QTimer* timer)
    : engine_(engine), findBars_(std::move(findBars)), timer_(timer) {}

void TBarAnimationPage::Start() {
    if (findBars_) {
        bars_ = findBars_();
        findBars_ = nullptr;
    }
    engine_.Start();
    for (int bar = 0; bar < TBarAnimation::kBarCount; ++bar) {
        bars_[static_cast<std::size_t>(bar)]->SetWidth(engine_.Width(bar));
    }
    timer_->start();
}

void TBarAnimationPage::Tick() {
    if (std::optional<int> bar = engine_.Tick()) {
        bars_[static_cast<std::size_t>(*bar)]->SetWidth(engine_.Width(*bar));
    }
    if (!engine_.Running()) {
        timer_->stop();
    }
}

void TBarAnimationPage::Stop() {
    engine_.Stop();
    timer_->stop();
}
