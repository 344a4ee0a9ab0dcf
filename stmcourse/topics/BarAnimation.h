#pragma once
// TBarAnimation: four bars that change width one after another, one pixel per
// tick, from StartWidth to EndWidth. It holds the widths and the step counter
// and knows nothing of the screen; the window copies the widths to its labels.

#include <array>
#include <optional>

namespace topics {

class TBarAnimation {
public:
    static constexpr int kBarCount = 4;

    TBarAnimation(int startWidth, int endWidth, int step)
        : StartWidth_(startWidth), EndWidth_(endWidth), Step_(step) {
        Widths_.fill(startWidth);
    }

    // Every bar to StartWidth, Counter to StartWidth, running.
    void Start();
    // One step. Returns the index (0..3) of the bar whose width changed, or nothing
    // on the tick that finds all four finished, which also ends the run.
    std::optional<int> Tick();
    // Not running any more; widths and counter stay.
    void Stop() { Running_ = false; }

    bool Running() const { return Running_; }
    int Counter() const { return Counter_; }
    int Width(int bar) const { return Widths_[static_cast<std::size_t>(bar)]; }
    int StartWidth() const { return StartWidth_; }
    int EndWidth() const { return EndWidth_; }

private:
    int StartWidth_ = 0;
    int EndWidth_ = 0;
    int Step_ = 1;
    std::array<int, kBarCount> Widths_{};
    int Counter_ = 0;
    bool Running_ = false;
};

} // namespace topics
