#pragma once
// The command line of alarmcourse-results: reads the paths, writes the table, the
// CSV or the HTML page, and tells by its exit status whether every file was read.

#include <ostream>
#include <string>
#include <vector>

namespace quiz::results {

// Exit statuses.
inline constexpr int kAllRead = 0;
inline constexpr int kSomeSkipped = 1;
inline constexpr int kBadOptions = 2;
inline constexpr int kNotWritten = 3; // the HTML page could not be written

// args are the arguments after the program's name.
int RunResultsTool(const std::string& program, const std::vector<std::string>& args,
                   std::ostream& out, std::ostream& err);

} // namespace quiz::results
