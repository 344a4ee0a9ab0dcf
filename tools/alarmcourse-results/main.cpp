// alarmcourse-results: the roll-up of a class's result files of the alarmcourse
// final test, for the teacher.

#include "common/files/StandardStreams.h"
#include "tools/alarmcourse-results/ResultsTool.h"

#include <ctime>
#include <iostream>

namespace {

quiz::TDateTime LocalNow() {
    const std::time_t now = std::time(nullptr);
    const std::tm* local = std::localtime(&now);
    if (local == nullptr) {
        return {};
    }
    return {local->tm_year + 1900, local->tm_mon + 1, local->tm_mday,
            local->tm_hour,        local->tm_min,     local->tm_sec};
}

} // namespace

int main(int argc, char** argv) {
    course::files::UseStandardStreamsAsBytes();
    const std::string program = argc > 0 ? argv[0] : "alarmcourse-results";
    return quiz::results::RunResultsTool(program, std::vector<std::string>(argv + 1, argv + argc),
                                         std::cout, std::cerr, LocalNow());
}
