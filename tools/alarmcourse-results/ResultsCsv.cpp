#include "tools/alarmcourse-results/ResultsFormat.h"

namespace quiz::results {

namespace {

// A field as RFC 4180 has it, safe from being read as a formula.
std::string Field(std::string text) {
    if (!text.empty() && (text.front() == '=' || text.front() == '+' || text.front() == '-' ||
                          text.front() == '@')) {
        text.insert(0, "'");
    }
    if (text.find_first_of(",\"\r\n") == std::string::npos) {
        return text;
    }
    std::string quoted = "\"";
    for (const char c : text) {
        quoted += c == '"' ? "\"\"" : std::string(1, c);
    }
    return quoted + "\"";
}

} // namespace

std::string FormatCsv(const TClassResults& results) {
    std::string out = "\xEF\xBB\xBFГруппа,Фамилия,Имя,Дата,Время,Правильных ответов,Файл\r\n";
    for (const TResultEntry& e : results.Entries) {
        out += Field(e.Record.Group) + "," + Field(e.Record.Surname) + "," +
               Field(e.Record.FirstName) + "," + MomentText(e, TMomentPart::IsoDate) + "," +
               MomentText(e, TMomentPart::IsoTime) + "," + std::to_string(e.Record.Score) + "," +
               Field(e.File) + "\r\n";
    }
    return out;
}

} // namespace quiz::results
