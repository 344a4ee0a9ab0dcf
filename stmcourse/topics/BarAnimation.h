#pragma once
// TBarAnimation: four bars that change width one after another, one pixel per
// tick, from StartWidth to EndWidth. It holds the widths and the step counter
// and knows nothing of the screen; the window copies the widths to its labels.

#include <array>
#include <optional>

class TBarAnimation {
public:
    static constexpr int kBarCount = 4;

    TBarAnimation(int startWidth, int endWidth, int step)
        : startWidth_(startWidth), endWidth_(endWidth), step_(step) {
        widths_.fill(startWidth);
    }

    // Every bar to StartWidth, Counter to StartWidth, running.
    void Start();
    // One step. Returns the index (0..3) of the bar whose width changed, or nothing
    // on the tick that finds all four finished, which also ends the run.
    std::optional<int> Tick();
    // Not running any more; widths and counter stay.
    void Stop() { running_ = false; }

    bool Running() const { return running_; }
    int Counter() const { return counter_; }
    int Width(int bar) const { return widths_[static_cast<std::size_t>(bar)]; }
    int StartWidth() const { return startWidth_; }
    int EndWidth() const { return endWidth_; }

private:
    int startWidth_ = 0;
    int endWidth_ = 0;
    int step_ = 1;
    std::array<int, kBarCount> widths_{};
    int counter_ = 0;
    bool running_ = false;
};
