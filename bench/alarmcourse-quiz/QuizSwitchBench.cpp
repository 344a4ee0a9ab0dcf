// The quiz screen of the lab going from question to question as a student sees it:
// from the click on "Далее" (questions 1 to 10) or "Назад" (10 back to 1), sent to
// the X server, to the next question's pixels on screen, polled every 0.2 ms. Beside
// it the bare switch: a full-screen window holding a panel of the same size and font
// with the same kinds of controls made once, whose buttons only set the texts of the
// labels and of the answer controls the question needs and show those.
// Each program runs in fresh processes, turn by turn; the figures are medians.
//   build/bench/alarmcourse_quiz_bench [rounds] [run dir]    (default 5; needs DISPLAY)
// The lab runs with its web engine, after its document page has been shown once.

#include "bench/alarmcourse-quiz/QuizScreens.h"
#include "bench/alarmcourse-quiz/QuizSwitches.h"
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
    const std::string self = bench::ProgramFolder() + "/alarmcourse_quiz_bench";
    std::map<std::string, std::vector<double>> times;
    for (int round = 0; round < rounds; ++round) {
        for (const char* program : {"bare", "lab"}) {
            bench::TDrivenChild child(self, {"--child", program}, runDir);
            if (!child.WaitReady()) {
                std::fprintf(stderr, "%s did not get ready:\n%s\n", program,
                             child.Errors().c_str());
                return 1;
            }
            const std::vector<double> switches = QuizSwitches(probe, child);
            auto& all = times[program];
            all.insert(all.end(), switches.begin(), switches.end());
        }
    }
    const std::string manager = bench::WindowManager();
    std::printf("alarmcourse quiz switch, click -> next question on screen, %zu switches each in"
                " %d rounds (questions 1 to 10 and back)\nplatform: X display %s, window manager:"
                " %s\n",
                times["lab"].size(), rounds, std::getenv("DISPLAY"),
                manager.empty() ? "none" : manager.c_str());
    std::printf("%-38s %12s %12s\n", "", "bare panel", "alarmcourse");
    bench::PrintRatio("quiz switch, median", bench::Median(times["bare"]),
                      bench::Median(times["lab"]), "ms", 1.5);
    const auto slowest = [](const std::vector<double>& values) {
        return values.empty() ? 0 : *std::max_element(values.begin(), values.end());
    };
    bench::PrintRatio("quiz switch, slowest", slowest(times["bare"]), slowest(times["lab"]), "ms",
                      0);
    return times["lab"].empty() || times["bare"].empty() ? 1 : 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc > 2 && std::strcmp(argv[1], "--child") == 0) {
        int childArgc = 1;
        if (std::strcmp(argv[2], "lab") == 0) {
            return RunQuizLab(childArgc, argv);
        }
        if (std::strcmp(argv[2], "bare") == 0) {
            return RunQuizBare(childArgc, argv);
        }
        return 2;
    }
    if (std::getenv("DISPLAY") == nullptr) {
        std::fprintf(stderr, "alarmcourse_quiz_bench needs an X display (xvfb-run -a ...)\n");
        return 1;
    }
    return RunDriver(argc, argv);
}
