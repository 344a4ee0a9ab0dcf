#include "alarmcourse/quiz/ResultFile.h"

#include "common/cp1251/Cp1251.h"
#include "common/files/FileWriter.h"
#include "common/syserr/SystemReason.h"

#include <cerrno>
#include <cstdio>

namespace quiz {

namespace fs = std::filesystem;

namespace {

// Enough for a whole classroom finishing within one second.
constexpr int kMaxNameAttempts = 1000;

std::string FailureText(const std::string& shownName, const std::string& reason) {
    return "Не удаётся создать файл \"" + shownName + "\": " + reason;
}

// The lines as Windows-1251 bytes, each ending in CR LF; an error text on failure.
std::string EncodeLines(const std::vector<std::string>& lines, std::string& bytes) {
    for (const std::string& line : lines) {
        if (line.find_first_of("\r\n") != std::string::npos) {
            return "строка отчёта \"" + line + "\" содержит перевод строки";
        }
        const course::TCp1251Encoding encoded = course::EncodeCp1251(line);
        if (!encoded.Ok()) {
            return "символ " + course::CodePointName(encoded.Failures.front().Char) +
                   " в строке отчёта \"" + line + "\" нельзя записать в кодировке Windows-1251";
        }
        bytes += encoded.Bytes;
        bytes += "\r\n";
    }
    return {};
}

} // namespace

std::string DateTimeText(const TDateTime& now) {
    char text[64];
    if (now.Hour == 0 && now.Minute == 0 && now.Second == 0) {
        std::snprintf(text, sizeof text, "%02d.%02d.%04d", now.Day, now.Month, now.Year);
    } else {
        std::snprintf(text, sizeof text, "%02d.%02d.%04d %d.%02d.%02d", now.Day, now.Month,
                      now.Year, now.Hour, now.Minute, now.Second);
    }
    return text;
}

std::string ResultFileName(const TDateTime& now) {
    return std::string(kResultFolder) + "/" + DateTimeText(now) + ".txt";
}

course::TResult<fs::path> WriteResultFile(const fs::path& directory, const std::string& fileName,
                                          const std::vector<std::string>& lines) {
    std::string bytes;
    if (std::string problem = EncodeLines(lines, bytes); !problem.empty()) {
        return course::TError{FailureText(fileName, problem)};
    }
    const auto written =
        course::files::WriteNewFile(directory / Utf8Path(fileName), bytes, kMaxNameAttempts);
    if (!written) {
        const std::string shown = PathUtf8(written.Error().File.lexically_relative(directory));
        return course::TError{
            FailureText(shown.empty() ? fileName : shown, written.Error().Reason)};
    }
    return written.Value();
}

std::string ResultFolderProblem(const fs::path& directory) {
    return ResultFolderProblemAt(directory / Utf8Path(kResultFolder));
}

std::string ResultFolderProblemAt(const fs::path& folder) {
    fs::path shown = folder;
    std::error_code ec;
    if (fs::is_symlink(folder, ec)) {
        const fs::path target = fs::read_symlink(folder, ec);
        if (!ec) {
            shown = target.is_absolute() ? target : folder.parent_path() / target;
        }
    }
    std::string reason;
    const fs::file_status status = fs::status(folder, ec);
    if (!fs::exists(status)) {
        reason = course::SystemReasonText(ec && ec.value() != 0 ? ec.value() : ENOENT);
    } else if (!fs::is_directory(status)) {
        reason = course::SystemReasonText(ENOTDIR);
    } else {
        // A file written and removed again: the same steps a result file takes.
        const auto probe = course::files::WriteNewFile(folder / ".alarmcourse-probe", {}, 1000);
        if (probe) {
            std::error_code ignored;
            fs::remove(probe.Value(), ignored);
            return {};
        }
        reason = probe.Error().Reason;
    }
    return "Результат теста не удастся сохранить в папку \"" + PathUtf8(shown) + "\": " + reason +
           ".\n\nСообщите об этом преподавателю. Тест можно пройти и сейчас, " +
           "результат будет показан на экране.";
}

} // namespace quiz
