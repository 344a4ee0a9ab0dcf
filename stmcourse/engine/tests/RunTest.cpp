#include "stmcourse/engine/AssessmentRun.h"
#include "tests/support/RecordBuilder.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

namespace stm {
namespace {

using course::testing::TRecordBuilder;
using course::testing::TTempDir;

const TCandidate kStudent{"Иванов", "ТС31", "2"};

// Variant 2 of a tasks file: items cycle through typed, two and three choices; the
// typed answer of item q is "q0", the correct choice of choice items is 2.
TRecordBuilder TasksRecord() {
    TRecordBuilder record(2);
    for (int q = 1; q <= kItemsPerVariant; ++q) {
        const std::string text = "Задача " + std::to_string(q);
        switch (q % 3) {
        case 1:
            record.Item(2, q, text, "1", std::to_string(q) + "0", "", "", "1");
            break;
        case 2:
            record.Item(2, q, text, "2", "первый", "второй", "", "2");
            break;
        default:
            record.Item(2, q, text, "3", "один", "два", "три", "2");
            break;
        }
    }
    return record;
}

TGivenAnswer RightAnswer(int q) {
    return q % 3 == 1 ? TGivenAnswer{std::to_string(q) + "0", 0} : TGivenAnswer{"", 2};
}

TGivenAnswer WrongAnswer(int q) {
    return q % 3 == 1 ? TGivenAnswer{std::to_string(q), 0} : TGivenAnswer{"", 1};
}

class RunTest : public ::testing::Test {
protected:
    void SetUp() override { Dir.Write("zadachi.dat", TasksRecord().Raw()); }

    // Answers items 1..10, right where rightAt(q) holds.
    template <typename F> void AnswerAll(F rightAt) {
        for (int q = 1; q <= kItemsPerVariant; ++q) {
            ASSERT_EQ(Run.CurrentNumber(), q);
            const auto verdict = Run.SubmitAnswer(rightAt(q) ? RightAnswer(q) : WrongAnswer(q));
            ASSERT_TRUE(verdict.has_value());
            EXPECT_EQ(verdict->Correct, rightAt(q)) << "item " << q;
            EXPECT_EQ(verdict->Message, rightAt(q) ? "Вы верно ответили на этот вопрос"
                                                   : "Вы неверно ответили на этот вопрос");
        }
    }

    TTempDir Dir;
    TAssessmentRun Run{TAssessmentKind::akTasks, Dir.Path()};
};

TEST_F(RunTest, ResultLinesAfterAFullRun) {
    struct TCase {
        const char* Name;
        bool (*RightAt)(int);
        const char* Correct;
        const char* Wrong;
    };
    const TCase cases[] = {
        {"all right", [](int) { return true; }, "Всего было дано правильных ответов на 10 вопросов",
         "Всего было дано неправильных ответов на 0 вопросов"},
        {"none right", [](int) { return false; },
         "Всего было дано правильных ответов на 0 вопросов",
         "Всего было дано неправильных ответов на 10 вопросов"},
        {"one right", [](int q) { return q == 6; },
         "Всего было дано правильных ответов на 1 вопросов",
         "Всего было дано неправильных ответов на 9 вопросов"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const course::TStatus begun = Run.StartRun(kStudent);
        EXPECT_TRUE(begun.Ok()) << begun.ErrorMessage();
        if (!begun.Ok()) {
            continue;
        }
        EXPECT_FALSE(Run.ResultTexts().has_value());
        AnswerAll(c.RightAt);
        EXPECT_TRUE(Run.HasEnded());
        EXPECT_FALSE(Run.CurrentItemView().has_value());
        const auto results = Run.ResultTexts();
        EXPECT_TRUE(results.has_value());
        if (!results.has_value()) {
            continue;
        }
        EXPECT_EQ(results->CandidateLine, "Фамилия : Иванов; Группа : ТС31");
        EXPECT_EQ(results->VariantLine, "Номер варианта : 2");
        EXPECT_EQ(results->AnsweredLine, "Всего было отвечено на 10 вопросов");
        EXPECT_EQ(results->CorrectLine, c.Correct);
        EXPECT_EQ(results->WrongLine, c.Wrong);
    }
}

TEST_F(RunTest, ItemViewsAndCaptions) {
    ASSERT_TRUE(Run.StartRun(kStudent).Ok());
    for (int round = 0; round < 2; ++round) {
        for (int q = 1; q <= kItemsPerVariant; ++q) {
            const auto view = Run.CurrentItemView();
            ASSERT_TRUE(view.has_value());
            EXPECT_EQ(view->CounterText, "Номер текущей задачи : " + std::to_string(q));
            EXPECT_EQ(view->ItemText, "Задача " + std::to_string(q));
            EXPECT_EQ(Run.NextCaption(), q < 10 ? "Следующая задача" : "Закончить") << q;
            switch (q % 3) {
            case 1:
                EXPECT_EQ(view->Mode, TAnswerMode::amTyped);
                EXPECT_TRUE(view->Options.empty());
                break;
            case 2:
                EXPECT_EQ(view->Mode, TAnswerMode::amTwoChoices);
                EXPECT_EQ(view->Options, (std::vector<std::string>{"первый", "второй"}));
                break;
            default:
                EXPECT_EQ(view->Mode, TAnswerMode::amThreeChoices);
                EXPECT_EQ(view->Options, (std::vector<std::string>{"один", "два", "три"}));
                break;
            }
            Run.SubmitAnswer(RightAnswer(q));
        }
        ASSERT_TRUE(Run.RestartRun(kStudent).Ok());
        EXPECT_EQ(Run.CorrectTally(), 0);
    }

    TAssessmentRun questions(TAssessmentKind::akQuestions, Dir.Path());
    Dir.Write("questions.dat", TRecordBuilder(8).Raw());
    ASSERT_TRUE(questions.StartRun(TCandidate{"А", "Б", "8"}).Ok());
    EXPECT_EQ(questions.NextCaption(), "Следующий вопрос");
    EXPECT_EQ(questions.CurrentItemView()->CounterText, "Номер текущего вопроса : 1");
    EXPECT_EQ(questions.VariantLine(), "Номер варианта : 8");
}

TEST_F(RunTest, EndedRunRepeatsItsResultsWithoutJudging) {
    ASSERT_TRUE(Run.StartRun(kStudent).Ok());
    AnswerAll([](int q) { return q <= 3; });
    const auto before = Run.ResultTexts();
    EXPECT_FALSE(Run.SubmitAnswer(RightAnswer(1)).has_value());
    EXPECT_EQ(Run.CurrentNumber(), 11);
    EXPECT_EQ(Run.CorrectTally(), 3);
    EXPECT_EQ(Run.ResultTexts()->CorrectLine, before->CorrectLine);
    Run.FinishRun();
    EXPECT_EQ(Run.CorrectTally(), 0);
    EXPECT_EQ(Run.CurrentNumber(), 11);
}

TEST_F(RunTest, AbandonedRunDoesNotCountInTheNext) {
    ASSERT_TRUE(Run.StartRun(kStudent).Ok());
    for (int q = 1; q <= 3; ++q) {
        Run.SubmitAnswer(RightAnswer(q));
    }
    ASSERT_TRUE(Run.StartRun(kStudent).Ok());
    EXPECT_EQ(Run.CurrentNumber(), 1);
    AnswerAll([](int q) { return q == 10; });
    EXPECT_EQ(Run.ResultTexts()->CorrectLine, "Всего было дано правильных ответов на 1 вопросов");
}

TEST_F(RunTest, RestartReadsTheFileAgain) {
    ASSERT_TRUE(Run.StartRun(kStudent).Ok());
    AnswerAll([](int) { return true; });
    TRecordBuilder changed = TasksRecord();
    changed.Item(2, 1, "Новая задача", "1", "42");
    Dir.Write("zadachi.dat", changed.Raw());
    ASSERT_TRUE(Run.RestartRun(TCandidate{"Петров", "ТС32", "2"}).Ok());
    EXPECT_EQ(Run.CurrentItemView()->ItemText, "Новая задача");
    EXPECT_EQ(Run.CandidateLine(), "Фамилия : Петров; Группа : ТС32");

    std::filesystem::remove(Dir.Path() / "zadachi.dat");
    const course::TStatus restart = Run.RestartRun(kStudent);
    ASSERT_FALSE(restart.Ok());
    EXPECT_EQ(restart.ErrorMessage(), "File not found");
    EXPECT_FALSE(Run.HasValidRun());
    EXPECT_FALSE(Run.CurrentItemView().has_value());
    EXPECT_FALSE(Run.SubmitAnswer(RightAnswer(1)).has_value());
    EXPECT_FALSE(Run.ResultTexts().has_value());
}

TEST_F(RunTest, AnswersAreJudgedExactly) {
    TRecordBuilder record(2);
    record.Item(1, 1, "Типовой", "1", "VC-12", "", "", "1");
    record.Item(1, 2, "Пустой ответ", "1", "");
    record.Item(1, 3, "Без выбора", "2", "а", "б", "", "1");
    record.Item(1, 4, "Третий из двух", "2", "а", "б", "3", "3");
    record.Item(1, 5, "Вид с пробелом", "1 ", "x", "", "", "1");
    record.Item(1, 6, "Вид 0", "0", "x", "", "", "1");
    record.Item(1, 7, "Третий", "3", "а", "б", "в", "3");
    record.Item(1, 8, "Правильный 01", "3", "а", "б", "в", "01");
    Dir.Write("zadachi.dat", record.Raw());
    ASSERT_TRUE(Run.StartRun(TCandidate{"И", "Г", "1"}).Ok());

    struct TCase {
        int Item;
        TGivenAnswer Answer;
        bool Correct;
    };
    const TCase cases[] = {
        {1, {"vc-12", 0}, false}, {1, {"VC-12 ", 0}, false}, {1, {"VC-12", 2}, true},
        {2, {"", 0}, true},       {3, {"а", 0}, false},      {3, {"", 1}, true},
        {4, {"", 3}, false},      {5, {"x", 0}, false},      {5, {"", 1}, false},
        {6, {"x", 1}, false},     {7, {"", 3}, true},        {8, {"", 1}, false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE("item " + std::to_string(c.Item) + " answer '" + c.Answer.TypedText +
                     "' choice " + std::to_string(c.Answer.ChosenOption));
        const course::TStatus begun = Run.StartRun(TCandidate{"И", "Г", "1"});
        EXPECT_TRUE(begun.Ok()) << begun.ErrorMessage();
        if (!begun.Ok()) {
            continue;
        }
        for (int q = 1; q < c.Item; ++q) {
            Run.SubmitAnswer({});
        }
        const auto verdict = Run.SubmitAnswer(c.Answer);
        EXPECT_TRUE(verdict.has_value());
        if (!verdict.has_value()) {
            continue;
        }
        EXPECT_EQ(verdict->Correct, c.Correct);
    }
    ASSERT_TRUE(Run.StartRun(TCandidate{"И", "Г", "1"}).Ok());
    for (int q = 1; q < 5; ++q) {
        Run.SubmitAnswer({});
    }
    EXPECT_EQ(Run.CurrentItemView()->Mode, TAnswerMode::amUnchanged);
    EXPECT_TRUE(Run.CurrentItemView()->Options.empty());
}

// The one rule the run judges by and the tools check and export by.
TEST(AnswerRule, KindAndCorrectOptionTexts) {
    struct TCase {
        const char* Kind;
        const char* Correct;
        TAnswerMode Mode;
        int Choices;
        int CorrectChoice;
        bool Answerable;
    };
    const TCase cases[] = {
        {"1", "", TAnswerMode::amTyped, 0, 0, true},
        {"1", "7", TAnswerMode::amTyped, 0, 0, true},
        {"2", "2", TAnswerMode::amTwoChoices, 2, 2, true},
        {"2", "3", TAnswerMode::amTwoChoices, 2, 0, false},
        {"3", "3", TAnswerMode::amThreeChoices, 3, 3, true},
        {"3", "01", TAnswerMode::amThreeChoices, 3, 0, false},
        {"3", " 1", TAnswerMode::amThreeChoices, 3, 0, false},
        {"3", "", TAnswerMode::amThreeChoices, 3, 0, false},
        {"4", "1", TAnswerMode::amUnchanged, 0, 0, false},
        {" 1", "1", TAnswerMode::amUnchanged, 0, 0, false},
        {"", "", TAnswerMode::amUnchanged, 0, 0, false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::string("kind '") + c.Kind + "' correct '" + c.Correct + "'");
        const TAnswerRule rule = AnswerRuleOf(c.Kind, c.Correct);
        EXPECT_EQ(rule.Mode, c.Mode);
        EXPECT_EQ(rule.Choices, c.Choices);
        EXPECT_EQ(rule.CorrectChoice, c.CorrectChoice);
        EXPECT_EQ(rule.Answerable(), c.Answerable);
    }
}

TEST_F(RunTest, VariantThatAddressesNoSlotIsRefused) {
    struct TCase {
        const char* Variant;
        const char* Error; // nullptr: starts
    };
    const TCase cases[] = {
        {"1", nullptr},
        {"+2", nullptr},
        {"02", nullptr},
        {"-000000000001", "Варианта -1 нет: номер варианта должен быть от 1 до 2"},
        {"000000000002", nullptr},
        {"0", "Варианта 0 нет: номер варианта должен быть от 1 до 2"},
        {"3", "Варианта 3 нет: номер варианта должен быть от 1 до 2"},
        {"-1", "Варианта -1 нет: номер варианта должен быть от 1 до 2"},
        {"", "'' is not a valid integer value"},
        {"a", "'a' is not a valid integer value"},
        {" 1", "' 1' is not a valid integer value"},
        {"1,", "'1,' is not a valid integer value"},
        {"+", "'+' is not a valid integer value"},
        {"99999999999", "'99999999999' is not a valid integer value"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Variant);
        const course::TStatus begun = Run.StartRun(kStudent);
        EXPECT_TRUE(begun.Ok()) << begun.ErrorMessage();
        if (!begun.Ok()) {
            continue;
        }
        Run.SubmitAnswer(RightAnswer(1));
        const course::TStatus started = Run.StartRun(TCandidate{"Сидоров", "ТС33", c.Variant});
        if (c.Error == nullptr) {
            EXPECT_TRUE(started.Ok()) << started.ErrorMessage();
            EXPECT_EQ(Run.CurrentNumber(), 1);
            continue;
        }
        EXPECT_FALSE(started.Ok());
        if (started.Ok()) {
            continue;
        }
        EXPECT_EQ(started.ErrorMessage(), c.Error);
        // A failed start leaves the earlier run's state as it was but judges nothing.
        EXPECT_FALSE(Run.HasValidRun());
        EXPECT_EQ(Run.CurrentNumber(), 2);
        EXPECT_EQ(Run.CandidateLine(), "Фамилия : Иванов; Группа : ТС31");
        EXPECT_FALSE(Run.SubmitAnswer(RightAnswer(2)).has_value());
        EXPECT_EQ(Run.CorrectTally(), 1);
    }
}

TEST(RunNotStarted, JudgesNothing) {
    TAssessmentRun run(TAssessmentKind::akQuestions);
    EXPECT_EQ(run.CurrentNumber(), 0);
    EXPECT_FALSE(run.HasValidRun());
    EXPECT_FALSE(run.CurrentItemView().has_value());
    EXPECT_FALSE(run.SubmitAnswer({"1", 1}).has_value());
}

} // namespace
} // namespace stm
