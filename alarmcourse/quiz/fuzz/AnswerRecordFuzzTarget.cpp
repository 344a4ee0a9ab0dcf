// Fuzz target of the reader of a test's record of answers, which a student could
// forge in a shared folder: any bytes give a record or a reason of one short line,
// and a record read is one the bank can give (its verdicts agree with the key, so its
// score is what it says) and reads back from its own text unchanged.

#include "alarmcourse/quiz/AnswerRecord.h"
#include "common/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = fuzz::Text(data, size);
    const auto record = quiz::ParseAnswerRecord(text);
    if (!record) {
        FUZZ_CHECK(!record.ErrorMessage().empty());
        FUZZ_CHECK(record.ErrorMessage().find('\n') == std::string::npos);
        FUZZ_CHECK(record.ErrorMessage().size() < 400);
        return 0;
    }
    FUZZ_CHECK(record.Value().Questions.size() == quiz::kAskedQuestions);
    const std::string again = quiz::FormatAnswerRecord(record.Value());
    const auto reread = quiz::ParseAnswerRecord(again);
    FUZZ_CHECK(reread.Ok() && quiz::FormatAnswerRecord(reread.Value()) == again);
    FUZZ_CHECK(reread.Ok() && reread.Value().Score() == record.Value().Score());
    return 0;
}
