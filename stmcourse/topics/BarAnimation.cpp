#include "stmcourse/topics/BarAnimation.h"

namespace topics {

void TBarAnimation::Start() {
    Widths_.fill(StartWidth_);
    Counter_ = StartWidth_;
    Running_ = true;
}

std::optional<int> TBarAnimation::Tick() {
    Counter_ += Step_;
    for (int bar = 0; bar < kBarCount; ++bar) {
        int& width = Widths_[static_cast<std::size_t>(bar)];
        if (bar > 0 && width == StartWidth_) {
            Counter_ = StartWidth_ + Step_;
        }
        if (width != EndWidth_) {
            width = Counter_;
            return bar;
        }
    }
    Running_ = false;
    return std::nullopt;
}

} // namespace topics
