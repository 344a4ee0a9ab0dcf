// The lab's document page as a student sees it: from a key press, sent to the X
// server, to the new document on screen (the pixels of the page's upper part polled
// every 0.2 ms until they stand still). The key gives the document commands of the
// menu in turn (theory 2 to 7, the examples, theory 1 ...); the first one comes from
// the title page, with the document page not yet shown. Beside it a bare web view
// of the same size loading the same documents on the same key.
// Each program runs in fresh processes, turn by turn; the figures are medians.
//   build/bench/alarmcourse_document_bench [rounds] [run dir]   (default 5; needs DISPLAY)

#include "bench/alarmcourse-document/DocumentScreens.h"
#include "bench/alarmcourse-document/DocumentSwitches.h"
#include "bench/probe/Children.h"
#include "bench/probe/DrivenChild.h"
#include "bench/probe/Report.h"
#include "bench/probe/ScreenProbe.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace {

int RunDriver(int argc, char** argv) {
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    const std::string runDir = argc > 2 ? argv[2] : LAB_RUN_DIR;
    bench::TScreenProbe probe;
    if (!probe.Error().empty()) {
        std::fprintf(stderr, "%s\n", probe.Error().c_str());
        return 1;
    }
    const std::string self = bench::ProgramFolder() + "/alarmcourse_document_bench";
    std::map<std::string, TDocumentSwitchTimes> times;
    for (int round = 0; round < rounds; ++round) {
        for (const char* program : {"bare", "lab"}) {
            bench::TDrivenChild child(self, {"--child", program}, runDir);
            if (!child.WaitReady()) {
                std::fprintf(stderr, "%s did not get ready:\n%s\n", program,
                             child.Errors().c_str());
                return 1;
            }
            DocumentSwitches(probe, child, times[program]);
        }
    }
    const std::string manager = bench::WindowManager();
    std::printf("alarmcourse document switch, key -> new document on screen, %d rounds of %d"
                " switches\nplatform: X display %s, window manager: %s\n",
                rounds, kDocumentSwitches, std::getenv("DISPLAY"),
                manager.empty() ? "none" : manager.c_str());
    std::printf("%-38s %12s %12s\n", "", "bare view", "alarmcourse");
    const double bareLater = bench::Median(times["bare"].Later);
    bench::PrintRatio("document switch, median", bareLater, bench::Median(times["lab"].Later), "ms",
                      1.3);
    bench::PrintRatio("first switch (from the title page)", bareLater,
                      bench::Median(times["lab"].First), "ms", 1.3);
    std::printf("%-38s %9.1f ms (the bare view's own first switch)\n", "",
                bench::Median(times["bare"].First));
    return times["lab"].Later.empty() || times["bare"].Later.empty() ? 1 : 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc > 2 && std::strcmp(argv[1], "--child") == 0) {
        int childArgc = 1;
        if (std::strcmp(argv[2], "lab") == 0) {
            return RunDocumentLab(childArgc, argv);
        }
        if (std::strcmp(argv[2], "bare") == 0) {
            return RunDocumentBare(childArgc, argv);
        }
        return 2;
    }
    if (std::getenv("DISPLAY") == nullptr) {
        std::fprintf(stderr, "alarmcourse_document_bench needs an X display (xvfb-run -a ...)\n");
        return 1;
    }
    return RunDriver(argc, argv);
}
