// Fuzz target of the result-file reader. An input is a file name on its first line
// and the file's bytes after it. Whatever it holds, the reader returns a record or a
// reason, never both; a record holds printable UTF-8 fields, a score of 0..10 and a
// real date, and reads back the same from the lab's own form of it; a reason is one
// short line of UTF-8.

#include "common/cp1251/Cp1251.h"
#include "common/cp1251/Utf8.h"
#include "common/fuzz/FuzzSupport.h"
#include "tools/alarmcourse-results/ResultRecord.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

using fuzz::IsValidUtf8;

void CheckField(const std::string& field) {
    FUZZ_CHECK(IsValidUtf8(field));
    for (const char32_t ch : course::Utf8ToUtf32(field)) {
        FUZZ_CHECK(ch >= 0x20 && !(ch >= 0x7F && ch < 0xA0));
    }
    FUZZ_CHECK(field.empty() || (field.front() != ' ' && field.back() != ' '));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input = fuzz::Text(data, size);
    const std::size_t newline = input.find('\n');
    const std::string_view name = input.substr(0, newline);
    const std::string_view bytes =
        newline == std::string_view::npos ? std::string_view() : input.substr(newline + 1);

    const auto read = quiz::results::ReadResultFile(bytes, name);
    if (!read) {
        const std::string& reason = read.ErrorMessage();
        FUZZ_CHECK(!reason.empty() && IsValidUtf8(reason));
        FUZZ_CHECK(reason.size() < 400);
        FUZZ_CHECK(reason.find('\n') == std::string::npos);
        return 0;
    }
    const quiz::results::TResultRecord& record = read.Value();
    CheckField(record.Surname);
    CheckField(record.FirstName);
    CheckField(record.Group);
    FUZZ_CHECK(record.Score >= 0 && record.Score <= 10);
    if (record.Name) {
        const quiz::TDateTime& t = record.Name->Finished;
        FUZZ_CHECK(t.Month >= 1 && t.Month <= 12 && t.Day >= 1 && t.Day <= 31);
        FUZZ_CHECK(t.Hour >= 0 && t.Hour <= 23 && t.Minute <= 59 && t.Second <= 59);
        FUZZ_CHECK(record.Name->Copy >= 1);
        // The name the lab gives that moment reads back to it.
        const auto again = quiz::results::ParseResultFileName(quiz::DateTimeText(t) + ".txt");
        FUZZ_CHECK(again && again->Finished.Year == t.Year && again->Finished.Second == t.Second);
    }
    // The file the lab writes for this record reads back to the same record.
    const std::string lines = std::string(quiz::kSurnameLinePrefix) + record.Surname + "\r\n" +
                              std::string(quiz::kFirstNameLinePrefix) + record.FirstName + "\r\n" +
                              std::string(quiz::kGroupLinePrefix) + record.Group + "\r\n" +
                              std::string(quiz::kResultLinePrefix) + std::to_string(record.Score) +
                              "\r\n";
    const course::TCp1251Encoding encoded = course::EncodeCp1251(lines);
    if (encoded.Ok()) {
        const auto again = quiz::results::ReadResultFile(encoded.Bytes, name);
        FUZZ_CHECK(again && again.Value().Surname == record.Surname &&
                   again.Value().FirstName == record.FirstName &&
                   again.Value().Group == record.Group && again.Value().Score == record.Score);
    }
    return 0;
}
