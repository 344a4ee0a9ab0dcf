// The bank as a learning system imports it, read back with an XML parser and
// compared with the bank as the lab builds it.

#include "tools/alarmcourse-bank/BankExport.h"
#include "tools/alarmcourse-bank/BankListing.h"
#include "tools/quiz-export/tests/MoodleXmlRead.h"

#include <gtest/gtest.h>

namespace quiz::bank {
namespace {

using quizexport::testing::HtmlToText;
using quizexport::testing::ReadMoodleXml;
using quizexport::testing::TReadQuestion;

void ExpectChoices(const TQuestion& q, const TReadQuestion& read) {
    ASSERT_EQ(read.Type, "multichoice");
    EXPECT_EQ(read.ShuffleAnswers, "1");
    ASSERT_EQ(read.Answers.size(), static_cast<std::size_t>(q.AnswerCount));
    double right = 0.0;
    double ticked = 0.0; // the grade of ticking every option
    for (int k = 1; k <= q.AnswerCount; ++k) {
        const std::string& fraction = read.Answers[k - 1].Fraction;
        EXPECT_EQ(HtmlToText(read.Answers[k - 1].Text), q.Answers[k - 1]);
        EXPECT_TRUE(quizexport::IsMoodleFraction(fraction)) << fraction;
        const double grade = std::stod(fraction);
        ticked += grade;
        if (IsCorrectOption(q, k)) {
            right += grade;
            EXPECT_GT(grade, 0.0);
        } else {
            EXPECT_LE(grade, 0.0);
        }
    }
    // Moodle wants the right answers to give 100 % together, within its rounding.
    EXPECT_NEAR(right, 100.0, 0.001);
    if (q.Kind == TQuestionKind::qkSingleChoice) {
        EXPECT_EQ(read.Single, "true");
    } else {
        EXPECT_EQ(read.Single, "false");
        EXPECT_LE(ticked, 0.0) << "ticking every option must not give marks";
    }
}

TEST(BankExport, MoodleXmlHoldsTheBankAsBuilt) {
    const quizexport::TExportText written = quizexport::FormatMoodleXml(BankQuiz());
    // "RDI тракта " of question 23, which Moodle trims.
    ASSERT_EQ(written.Notes.size(), 1u);
    EXPECT_EQ(written.Notes[0].Loss, quizexport::TExportLoss::OuterBlanks);
    EXPECT_EQ(written.Notes[0].Text, "RDI тракта ");
    const quizexport::testing::TReadQuiz read = ReadMoodleXml(written.Text);
    ASSERT_EQ(read.Error, "");
    EXPECT_EQ(read.Categories, std::vector<std::string>{kBankCategory});
    const TQuestionBank bank = BuildQuestionBank();
    ASSERT_EQ(read.Questions.size(), static_cast<std::size_t>(kBankSize));
    int multiple = 0;
    for (int p = 1; p <= kBankSize; ++p) {
        SCOPED_TRACE(p);
        const TQuestion& q = *bank[p - 1];
        const TReadQuestion& r = read.Questions[p - 1];
        EXPECT_EQ(r.Name, "Вопрос " + std::to_string(p));
        EXPECT_EQ(r.TextFormat, "html");
        EXPECT_EQ(HtmlToText(r.Text), q.QuestionText); // line breaks kept
        if (q.Kind == TQuestionKind::qkNumber) {
            EXPECT_EQ(r.Type, "numerical");
            ASSERT_EQ(r.Answers.size(), 1u);
            EXPECT_EQ(r.Answers[0].Text, std::to_string(q.CorrectAnswers[0]));
            EXPECT_EQ(r.Answers[0].Fraction, "100");
            EXPECT_EQ(r.Answers[0].Tolerance, "0");
            continue;
        }
        multiple += q.Kind == TQuestionKind::qkMultipleChoice;
        ExpectChoices(q, r);
    }
    EXPECT_GT(multiple, 0);
}

TEST(BankExport, GiftHoldsTheBankAsBuilt) {
    const quizexport::TExportText written = quizexport::FormatGift(BankQuiz());
    const std::string& gift = written.Text;
    EXPECT_NE(gift.find("\n$CATEGORY: alarmcourse/Заключительный тест\n\n"), std::string::npos);
    const TQuestionBank bank = BuildQuestionBank();
    for (int p = 1; p <= kBankSize; ++p) {
        const TQuestion& q = *bank[p - 1];
        const std::string head =
            "\n::Вопрос " + std::to_string(p) + "::" + quizexport::EscapeGift(q.QuestionText) + "{";
        const std::size_t at = gift.find(head);
        ASSERT_NE(at, std::string::npos) << p;
        const std::size_t open = at + head.size() - 1;
        const std::string block = gift.substr(open, gift.find('}', open) - open + 1);
        if (q.Kind == TQuestionKind::qkNumber) {
            EXPECT_EQ(block, "{#" + std::to_string(q.CorrectAnswers[0]) + ":0}");
            continue;
        }
        for (int k = 1; k <= q.AnswerCount; ++k) {
            std::string mark = IsCorrectOption(q, k) ? "=" : "~";
            if (q.Kind == TQuestionKind::qkMultipleChoice) {
                mark = "~%" +
                       (IsCorrectOption(q, k) ? *quizexport::ShareOfHundred(q.CorrectCount)
                                              : std::string(kWrongTickFraction)) +
                       "%";
            }
            EXPECT_NE(block.find("\t" + mark + quizexport::EscapeGift(q.Answers[k - 1]) + "\n"),
                      std::string::npos)
                << p << " option " << k << "\n"
                << block;
        }
    }
    // Texts with outer blanks ("RDI тракта "), which importers trim: the tool says so.
    std::vector<std::string> trimmed;
    for (int p = 1; p <= kBankSize; ++p) {
        for (const std::string& text : bank[p - 1]->Answers) {
            if (!text.empty() && (text.front() == ' ' || text.back() == ' ')) {
                trimmed.push_back("Вопрос " + std::to_string(p) +
                                  ": пробелы в начале или в конце текста «" + text + "»");
            }
        }
    }
    const std::vector<std::string> notes = DescribeNotes(written.Notes);
    ASSERT_EQ(notes.size(), trimmed.size());
    EXPECT_FALSE(trimmed.empty());
    for (std::size_t i = 0; i < notes.size(); ++i) {
        EXPECT_EQ(notes[i].rfind(trimmed[i], 0), 0u) << notes[i];
    }
}

TEST(BankExport, FormatsDoNotCombine) {
    const std::vector<std::vector<std::string>> refused = {
        {"--moodle-xml", "--gift"}, {"--tsv", "--gift"}, {"--moodle-xml", "--seed", "5"}};
    for (const auto& args : refused) {
        EXPECT_FALSE(ParseBankOptions(args).Ok()) << ::testing::PrintToString(args);
    }
    EXPECT_TRUE(ParseBankOptions({"--gift"}).Value().Gift);
    EXPECT_TRUE(ParseBankOptions({"--moodle-xml"}).Value().MoodleXml);
}

} // namespace
} // namespace quiz::bank
