#pragma once
// The command line of alarmcourse-results: reads the paths, writes the table, the
// CSV or the HTML page, and tells by its exit status whether every file was read.

#include "alarmcourse/quiz/ResultFile.h"

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace quiz::results {

// Exit statuses.
inline constexpr int kAllRead = 0;
inline constexpr int kSomeSkipped = 1;
inline constexpr int kBadOptions = 2; // also: no result file at all among the paths
inline constexpr int kNotWritten = 3; // an output could not be written, a folder not prepared

// args are the arguments after the program's name; now, when given, is the moment
// the HTML page says it was made.
int RunResultsTool(const std::string& program, const std::vector<std::string>& args,
                   std::ostream& out, std::ostream& err,
                   const std::optional<TDateTime>& now = std::nullopt);

} // namespace quiz::results
