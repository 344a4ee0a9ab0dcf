#include "alarmcourse/launcher/LabSettings.h"

#include "common/cp1251/Cp1251.h"
#include "common/cp1251/Utf8.h"
#include "common/text/Lines.h"

namespace launcher {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kAnswerRecords = "answer-records";
constexpr std::string_view kBlanks = " \t";

std::string_view Trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

bool IsUtf8(std::string_view text) {
    for (std::size_t pos = 0; pos < text.size();) {
        const std::size_t length = course::Utf8SequenceLength(text, pos);
        if (length == 0) {
            return false;
        }
        pos += length;
    }
    return true;
}

// The file's text as UTF-8 without a byte order mark; bom tells whether it had one.
std::string TextOf(std::string_view bytes, bool& bom) {
    bom = bytes.substr(0, kByteOrderMark.size()) == kByteOrderMark;
    if (bom) {
        bytes.remove_prefix(kByteOrderMark.size());
    }
    return IsUtf8(bytes) ? std::string(bytes) : course::DecodeCp1251(bytes);
}

enum class TLineKind { lkIgnored, lkSetting, lkFolder };

// What a line is; for a setting, value is its value, for a folder the folder.
TLineKind KindOf(std::string_view line, std::string_view& value) {
    line = Trimmed(line);
    if (line.empty() || line.front() == '#') {
        return TLineKind::lkIgnored;
    }
    if (line.substr(0, kAnswerRecords.size()) == kAnswerRecords) {
        const std::string_view rest = Trimmed(line.substr(kAnswerRecords.size()));
        if (!rest.empty() && rest.front() == ':') {
            value = Trimmed(rest.substr(1));
            return TLineKind::lkSetting;
        }
    }
    if (line.size() >= 2 && line.front() == '"' && line.back() == '"') {
        line = Trimmed(line.substr(1, line.size() - 2));
    }
    value = line;
    return TLineKind::lkFolder;
}

std::string Quoted(std::string_view text) {
    return "«" + std::string(text) + "»";
}

} // namespace

bool IsAbsoluteWindowsPath(std::string_view text) {
    const auto separator = [](char c) { return c == '\\' || c == '/'; };
    if (text.size() >= 3 && separator(text[0]) && separator(text[1]) && !separator(text[2])) {
        return true;
    }
    const auto letter = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
    return text.size() >= 3 && letter(text[0]) && text[1] == ':' && separator(text[2]);
}

TLabSettings ParseLabSettings(std::string_view bytes) {
    bool bom = false;
    const std::string text = TextOf(bytes, bom);
    TLabSettings settings;
    bool folderSeen = false;
    std::optional<std::string> badValue;
    for (const std::string_view line : course::text::SplitLines(text)) {
        std::string_view value;
        switch (KindOf(line, value)) {
        case TLineKind::lkIgnored:
            break;
        case TLineKind::lkSetting:
            settings.AnswerRecords = value == "yes";
            badValue.reset();
            if (value != "yes" && value != "no" && !value.empty()) {
                badValue = std::string(value);
            }
            break;
        case TLineKind::lkFolder:
            if (folderSeen) {
                break;
            }
            folderSeen = true;
            if (IsAbsoluteWindowsPath(value)) {
                settings.ResultsFolder = std::string(value);
            } else {
                settings.Problems.push_back("папка результатов " + Quoted(value) +
                                            " должна быть указана полным путём, например "
                                            "«\\\\сервер\\папка\\Тест» или «D:\\Тест»");
            }
            break;
        }
    }
    if (badValue) {
        settings.Problems.push_back("строка answer-records должна иметь значение yes или no, "
                                    "а не " +
                                    Quoted(*badValue));
    }
    return settings;
}

course::TResult<std::string> ChangedLabSettings(std::string_view bytes,
                                                const TSettingsChange& change) {
    if (change.ResultsFolder && !change.ResultsFolder->empty() &&
        (!IsAbsoluteWindowsPath(*change.ResultsFolder) ||
         change.ResultsFolder->find_first_of("\r\n") != std::string::npos)) {
        return course::TError{"папка результатов " + Quoted(*change.ResultsFolder) +
                              " должна быть указана полным путём"};
    }
    bool bom = false;
    const std::string text = TextOf(bytes, bom);
    const std::string lineEnd =
        text.find('\n') == std::string::npos || text.find("\r\n") != std::string::npos ? "\r\n"
                                                                                       : "\n";
    std::vector<std::string> lines;
    std::optional<std::size_t> folderLine;
    std::optional<std::size_t> settingLine;
    for (const std::string_view line : course::text::SplitLines(text)) {
        std::string_view value;
        const TLineKind kind = KindOf(line, value);
        if (kind == TLineKind::lkFolder && !folderLine) {
            folderLine = lines.size();
        } else if (kind == TLineKind::lkSetting) {
            settingLine = lines.size();
        }
        lines.emplace_back(line);
    }
    std::optional<std::size_t> removed;
    if (change.ResultsFolder) {
        if (folderLine && change.ResultsFolder->empty()) {
            removed = folderLine;
        } else if (folderLine) {
            lines[*folderLine] = *change.ResultsFolder;
        } else if (!change.ResultsFolder->empty()) {
            lines.push_back(*change.ResultsFolder);
        }
    }
    if (change.AnswerRecords) {
        const std::string setting =
            std::string(kAnswerRecords) + ": " + (*change.AnswerRecords ? "yes" : "no");
        if (settingLine) {
            lines[*settingLine] = setting;
        } else {
            lines.push_back(setting);
        }
    }
    std::string out = bom ? std::string(kByteOrderMark) : std::string();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i != removed) {
            out += lines[i] + lineEnd;
        }
    }
    return out;
}

} // namespace launcher
