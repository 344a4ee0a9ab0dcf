#include "alarmcourse/quiz/Shuffle.h"
#include "alarmcourse/quiz/QuizRun.h"
#include "alarmcourse/quiz/tests/QuizTestSupport.h"

#include <gtest/gtest.h>

#include <numeric>
#include <vector>

namespace quiz {
namespace {

using test::BuiltPositions;
using test::TCountingRandom;
using test::TZeroRandom;

TEST(Random, FollowsTheLinearCongruentialRule) {
    // state := state * 134775813 + 1 (mod 2^32); draw = (state * n) >> 32.
    TLcgRandom random(1);
    EXPECT_EQ(random.DrawBelow(32), 1u);
    EXPECT_EQ(random.State(), 134775814u);
    EXPECT_EQ(random.DrawBelow(32), 27u);
    EXPECT_EQ(random.State(), 3698175007u);
    EXPECT_EQ(random.DrawBelow(6), 1u);
    EXPECT_EQ(random.DrawBelow(2), 0u);
    EXPECT_EQ(random.State(), 1172187917u);
    random.Seed(0xDEADBEEF);
    EXPECT_EQ(random.DrawBelow(100), 37u);
    EXPECT_EQ(random.DrawBelow(1000), 176u);
    EXPECT_EQ(random.DrawBelow(0), 0u);

    TZeroRandom zero;
    EXPECT_EQ(DrawRange(zero, 1, 33), 1);
    EXPECT_EQ(DrawRange(random, 1, 1), 1);
    for (int i = 0; i < 1000; ++i) {
        const std::int32_t a = DrawRange(random, 1, 7);
        ASSERT_TRUE(a >= 1 && a <= 6) << a;
    }
}

TEST(Shuffle, AlwaysZeroRotatesTheBankAndEveryOptionList) {
    TZeroRandom zero;
    const TQuestionBank built = BuildQuestionBank();
    TQuestionBank bank = BuildQuestionBank();
    ShuffleQuestions(bank, zero);
    const auto positions = BuiltPositions();
    std::vector<int> order;
    for (const auto& q : bank) {
        order.push_back(positions.at(q->QuestionText));
    }
    std::vector<int> expected(kBankSize);
    std::iota(expected.begin() + 1, expected.end(), 1);
    expected[0] = kBankSize;
    EXPECT_EQ(order, expected) << "(32, 1, 2, ..., 31)";

    ShuffleAnswers(bank, zero);
    for (const auto& q : bank) {
        const TQuestion& before = *built[positions.at(q->QuestionText) - 1];
        SCOPED_TRACE(q->QuestionText);
        const int n = q->AnswerCount;
        if (n == 0) {
            EXPECT_EQ(q->CorrectAnswers, before.CorrectAnswers);
            continue;
        }
        // (1, 2, ..., n) -> (n, 1, ..., n - 1): old option k is now option k % n + 1.
        for (int k = 1; k <= n; ++k) {
            EXPECT_EQ(q->Answers[k % n], before.Answers[k - 1]) << "old option " << k;
        }
        for (int j = 0; j < q->CorrectCount; ++j) {
            EXPECT_EQ(q->CorrectAnswers[j], before.CorrectAnswers[j] % n + 1);
        }
    }
    const TQuestion& q26 = *bank[26];
    EXPECT_EQ(q26.Answers[0], "LP-RDI");
    EXPECT_EQ(q26.Answers[q26.CorrectAnswers[0] - 1], "HP-REI");
}

TEST(Shuffle, FixedSeedKeepsEveryQuestionOnceAndEveryAnswerWithItsText) {
    const TQuestionBank built = BuildQuestionBank();
    const auto positions = BuiltPositions();
    for (std::uint32_t seed : {1u, 2008u, 0xFFFFFFFFu}) {
        SCOPED_TRACE(seed);
        TLcgRandom random(seed);
        TQuestionBank bank = BuildQuestionBank();
        ShuffleQuestions(bank, random);
        ShuffleAnswers(bank, random);
        std::set<int> seen;
        bool moved = false;
        for (int p = 1; p <= kBankSize; ++p) {
            const TQuestion& q = *bank[p - 1];
            const int origin = positions.at(q.QuestionText);
            seen.insert(origin);
            moved = moved || origin != p;
            const TQuestion& before = *built[origin - 1];
            EXPECT_EQ(q.Kind, before.Kind);
            EXPECT_EQ(q.AnswerCount, before.AnswerCount);
            EXPECT_EQ(q.CorrectCount, before.CorrectCount);
            if (q.Kind == TQuestionKind::qkNumber) {
                EXPECT_EQ(q.CorrectAnswers, before.CorrectAnswers);
                continue;
            }
            std::multiset<std::string> options(q.Answers.begin(), q.Answers.end());
            EXPECT_EQ(options,
                      std::multiset<std::string>(before.Answers.begin(), before.Answers.end()));
            for (int j = 0; j < q.CorrectCount; ++j) {
                EXPECT_EQ(q.Answers[q.CorrectAnswers[j] - 1],
                          before.Answers[before.CorrectAnswers[j] - 1]);
            }
            if (q.Kind == TQuestionKind::qkMultipleChoice) {
                EXPECT_NE(q.CorrectAnswers[0], q.CorrectAnswers[1]);
            }
        }
        EXPECT_EQ(seen.size(), static_cast<std::size_t>(kBankSize));
        EXPECT_TRUE(moved);
    }
}

TEST(Shuffle, OneTestStartMakes132Draws) {
    TLcgRandom random(7);
    TCountingRandom counting(random);
    TQuizRun run;
    run.StartTest(counting);
    EXPECT_EQ(counting.Draws, 32 + 100);
    run.StartTest(counting);
    EXPECT_EQ(counting.Draws, 2 * 132);
}

// Over many seeds the right answer of a question can stand at every option
// position, the last one included, so that no student can learn it by place.
TEST(Shuffle, RightAnswerReachesEveryPositionOverManySeeds) {
    const TQuestionBank built = BuildQuestionBank();
    struct TCase {
        int BuiltPosition;
        int Options;
    };
    for (const TCase c : {TCase{6, 2}, TCase{12, 2}, TCase{26, 6}}) {
        SCOPED_TRACE(c.BuiltPosition);
        const std::string& text = built[c.BuiltPosition - 1]->QuestionText;
        std::set<int> places;
        std::set<int> lastOptionPlaces;
        const std::string lastOption = built[c.BuiltPosition - 1]->Answers[c.Options - 1];
        for (std::uint32_t seed = 1; seed <= 500; ++seed) {
            TLcgRandom random(seed);
            TQuestionBank bank = BuildQuestionBank();
            ShuffleQuestions(bank, random);
            ShuffleAnswers(bank, random);
            for (const auto& q : bank) {
                if (q->QuestionText == text) {
                    places.insert(q->CorrectAnswers[0]);
                    for (int k = 1; k <= c.Options; ++k) {
                        if (q->Answers[k - 1] == lastOption) {
                            lastOptionPlaces.insert(k);
                        }
                    }
                }
            }
        }
        EXPECT_EQ(places.size(), static_cast<std::size_t>(c.Options));
        EXPECT_EQ(lastOptionPlaces.size(), static_cast<std::size_t>(c.Options));
    }
}

} // namespace
} // namespace quiz
