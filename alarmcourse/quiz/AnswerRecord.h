#pragma once
// The second record of a finished test, which the lab keeps beside its result file
// where the administrator asks for it: the test's seed and, for each of the ten
// questions in the order shown, the bank's number of the question, its kind, its
// options in the order shown and what the student chose or typed, with the verdict.
// A teacher's roll-up reads it to show which questions a class gets wrong. UTF-8,
// tab-separated, one header line, LF line ends; option numbers are those of the
// bank as built (before any shuffle), so that records of different tests compare.
// The result file itself stays exactly as it is.

#include "alarmcourse/quiz/QuizRun.h"
#include "common/result/Result.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace quiz {

// "24.12.2026 11.09.25 (2).txt" has its record in "24.12.2026 11.09.25 (2).answers.tsv".
inline constexpr std::string_view kAnswerRecordSuffix = ".answers.tsv";

// The header line, without its line end.
inline constexpr std::string_view kAnswerRecordHeader =
    "seed\tposition\tquestion\tkind\toptions\tanswer\tright";

struct TAskedQuestion {
    int Question = 0; // the bank's number, 1..32
    TQuestionKind Kind = TQuestionKind::qkSingleChoice;
    std::vector<int> Options; // choice kinds: the bank's option numbers in the order shown
    std::vector<int> Chosen;  // choice kinds: the bank's numbers of the options chosen, ascending
    std::int32_t Number = 0;  // qkNumber: the number recorded (0 also when none was entered)
    bool Right = false;
};

struct TAnswerRecord {
    std::uint32_t Seed = 0;
    std::vector<TAskedQuestion> Questions; // the ten asked, in the order shown

    int Score() const; // how many are right
};

// The record of the test the run holds, with the answers as recorded now; seed is
// the one its StartTest took.
TAnswerRecord AnswerRecordOf(const TQuizRun& run, std::uint32_t seed);

std::string FormatAnswerRecord(const TAnswerRecord& record);

// Reads a record back and checks it against the bank: ten questions, each once, of
// the bank's kind, their options a permutation of the bank's, the answers possible
// and each verdict the one the bank's key gives. Errors are Russian, one line,
// naming the line of the record.
course::TResult<TAnswerRecord> ParseAnswerRecord(std::string_view text);

// The record's path beside a result file: ".txt" replaced by ".answers.tsv".
std::filesystem::path AnswerRecordPath(const std::filesystem::path& resultFile);

// Writes the record beside the result file just written, under its name and never
// over another file: the bytes go through the same writer as the result file (a
// temporary file flushed to the disk, then placed without replacing).
course::TResult<std::filesystem::path> WriteAnswerRecord(const std::filesystem::path& resultFile,
                                                         const TAnswerRecord& record);

} // namespace quiz
