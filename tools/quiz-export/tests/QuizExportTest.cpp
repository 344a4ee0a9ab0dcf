#include "tools/quiz-export/QuizExport.h"
#include "tools/quiz-export/tests/MoodleXmlRead.h"

#include <gtest/gtest.h>

#include <string>

namespace quizexport {
namespace {

// One question of each kind, with markup characters, the special characters of
// GIFT, line breaks of three kinds, outer blanks and a control character.
TExportQuiz Fixture() {
    TExportQuiz quiz;
    quiz.Header = {"header -- with a double hyphen", "second line"};
    TExportCategory category{"course/Раздел 1", {}};
    TExportQuestion choice{"В1-1",
                           "Что <b>&</b> \"это\"?\rСтрока 2\r\nСтрока 3\nконец",
                           TExportType::MultipleChoice,
                           true,
                           false,
                           true,
                           {}};
    choice.Answers = {{"a = b: {c} ~d #e \\f", "100"}, {"  с пробелами ", "0"}};
    TExportQuestion several{"В1-2", "Отметьте два", TExportType::MultipleChoice, false, true, true,
                            {}};
    several.Answers = {{"да", "50"}, {"да", "50"}, {"нет", "-100"}};
    TExportQuestion typed{"В1-3", "Введите\x01 число", TExportType::ShortAnswer, true, false,
                          true,   {{"270", "100"}}};
    TExportQuestion number{"В1-4", "Сколько?", TExportType::Numerical, true,
                           false,  true,       {{"625", "100"}}};
    category.Questions = {choice, several, typed, number};
    quiz.Categories = {category, {"course/Раздел 2", {number}}};
    return quiz;
}

TEST(QuizExport, SharesOfHundredAreGradesMoodleAccepts) {
    for (int parts = 1; parts <= 10; ++parts) {
        const std::optional<std::string> share = ShareOfHundred(parts);
        ASSERT_TRUE(share.has_value()) << parts;
        EXPECT_TRUE(IsMoodleFraction(*share)) << *share;
        EXPECT_NEAR(std::stod(*share) * parts, 100.0, 0.0001 * parts) << *share;
    }
    EXPECT_EQ(ShareOfHundred(2), "50");
    EXPECT_FALSE(IsMoodleFraction("33.3"));
    EXPECT_FALSE(IsMoodleFraction("45"));
    EXPECT_EQ(ShareOfHundred(0), std::nullopt);
    EXPECT_EQ(ShareOfHundred(11), std::nullopt);
    EXPECT_EQ(std::size(kMoodleFractions), 41u);
}

TEST(QuizExport, MoodleXmlReadsBackWithAnXmlParser) {
    const TExportText written = FormatMoodleXml(Fixture());
    const testing::TReadQuiz read = testing::ReadMoodleXml(written.Text);
    ASSERT_EQ(read.Error, "") << written.Text;
    EXPECT_EQ(written.Text.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n", 0), 0u);
    EXPECT_EQ(read.Categories, (std::vector<std::string>{"course/Раздел 1", "course/Раздел 2"}));
    ASSERT_EQ(read.Questions.size(), 5u);

    const testing::TReadQuestion& choice = read.Questions[0];
    EXPECT_EQ(choice.Type, "multichoice");
    EXPECT_EQ(choice.Name, "В1-1");
    EXPECT_EQ(choice.TextFormat, "html");
    EXPECT_EQ(choice.Text,
              "Что &lt;b&gt;&amp;&lt;/b&gt; \"это\"?<br>Строка 2<br>Строка 3<br>конец");
    EXPECT_EQ(testing::HtmlToText(choice.Text), "Что <b>&</b> \"это\"?\rСтрока 2\rСтрока 3\rконец");
    EXPECT_EQ(choice.Single, "true");
    EXPECT_EQ(choice.ShuffleAnswers, "0");
    ASSERT_EQ(choice.Answers.size(), 2u);
    EXPECT_EQ(choice.Answers[0].Fraction, "100");
    EXPECT_EQ(choice.Answers[0].Text, "a = b: {c} ~d #e \\f");
    EXPECT_EQ(choice.Answers[1].Text, "  с пробелами ");

    EXPECT_EQ(read.Questions[1].Single, "false");
    EXPECT_EQ(read.Questions[1].ShuffleAnswers, "1");
    EXPECT_EQ(read.Questions[1].Answers[2].Fraction, "-100");

    const testing::TReadQuestion& typed = read.Questions[2];
    EXPECT_EQ(typed.Type, "shortanswer");
    EXPECT_EQ(typed.UseCase, "1");
    EXPECT_EQ(typed.Text, "Введите число"); // the control character has no form in XML
    // Moodle's importer trims the option with outer blanks as GIFT importers do.
    ASSERT_EQ(written.Notes.size(), 2u);
    EXPECT_EQ(written.Notes[0].Question, "В1-1");
    EXPECT_EQ(written.Notes[0].Loss, TExportLoss::OuterBlanks);
    EXPECT_EQ(written.Notes[0].Text, "  с пробелами ");
    EXPECT_EQ(written.Notes[1].Question, "В1-3");
    EXPECT_EQ(written.Notes[1].Loss, TExportLoss::ControlCharacter);

    const testing::TReadQuestion& number = read.Questions[3];
    EXPECT_EQ(number.Type, "numerical");
    ASSERT_EQ(number.Answers.size(), 1u);
    EXPECT_EQ(number.Answers[0].Text, "625");
    EXPECT_EQ(number.Answers[0].Tolerance, "0");
    EXPECT_EQ(read.Questions[4].Category, "course/Раздел 2");
}

TEST(QuizExport, GiftEscapesItsSpecialCharacters) {
    const struct {
        const char* Text;
        const char* Gift;
    } cases[] = {
        {"plain текст", "plain текст"},
        {"~=#{}:", "\\~\\=\\#\\{\\}\\:"},
        {"a\\b", "a\\\\b"},
        {"\\n", "\\\\n"},
        {"1\r2\r\n3\n4", "1\\n2\\n3\\n4"},
        {"10^(-3) <b>", "10^(-3) <b>"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(EscapeGift(c.Text), c.Gift) << c.Text;
    }
}

TEST(QuizExport, GiftOfEveryKind) {
    const TExportText written = FormatGift(Fixture());
    EXPECT_EQ(written.Text, "// header -- with a double hyphen\n"
                            "// second line\n"
                            "\n"
                            "$CATEGORY: course/Раздел 1\n"
                            "\n"
                            "::В1-1::Что <b>&</b> \"это\"?\\nСтрока 2\\nСтрока 3\\nконец{\n"
                            "\t=a \\= b\\: \\{c\\} \\~d \\#e \\\\f\n"
                            "\t~  с пробелами \n"
                            "}\n"
                            "\n"
                            "::В1-2::Отметьте два{\n"
                            "\t~%50%да\n"
                            "\t~%50%да\n"
                            "\t~%-100%нет\n"
                            "}\n"
                            "\n"
                            "::В1-3::Введите\x01 число{=270}\n"
                            "\n"
                            "::В1-4::Сколько?{#625:0}\n"
                            "\n"
                            "$CATEGORY: course/Раздел 2\n"
                            "\n"
                            "::В1-4::Сколько?{#625:0}\n");
    ASSERT_EQ(written.Notes.size(), 1u);
    EXPECT_EQ(written.Notes[0].Question, "В1-1");
    EXPECT_EQ(written.Notes[0].Loss, TExportLoss::OuterBlanks);
    EXPECT_EQ(written.Notes[0].Text, "  с пробелами ");
}

} // namespace
} // namespace quizexport
