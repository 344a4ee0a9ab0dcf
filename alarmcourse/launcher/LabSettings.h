#pragma once
// The administrator's settings of the lab on Windows: one plain text file beside the
// programs that names the results folder of every student of the computer and
// whether each test's answers are kept question by question. Its format is that of
// the lab's settings file on Linux: UTF-8, blank lines and lines starting with # are
// ignored, the results folder stands on a line of its own, and the line
// "answer-records: yes" (or "no") turns the answer records on (or off). A file that
// Notepad saved in the system's code page (not UTF-8) is read as Windows-1251, the
// code page of a Russian Windows. Standard library only.

#include "common/result/Result.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace launcher {

// The name of the settings file beside the lab's program.
inline constexpr const char* kSettingsFileName = "results.txt";

struct TLabSettings {
    std::string ResultsFolder; // UTF-8, an absolute path; empty: the student's own "Тест"
    bool AnswerRecords = false;
    std::vector<std::string> Problems; // each line that was not understood, in Russian
};

// The settings of a file's bytes. The first line that is neither blank, nor a comment,
// nor a setting names the results folder (outer blanks and one pair of enclosing
// double quotes, as Explorer's "copy as path" gives them, are not part of it); a
// folder that is not an absolute path is a problem and is not used. The last
// answer-records line counts; a value other than yes or no is a problem and leaves
// the records off.
TLabSettings ParseLabSettings(std::string_view bytes);

// Whether text is an absolute Windows path: "C:\..." (or "C:/..."), or a network
// path "\\server\share..." (or "//server/share...").
bool IsAbsoluteWindowsPath(std::string_view text);

struct TSettingsChange {
    std::optional<std::string> ResultsFolder; // an absolute path; empty: no results folder
    std::optional<bool> AnswerRecords;
};

// The file's text with the change made, in UTF-8 with the file's line ends (CR LF
// when it has none) and its byte order mark if it had one: the line that names the
// results folder replaced (removed for an empty folder), else the folder's line added
// at the end; the last answer-records line replaced, else one added at the end. Every
// other line stays as it was. A folder that is not an absolute path, or holds a line
// break, is an error.
course::TResult<std::string> ChangedLabSettings(std::string_view bytes,
                                                const TSettingsChange& change);

} // namespace launcher
