#pragma once
// Name and contents of the result file that a finished test leaves in the folder
// "Тест": a date-and-time name, four lines in Windows-1251 with CR LF, written whole
// or not at all, never over an earlier result.

#include "common/files/FileError.h"
#include "common/result/Result.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace quiz {

// A local calendar date and time of day (month and day 1-based, hour 0..23).
struct TDateTime {
    int Year = 0;
    int Month = 1;
    int Day = 1;
    int Hour = 0;
    int Minute = 0;
    int Second = 0;
};

// "05.03.2008 9.05.07"; at exactly midnight only the date, "05.03.2008".
std::string DateTimeText(const TDateTime& now);

// The four lines of a report: these prefixes, each followed by the text as typed,
// and the last by the number of right answers.
inline constexpr std::string_view kSurnameLinePrefix = "Фамилия: ";
inline constexpr std::string_view kFirstNameLinePrefix = "Имя: ";
inline constexpr std::string_view kGroupLinePrefix = "Группа: ";
inline constexpr std::string_view kResultLinePrefix = "Правильных ответов: ";

// The folder of the result files, relative to the program's current directory.
inline constexpr const char* kResultFolder = "Тест";

// "Тест/" + DateTimeText(now) + ".txt" (UTF-8, '/' as the separator).
std::string ResultFileName(const TDateTime& now);

// Writes lines, each followed by CR LF, in Windows-1251, to directory/fileName,
// or, when that name is taken, to the same name with " (2)", " (3)"... before
// ".txt". The folder must exist (it is never created). The file appears whole
// (written to a temporary file in the same folder, then moved into place) or not
// at all, on every file system (also FAT and exFAT, which have no hard links). A
// character that Windows-1251 cannot hold, or a line break inside a line, is an error
// and writes nothing. Returns the file written, or a message that names the file
// (as fileName names it) and gives the system's reason.
course::TResult<std::filesystem::path> WriteResultFile(const std::filesystem::path& directory,
                                                       const std::string& fileName,
                                                       const std::vector<std::string>& lines);

// Why no result file can be written into the folder "Тест" of directory now:
// a message that names the folder (the one a link "Тест" points to) and gives
// the system's reason, or empty when a file can be written there. It tries by
// creating and removing an empty temporary file in the folder.
std::string ResultFolderProblem(const std::filesystem::path& directory);
// The same for the results folder itself (a folder named at the lab's start).
std::string ResultFolderProblemAt(const std::filesystem::path& folder);

using course::files::PathUtf8;
using course::files::Utf8Path;

} // namespace quiz
