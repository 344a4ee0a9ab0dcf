// alarmcourse-results: the roll-up of a class's result files of the alarmcourse
// final test, for the teacher.

#include "common/files/StandardStreams.h"
#include "tools/alarmcourse-results/ResultsTool.h"

#include <iostream>

int main(int argc, char** argv) {
    course::files::UseStandardStreamsAsBytes();
    const std::string program = argc > 0 ? argv[0] : "alarmcourse-results";
    return quiz::results::RunResultsTool(program, std::vector<std::string>(argv + 1, argv + argc),
                                         std::cout, std::cerr);
}
