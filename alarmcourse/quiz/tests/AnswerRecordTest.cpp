// The second record of a finished test: what it holds for a run, that it reads back
// as written, that a record a bank cannot have given is refused, and that it is
// written beside its result file under the same name.

#include "alarmcourse/quiz/AnswerRecord.h"
#include "alarmcourse/quiz/tests/QuizRunSupport.h"
#include "alarmcourse/quiz/tests/QuizTestSupport.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>

namespace quiz {
namespace {

using test::RightAnswer;

constexpr std::uint32_t kSeed = 2008;

// Question p answered by rule: p odd right, p even with the first option shown (or
// 1 typed, or the first two options ticked), p = 10 skipped.
TQuizRun AnsweredRun() {
    TQuizRun run;
    TLcgRandom random(kSeed);
    run.StartTest(random);
    for (int p = 1; p <= kAskedQuestions; ++p) {
        const TQuestion& q = run.Current();
        TAnswerState answer;
        if (p == 10) {
            answer = {};
        } else if (p % 2 == 1) {
            answer = RightAnswer(q);
        } else {
            answer.Selected = 1;
            answer.NumberText = "1";
            answer.Ticked[0] = answer.Ticked[1] = true;
        }
        run.RecordAnswer(answer);
        run.GoNext();
    }
    return run;
}

// The record finds a shown question and its options in the bank by their texts.
TEST(AnswerRecord, BankTextsAreDistinct) {
    const TQuestionBank bank = BuildQuestionBank();
    std::set<std::string> questions;
    for (const auto& q : bank) {
        EXPECT_TRUE(questions.insert(q->QuestionText).second) << q->QuestionText;
        const std::set<std::string> options(q->Answers.begin(),
                                            q->Answers.begin() + q->AnswerCount);
        EXPECT_EQ(options.size(), static_cast<std::size_t>(q->AnswerCount)) << q->QuestionText;
    }
}

TEST(AnswerRecord, HoldsTheTestAsShownInTheBanksNumbers) {
    const TQuizRun run = AnsweredRun();
    const TAnswerRecord record = AnswerRecordOf(run, kSeed);
    EXPECT_EQ(record.Seed, kSeed);
    ASSERT_EQ(record.Questions.size(), 10u);
    EXPECT_EQ(record.Score(), static_cast<int>(run.TotalScore()));
    const TQuestionBank built = BuildQuestionBank();
    for (int p = 1; p <= kAskedQuestions; ++p) {
        SCOPED_TRACE(p);
        const TQuestion& shown = run.Question(p);
        const TAskedQuestion& asked = record.Questions[static_cast<std::size_t>(p - 1)];
        const TQuestion& bank = *built[static_cast<std::size_t>(asked.Question - 1)];
        EXPECT_EQ(bank.QuestionText, shown.QuestionText);
        EXPECT_EQ(asked.Kind, shown.Kind);
        ASSERT_EQ(asked.Options.size(), static_cast<std::size_t>(shown.AnswerCount));
        for (int k = 1; k <= shown.AnswerCount; ++k) {
            EXPECT_EQ(bank.Answers[asked.Options[k - 1] - 1], shown.Answers[k - 1]);
        }
        EXPECT_EQ(asked.Right, shown.Score == 1.0);
        if (p == 10 && shown.Kind != TQuestionKind::qkNumber) {
            EXPECT_TRUE(asked.Chosen.empty()); // skipped
        } else if (p % 2 == 0 && shown.Kind == TQuestionKind::qkSingleChoice) {
            EXPECT_EQ(asked.Chosen, std::vector<int>{asked.Options[0]});
        } else if (p % 2 == 0 && shown.Kind == TQuestionKind::qkNumber) {
            EXPECT_EQ(asked.Number, 1);
        }
    }
    auto read = ParseAnswerRecord(FormatAnswerRecord(record));
    ASSERT_TRUE(read.Ok()) << read.ErrorMessage();
    EXPECT_EQ(FormatAnswerRecord(read.Value()), FormatAnswerRecord(record));
}

TEST(AnswerRecord, ReadsAsTheFileHoldsIt) {
    // Question 26 with its six options reversed, "HP-REI" (bank option 4) chosen;
    // question 9 answered 625; question 18 with both right options ticked.
    std::string text = std::string(kAnswerRecordHeader) + "\r\n" +
                       "7\t1\t26\tsingle\t6,5,4,3,2,1\t4\t1\r\n"
                       "7\t2\t9\tnumber\t\t625\t1\r\n"
                       "7\t3\t18\tmultiple\t2,1,4,3\t1,2\t1\r\n";
    const TQuestionBank bank = BuildQuestionBank();
    for (int i = 0; i < 7; ++i) {
        const int question = i + 1;
        const TQuestion& q = *bank[static_cast<std::size_t>(question - 1)];
        std::string options;
        for (int k = 1; k <= q.AnswerCount; ++k) {
            options += (k > 1 ? "," : "") + std::to_string(k);
        }
        text += "7\t" + std::to_string(i + 4) + "\t" + std::to_string(question) + "\t" +
                (q.Kind == TQuestionKind::qkNumber ? "number\t\t0" : "single\t" + options + "\t") +
                "\t0\n";
    }
    auto read = ParseAnswerRecord("\xEF\xBB\xBF" + text);
    ASSERT_TRUE(read.Ok()) << read.ErrorMessage();
    EXPECT_EQ(read.Value().Seed, 7u);
    EXPECT_EQ(read.Value().Score(), 3);
    EXPECT_EQ(read.Value().Questions[0].Options, (std::vector<int>{6, 5, 4, 3, 2, 1}));
    EXPECT_EQ(read.Value().Questions[1].Number, 625);
    EXPECT_EQ(read.Value().Questions[2].Chosen, (std::vector<int>{1, 2}));
}

TEST(AnswerRecord, RefusesWhatNoTestGives) {
    const std::string good = FormatAnswerRecord(AnswerRecordOf(AnsweredRun(), kSeed));
    const auto lineOf = [&](int line) {
        std::size_t start = 0;
        for (int i = 1; i < line; ++i) {
            start = good.find('\n', start) + 1;
        }
        return std::make_pair(start, good.find('\n', start) - start);
    };
    const auto replaced = [&](int line, const std::string& with) {
        const auto [start, length] = lineOf(line);
        std::string text = good;
        text.replace(start, length, with);
        return text;
    };
    const auto fields = [&](int line) {
        const auto [start, length] = lineOf(line);
        std::vector<std::string> parts;
        std::string field;
        for (const char c : good.substr(start, length) + "\t") {
            if (c == '\t') {
                parts.push_back(field);
                field.clear();
            } else {
                field += c;
            }
        }
        return parts;
    };
    const auto with = [&](int line, std::size_t field, const std::string& value) {
        std::vector<std::string> parts = fields(line);
        parts[field] = value;
        std::string joined;
        for (std::size_t i = 0; i < parts.size(); ++i) {
            joined += (i > 0 ? "\t" : "") + parts[i];
        }
        return replaced(line, joined);
    };
    // Line 3 holding the question of line 2 again.
    std::vector<std::string> again = fields(2);
    again[1] = "2";
    std::string repeated;
    for (std::size_t i = 0; i < again.size(); ++i) {
        repeated += (i > 0 ? "\t" : "") + again[i];
    }
    const struct {
        const char* Name;
        std::string Text;
        const char* Reason;
    } cases[] = {
        {"no header", good.substr(good.find('\n') + 1), "первая строка — не заголовок"},
        {"an empty file", "", "первая строка — не заголовок"},
        {"nine questions", good.substr(0, lineOf(11).first), "строк с вопросами: 9"},
        {"a field missing", replaced(2, "1\t2"), "строка 2: полей 2, а нужно 7"},
        {"another seed", with(3, 0, "1"), "строка 3: начальное значение «1» не то"},
        {"a position out of order", with(3, 1, "5"), "строка 3: позиция «5», а должна быть 2"},
        {"a question twice", replaced(3, repeated), "строка 3: вопрос"},
        {"no such question", with(2, 2, "33"), "строка 2: номер вопроса «33» — не число"},
        {"another kind", with(2, 3, "essay"), "строка 2: вид «essay» не совпадает"},
        {"a verdict that is neither", with(2, 6, "да"), "строка 2: отметка «да» — не 0 и не 1"},
        {"a verdict against the key", with(2, 6, fields(2)[6] == "1" ? "0" : "1"),
         "строка 2: ответ отмечен"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        auto read = ParseAnswerRecord(c.Text);
        EXPECT_FALSE(read.Ok());
        if (read.Ok()) {
            continue;
        }
        EXPECT_EQ(read.ErrorMessage().rfind(c.Reason, 0), 0u) << read.ErrorMessage();
    }
    // Options that are not the question's: one left out, one twice.
    for (const std::string& options : {std::string("1"), std::string("1,1,2,3,4,5,6")}) {
        for (int line = 2; line <= 11; ++line) {
            if (fields(line)[3] != "number") {
                auto read = ParseAnswerRecord(with(line, 4, options));
                ASSERT_FALSE(read.Ok());
                EXPECT_NE(read.ErrorMessage().find("— не перестановка вариантов вопроса"),
                          std::string::npos)
                    << read.ErrorMessage();
                break;
            }
        }
    }
}

TEST(AnswerRecord, IsWrittenBesideItsResultFileNeverOverAnother) {
    test::TResultDir dir;
    const std::filesystem::path folder = dir.MakeResultFolder();
    const TAnswerRecord record = AnswerRecordOf(AnsweredRun(), kSeed);
    const std::filesystem::path result = folder / Utf8Path("05.03.2008 9.05.07 (2).txt");
    EXPECT_EQ(PathUtf8(AnswerRecordPath(result).filename()), "05.03.2008 9.05.07 (2).answers.tsv");
    EXPECT_EQ(PathUtf8(AnswerRecordPath(folder / "25.12.2026.txt").filename()),
              "25.12.2026.answers.tsv");
    auto written = WriteAnswerRecord(result, record);
    ASSERT_TRUE(written.Ok()) << written.ErrorMessage();
    std::ifstream in(written.Value(), std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(bytes, FormatAnswerRecord(record));
    // A second record for the same result file is refused; the first stays.
    auto again = WriteAnswerRecord(result, AnswerRecordOf(TQuizRun(), 1));
    ASSERT_FALSE(again.Ok());
    EXPECT_NE(again.ErrorMessage().find("answers.tsv"), std::string::npos) << again.ErrorMessage();
    EXPECT_EQ(dir.ResultFolderEntries(),
              (std::set<std::string>{"05.03.2008 9.05.07 (2).answers.tsv"}));
}

} // namespace
} // namespace quiz
