#include "tools/alarmcourse-bank/BankListing.h"

#include "alarmcourse/quiz/QuizRun.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>

namespace quiz::bank {
namespace {

std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in(text);
    while (std::getline(in, part, separator)) {
        parts.push_back(part);
    }
    return parts;
}

TEST(BankListing, ParsesOptions) {
    struct TCase {
        std::vector<std::string> Args;
        std::optional<std::uint32_t> Seed;
        bool Tsv;
        bool Ok;
    };
    const TCase cases[] = {
        {{}, std::nullopt, false, true},
        {{"--tsv"}, std::nullopt, true, true},
        {{"--seed", "5"}, 5u, false, true},
        {{"--seed", "0", "--tsv"}, 0u, true, true},
        {{"--tsv", "--seed", "4294967295"}, 4294967295u, true, true},
        {{"--seed"}, std::nullopt, false, false},
        {{"--seed", "nine"}, std::nullopt, false, false},
        {{"--seed", "-1"}, std::nullopt, false, false},
        {{"--seed", "4294967296"}, std::nullopt, false, false},
        {{"--seed", "12x"}, std::nullopt, false, false},
        {{"--seed", ""}, std::nullopt, false, false},
        {{"--seed", "1", "--seed", "2"}, std::nullopt, false, false},
        {{"--csv"}, std::nullopt, false, false},
    };
    for (const TCase& c : cases) {
        const course::TResult<TBankOptions> parsed = ParseBankOptions(c.Args);
        SCOPED_TRACE(::testing::PrintToString(c.Args));
        EXPECT_EQ(parsed.Ok(), c.Ok) << (parsed.Ok() ? "" : parsed.ErrorMessage());
        if (c.Ok && parsed.Ok()) {
            EXPECT_EQ(parsed.Value().Seed, c.Seed);
            EXPECT_EQ(parsed.Value().Tsv, c.Tsv);
        }
    }
}

TEST(BankListing, TsvOfTheBuiltBank) {
    const std::vector<std::string> lines = Split(FormatTsv(ListBank(std::nullopt)), '\n');
    ASSERT_EQ(lines.size(), 32u);
    for (const std::string& line : lines) {
        EXPECT_EQ(Split(line, '\t').size() + (line.back() == '\t' ? 1 : 0), 6u) << line;
        EXPECT_EQ(line.find('\r'), std::string::npos);
    }
    EXPECT_EQ(lines[0], "1\t1\tnumber\t8\tСколько бит в кодовом слове BIP-8?\t");
    EXPECT_EQ(lines[22], "23\t23\tmultiple\t1,2\tКакие типы сигнала RDI Вы знаете?\t"
                         "RDI секции | RDI тракта  | RDI мультиплексора | RDI регенератора");
    EXPECT_EQ(lines[16], "17\t17\tsingle\t1\tДля чего предназначен сигнал AIS?\t"
                         "Для предотвращения возникновения аварийной сигнализации в\\r"
                         "последующем оборудовании | Извещает об отсутствии сигнала | "
                         "Посылается с целью сообщить пользователю об ошибке");
    EXPECT_EQ(
        lines[20],
        "21\t21\tsingle\t4\tДля чего предназначен сигнал RDI?\t"
        "Извещает об обнаружении отсутствия сигнала | Извещает о потере "
        "кадрирования | Извещает о дефекте AIS | Извещает о любом из дефектов: LOS, LOF, AIS");
    EXPECT_EQ(lines[1].substr(0, 13), "2\t2\tsingle\t3\t");
    EXPECT_NE(lines[1].find("модуля\\rSTM-N...\t"), std::string::npos);
}

TEST(BankListing, SeededListingShowsWhatTheStudentSaw) {
    const std::uint32_t seed = 2008;
    const std::vector<TListedQuestion> listed = ListBank(seed);
    TQuizRun run;
    TLcgRandom random(seed);
    run.StartTest(random);
    std::set<int> origins;
    for (int p = 1; p <= kBankSize; ++p) {
        const TQuestion& shown = run.Question(p);
        const TQuestion& q = listed[p - 1].Question;
        EXPECT_EQ(q.QuestionText, shown.QuestionText) << p;
        EXPECT_EQ(q.Answers, shown.Answers) << p;
        EXPECT_EQ(q.CorrectAnswers, shown.CorrectAnswers) << p;
        origins.insert(listed[p - 1].Origin);
        EXPECT_EQ(BuildQuestionBank()[listed[p - 1].Origin - 1]->QuestionText, q.QuestionText);
    }
    EXPECT_EQ(origins.size(), 32u);

    const std::string key = FormatAnswerKey(listed, seed);
    EXPECT_NE(key.find("2008"), std::string::npos);
    EXPECT_NE(key.find("\n1. ["), std::string::npos);
    EXPECT_NE(key.find("\n32. ["), std::string::npos);
    EXPECT_EQ(key.find('\r'), std::string::npos);
}

} // namespace
} // namespace quiz::bank
