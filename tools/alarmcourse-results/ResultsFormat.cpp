#include "tools/alarmcourse-results/ResultsFormat.h"

#include "common/cp1251/Utf8.h"

#include <cmath>
#include <cstdio>

namespace quiz::results {

std::string MomentText(const TResultEntry& entry, TMomentPart part) {
    const bool iso = part == TMomentPart::IsoDate || part == TMomentPart::IsoTime;
    if (!entry.Record.Name) {
        return iso ? "" : "—";
    }
    const TDateTime& t = entry.Record.Name->Finished;
    // A moment from a file's name (four-digit year, hours to 23) is written digit by
    // digit, which costs a fraction of formatting it.
    if (t.Year >= 0 && t.Year <= 9999 && t.Month >= 0 && t.Month <= 99 && t.Day >= 0 &&
        t.Day <= 99 && t.Hour >= 0 && t.Hour <= 99 && t.Minute >= 0 && t.Minute <= 99 &&
        t.Second >= 0 && t.Second <= 99) {
        std::string out;
        const auto two = [&out](int v) {
            out += static_cast<char>('0' + v / 10);
            out += static_cast<char>('0' + v % 10);
        };
        switch (part) {
        case TMomentPart::Date:
            two(t.Day);
            out += '.';
            two(t.Month);
            out += '.';
            two(t.Year / 100);
            two(t.Year % 100);
            break;
        case TMomentPart::Time:
            if (t.Hour >= 10) {
                out += static_cast<char>('0' + t.Hour / 10);
            }
            out += static_cast<char>('0' + t.Hour % 10);
            out += ':';
            two(t.Minute);
            out += ':';
            two(t.Second);
            break;
        case TMomentPart::IsoDate:
            two(t.Year / 100);
            two(t.Year % 100);
            out += '-';
            two(t.Month);
            out += '-';
            two(t.Day);
            break;
        case TMomentPart::IsoTime:
            two(t.Hour);
            out += ':';
            two(t.Minute);
            out += ':';
            two(t.Second);
            break;
        }
        return out;
    }
    char text[32];
    switch (part) {
    case TMomentPart::Date:
        std::snprintf(text, sizeof text, "%02d.%02d.%04d", t.Day, t.Month, t.Year);
        break;
    case TMomentPart::Time:
        std::snprintf(text, sizeof text, "%d:%02d:%02d", t.Hour, t.Minute, t.Second);
        break;
    case TMomentPart::IsoDate:
        std::snprintf(text, sizeof text, "%04d-%02d-%02d", t.Year, t.Month, t.Day);
        break;
    case TMomentPart::IsoTime:
        std::snprintf(text, sizeof text, "%02d:%02d:%02d", t.Hour, t.Minute, t.Second);
        break;
    }
    return text;
}

std::string ScoreText(int score) {
    return std::to_string(score) + " из 10";
}

std::string AttemptText(const TResultEntry& entry) {
    if (entry.Attempts == 1) {
        return {};
    }
    return std::to_string(entry.Attempt) + " из " + std::to_string(entry.Attempts) +
           (entry.Counted ? ", учтена" : "");
}

std::string DecimalText(double value, bool wholeBare) {
    const double tenths = std::round(value * 10.0);
    const long long whole = static_cast<long long>(tenths) / 10;
    const long long tenth = static_cast<long long>(tenths) % 10;
    if (wholeBare && tenth == 0) {
        return std::to_string(whole);
    }
    return std::to_string(whole) + "," + std::to_string(tenth);
}

std::string FixedText(double value, int decimals, char point) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    std::string out = text;
    if (out == "-0" || out.find_first_not_of("-0.") == std::string::npos) {
        out.erase(0, out.front() == '-' ? 1 : 0); // no "-0,00"
    }
    for (char& c : out) {
        c = c == '.' ? point : c;
    }
    return out;
}

namespace {

const TQuestionBank& Bank() {
    static const TQuestionBank bank = BuildQuestionBank();
    return bank;
}

std::string OneLine(const std::string& text, std::size_t maxChars) {
    std::string line;
    for (const char c : text) {
        line += c == '\r' || c == '\n' ? ' ' : c;
    }
    if (maxChars == 0 || course::Utf8Length(line) <= maxChars) {
        return line;
    }
    std::string cut;
    std::size_t chars = 0;
    for (const char32_t ch : course::Utf8ToUtf32(line)) {
        if (++chars >= maxChars) {
            break;
        }
        course::AppendUtf8(cut, ch);
    }
    return cut + "…";
}

} // namespace

std::string QuestionLine(int question, std::size_t maxChars) {
    return OneLine(Bank()[static_cast<std::size_t>(question - 1)]->QuestionText, maxChars);
}

std::string OptionLine(int question, int option, std::size_t maxChars) {
    const TQuestion& q = *Bank()[static_cast<std::size_t>(question - 1)];
    return "«" + OneLine(q.Answers[static_cast<std::size_t>(option - 1)], maxChars) + "»";
}

} // namespace quiz::results
