#include "tools/alarmcourse-results/ResultRecord.h"

#include "common/cp1251/Cp1251.h"
#include "common/cp1251/Utf8.h"
#include "common/text/Lines.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <vector>

namespace quiz::results {

namespace {

constexpr std::size_t kQuotedChars = 40;
// An escape is up to eight bytes (\xC2\x98 for U+0098): fewer characters are quoted
// where they are escapes, so that a reason stays one short line.
constexpr std::size_t kQuotedBytes = 160;
constexpr int kLines = 4;

// A line of the file in a reason: at most 40 characters and 160 bytes, control bytes
// escaped.
std::string Quoted(std::string_view text) {
    course::TPrintableText printable = course::PrintableText(text, kQuotedChars);
    for (std::size_t chars = kQuotedChars; printable.Text.size() > kQuotedBytes && chars > 1;) {
        printable = course::PrintableText(text, --chars);
    }
    return "«" + printable.Text + (printable.Cut ? "…" : "") + "»";
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// A number of minDigits to maxDigits decimal digits at the front of s, consumed.
std::optional<int> TakeNumber(std::string_view& s, std::size_t minDigits, std::size_t maxDigits) {
    std::size_t n = 0;
    while (n < s.size() && n < maxDigits && IsDigit(s[n])) {
        ++n;
    }
    if (n < minDigits) {
        return std::nullopt;
    }
    int value = 0;
    std::from_chars(s.data(), s.data() + n, value);
    s.remove_prefix(n);
    return value;
}

bool Take(std::string_view& s, std::string_view prefix) {
    if (s.substr(0, prefix.size()) != prefix) {
        return false;
    }
    s.remove_prefix(prefix.size());
    return true;
}

bool IsLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DaysInMonth(int year, int month) {
    constexpr std::array<int, 12> kDays = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeapYear(year) ? 29 : kDays[static_cast<std::size_t>(month - 1)];
}

bool EndsWithTxt(std::string_view& name) {
    if (name.size() < 4) {
        return false;
    }
    std::string suffix(name.substr(name.size() - 4));
    for (char& c : suffix) {
        c = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    }
    name.remove_suffix(4);
    return suffix == ".txt";
}

// The text of the file as UTF-8, or a reason.
course::TResult<std::string> DecodeText(std::string_view bytes) {
    if (bytes.substr(0, 2) == "\xFF\xFE" || bytes.substr(0, 2) == "\xFE\xFF") {
        return course::TError{"текст в кодировке UTF-16; файл результата записан в Windows-1251 "
                              "(подходит и UTF-8)"};
    }
    const bool bom = bytes.substr(0, 3) == "\xEF\xBB\xBF";
    if (bom) {
        bytes.remove_prefix(3);
    }
    bool utf8 = true;
    bool wide = false; // a byte above 0x7F
    for (std::size_t pos = 0; pos < bytes.size() && utf8;) {
        if (static_cast<unsigned char>(bytes[pos]) < 0x80) {
            ++pos;
            continue;
        }
        const std::size_t length = course::Utf8SequenceLength(bytes, pos);
        utf8 = length > 0;
        wide = wide || length > 1;
        pos += length;
    }
    if (bom && !utf8) {
        return course::TError{
            "после метки UTF-8 в начале файла идут байты, которые не являются UTF-8"};
    }
    // Windows-1251 Cyrillic is never valid UTF-8, so a valid text with letters
    // beyond ASCII was saved as UTF-8.
    return bom || (utf8 && wide) ? std::string(bytes) : course::DecodeCp1251(bytes);
}

// A picture, an archive or a program under a .txt name: control bytes throughout,
// not the odd one a damaged line holds (which its line's reason names).
bool LooksBinary(std::string_view bytes) {
    if (bytes.substr(0, 2) == "\xFF\xFE" || bytes.substr(0, 2) == "\xFE\xFF") {
        return false; // UTF-16, which has a reason of its own
    }
    constexpr std::size_t kFewest = 3;
    constexpr std::size_t kOneIn = 20;
    std::size_t control = 0;
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        control += byte < 0x20 && byte != '\t' && byte != '\r' && byte != '\n' ? 1 : 0;
    }
    return control >= kFewest && control * kOneIn > bytes.size();
}

// The lines without their ends and without the blank lines after the last one.
std::vector<std::string_view> LinesOfRecord(std::string_view text) {
    std::vector<std::string_view> lines = course::text::SplitLines(text);
    // Blank lines after the last one, as an editor may leave them.
    while (!lines.empty() && lines.back().find_first_not_of(" \t") == std::string_view::npos) {
        lines.pop_back();
    }
    return lines;
}

// Whether the text (UTF-8, as decoded) holds a control character: C0, DEL or C1
// (U+0080 .. U+009F, which UTF-8 writes as C2 80 .. C2 9F).
bool HasControl(std::string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte < 0x20 || byte == 0x7F ||
            (byte == 0xC2 && i + 1 < text.size() &&
             static_cast<unsigned char>(text[i + 1]) < 0xA0 &&
             static_cast<unsigned char>(text[i + 1]) >= 0x80)) {
            return true;
        }
    }
    return false;
}

std::string_view TrimBlanks(std::string_view s) {
    const std::size_t first = s.find_first_not_of(" \t");
    if (first == std::string_view::npos) {
        return {};
    }
    return s.substr(first, s.find_last_not_of(" \t") - first + 1);
}

} // namespace

std::optional<TResultName> ParseResultFileName(std::string_view name) {
    if (!EndsWithTxt(name)) {
        return std::nullopt;
    }
    TResultName result;
    TDateTime& t = result.Finished;
    const auto day = TakeNumber(name, 2, 2);
    const bool dot1 = Take(name, ".");
    const auto month = TakeNumber(name, 2, 2);
    const bool dot2 = Take(name, ".");
    const auto year = TakeNumber(name, 4, 4);
    if (!day || !dot1 || !month || !dot2 || !year || *month < 1 || *month > 12 || *year < 1 ||
        *day < 1 || *day > DaysInMonth(*year, *month)) {
        return std::nullopt;
    }
    t = {*year, *month, *day, 0, 0, 0};
    std::string_view rest = name;
    if (Take(rest, " ") && !rest.empty() && IsDigit(rest.front())) {
        const auto hour = TakeNumber(rest, 1, 2);
        const bool dot3 = Take(rest, ".");
        const auto minute = TakeNumber(rest, 2, 2);
        const bool dot4 = Take(rest, ".");
        const auto second = TakeNumber(rest, 2, 2);
        if (!hour || !dot3 || !minute || !dot4 || !second || *hour > 23 || *minute > 59 ||
            *second > 59) {
            return std::nullopt;
        }
        t.Hour = *hour;
        t.Minute = *minute;
        t.Second = *second;
        name = rest;
    }
    if (Take(name, " (")) {
        const auto copy = TakeNumber(name, 1, 4);
        if (!copy || *copy < 2 || !Take(name, ")")) {
            return std::nullopt;
        }
        result.Copy = *copy;
    }
    if (!name.empty()) {
        return std::nullopt;
    }
    return result;
}

course::TResult<TResultRecord> ReadResultFile(std::string_view bytes, std::string_view fileName) {
    if (bytes.empty()) {
        return course::TError{"пустой файл"};
    }
    if (LooksBinary(bytes)) {
        return course::TError{"не текстовый файл"};
    }
    const course::TResult<std::string> text = DecodeText(bytes);
    if (!text) {
        return text.Error();
    }
    const std::vector<std::string_view> lines = LinesOfRecord(text.Value());
    if (lines.size() != kLines) {
        return course::TError{"строк: " + std::to_string(lines.size()) +
                              ", а в файле результата их " + std::to_string(kLines)};
    }
    const std::array<std::string_view, kLines> prefixes = {kSurnameLinePrefix, kFirstNameLinePrefix,
                                                           kGroupLinePrefix, kResultLinePrefix};
    std::array<std::string, kLines> values;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string lineName = "строка " + std::to_string(i + 1) + " ";
        std::string_view value;
        if (lines[i].substr(0, prefixes[i].size()) == prefixes[i]) {
            value = lines[i].substr(prefixes[i].size());
        } else if (TrimBlanks(lines[i]) != TrimBlanks(prefixes[i])) {
            // (an editor may have taken the blank after the prefix of an empty value)
            return course::TError{lineName + Quoted(lines[i]) + " не начинается с «" +
                                  std::string(prefixes[i]) + "»"};
        }
        if (HasControl(value)) {
            return course::TError{lineName + Quoted(lines[i]) + " содержит управляющий символ"};
        }
        values[i] = std::string(TrimBlanks(value));
    }
    // Digits, with a minus or not, are a whole number; only 0 to 10 is a score.
    const std::string& score = values[3];
    const std::size_t sign = !score.empty() && score[0] == '-' ? 1 : 0;
    if (score.size() == sign ||
        !std::all_of(score.begin() + static_cast<long>(sign), score.end(), IsDigit)) {
        return course::TError{"число правильных ответов " + Quoted(score) + " — не целое число"};
    }
    int number = -1;
    const std::from_chars_result parsed =
        std::from_chars(score.data() + sign, score.data() + score.size(), number);
    if (sign != 0 || parsed.ec != std::errc() || number > 10) {
        return course::TError{"число правильных ответов " + Quoted(score) + " — не от 0 до 10"};
    }
    return TResultRecord{std::move(values[0]), std::move(values[1]), std::move(values[2]), number,
                         ParseResultFileName(fileName)};
}

} // namespace quiz::results
