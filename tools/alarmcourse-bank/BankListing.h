#pragma once
// The teacher's answer key of the final test: the question bank as built, or as a
// test start leaves it for a given seed, as readable text or as tab-separated lines.

#include "alarmcourse/quiz/Question.h"
#include "common/result/Result.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quiz::bank {

struct TBankOptions {
    std::optional<std::uint32_t> Seed; // the generator's state at the test start
    bool Tsv = false;
    bool MoodleXml = false; // the bank as built, for import into a learning system
    bool Gift = false;
    bool Help = false;
};

// The arguments after the program name: "--seed N" (0..4294967295), "--tsv",
// "--moodle-xml", "--gift", "--help". At most one of the three formats; the two
// import formats hold the bank as built, so they take no seed.
course::TResult<TBankOptions> ParseBankOptions(const std::vector<std::string>& args);
std::string BankUsage(const std::string& program);

// Whether option (1-based) is one of the question's right answers.
bool IsCorrectOption(const TQuestion& q, int option);

struct TListedQuestion {
    int Origin = 0; // position 1..32 in the bank before shuffling
    TQuestion Question;
};

// The 32 questions in bank order: as built, or after the shuffles of a test start
// with the generator seeded with seed.
std::vector<TListedQuestion> ListBank(std::optional<std::uint32_t> seed);

std::string FormatAnswerKey(const std::vector<TListedQuestion>& bank,
                            std::optional<std::uint32_t> seed);
// One line per position: position, origin, kind, correct answers, text, options.
std::string FormatTsv(const std::vector<TListedQuestion>& bank);

} // namespace quiz::bank
