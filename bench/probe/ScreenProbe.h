#pragma once
// What a student sees, measured from outside the program: presses of keys and
// mouse buttons sent to the X server (XTest) and a probe that polls the screen's
// pixels in a rectangle (shared memory, every 0.2 ms) until they stand still.
// Plain C++ on Xlib, so that it times every program alike.

#include <cstdint>
#include <memory>
#include <string>

namespace bench {

struct TScreenRect {
    int X = 0;
    int Y = 0;
    int Width = 0;
    int Height = 0;
};

class TScreenProbe {
public:
    // Opens DISPLAY; Error() says why when it cannot.
    TScreenProbe();
    ~TScreenProbe();
    TScreenProbe(const TScreenProbe&) = delete;
    TScreenProbe& operator=(const TScreenProbe&) = delete;

    const std::string& Error() const { return Error_; }

    // A hash of the screen's pixels in rect.
    std::uint64_t Grab(const TScreenRect& rect);

    // Moves the pointer to (x, y) and waits until the server has done it.
    void MovePointer(int x, int y);
    // Presses and releases the left button where the pointer is, or a key (an X
    // keysym name such as "F9"); returns the monotonic time in ms when both
    // events were handed to the server.
    double Click();
    double Key(const std::string& keysym);

    // Polls rect after `since` until its pixels have not changed for settleMs (or
    // limitMs have passed) and returns the ms from `since` to the first poll that
    // showed the pixels it settled on; -1 when they never differed from `before`.
    double UntilSettled(const TScreenRect& rect, std::uint64_t before, double since,
                        double settleMs, double limitMs);

private:
    struct TState;
    std::unique_ptr<TState> State_;
    std::string Error_;
};

// CLOCK_MONOTONIC in ms (the clock of bench::MonotonicMs in the programs).
double ProbeNowMs();

} // namespace bench
