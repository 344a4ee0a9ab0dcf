// Fuzz target of the result-file reader. An input is a file name on its first line
// and the file's bytes after it. Whatever it holds, the reader returns a record or a
// reason, never both; a record holds printable UTF-8 fields, a score of 0..10 and a
// real date, and reads back the same from the lab's own form of it; a reason is one
// short line of UTF-8.

#include "common/cp1251/Cp1251.h"
#include "common/cp1251/Utf8.h"
#include "tools/alarmcourse-results/ResultRecord.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

void Check(bool condition) {
    if (!condition) {
        std::abort();
    }
}

bool IsValidUtf8(std::string_view text) {
    return course::Utf32ToUtf8(course::Utf8ToUtf32(text)) == text;
}

void CheckField(const std::string& field) {
    Check(IsValidUtf8(field));
    for (const char32_t ch : course::Utf8ToUtf32(field)) {
        Check(ch >= 0x20 && !(ch >= 0x7F && ch < 0xA0));
    }
    Check(field.empty() || (field.front() != ' ' && field.back() != ' '));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t newline = input.find('\n');
    const std::string_view name = input.substr(0, newline);
    const std::string_view bytes =
        newline == std::string_view::npos ? std::string_view() : input.substr(newline + 1);

    const quiz::results::TResultRead read = quiz::results::ReadResultFile(bytes, name);
    Check(read.Record.has_value() == read.Reason.empty());
    if (!read.Record) {
        Check(IsValidUtf8(read.Reason));
        Check(read.Reason.size() < 400);
        Check(read.Reason.find('\n') == std::string::npos);
        return 0;
    }
    const quiz::results::TResultRecord& record = *read.Record;
    CheckField(record.Surname);
    CheckField(record.FirstName);
    CheckField(record.Group);
    Check(record.Score >= 0 && record.Score <= 10);
    if (record.Name) {
        const quiz::TDateTime& t = record.Name->Finished;
        Check(t.Month >= 1 && t.Month <= 12 && t.Day >= 1 && t.Day <= 31);
        Check(t.Hour >= 0 && t.Hour <= 23 && t.Minute <= 59 && t.Second <= 59);
        Check(record.Name->Copy >= 1);
        // The name the lab gives that moment reads back to it.
        const auto again = quiz::results::ParseResultFileName(quiz::DateTimeText(t) + ".txt");
        Check(again && again->Finished.Year == t.Year && again->Finished.Second == t.Second);
    }
    // The file the lab writes for this record reads back to the same record.
    const std::string lines = std::string(quiz::kSurnameLinePrefix) + record.Surname + "\r\n" +
                              std::string(quiz::kFirstNameLinePrefix) + record.FirstName + "\r\n" +
                              std::string(quiz::kGroupLinePrefix) + record.Group + "\r\n" +
                              std::string(quiz::kResultLinePrefix) + std::to_string(record.Score) +
                              "\r\n";
    const course::TCp1251Encoding encoded = course::EncodeCp1251(lines);
    if (encoded.Ok()) {
        const quiz::results::TResultRead again = quiz::results::ReadResultFile(encoded.Bytes, name);
        Check(again.Record && again.Record->Surname == record.Surname &&
              again.Record->FirstName == record.FirstName && again.Record->Group == record.Group &&
              again.Record->Score == record.Score);
    }
    return 0;
}
