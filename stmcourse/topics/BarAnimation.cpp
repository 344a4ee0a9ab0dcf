#include "stmcourse/topics/BarAnimation.h"

void TBarAnimation::Start() {
    widths_.fill(startWidth_);
    counter_ = startWidth_;
    running_ = true;
}

std::optional<int> TBarAnimation::Tick() {
    counter_ += step_;
    for (int bar = 0; bar < kBarCount; ++bar) {
        int& width = widths_[static_cast<std::size_t>(bar)];
        if (bar > 0 && width == startWidth_) {
            counter_ = startWidth_ + step_;
        }
        if (width != endWidth_) {
            width = counter_;
            return bar;
        }
    }
    running_ = false;
    return std::nullopt;
}
