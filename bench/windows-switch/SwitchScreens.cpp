// The programs of the switch benchmarks built for Windows, in one program that the
// benchmark of the Windows build (WindowsSwitchBench.cpp) starts under Wine:
//   switch_screens quiz-lab | quiz-bare | document-lab | document-bare

#include "bench/alarmcourse-document/DocumentScreens.h"
#include "bench/alarmcourse-quiz/QuizScreens.h"

#include <cstring>

int main(int argc, char** argv) {
    if (argc < 2) {
        return 2;
    }
    int childArgc = 1;
    const char* mode = argv[1];
    if (std::strcmp(mode, "quiz-lab") == 0) {
        return RunQuizLab(childArgc, argv);
    }
    if (std::strcmp(mode, "quiz-bare") == 0) {
        return RunQuizBare(childArgc, argv);
    }
    if (std::strcmp(mode, "document-lab") == 0) {
        return RunDocumentLab(childArgc, argv);
    }
    if (std::strcmp(mode, "document-bare") == 0) {
        return RunDocumentBare(childArgc, argv);
    }
    return 2;
}
