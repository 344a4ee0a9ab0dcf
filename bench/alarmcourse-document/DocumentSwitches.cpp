#include "bench/alarmcourse-document/DocumentSwitches.h"

void DocumentSwitches(bench::TScreenProbe& probe, bench::TDrivenChild& child,
                      TDocumentSwitchTimes& times) {
    const bench::TScreenRect area = child.Rect("probe");
    probe.MovePointer(area.X + area.Width - 1, area.Y + area.Height + 200);
    for (int i = 0; i < kDocumentSwitches; ++i) {
        const std::uint64_t before = probe.Grab(area);
        const double pressed = probe.Key("F9");
        const double ms = probe.UntilSettled(area, before, pressed, 400, 5000);
        if (ms >= 0) {
            (i == 0 ? times.First : times.Later).push_back(ms);
        }
    }
}
