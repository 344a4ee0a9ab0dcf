// Which questions a class gets wrong, from a class whose tests the lab's own run
// took and whose files the lab's own writers wrote: the per-question figures
// against a count by hand, the records that are not counted, the accounts behind
// the files, the per-question outputs, and the seed of a record rebuilding the
// test it holds through alarmcourse-bank.

#include "tools/alarmcourse-results/QuestionStats.h"
#include "tools/alarmcourse-results/ResultsFormat.h"
#include "tools/alarmcourse-results/ResultsTool.h"

#include "alarmcourse/quiz/AnswerRecord.h"
#include "alarmcourse/quiz/tests/QuizRunSupport.h"
#include "tests/support/TempDir.h"

#include <QXmlStreamReader>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>

namespace quiz::results {
namespace {

namespace fs = std::filesystem;

constexpr std::uint32_t kSeed = 2008;

// What a wrong answer of each kind is: the first wrong option shown, one right
// option of two, the number 1.
TAnswerState WrongAnswer(const TQuestion& q) {
    TAnswerState answer;
    switch (q.Kind) {
    case TQuestionKind::qkSingleChoice:
        answer.Selected = q.CorrectAnswers[0] == 1 ? 2 : 1;
        break;
    case TQuestionKind::qkNumber:
        answer.NumberText = "1";
        break;
    case TQuestionKind::qkMultipleChoice:
        answer.Ticked[static_cast<std::size_t>(q.CorrectAnswers[0] - 1)] = true;
        break;
    }
    return answer;
}

// A class of twelve students who all took the test of kSeed (so all saw the same
// ten questions), student i (1..12) answering positions 1..i-1 right and the rest
// wrong: scores 0, 1, ..., 9, 10, 10. Odd students are in group А-1, even ones in
// Б-2. Student 12 tried once before, all wrong (not counted). Students of group В-3
// bring a result without a record, a record of another score, a broken record;
// and a record lies without its result file.
class QuestionStats : public ::testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(Dir / "pc01" / Utf8Path(kResultFolder));
        Take(12, "Б-2", 0, {2026, 12, 24, 9, 0, 0});
        for (int i = 1; i <= 12; ++i) {
            Take(i, i % 2 == 1 ? "А-1" : "Б-2", i - 1, {2026, 12, 24, 10, i, 0});
        }
        Positions = AnswerRecordOf(Run(kSeed), kSeed);
        // Group В-3: no record; a record of another test's score; a broken record.
        Take(13, "В-3", 5, {2026, 12, 24, 11, 0, 0}, Record::None);
        Take(14, "В-3", 5, {2026, 12, 24, 11, 1, 0}, Record::OtherScore);
        Take(15, "В-3", 5, {2026, 12, 24, 11, 2, 0}, Record::Broken);
        std::ofstream(Dir / "pc01" / Utf8Path(kResultFolder) /
                      Utf8Path("24.12.2026 12.00.00.answers.tsv"))
            << FormatAnswerRecord(Positions);
    }

    enum class Record { Written, None, OtherScore, Broken };

    static TQuizRun Run(std::uint32_t seed) {
        TQuizRun run;
        TLcgRandom random(seed);
        run.StartTest(random);
        return run;
    }

    // Student `student` of `group` takes the test of kSeed, answering positions
    // 1..right right; the lab writes the result file and the record beside it.
    void Take(int student, const std::string& group, int right, const TDateTime& when,
              Record record = Record::Written) {
        TQuizRun run = Run(kSeed);
        run.Identify("Студент" + std::to_string(student), "Имя", group);
        for (int p = 1; p <= kAskedQuestions; ++p) {
            run.RecordAnswer(p <= right ? test::RightAnswer(run.Current())
                                        : WrongAnswer(run.Current()));
            run.GoNext();
        }
        const auto saved = run.SaveReport(when, Dir / "pc01");
        ASSERT_TRUE(saved.Ok()) << saved.ErrorMessage();
        if (record == Record::Written) {
            ASSERT_TRUE(WriteAnswerRecord(saved.Value(), AnswerRecordOf(run, kSeed)).Ok());
        } else if (record == Record::OtherScore) {
            TQuizRun other = Run(kSeed);
            ASSERT_TRUE(WriteAnswerRecord(saved.Value(), AnswerRecordOf(other, kSeed)).Ok());
        } else if (record == Record::Broken) {
            std::ofstream(AnswerRecordPath(saved.Value())) << "seed\tposition\n1\t2\n";
        }
    }

    // The bank's number of the question asked at position p.
    int At(int p) const { return Positions.Questions[static_cast<std::size_t>(p - 1)].Question; }

    TClassResults Results() const { return RollUp(ReadResultPaths({Dir.Path()})); }

    static const TQuestionFigures& Find(const TQuestionTable& table, int question) {
        for (const TQuestionFigures& q : table.Questions) {
            if (q.Question == question) {
                return q;
            }
        }
        static const TQuestionFigures none;
        ADD_FAILURE() << "question " << question << " is not in the table";
        return none;
    }

    course::testing::TTempDir Dir{"question-stats"};
    TAnswerRecord Positions;
};

TEST_F(QuestionStats, FiguresAgainstAHandCount) {
    const TClassResults results = Results();
    const std::vector<TQuestionTable> tables = QuestionTables(results);
    ASSERT_EQ(tables.size(), 3u); // the class, А-1, Б-2; В-3 has no record that counts
    const TQuestionTable& whole = tables[0];
    EXPECT_EQ(whole.Group, "");
    EXPECT_EQ(whole.Attempts, 12); // student 12's first try is not the counted one
    ASSERT_EQ(whole.Questions.size(), 10u);
    // Position p is right for students p+1..12: 12 - p of 12. The best 27 % of 12 are
    // 3 (students 12, 11, 10: scores 10, 10, 9), the weakest 3 students 1, 2, 3
    // (scores 0, 1, 2); student j is right on p when j - 1 >= p.
    const struct {
        int Position;
        int Right;
        double Discrimination; // (right among 12, 11, 10 - right among 1, 2, 3) / 3
    } hand[] = {
        {1, 11, (3 - 2) / 3.0}, {2, 10, (3 - 1) / 3.0}, {3, 9, 1.0}, {9, 3, 1.0},
        {10, 2, (2 - 0) / 3.0},
    };
    for (const auto& h : hand) {
        SCOPED_TRACE(h.Position);
        const TQuestionFigures& q = Find(whole, At(h.Position));
        EXPECT_EQ(q.Seen, 12);
        EXPECT_EQ(q.Right, h.Right);
        EXPECT_DOUBLE_EQ(q.Facility(), h.Right / 12.0);
        ASSERT_TRUE(q.Discrimination.has_value());
        EXPECT_NEAR(*q.Discrimination, h.Discrimination, 1e-9);
        EXPECT_FALSE(q.TooFew());
    }
    // The hardest first: position 10 (2 of 12) leads, position 1 (11 of 12) closes.
    EXPECT_EQ(whole.Questions.front().Question, At(10));
    EXPECT_EQ(whole.Questions.back().Question, At(1));

    // Group А-1: students 1, 3, 5, 7, 9, 11 (scores 0, 2, 4, 6, 8, 10); 27 % of 6 is 2:
    // the best 11 and 9, the weakest 1 and 3. Position 1: right for 3..11, 5 of 6;
    // (2 - 1) / 2. Group Б-2: 2, 4, ..., 12 (1, 3, 5, 7, 9, 10): position 1 right for
    // all six, discrimination 0; position 3: right for 4..12, 5 of 6, best 12 and 10
    // right, weakest 2 wrong and 4 right: (2 - 1) / 2.
    EXPECT_EQ(tables[1].Group, "А-1");
    EXPECT_EQ(tables[1].Attempts, 6);
    EXPECT_EQ(Find(tables[1], At(1)).Right, 5);
    EXPECT_DOUBLE_EQ(*Find(tables[1], At(1)).Discrimination, 0.5);
    EXPECT_EQ(tables[2].Group, "Б-2");
    EXPECT_EQ(Find(tables[2], At(1)).Right, 6);
    EXPECT_DOUBLE_EQ(*Find(tables[2], At(1)).Discrimination, 0.0);
    EXPECT_EQ(Find(tables[2], At(3)).Right, 5);
    EXPECT_DOUBLE_EQ(*Find(tables[2], At(3)).Discrimination, 0.5);

    // Options: at a single-choice position p, the right option chosen 12 - p times,
    // the first wrong one shown p times and no other; at a multiple-choice position
    // the first right option by all twelve, the second by the 12 - p right ones.
    const TQuestionBank bank = BuildQuestionBank();
    for (int p = 1; p <= kAskedQuestions; ++p) {
        SCOPED_TRACE(p);
        const TAskedQuestion& asked = Positions.Questions[static_cast<std::size_t>(p - 1)];
        const TQuestionFigures& q = Find(whole, asked.Question);
        const TQuestion& built = *bank[static_cast<std::size_t>(asked.Question - 1)];
        if (built.Kind == TQuestionKind::qkNumber) {
            EXPECT_TRUE(q.Options.empty());
            continue;
        }
        ASSERT_EQ(q.Options.size(), static_cast<std::size_t>(built.AnswerCount));
        std::map<int, int> expected;
        if (built.Kind == TQuestionKind::qkSingleChoice) {
            const TQuizRun run = Run(kSeed);
            const TQuestion& shown = run.Question(p);
            const int wrongShown = shown.CorrectAnswers[0] == 1 ? 2 : 1;
            expected[asked.Options[static_cast<std::size_t>(shown.CorrectAnswers[0] - 1)]] = 12 - p;
            expected[asked.Options[static_cast<std::size_t>(wrongShown - 1)]] = p;
            ASSERT_TRUE(q.MostChosenWrong().has_value());
            EXPECT_EQ(q.MostChosenWrong()->Option,
                      asked.Options[static_cast<std::size_t>(wrongShown - 1)]);
            EXPECT_EQ(q.MostChosenWrong()->Chosen, p);
        } else {
            const TQuizRun run = Run(kSeed);
            const TQuestion& shown = run.Question(p);
            expected[asked.Options[static_cast<std::size_t>(shown.CorrectAnswers[0] - 1)]] = 12;
            expected[asked.Options[static_cast<std::size_t>(shown.CorrectAnswers[1] - 1)]] = 12 - p;
            EXPECT_FALSE(q.MostChosenWrong().has_value());
        }
        for (const TOptionChoice& option : q.Options) {
            EXPECT_EQ(option.Chosen, expected[option.Option]) << "option " << option.Option;
            EXPECT_EQ(option.Right,
                      built.CorrectAnswers[0] == option.Option ||
                          (built.CorrectCount == 2 && built.CorrectAnswers[1] == option.Option));
        }
    }
}

TEST_F(QuestionStats, RecordsThatAreNotCounted) {
    const TClassResults results = Results();
    // The three files of В-3 count as results; two of their records do not.
    ASSERT_EQ(results.SkippedAnswers.size(), 2u);
    EXPECT_NE(results.SkippedAnswers[0].File.find("11.01.00.answers.tsv"), std::string::npos);
    EXPECT_EQ(results.SkippedAnswers[0].Reason,
              "верных ответов в записи 0, а в файле результата 5");
    EXPECT_NE(results.SkippedAnswers[1].File.find("11.02.00.answers.tsv"), std::string::npos);
    EXPECT_EQ(results.SkippedAnswers[1].Reason.rfind("первая строка — не заголовок", 0), 0u);
    ASSERT_EQ(results.Skipped.size(), 1u);
    EXPECT_NE(results.Skipped[0].File.find("12.00.00.answers.tsv"), std::string::npos);
    EXPECT_EQ(results.Skipped[0].Reason,
              "запись ответов без своего файла результата «24.12.2026 12.00.00.txt»");
    EXPECT_EQ(results.Entries.size(), 16u);
    const std::string text = FormatSkipped(results);
    EXPECT_NE(text.find("Записи ответов не учтены (2):\n"), std::string::npos) << text;

    // The tool: the figures and the tables, status 1 for what was not counted.
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(RunResultsTool("alarmcourse-results", {PathUtf8(Dir.Path())}, out, err),
              kSomeSkipped);
    EXPECT_NE(out.str().find("Вопросы: весь класс (попыток с записью ответов: 12;"),
              std::string::npos)
        << out.str();
    EXPECT_NE(out.str().find("Вопросы: группа Б-2 (попыток с записью ответов: 6;"),
              std::string::npos);
    EXPECT_EQ(out.str().find("Вопросы: группа В-3"), std::string::npos);
}

// One account behind several students, one student behind several accounts; all
// files of one account tell nothing (a copy, a FAT stick).
TEST(QuestionOwners, AccountsThatWroteTheFiles) {
    const auto outcome = [](std::string file, std::string surname, std::string owner) {
        return TFileOutcome{std::move(file),
                            TResultRecord{std::move(surname), "Имя", "РС-21", 5, std::nullopt},
                            std::move(owner), std::nullopt};
    };
    std::vector<TFileOutcome> files;
    files.push_back(outcome("a.txt", "Иванов", "ivanov"));
    files.push_back(outcome("b.txt", "Петров", "petrov"));
    files.push_back(outcome("c.txt", "Сидоров", "petrov"));
    files.push_back(outcome("d.txt", "Иванов", "sidorov"));
    const TClassResults results = RollUp(std::move(files));
    EXPECT_TRUE(results.OwnersTell);
    EXPECT_EQ(results.OwnerWarnings,
              (std::vector<std::string>{
                  "проверьте: учётная запись «petrov» записала результаты нескольких студентов: "
                  "Петров Имя (РС-21), Сидоров Имя (РС-21)",
                  "проверьте: результаты студента Иванов Имя (РС-21) записаны разными учётными "
                  "записями: ivanov, sidorov"}));
    EXPECT_NE(FormatCsv(results).find(";петров|имя|рс-21;petrov;b.txt\r\n"), std::string::npos);
    const std::string table = FormatTable(results, SummariseGroups(results), {});
    EXPECT_NE(table.find("Учётная запись"), std::string::npos);
    EXPECT_NE(table.find("Учётные записи:\n  проверьте: учётная запись «petrov»"),
              std::string::npos)
        << table;

    std::vector<TFileOutcome> copied;
    copied.push_back(outcome("a.txt", "Иванов", "teacher"));
    copied.push_back(outcome("b.txt", "Петров", "teacher"));
    const TClassResults one = RollUp(std::move(copied));
    EXPECT_FALSE(one.OwnersTell);
    EXPECT_TRUE(one.OwnerWarnings.empty());
    EXPECT_EQ(FormatTable(one, SummariseGroups(one), {}).find("Учётная запись"), std::string::npos);
    EXPECT_NE(FormatCsv(one).find(";иванов|имя|рс-21;;a.txt\r\n"), std::string::npos);
}

TEST_F(QuestionStats, QuestionsInCsvAndHtml) {
    const TClassResults results = Results();
    const std::vector<TQuestionTable> tables = QuestionTables(results);
    const std::string csv = FormatQuestionsCsv(tables);
    ASSERT_EQ(csv.rfind("\xEF\xBB\xBFГруппа;Вопрос;Вид;Видели;Верно;Доля верных;Различение;"
                        "Мало данных;Выбрали вариант 1;",
                        0),
              0u);
    // Position 1 of the class: 11 of 12 right, discrimination 1/3, decimal commas.
    const std::string row = ";" + std::to_string(At(1)) + ";";
    const std::size_t at = csv.find("\r\n" + row);
    ASSERT_NE(at, std::string::npos) << csv;
    EXPECT_NE(csv.substr(at, 60).find(";12;11;0,92;0,33;;"), std::string::npos)
        << csv.substr(at, 100);
    const std::string comma = FormatQuestionsCsv(tables, TCsvStyle{','});
    EXPECT_NE(comma.find("," + std::to_string(At(1)) + ","), std::string::npos);
    EXPECT_NE(comma.find(",12,11,0.92,0.33,,"), std::string::npos);

    const std::string html = FormatHtml(results, SummariseGroups(results), tables);
    QXmlStreamReader xml(QByteArray::fromStdString(html));
    std::map<int, std::pair<int, int>> rows; // the class's rows: question -> (seen, right)
    int sections = 0;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == QLatin1String("table") &&
            xml.attributes().value(QLatin1String("class")) == QLatin1String("questions")) {
            ++sections;
        }
        if (sections == 1 && xml.isStartElement() && xml.name() == QLatin1String("tr") &&
            xml.attributes().hasAttribute(QLatin1String("data-question"))) {
            const auto a = xml.attributes();
            rows[a.value(QLatin1String("data-question")).toInt()] = {
                a.value(QLatin1String("data-seen")).toInt(),
                a.value(QLatin1String("data-right")).toInt()};
        }
    }
    ASSERT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    EXPECT_EQ(sections, 3);
    ASSERT_EQ(rows.size(), 10u);
    for (int p = 1; p <= kAskedQuestions; ++p) {
        EXPECT_EQ(rows[At(p)], std::make_pair(12, 12 - p)) << p;
    }
    EXPECT_NE(html.find("<h2>Записи ответов не учтены</h2>"), std::string::npos);
}

// The record's seed, given to alarmcourse-bank, rebuilds the test it holds: the
// same questions at the same places with their options in the order recorded.
TEST_F(QuestionStats, SeedRebuildsTheTestThroughTheBank) {
    const TQuestionBank bank = BuildQuestionBank();
    for (const std::uint32_t seed : {kSeed, 7u, 4294967295u}) {
        SCOPED_TRACE(seed);
        const TAnswerRecord record = AnswerRecordOf(Run(seed), seed);
        const fs::path listing = Dir / "bank.tsv";
        std::string command = "\"" + std::string(ALARMCOURSE_BANK_PROGRAM) + "\" --seed " +
                              std::to_string(record.Seed) + " --tsv >\"" + PathUtf8(listing) + "\"";
#ifdef _WIN32
        command = "\"" + command + "\""; // cmd.exe takes the outer pair of quotes away
#endif
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
        std::ifstream in(listing, std::ios::binary);
        const std::string tsv((std::istreambuf_iterator<char>(in)), {});
        std::istringstream lines(tsv);
        std::string line;
        for (int p = 1; p <= kAskedQuestions; ++p) {
            ASSERT_TRUE(std::getline(lines, line));
            if (!line.empty() && line.back() == '\r') {
                line.pop_back(); // standard output in text mode on Windows
            }
            std::vector<std::string> fields;
            std::istringstream parts(line);
            for (std::string field; std::getline(parts, field, '\t');) {
                fields.push_back(field);
            }
            ASSERT_GE(fields.size(), 5u) << line;
            const TAskedQuestion& asked = record.Questions[static_cast<std::size_t>(p - 1)];
            EXPECT_EQ(fields[0], std::to_string(p));
            EXPECT_EQ(fields[1], std::to_string(asked.Question));
            std::string options;
            const TQuestion& built = *bank[static_cast<std::size_t>(asked.Question - 1)];
            for (std::size_t k = 0; k < asked.Options.size(); ++k) {
                std::string text = built.Answers[static_cast<std::size_t>(asked.Options[k] - 1)];
                for (std::size_t r = text.find('\r'); r != std::string::npos; r = text.find('\r')) {
                    text.replace(r, 1, "\\r");
                }
                options += (k > 0 ? " | " : "") + text;
            }
            EXPECT_EQ(fields.size() > 5 ? fields[5] : std::string(), options);
        }
    }
}

} // namespace
} // namespace quiz::results
