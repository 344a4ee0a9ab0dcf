#include "alarmcourse/quiz/ResultFile.h"

#include "common/cp1251/Cp1251.h"
#include "common/syserr/SystemReason.h"

#include <cerrno>
#include <cstdio>
#include <ctime>
#include <string_view>
#include <system_error>

namespace quiz {

namespace fs = std::filesystem;

namespace {

// Enough for a whole classroom finishing within one second.
constexpr int kMaxNameAttempts = 1000;

std::string FailureText(const std::string& shownName, const std::string& reason) {
    return "Не удаётся создать файл \"" + shownName + "\": " + reason;
}

std::string SystemReason(int error) {
    return course::SystemReasonText(error);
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

// "name.txt" -> "name (k).txt" for k >= 2.
std::string NumberedName(const std::string& fileName, int k) {
    if (k == 1) {
        return fileName;
    }
    const std::string suffix = " (" + std::to_string(k) + ")";
    const std::size_t slash = fileName.rfind('/');
    const std::size_t dot = fileName.rfind('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) {
        return fileName + suffix;
    }
    return fileName.substr(0, dot) + suffix + fileName.substr(dot);
}

// Creates a temporary file that did not exist before beside target and writes bytes
// to it, flushed and closed. On failure removes it and returns the system's reason.
std::string WriteTemporary(const fs::path& target, const std::string& bytes, fs::path& temporary) {
    std::FILE* file = nullptr;
    for (int k = 1; file == nullptr && k <= kMaxNameAttempts; ++k) {
        temporary = target.parent_path() /
                    Utf8Path("." + PathUtf8(target.filename()) + "." + std::to_string(k) + ".tmp");
        errno = 0;
        file = std::fopen(temporary.string().c_str(), "wbx");
        if (file == nullptr && errno != EEXIST) {
            return SystemReason(errno);
        }
    }
    if (file == nullptr) {
        return SystemReason(EEXIST);
    }
    errno = 0;
    const bool written =
        std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size() && std::fflush(file) == 0;
    int error = errno;
    const bool closed = std::fclose(file) == 0;
    if (written && closed) {
        return {};
    }
    if (written) {
        error = errno;
    }
    std::error_code ignored;
    fs::remove(temporary, ignored);
    return SystemReason(error);
}

// Moves the complete temporary file to target unless a file of that name exists.
// Returns false with ec clear when the name is taken.
bool PlaceWithoutReplacing(const fs::path& temporary, const fs::path& target, std::error_code& ec) {
    ec.clear();
    fs::create_hard_link(temporary, target, ec);
    if (!ec) {
        std::error_code ignored;
        fs::remove(temporary, ignored);
        return true;
    }
    if (ec == std::errc::file_exists) {
        ec.clear();
        return false;
    }
    // A file system without hard links: move the file onto a name found free.
    ec.clear();
    if (fs::exists(fs::symlink_status(target, ec)) || ec) {
        return false;
    }
    fs::rename(temporary, target, ec);
    return !ec;
}

} // namespace

TDateTime LocalNow() {
    const std::time_t now = std::time(nullptr);
    const std::tm* local = std::localtime(&now);
    if (local == nullptr) {
        return {};
    }
    return {local->tm_year + 1900, local->tm_mon + 1, local->tm_mday,
            local->tm_hour,        local->tm_min,     local->tm_sec};
}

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

fs::path Utf8Path(const std::string& utf8) {
    return fs::path(std::u8string(utf8.begin(), utf8.end()));
}

std::string PathUtf8(const fs::path& path) {
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

TSaveResult WriteResultFile(const fs::path& directory, const std::string& fileName,
                            const std::vector<std::string>& lines) {
    std::string bytes;
    if (std::string problem = EncodeLines(lines, bytes); !problem.empty()) {
        return {{}, FailureText(fileName, problem)};
    }
    fs::path temporary;
    if (std::string reason = WriteTemporary(directory / Utf8Path(fileName), bytes, temporary);
        !reason.empty()) {
        return {{}, FailureText(fileName, reason)};
    }
    for (int k = 1; k <= kMaxNameAttempts; ++k) {
        const std::string name = NumberedName(fileName, k);
        const fs::path target = directory / Utf8Path(name);
        std::error_code ec;
        if (PlaceWithoutReplacing(temporary, target, ec)) {
            return {target, {}};
        }
        if (ec) {
            std::error_code ignored;
            fs::remove(temporary, ignored);
            return {{}, FailureText(name, ec.message())};
        }
    }
    std::error_code ignored;
    fs::remove(temporary, ignored);
    return {{}, FailureText(fileName, SystemReason(EEXIST))};
}

std::string ResultFolderProblem(const fs::path& directory) {
    const fs::path folder = directory / Utf8Path(kResultFolder);
    fs::path shown = folder;
    std::error_code ec;
    if (fs::is_symlink(folder, ec)) {
        const fs::path target = fs::read_symlink(folder, ec);
        if (!ec) {
            shown = target.is_absolute() ? target : directory / target;
        }
    }
    std::string reason;
    const fs::file_status status = fs::status(folder, ec);
    if (!fs::exists(status)) {
        reason = SystemReason(ec && ec.value() != 0 ? ec.value() : ENOENT);
    } else if (!fs::is_directory(status)) {
        reason = SystemReason(ENOTDIR);
    } else {
        fs::path probe;
        reason = WriteTemporary(folder / ".alarmcourse-probe", {}, probe);
        if (reason.empty()) {
            std::error_code ignored;
            fs::remove(probe, ignored);
            return {};
        }
    }
    return "Результат теста не удастся сохранить в папку \"" + PathUtf8(shown) + "\": " +
           reason + ".\n\nСообщите об этом преподавателю. Тест можно пройти и сейчас, " +
           "результат будет показан на экране.";
}

} // namespace quiz
