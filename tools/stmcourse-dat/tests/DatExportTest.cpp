// The assessments as a learning system imports them: the shipped ones read back
// with an XML parser, and the items no answer can get right left out.

#include "tools/stmcourse-dat/DatExport.h"
#include "tools/quiz-export/tests/MoodleXmlRead.h"
#include "tools/stmcourse-dat/DatCheck.h"
#include "tools/stmcourse-dat/tests/ExportFixture.h"

#include <gtest/gtest.h>

namespace stmdat {
namespace {

using quizexport::testing::HtmlToText;
using quizexport::testing::ReadMoodleXml;
using quizexport::testing::TReadQuestion;

std::string Name(int v, int q) {
    return "В" + std::to_string(v) + "-" + std::to_string(q);
}

void ExpectQuestion(const TItemSource& item, const TReadQuestion& read) {
    EXPECT_EQ(read.TextFormat, "html");
    EXPECT_EQ(HtmlToText(read.Text), item.Text);
    double right = 0.0;
    for (const auto& answer : read.Answers) {
        EXPECT_TRUE(quizexport::IsMoodleFraction(answer.Fraction)) << answer.Fraction;
        right += std::stod(answer.Fraction);
    }
    EXPECT_EQ(right, 100.0);
    if (item.Kind == "1") {
        EXPECT_EQ(read.Type, "shortanswer");
        EXPECT_EQ(read.UseCase, "1"); // the program compares the typed text exactly
        ASSERT_EQ(read.Answers.size(), 1u);
        EXPECT_EQ(read.Answers[0].Text, item.Options[0]);
        return;
    }
    EXPECT_EQ(read.Type, "multichoice");
    EXPECT_EQ(read.Single, "true");
    EXPECT_EQ(read.ShuffleAnswers, "0"); // the program keeps the options in order
    ASSERT_EQ(read.Answers.size(), item.Kind == "2" ? 2u : 3u);
    for (std::size_t k = 0; k < read.Answers.size(); ++k) {
        EXPECT_EQ(HtmlToText(read.Answers[k].Text), item.Options[k]);
        EXPECT_EQ(read.Answers[k].Fraction, item.Correct == std::to_string(k + 1) ? "100" : "0");
    }
}

// Every exported question against the item it came from, by its name.
void ExpectExport(const TAssessmentSource& source, stm::TAssessmentKind kind,
                  const std::string& set) {
    const TDatExport exported = ExportAssessment(source, kind);
    const quizexport::TExportText xml = quizexport::FormatMoodleXml(exported.Quiz);
    const quizexport::testing::TReadQuiz read = ReadMoodleXml(xml.Text);
    ASSERT_EQ(read.Error, "");
    const std::size_t unanswerable = CheckAssessment(source).Unanswerable.size();
    ASSERT_EQ(read.Questions.size(), source.Items.size() - unanswerable);
    ASSERT_EQ(read.Categories.size(), static_cast<std::size_t>(source.Variants));
    std::size_t next = 0;
    for (int v = 1; v <= source.Variants; ++v) {
        EXPECT_EQ(read.Categories[v - 1], "stmcourse/" + set + "/Вариант " + std::to_string(v));
        for (int q = 1; q <= 10 && next < read.Questions.size(); ++q) {
            if (read.Questions[next].Name != Name(v, q)) {
                continue; // left out
            }
            SCOPED_TRACE(Name(v, q));
            EXPECT_EQ(read.Questions[next].Category, read.Categories[v - 1]);
            ExpectQuestion(source.Item(v, q), read.Questions[next++]);
        }
    }
    EXPECT_EQ(next, read.Questions.size());
}

TEST(DatExport, ShippedAssessmentsInMoodleXml) {
    for (const testing::TShipped& shipped : testing::kShipped) {
        SCOPED_TRACE(shipped.File);
        const TAssessmentSource source = testing::ShippedSource(shipped);
        EXPECT_EQ(source.Items.size(), static_cast<std::size_t>(shipped.Variants * 10));
        if (!(source.Items.size() == static_cast<std::size_t>(shipped.Variants * 10))) {
            continue;
        }
        ExpectExport(source, shipped.Kind,
                     shipped.Kind == stm::TAssessmentKind::akQuestions ? "Контрольные вопросы"
                                                                       : "Задачи");
        EXPECT_TRUE(ExportAssessment(source, shipped.Kind).Warnings.empty());
    }
    ExpectExport(testing::MixedTasks(), stm::TAssessmentKind::akTasks, "Задачи");
}

TEST(DatExport, ItemsNoAnswerCanGetRightAreLeftOut) {
    const struct {
        const char* Kind;
        const char* Correct;
        bool Exported;
    } cases[] = {
        {"4", "1", false},  {"1 ", "1", false}, {"", "1", false}, {"2", "3", false},
        {"3", "01", false}, {"3", "", false},   {"3", "3", true}, {"1", "7", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("kind \"") + c.Kind + "\", correct \"" + c.Correct + "\"");
        TAssessmentSource source = testing::MixedTasks();
        source.Item(2, 7) = TItemSource{"Вопрос", c.Kind, {"а", "б", "в"}, c.Correct, 0};
        const TDatExport exported = ExportAssessment(source, stm::TAssessmentKind::akTasks);
        const auto& questions = exported.Quiz.Categories[1].Questions;
        const bool present = std::any_of(questions.begin(), questions.end(),
                                         [](const auto& q) { return q.Name == "В2-7"; });
        EXPECT_EQ(present, c.Exported);
        ExpectExport(source, stm::TAssessmentKind::akTasks, "Задачи");
        const std::vector<std::string> check = CheckAssessment(source).Unanswerable;
        if (c.Exported) {
            EXPECT_TRUE(check.empty());
            continue;
        }
        // The item left out is named as check names it.
        EXPECT_EQ(check.size(), 1u);
        if (check.size() != 1u) {
            continue;
        }
        EXPECT_EQ(exported.LeftOut, check);
    }
}

TEST(DatExport, TextsTheProgramDoesNotShowAreNamed) {
    TAssessmentSource source = testing::MixedTasks();
    source.Item(1, 1).Options[1] = "лишний"; // kind 1 reads option 1 only
    source.Item(1, 2).Options[2] = "третий"; // kind 2 reads options 1 and 2
    source.Item(1, 4).Correct = "2";         // kind 1 has no correct option
    const std::vector<std::string> warnings =
        ExportAssessment(source, stm::TAssessmentKind::akTasks).Warnings;
    EXPECT_EQ(warnings, (std::vector<std::string>{
                            "вариант 1, задание 1: option 2 \"лишний\" программа при этом виде "
                            "ответа не показывает, он не записан",
                            "вариант 1, задание 2: option 3 \"третий\" программа при этом виде "
                            "ответа не показывает, он не записан",
                            "вариант 1, задание 4: correct \"2\" программа при этом виде ответа "
                            "не показывает, он не записан"}));
}

} // namespace
} // namespace stmdat
