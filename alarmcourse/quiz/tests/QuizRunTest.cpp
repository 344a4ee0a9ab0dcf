#include "alarmcourse/quiz/QuizRun.h"
#include "alarmcourse/quiz/NumberText.h"
#include "alarmcourse/quiz/tests/QuizRunSupport.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace quiz {
namespace {

using test::AnswerAll;
using test::AskedPosition;
using test::GoTo;
using test::RightAnswer;
using test::RunWhere;

bool IsKind(const TQuestion& q, TQuestionKind kind) {
    return q.Kind == kind;
}

// A run whose questions 1..10 hold a single choice, a multiple choice and the number
// question that expects 625.
TQuizRun RunWithEveryKind() {
    return RunWhere([](const TQuizRun& run) {
        return AskedPosition(run,
                             [](const TQuestion& q) {
                                 return q.CorrectAnswers[0] == 625 &&
                                        IsKind(q, TQuestionKind::qkNumber);
                             }) &&
               AskedPosition(
                   run,
                   [](const TQuestion& q) { return IsKind(q, TQuestionKind::qkMultipleChoice); }) &&
               AskedPosition(run, [](const TQuestion& q) {
                   return IsKind(q, TQuestionKind::qkSingleChoice);
               });
    });
}

int PositionOfKind(const TQuizRun& run, TQuestionKind kind) {
    return AskedPosition(run, [kind](const TQuestion& q) {
        return q.Kind == kind && (kind != TQuestionKind::qkNumber || q.CorrectAnswers[0] == 625);
    });
}

TEST(QuizRun, ScoresSingleChoice) {
    struct TCase {
        const char* Name;
        std::vector<char> Steps; // 'R' the right option, 'W' a wrong one, '-' none selected
        std::int32_t Given;      // 'R', 'W' or 0: what stays recorded
        double Score;
    };
    const TCase cases[] = {
        {"right option", {'R'}, 'R', 1.0},
        {"wrong option", {'W'}, 'W', 0.0},
        {"none on the first visit", {'-'}, 0, 0.0},
        {"none keeps the earlier right answer", {'R', '-'}, 'R', 1.0},
        {"none keeps the earlier wrong answer", {'W', '-'}, 'W', 0.0},
        {"right after wrong", {'W', 'R'}, 'R', 1.0},
        {"wrong after right", {'R', 'W'}, 'W', 0.0},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TQuizRun run = RunWithEveryKind();
        GoTo(run, PositionOfKind(run, TQuestionKind::qkSingleChoice));
        const TQuestion& q = run.Current();
        const std::int32_t right = q.CorrectAnswers[0];
        const std::int32_t wrong = right % q.AnswerCount + 1;
        auto option = [&](char step) { return step == 'R' ? right : step == 'W' ? wrong : 0; };
        for (char step : c.Steps) {
            TAnswerState answer;
            if (step != '-') {
                answer.Selected = option(step);
            }
            run.RecordAnswer(answer);
        }
        EXPECT_EQ(q.GivenAnswers[0], option(static_cast<char>(c.Given)));
        EXPECT_EQ(q.Score, c.Score);
    }
}

TEST(QuizRun, ScoresMultipleChoiceOnlyForExactlyTheRightSet) {
    struct TCase {
        const char* Name;
        std::vector<char> Ticks; // 'a', 'b' the two right options, 'w' a wrong one
        double Score;
    };
    const TCase cases[] = {
        {"both right", {'a', 'b'}, 1.0},
        {"one right only", {'a'}, 0.0},
        {"the other right only", {'b'}, 0.0},
        {"both right and a wrong one", {'a', 'b', 'w'}, 0.0},
        {"one right and a wrong one", {'a', 'w'}, 0.0},
        {"none", {}, 0.0},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TQuizRun run = RunWithEveryKind();
        GoTo(run, PositionOfKind(run, TQuestionKind::qkMultipleChoice));
        const TQuestion& q = run.Current();
        int wrong = 1;
        while (wrong == q.CorrectAnswers[0] || wrong == q.CorrectAnswers[1]) {
            ++wrong;
        }
        TAnswerState answer;
        for (char tick : c.Ticks) {
            const int option = tick == 'a'   ? q.CorrectAnswers[0]
                               : tick == 'b' ? q.CorrectAnswers[1]
                                             : wrong;
            answer.Ticked[option - 1] = true;
        }
        run.RecordAnswer(answer);
        EXPECT_EQ(q.Score, c.Score);
        EXPECT_EQ(q.TickedCount, static_cast<std::int32_t>(c.Ticks.size()));
        for (int k = 1; k <= q.AnswerCount; ++k) {
            EXPECT_EQ(q.GivenAnswers[k - 1], answer.Ticked[k - 1] ? 1 : 0) << "option " << k;
        }
        // Recording fresh ticks replaces the earlier ones entirely.
        run.RecordAnswer(RightAnswer(q));
        EXPECT_EQ(q.Score, 1.0);
        EXPECT_EQ(q.TickedCount, 2);
    }
}

TEST(QuizRun, ScoresNumberTexts) {
    struct TCase {
        const char* Text;
        double Score;         // on a first visit
        double ScoreAfter625; // when 625 was recorded at an earlier visit
    };
    const TCase cases[] = {
        {"625", 1.0, 1.0},   {"0625", 1.0, 1.0},       {" 625", 1.0, 1.0}, {"625 ", 0.0, 1.0},
        {"", 0.0, 1.0},      {"+625", 1.0, 1.0},       {"$271", 1.0, 1.0}, {"x271", 1.0, 1.0},
        {"0X271", 1.0, 1.0}, {"2147483648", 0.0, 1.0}, {"abc", 0.0, 1.0},  {"624", 0.0, 0.0},
        {"-625", 0.0, 0.0},  {"0", 0.0, 0.0},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.Text + "\"");
        TQuizRun run = RunWithEveryKind();
        GoTo(run, PositionOfKind(run, TQuestionKind::qkNumber));
        const TQuestion& q = run.Current();
        TAnswerState answer;
        answer.NumberText = c.Text;
        run.RecordAnswer(answer);
        EXPECT_EQ(q.Score, c.Score);

        TAnswerState earlier;
        earlier.NumberText = "625";
        run.RecordAnswer(earlier);
        run.RecordAnswer(answer);
        EXPECT_EQ(q.Score, c.ScoreAfter625);
    }
}

TEST(NumberText, ConvertsTheAcceptedFormsOnly) {
    struct TCase {
        const char* Text;
        std::optional<std::int32_t> Value;
    };
    const TCase cases[] = {
        {"625", 625},
        {"   -17", -17},
        {"+0", 0},
        {"00", 0},
        {"$ff", 255},
        {"-$10", -16},
        {"X1A", 26},
        {"0x7FFFFFFF", 2147483647},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"-2147483649", std::nullopt},
        {"$80000000", std::nullopt},
        {"99999999999999999999", std::nullopt},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"-", std::nullopt},
        {"$", std::nullopt},
        {"0x", std::nullopt},
        {"- 5", std::nullopt},
        {"12a", std::nullopt},
        {"$fg", std::nullopt},
        {"1 2", std::nullopt},
        {"\t5", std::nullopt},
        {"\xD0\x9F\xD1\x8F\xD1\x82\xD1\x8C", std::nullopt},
    };
    for (const TCase& c : cases) {
        EXPECT_EQ(ParseWholeNumber(c.Text), c.Value) << '"' << c.Text << '"';
    }
}

TEST(QuizRun, BackAndForwardKeepRecordedAnswers) {
    TQuizRun run = RunWithEveryKind();
    EXPECT_EQ(run.CurrentQuestion(), 1);
    EXPECT_FALSE(run.GoBack()) << "back on question 1 does nothing";
    EXPECT_EQ(run.CurrentQuestion(), 1);

    std::vector<TAnswerState> recorded;
    for (int p = 1; p <= 5; ++p) {
        recorded.push_back(RightAnswer(run.Current()));
        run.RecordAnswer(recorded.back());
        EXPECT_FALSE(run.GoNext());
    }
    EXPECT_EQ(run.CurrentQuestion(), 6);
    // Going back records nothing: every earlier question keeps its answer and score.
    for (int p = 5; p >= 1; --p) {
        EXPECT_TRUE(run.GoBack());
        EXPECT_EQ(run.CurrentQuestion(), p);
        EXPECT_EQ(run.Current().Score, 1.0) << p;
    }
    // Forward again over an answered question without touching it keeps its answer.
    const std::array<std::int32_t, kMaxAnswers> given = run.Current().GivenAnswers;
    run.RecordAnswer(recorded.front());
    EXPECT_EQ(run.Question(1).GivenAnswers, given);
    EXPECT_EQ(run.Question(1).Score, 1.0);

    for (int p = 1; p < kAskedQuestions; ++p) {
        EXPECT_FALSE(run.GoNext());
    }
    EXPECT_EQ(run.CurrentQuestion(), 10);
    EXPECT_TRUE(run.GoNext()) << "forward on question 10 finishes";
    EXPECT_EQ(run.CurrentQuestion(), 10);
    EXPECT_TRUE(run.GoNext());
    EXPECT_EQ(run.CurrentQuestion(), 10);
}

TEST(QuizRun, SkippedFirstVisitScoresZero) {
    TQuizRun run = RunWithEveryKind();
    for (TQuestionKind kind : {TQuestionKind::qkSingleChoice, TQuestionKind::qkNumber,
                               TQuestionKind::qkMultipleChoice}) {
        GoTo(run, PositionOfKind(run, kind));
        run.RecordAnswer({});
        EXPECT_EQ(run.Current().Score, 0.0) << static_cast<int>(kind);
        EXPECT_EQ(run.Current().GivenAnswers, (std::array<std::int32_t, kMaxAnswers>{}));
    }
}

TEST(QuizRun, TotalsAndResultMessage) {
    struct TCase {
        int Right;
        const char* Message;
    };
    const TCase cases[] = {
        {10, "Тест завершён. Ваш результат 10 из 10"},
        {7, "Тест завершён. Ваш результат 7 из 10"},
        {0, "Тест завершён. Ваш результат 0 из 10"},
    };
    for (const TCase& c : cases) {
        TQuizRun run = RunWithEveryKind();
        AnswerAll(run, c.Right);
        EXPECT_EQ(run.TotalScore(), c.Right);
        EXPECT_EQ(run.ResultMessage(), c.Message);
    }
}

TEST(QuizRun, StartTestBeginsAfreshButKeepsTheReport) {
    TQuizRun run = RunWithEveryKind();
    run.Identify("Петров", "Иван", "1");
    AnswerAll(run, 10);
    TLcgRandom random(99);
    run.StartTest(random);
    EXPECT_EQ(run.CurrentQuestion(), 1);
    EXPECT_EQ(run.TotalScore(), 0.0);
    EXPECT_EQ(run.Report().size(), 3u);
}

// A start with a seed reseeds the run's own generator: the same seed, the same
// test, whatever the run drew before.
TEST(QuizRun, StartTestWithASeedDrawsAsAGeneratorSeededWithIt) {
    TQuizRun expected;
    TLcgRandom random(2008);
    expected.StartTest(random);
    TQuizRun run;
    run.StartTest(7);
    run.StartTest(2008);
    for (int p = 1; p <= kBankSize; ++p) {
        EXPECT_EQ(run.Question(p).QuestionText, expected.Question(p).QuestionText) << p;
        EXPECT_EQ(run.Question(p).Answers, expected.Question(p).Answers) << p;
    }
}

} // namespace
} // namespace quiz
