#include "bench/alarmcourse-quiz/QuizSwitches.h"

// Ms from each click to the next question on screen: forward from 1 to 10, back to 1.
std::vector<double> QuizSwitches(bench::TScreenProbe& probe, bench::TDrivenChild& child) {
    std::vector<double> times;
    const bench::TScreenRect area = child.Rect("probe");
    for (const char* button : {"forward", "back"}) {
        const bench::TScreenRect at = child.Rect(button);
        probe.MovePointer(at.X + at.Width / 2, at.Y + at.Height / 2);
        for (int step = 0; step < 9; ++step) {
            const auto settled = [&] {
                return probe.UntilSettled(area, probe.Grab(area), bench::ProbeNowMs(), 40, 40);
            };
            settled(); // the button's hover and focus looks are left behind
            const std::uint64_t before = probe.Grab(area);
            const double pressed = probe.Click();
            const double ms = probe.UntilSettled(area, before, pressed, 80, 3000);
            if (ms >= 0) {
                times.push_back(ms);
            }
        }
    }
    return times;
}

