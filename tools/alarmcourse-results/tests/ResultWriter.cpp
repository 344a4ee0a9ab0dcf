// Writes one result file as the lab does at the end of a test, for the tests that
// need a student's account to write it: the lab's run and its writer, with the
// lab's rights for new files, into the folder "Тест" of the working folder given.
//   alarm_result_writer WORKDIR SURNAME NAME GROUP
// Prints the file written, or the error on standard error with status 1. Every
// test is taken with every question skipped and finished at 05.03.2008 9:05:07.

#include "alarmcourse/quiz/QuizRun.h"
#include "common/files/FileMode.h"

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 5) {
        std::fprintf(stderr, "usage: %s WORKDIR SURNAME NAME GROUP\n", argv[0]);
        return 2;
    }
    course::files::MakeNewFilesPrivate();
    quiz::TQuizRun run;
    quiz::TLcgRandom random(1);
    run.StartTest(random);
    run.Identify(argv[2], argv[3], argv[4]);
    const auto saved = run.SaveReport({2008, 3, 5, 9, 5, 7}, quiz::Utf8Path(argv[1]));
    if (!saved) {
        std::fprintf(stderr, "%s\n", saved.ErrorMessage().c_str());
        return 1;
    }
    std::printf("%s\n", quiz::PathUtf8(saved.Value()).c_str());
    return 0;
}
