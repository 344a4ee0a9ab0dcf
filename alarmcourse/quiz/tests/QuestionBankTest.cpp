#include "alarmcourse/quiz/Question.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

namespace quiz {
namespace {

const TQuestion& At(const TQuestionBank& bank, int position) {
    return *bank[position - 1];
}

TEST(QuestionBank, HoldsItsInvariantsOverAllQuestions) {
    const TQuestionBank bank = BuildQuestionBank();
    std::map<TQuestionKind, int> kinds;
    std::set<std::string> texts;
    for (int p = 1; p <= kBankSize; ++p) {
        SCOPED_TRACE(p);
        ASSERT_NE(bank[p - 1], nullptr);
        const TQuestion& q = At(bank, p);
        ++kinds[q.Kind];
        texts.insert(q.QuestionText);
        EXPECT_FALSE(q.QuestionText.empty());
        EXPECT_EQ(q.QuestionText.find('\n'), std::string::npos);
        EXPECT_EQ(q.Score, 0.0);
        EXPECT_EQ(q.TickedCount, 0);
        EXPECT_EQ(q.GivenAnswers, (std::array<std::int32_t, kMaxAnswers>{}));
        if (q.Kind == TQuestionKind::qkNumber) {
            EXPECT_EQ(q.AnswerCount, 0);
            EXPECT_EQ(q.CorrectCount, 1);
            EXPECT_EQ(q.Answers, (std::array<std::string, kMaxAnswers>{}));
            EXPECT_EQ(q.CorrectAnswers[1], 0);
            continue;
        }
        EXPECT_GE(q.AnswerCount, 2);
        EXPECT_LE(q.AnswerCount, kMaxAnswers);
        for (int k = 1; k <= kMaxAnswers; ++k) {
            EXPECT_EQ(q.Answers[k - 1].empty(), k > q.AnswerCount) << "option " << k;
        }
        const bool multiple = q.Kind == TQuestionKind::qkMultipleChoice;
        EXPECT_EQ(q.CorrectCount, multiple ? 2 : 1);
        for (int j = 0; j < kMaxCorrect; ++j) {
            if (j < q.CorrectCount) {
                EXPECT_GE(q.CorrectAnswers[j], 1);
                EXPECT_LE(q.CorrectAnswers[j], q.AnswerCount);
            } else {
                EXPECT_EQ(q.CorrectAnswers[j], 0);
            }
        }
        if (multiple) {
            EXPECT_NE(q.CorrectAnswers[0], q.CorrectAnswers[1]);
        }
    }
    EXPECT_EQ(kinds[TQuestionKind::qkSingleChoice], 26);
    EXPECT_EQ(kinds[TQuestionKind::qkNumber], 3);
    EXPECT_EQ(kinds[TQuestionKind::qkMultipleChoice], 3);
    EXPECT_EQ(texts.size(), static_cast<std::size_t>(kBankSize)) << "every question is distinct";
}

TEST(QuestionBank, PlacesKindsAndAnswersAsBuilt) {
    const TQuestionBank bank = BuildQuestionBank();
    const std::map<int, std::int32_t> numbers = {{1, 8}, {9, 625}, {10, 3}};
    for (const auto& [p, expected] : numbers) {
        EXPECT_EQ(At(bank, p).Kind, TQuestionKind::qkNumber) << p;
        EXPECT_EQ(At(bank, p).CorrectAnswers[0], expected) << p;
    }
    for (int p : {18, 22, 23}) {
        EXPECT_EQ(At(bank, p).Kind, TQuestionKind::qkMultipleChoice) << p;
        EXPECT_EQ(At(bank, p).AnswerCount, 4) << p;
        EXPECT_EQ(At(bank, p).CorrectAnswers, (std::array<std::int32_t, 2>{1, 2})) << p;
    }
    const TQuestion& q26 = At(bank, 26);
    EXPECT_EQ(q26.AnswerCount, 6);
    EXPECT_EQ(q26.CorrectAnswers[0], 4);
    EXPECT_EQ(q26.Answers[3], "HP-REI");
    // RDI answers LOS, LOF and AIS alike: the right answer names all three, so that
    // it reads right wherever the shuffle puts it.
    const TQuestion& q21 = At(bank, 21);
    EXPECT_EQ(q21.AnswerCount, 4);
    EXPECT_EQ(q21.CorrectAnswers[0], 4);
    EXPECT_EQ(q21.Answers[3], "Извещает о любом из дефектов: LOS, LOF, AIS");
}

// The texts whose bytes are easy to lose: lone carriage returns, doubled and
// trailing blanks, Cyrillic against Latin letters, three full stops.
TEST(QuestionBank, KeepsTellingTextsByteForByte) {
    const TQuestionBank bank = BuildQuestionBank();
    EXPECT_EQ(At(bank, 2).QuestionText,
              "\xD0\x9A\xD0\xBE\xD0\xB4\xD0\xBE\xD0\xB2\xD0\xBE\xD0\xB5 \xD1\x81\xD0\xBB\xD0\xBE"
              "\xD0\xB2\xD0\xBE BIP-8 \xD0\xBF\xD0\xBE\xD0\xB4\xD1\x81\xD1\x87\xD0\xB8\xD1\x82"
              "\xD1\x8B\xD0\xB2\xD0\xB0\xD0\xB5\xD1\x82\xD1\x81\xD1\x8F \xD0\xBF\xD0\xBE "
              "\xD0\xB2\xD1\x81\xD0\xB5\xD0\xBC \xD0\xB1\xD0\xB8\xD1\x82\xD0\xB0\xD0\xBC "
              "\xD0\xBC\xD0\xBE\xD0\xB4\xD1\x83\xD0\xBB\xD1\x8F\rSTM-N...");

    const TQuestion& q8 = At(bank, 8);
    EXPECT_NE(q8.QuestionText.find("\xD1\x86\xD0\xB8\xD0\xBA\xD0\xBB\xD0\xB0\xD1\x85\r"),
              std::string::npos);
    EXPECT_NE(q8.QuestionText.find("\xD0\xB5\xD1\x82  \xD0\xB2"), std::string::npos)
        << "two blanks after \"предвещает\"";
    EXPECT_EQ(q8.Answers[0], "B1 \xD0\xB8 B2");
    EXPECT_EQ(q8.Answers[1], "\xD0\x9C"
                             "1 \xD0\xB8 \xD0\x90"
                             "2")
        << "Cyrillic М and А";
    EXPECT_EQ(q8.Answers[2], "\xD0\x90"
                             "1 \xD0\xB8 \xD0\x90"
                             "2")
        << "Cyrillic А";
    for (int p : {12, 13}) {
        EXPECT_EQ(At(bank, p).Answers[0], "A1 \xD0\xB8 A2") << "Latin A in " << p;
    }
    EXPECT_EQ(At(bank, 14).Answers[2], "A1 \xD0\xB8 A2");

    const TQuestion& q17 = At(bank, 17);
    const std::string& option1 = q17.Answers[0];
    ASSERT_EQ(std::count(option1.begin(), option1.end(), '\r'), 1);
    EXPECT_NE(option1.find("\xD0\xB2\r\xD0\xBF\xD0\xBE"), std::string::npos)
        << "\"в\" CR \"последующем\"";

    EXPECT_EQ(At(bank, 19).QuestionText.substr(0, 10), "\xD0\x9A\xD1\x83\xD0\xB4\xD0\xB0  ")
        << "\"Куда\" and two blanks";
    EXPECT_EQ(At(bank, 23).Answers[0], "RDI \xD1\x81\xD0\xB5\xD0\xBA\xD1\x86\xD0\xB8\xD0\xB8");
    EXPECT_EQ(At(bank, 23).Answers[1], "RDI \xD1\x82\xD1\x80\xD0\xB0\xD0\xBA\xD1\x82\xD0\xB0 ")
        << "trailing blank";

    const std::string& q26 = At(bank, 26).QuestionText;
    EXPECT_EQ(std::count(q26.begin(), q26.end(), '\r'), 1);
    EXPECT_NE(q26.find("\xD0\xB2  \xD1\x82\xD1\x80\xD0\xB0\xD0\xBA\xD1\x82\xD0\xB5"),
              std::string::npos)
        << "\"в  тракте\" with two blanks";
}

TEST(QuestionBank, BuildingAgainGivesFreshQuestions) {
    TQuestionBank bank = BuildQuestionBank();
    bank[0]->GivenAnswers[0] = 8;
    bank[0]->Score = 1.0;
    bank = BuildQuestionBank();
    std::set<const TQuestion*> live;
    for (const auto& question : bank) {
        ASSERT_NE(question, nullptr);
        live.insert(question.get());
    }
    EXPECT_EQ(live.size(), static_cast<std::size_t>(kBankSize));
    EXPECT_EQ(bank[0]->GivenAnswers[0], 0);
    EXPECT_EQ(bank[0]->Score, 0.0);
}

} // namespace
} // namespace quiz
