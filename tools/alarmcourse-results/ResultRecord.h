#pragma once
// Reading one result file of the lab's final test back: the four lines the lab
// writes (Windows-1251, CR LF) or the same re-saved by a teacher (LF line ends, a
// trailing blank line, UTF-8 with or without a byte-order mark), and the date and
// time of finishing from the file's name. A pure function of bytes and name, so
// that a roll-up, a test or a fuzz target can call it alike.

#include "alarmcourse/quiz/ResultFile.h"
#include "common/result/Result.h"

#include <optional>
#include <string>
#include <string_view>

namespace quiz::results {

// What a result file's name tells: "24.12.2026 11.09.25.txt", "25.12.2026.txt" (a
// test finished at midnight) or "24.12.2026 11.09.25 (2).txt" (the second file of
// that second).
struct TResultName {
    TDateTime Finished;
    int Copy = 1; // the k of " (k)", 1 without it
};

std::optional<TResultName> ParseResultFileName(std::string_view fileName);

struct TResultRecord {
    std::string Surname; // UTF-8, as the student typed it
    std::string FirstName;
    std::string Group;
    int Score = 0;                   // 0..10
    std::optional<TResultName> Name; // nothing when the name is not of the lab's form
};

// A record, or the reason (Russian, one line) why the bytes are no result file.
// fileName is the file's own name (UTF-8, without its folder).
course::TResult<TResultRecord> ReadResultFile(std::string_view bytes, std::string_view fileName);

} // namespace quiz::results
