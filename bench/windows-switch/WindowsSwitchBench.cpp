// The switches of the Windows build under Wine, each beside its bare program built for
// Windows and run under the same Wine on the same display, timed from outside as the
// native switch benchmarks time them (the click or key sent to the X server, the
// screen's pixels polled every 0.2 ms):
//   quiz switch: the lab's quiz screen against a bare panel of the same controls;
//   document switch: the lab's document page against a bare text browser (the Windows
//            build shows its documents in Qt Widgets' text browser).
// Absolute times under Wine mean little; the ratios to the bare programs do. Each
// program in fresh processes, turn by turn; medians.
//   build/bench/windows_switch_bench DIST SWITCH_SCREENS_EXE [rounds]
// DIST is the unpacked Windows folder (build-windows/dist/sdhcourse-*-windows-x64),
// SWITCH_SCREENS_EXE the programs built for Windows (build-windows/bench/
// switch_screens.exe); WINEPREFIX as the Windows tests set it.

#include "bench/alarmcourse-document/DocumentSwitches.h"
#include "bench/alarmcourse-quiz/QuizSwitches.h"
#include "bench/probe/Children.h"
#include "bench/probe/DrivenChild.h"
#include "bench/probe/ScreenProbe.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// The wine that starts the programs.
std::string Wine() {
    FILE* which = popen("command -v wine", "r");
    char path[4096] = {};
    const bool found = which != nullptr && std::fgets(path, sizeof path, which) != nullptr;
    if (which != nullptr) {
        pclose(which);
    }
    std::string result = found ? path : "";
    while (!result.empty() && result.back() == '\n') {
        result.pop_back();
    }
    return result;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s DIST SWITCH_SCREENS_EXE [rounds]\n", argv[0]);
        return 2;
    }
    const std::string lab = std::string(argv[1]) + "/alarmcourse";
    const int rounds = argc > 3 ? std::max(1, std::atoi(argv[3])) : 5;
    const std::string wine = Wine();
    if (wine.empty()) {
        std::fprintf(stderr, "wine is missing (the Debian package wine)\n");
        return 1;
    }
    bench::TScreenProbe probe;
    if (!probe.Error().empty()) {
        std::fprintf(stderr, "%s\n", probe.Error().c_str());
        return 1;
    }
    // Beside the lab, so that it finds the same Qt and the documents.
    if (std::system(("cp '" + std::string(argv[2]) + "' '" + lab + "/switch_screens.exe'").c_str()) !=
        0) {
        return 1;
    }
    std::map<std::string, std::vector<double>> quiz;
    std::map<std::string, TDocumentSwitchTimes> documents;
    bool failed = false;
    for (int round = 0; round < rounds && !failed; ++round) {
        for (const char* program : {"bare", "lab"}) {
            for (const std::string kind : {"quiz", "document"}) {
                if (failed) {
                    break;
                }
                bench::TDrivenChild child(wine, {"switch_screens.exe", kind + "-" + program}, lab);
                if (!child.WaitReady(120000)) {
                    std::fprintf(stderr, "%s-%s did not get ready:\n%s\n", kind.c_str(), program,
                                 child.Errors().c_str());
                    failed = true;
                    break;
                }
                if (kind == "quiz") {
                    const std::vector<double> switches = QuizSwitches(probe, child);
                    quiz[program].insert(quiz[program].end(), switches.begin(), switches.end());
                } else {
                    DocumentSwitches(probe, child, documents[program]);
                }
            }
        }
    }
    std::remove((lab + "/switch_screens.exe").c_str());
    if (failed) {
        return 1;
    }
    std::printf("the Windows build's switches under Wine, %d rounds, each program in fresh"
                " processes\n",
                rounds);
    std::printf("%-38s %12s %12s\n", "", "bare", "alarmcourse");
    bench::PrintRatio("quiz switch, median (bare panel)", bench::Median(quiz["bare"]),
                      bench::Median(quiz["lab"]), "ms", 1.5);
    const double bareLater = bench::Median(documents["bare"].Later);
    bench::PrintRatio("document switch, median (bare browser)", bareLater,
                      bench::Median(documents["lab"].Later), "ms", 1.3);
    bench::PrintRatio("first document switch (title page)", bareLater,
                      bench::Median(documents["lab"].First), "ms", 1.3);
    std::printf("%-38s %9.1f ms (the bare browser's own first switch)\n", "",
                bench::Median(documents["bare"].First));
    return quiz["lab"].empty() || documents["lab"].Later.empty() ? 1 : 0;
}
