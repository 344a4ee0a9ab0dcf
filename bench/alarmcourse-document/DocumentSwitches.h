#pragma once
// The document switch seen from outside: ten presses of F9, sent to the X server, each
// timed to the new document's pixels on screen (bench/probe/ScreenProbe.h). For a
// program of bench/alarmcourse-document/DocumentScreens.h, native or under Wine.

#include "bench/probe/DrivenChild.h"
#include "bench/probe/ScreenProbe.h"

#include <vector>

inline constexpr int kDocumentSwitches = 10; // per process, the first one included

struct TDocumentSwitchTimes {
    std::vector<double> First; // ms, the first switch of each process
    std::vector<double> Later;
};

// Adds the ms of this program's switches to `times`.
void DocumentSwitches(bench::TScreenProbe& probe, bench::TDrivenChild& child,
                      TDocumentSwitchTimes& times);
