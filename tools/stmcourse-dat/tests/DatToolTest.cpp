#include "common/cp1251/Cp1251.h"
#include "stmcourse/engine/AssessmentLayout.h"
#include "tests/support/PipesAndSizeLimits.h"
#include "tests/support/TempDir.h"
#include "tools/stmcourse-dat/DatCheck.h"
#include "tools/stmcourse-dat/DatCompile.h"
#include "tools/stmcourse-dat/DatSource.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#if !defined(_WIN32)
#include <sys/wait.h>
#endif

namespace stmdat {
namespace {

namespace fs = std::filesystem;

using course::testing::TTempDir;

void WriteText(const fs::path& file, std::string_view text) {
    std::ofstream(file, std::ios::binary) << text;
}

std::string ReadText(const fs::path& file) {
    return ReadWholeFile(file).Value();
}

// Two variants of answerable items: typed, two and three choices, correct choices spread.
TAssessmentSource CleanTasks() {
    TAssessmentSource source;
    source.Variants = 2;
    for (int i = 0; i < 20; ++i) {
        TItemSource item;
        item.Text = "Задача " + std::to_string(i);
        item.Kind = std::to_string(1 + i % 3);
        item.Options = {"один", "два", item.Kind == "3" ? "три" : ""};
        item.Correct = item.Kind == "1" ? "" : std::to_string(1 + i % 2);
        source.Items.push_back(item);
    }
    return source;
}

// source -> record -> loader -> dump text -> source -> record
std::string RoundTrip(const std::string& record, int variants, const TTempDir& dir) {
    const fs::path file = dir / "roundtrip.dat";
    EXPECT_TRUE(WriteFileAtomically(file, record).Ok());
    auto loaded = stm::ReadAssessmentRecord(file, variants);
    EXPECT_TRUE(loaded.Ok());
    const std::string dumped = FormatSource(SourceFromFile(loaded.Value()), "dump");
    auto parsed = ParseSource(dumped, variants, "dump");
    EXPECT_TRUE(parsed.Ok()) << parsed.ErrorMessage();
    auto again = CompileRecord(parsed.Value(), "dump");
    EXPECT_TRUE(again.Ok()) << again.ErrorMessage();
    return again.Value();
}

// One shipped source: it compiles, round-trips and every item can be answered (a
// fatal check ends this row only).
void ShippedSourceIsSound(const char* file, int variants) {
    const std::string name = std::string(COURSE_ASSESSMENT_DIR) + "/" + file;
    auto text = ReadWholeFile(name);
    ASSERT_TRUE(text.Ok()) << text.ErrorMessage();
    auto source = ParseSource(text.Value(), variants, name);
    ASSERT_TRUE(source.Ok()) << source.ErrorMessage();
    auto record = CompileRecord(source.Value(), name);
    ASSERT_TRUE(record.Ok()) << record.ErrorMessage();
    ASSERT_EQ(record.Value().size(), stm::RecordSize(variants));
    TTempDir dir;
    EXPECT_EQ(RoundTrip(record.Value(), variants, dir), record.Value());
    const TCheckReport report = CheckAssessment(source.Value());
    EXPECT_TRUE(report.Unanswerable.empty()) << report.Unanswerable.front();
    EXPECT_TRUE(report.Warnings.empty()) << report.Warnings.front();
    for (const TItemSource& item : source.Value().Items) {
        EXPECT_FALSE(item.Text.empty()) << "line " << item.Line;
    }
}

TEST(DatTool, ShippedContentRoundTripsAndIsAnswerable) {
    const struct {
        const char* File;
        int Variants;
    } shipped[] = {{"questions.txt", 8}, {"zadachi.txt", 2}};
    for (const auto& s : shipped) {
        SCOPED_TRACE(s.File);
        ShippedSourceIsSound(s.File, s.Variants);
    }
}

TEST(DatTool, FileOfAnotherProgramRoundTripsByteForByte) {
    // Every byte value in the texts, random lengths, noise after the texts.
    std::mt19937 random(1251);
    std::string record(stm::RecordSize(2), '\0');
    for (char& byte : record) {
        byte = static_cast<char>(random() % 256);
    }
    for (std::size_t i = 0; i < record.size() / stm::kSlotSize; ++i) {
        if (i % 5 == 0) {
            record[i * stm::kSlotSize] = static_cast<char>(255);
        }
    }
    TTempDir dir;
    const std::string again = RoundTrip(record, 2, dir);
    const stm::TAssessmentFile a(2, record);
    const stm::TAssessmentFile b(2, again);
    for (std::size_t slot = stm::LeadingBlockSlots(2); slot < record.size() / stm::kSlotSize;
         ++slot) {
        ASSERT_EQ(a.SlotBytes(slot * stm::kSlotSize), b.SlotBytes(slot * stm::kSlotSize))
            << "slot " << slot;
    }
}

TEST(DatTool, CheckFindings) {
    struct TCase {
        const char* Name;
        const char* Kind;
        const char* Correct;
        const char* Finding; // nullptr: answerable
    };
    const TCase cases[] = {
        {"kind 2, correct 3", "2", "3", "при виде \"2\" есть только варианты ответа 1 и 2"},
        {"kind 4", "4", "1", "вид ответа (kind) \"4\" — не"},
        {"kind '1 '", "1 ", "1", "вид ответа (kind) \"1 \" — не"},
        {"empty kind", "", "1", "вид ответа (kind) \"\" — не"},
        {"kind 3, correct 4", "3", "4",
         "верный ответ (correct) \"4\" — не один из вариантов ответа 1..3"},
        {"kind 3, correct 01", "3", "01",
         "верный ответ (correct) \"01\" — не один из вариантов ответа 1..3"},
        {"kind 2, empty correct", "2", "",
         "верный ответ (correct) \"\" — не один из вариантов ответа 1..2"},
        {"kind 3, correct 3", "3", "3", nullptr},
        {"kind 1, any correct", "1", "7", nullptr},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TAssessmentSource source = CleanTasks();
        source.Item(2, 7) = TItemSource{"Вопрос", c.Kind, {"а", "б", "в"}, c.Correct, 0};
        const TCheckReport report = CheckAssessment(source);
        if (c.Finding == nullptr) {
            EXPECT_TRUE(report.Unanswerable.empty());
            continue;
        }
        ASSERT_EQ(report.Unanswerable.size(), 1u);
        EXPECT_NE(report.Unanswerable[0].find("вариант 2, задание 7: "), std::string::npos);
        EXPECT_NE(report.Unanswerable[0].find(c.Finding), std::string::npos)
            << report.Unanswerable[0];
    }
}

TEST(DatTool, CheckSummarisesCorrectPositions) {
    TAssessmentSource source = CleanTasks();
    TCheckReport report = CheckAssessment(source);
    ASSERT_EQ(report.Summary.size(), 3u);
    EXPECT_EQ(report.Summary[0], "заданий: 20; с вводом ответа: 7, с двумя вариантами ответа: 7, "
                                 "с тремя: 6; нельзя ответить верно: 0");
    EXPECT_TRUE(report.Warnings.empty());
    for (TItemSource& item : source.Items) {
        item.Correct = "1";
    }
    report = CheckAssessment(source);
    EXPECT_EQ(report.Summary[1], "верный ответ заданий с двумя вариантами: 1: 7, 2: 0");
    EXPECT_EQ(report.Summary[2], "верный ответ заданий с тремя вариантами: 1: 6, 2: 0, 3: 0");
    ASSERT_EQ(report.Warnings.size(), 1u);
    EXPECT_EQ(report.Warnings[0], "во всех заданиях с выбором верен вариант ответа 1");
}

// Three-choice items whose options hold numbers: where the correct value lies
// among the three, and a warning when one place holds it too often.
TEST(DatTool, CheckFindsTheNumberPattern) {
    struct TCase {
        const char* Name;
        std::array<std::string, 3> Options;
        const char* Correct;
        const char* Rank; // smallest, middle, largest; nullptr: not counted
    };
    const TCase cases[] = {
        {"rates with a decimal comma",
         {"2,048 Мбит/с", "34,368 Мбит/с", "139,264 Мбит/с"},
         "2",
         "среднее"},
        {"comma against magnitude",
         {"2,304 Мбит/с", "48,384 Мбит/с", "6,912 Мбит/с"},
         "3",
         "среднее"},
        {"number after a word", {"бит 3", "бит 8", "бит 4"}, "2", "наибольшее"},
        {"leading zero", {"1001", "0110", "1111"}, "2", "наименьшее"},
        {"byte names are no numbers", {"K3", "F2", "H4"}, "1", nullptr},
        {"a text without a number", {"3", "7", "все"}, "1", nullptr},
        {"ranges that share their first number",
         {"от 0 до 139", "от 0 до 764", "от 0 до 782"},
         "3",
         "наибольшее"},
        {"bit positions", {"биты 1 и 2", "биты 1 и 3", "бит 8"}, "2", "среднее"},
        {"two equal values", {"3", "3 байта", "21"}, "3", nullptr},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TAssessmentSource source = CleanTasks();
        source.Item(2, 8) = TItemSource{"Вопрос", "3", c.Options, c.Correct, 0};
        const TCheckReport report = CheckAssessment(source);
        if (c.Rank == nullptr) {
            EXPECT_EQ(report.Summary.size(), 3u);
            continue;
        }
        ASSERT_EQ(report.Summary.size(), 4u);
        EXPECT_NE(report.Summary[3].find(std::string(c.Rank) + ": 1"), std::string::npos)
            << report.Summary[3];
    }

    // Middle in 2 of 3: warned, naming the items; middle in 2 of 4: not.
    TAssessmentSource source = CleanTasks();
    source.Item(1, 2) = TItemSource{"Вопрос", "3", {"84", "86", "90"}, "2", 0};
    source.Item(1, 5) = TItemSource{"Вопрос", "3", {"3", "21", "7"}, "3", 0};
    source.Item(2, 2) = TItemSource{"Вопрос", "3", {"125 мкс", "250 мкс", "500 мкс"}, "1", 0};
    TCheckReport report = CheckAssessment(source);
    EXPECT_EQ(
        report.Summary[3],
        "верное значение в заданиях с тремя числами: наименьшее: 1, среднее: 2, наибольшее: 0");
    ASSERT_EQ(report.Warnings.size(), 1u);
    EXPECT_EQ(report.Warnings[0],
              "верное значение — среднее в 2 из 3 заданий с тремя числами: кто всегда выбирает "
              "среднее число, отвечает на них верно (вариант 1, задание 2; вариант 1, задание 5)");
    source.Item(2, 5) = TItemSource{"Вопрос", "3", {"2,240", "2,176", "2,304"}, "3", 0};
    report = CheckAssessment(source);
    EXPECT_TRUE(report.Warnings.empty()) << report.Warnings[0];

    // Largest in 3 of 5 (more than 40 %): warned; in 3 of 7 (the even share): not.
    source.Item(1, 2).Correct = "3";
    source.Item(2, 6) = TItemSource{"Вопрос", "3", {"8000", "2000", "125"}, "1", 0};
    report = CheckAssessment(source);
    EXPECT_EQ(
        report.Summary[3],
        "верное значение в заданиях с тремя числами: наименьшее: 1, среднее: 1, наибольшее: 3");
    ASSERT_EQ(report.Warnings.size(), 1u);
    EXPECT_EQ(
        report.Warnings[0],
        "верное значение — наибольшее в 3 из 5 заданий с тремя числами: кто всегда выбирает "
        "наибольшее число, отвечает на них верно (вариант 1, задание 2; вариант 2, задание 5; "
        "вариант 2, задание 6)");
    source.Item(2, 7) = TItemSource{"Вопрос", "3", {"36", "144", "4"}, "1", 0};
    source.Item(2, 9) = TItemSource{"Вопрос", "3", {"9", "261", "270"}, "1", 0};
    report = CheckAssessment(source);
    EXPECT_TRUE(report.Warnings.empty()) << report.Warnings[0];
}

TEST(DatTool, CheckWarnsAboutBlanksAroundATypedAnswer) {
    const struct {
        const char* Answer;
        bool Warned;
    } cases[] = {{" B3", true},
                 {"B3 ", true},
                 {"B3\t", true},
                 {"\xC2\xA0"
                  "500",
                  true},
                 {"155 520", false},
                 {"B3", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Answer);
        TAssessmentSource source = CleanTasks();
        source.Item(1, 1) = TItemSource{"Вопрос", "1", {c.Answer, "", ""}, "", 0};
        const TCheckReport report = CheckAssessment(source);
        ASSERT_EQ(report.Warnings.size(), c.Warned ? 1u : 0u);
        if (c.Warned) {
            EXPECT_NE(report.Warnings[0].find("вариант 1, задание 1: в ожидаемом ответе \""),
                      std::string::npos);
            EXPECT_NE(report.Warnings[0].find("есть пробелы в начале или в конце"),
                      std::string::npos);
        }
    }
}

TEST(DatTool, SourcesThatAreNoRegularFilesAreRefused) {
    TTempDir dir;
    if (!course::testing::MakeFifo(dir / "pipe.txt")) {
        GTEST_SKIP() << "no named pipes on this system";
    }
    std::filesystem::create_directory(dir / "folder.txt");
    const auto pipe = ReadWholeFile(dir / "pipe.txt"); // returns at once, waits for no writer
    ASSERT_FALSE(pipe.Ok());
    EXPECT_NE(pipe.ErrorMessage().find("pipe.txt: это не обычный файл"), std::string::npos)
        << pipe.ErrorMessage();
    const auto folder = ReadWholeFile(dir / "folder.txt");
    ASSERT_FALSE(folder.Ok());
    EXPECT_NE(folder.ErrorMessage().find("folder.txt — папка, а не файл"), std::string::npos)
        << folder.ErrorMessage();
}

TEST(DatTool, BrokenSourcesNameThePlace) {
    const std::string clean = FormatSource(CleanTasks(), "fixture");
    const auto replaced = [&](std::string_view from, std::string_view to) {
        std::string text = clean;
        text.replace(text.find(from), from.size(), to);
        return text;
    };
    const struct {
        const char* Name;
        std::string Text;
        const char* Error;
    } cases[] = {
        {"unknown key", replaced("option 1: один", "option 4: один"),
         "src:6: неизвестный ключ \"option 4\""},
        {"no colon", replaced("option 1: один", "option один"),
         "src:6: ожидалась строка \"item V.Q\""},
        {"item twice", replaced("item 1.2", "item 1.1"),
         "src:9: \"item 1.1\" встречается второй раз"},
        {"item outside the variants", replaced("item 1.2", "item 3.2"),
         "src:9: \"item 3.2\": такого задания нет, задания от 1.1 до 2.10"},
        {"item 0", replaced("item 1.2", "item 1.0"), "src:9: \"item 1.0\": такого задания нет"},
        {"missing item", replaced("item 1.2", "# item 1.2"),
         "src:10: \"text\" указан у этого задания дважды"},
        {"key before the first item", "text: a\n" + clean, "src:1: \"text\" раньше первой строки"},
        {"bad escape", replaced("один", "\"a\\qb\""),
         "src:6: неизвестная экранирующая последовательность \\q"},
        {"open quote", replaced("один", "\"abc"),
         "src:6: значение в кавычках должно закрываться знаком \""},
        {"lone quote inside", replaced("один", "\"a\"b\""), "src:6: кавычка внутри"},
        {"short \\u", replaced("один", "\"\\u04\""), "src:6: после \\u нужны четыре"},
        {"empty source", "# nothing\n",
         "src: нет заданий (20 из 20): 1.1, 1.2, 1.3, 1.4, 1.5, ..."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        auto parsed = ParseSource(c.Text, 2, "src");
        ASSERT_FALSE(parsed.Ok());
        EXPECT_EQ(parsed.ErrorMessage().rfind(c.Error, 0), 0u) << parsed.ErrorMessage();
    }
}

TEST(DatTool, ValuesKeepBlanksQuotesAndControls) {
    TAssessmentSource source = CleanTasks();
    source.Item(1, 1).Options[0] = " 42 ";
    source.Item(1, 2).Text = "\"цитата\" и \\ обратная черта\r\n\t\x7F";
    source.Item(1, 3).Kind = "1 ";
    auto parsed = ParseSource(FormatSource(source, "h"), 2, "src");
    ASSERT_TRUE(parsed.Ok()) << parsed.ErrorMessage();
    EXPECT_EQ(parsed.Value().Item(1, 1).Options[0], " 42 ");
    EXPECT_EQ(parsed.Value().Item(1, 2).Text, source.Item(1, 2).Text);
    EXPECT_EQ(parsed.Value().Item(1, 3).Kind, "1 ");
    // CRLF line ends and a byte-order mark, as a Windows editor saves them.
    std::string windows = "\xEF\xBB\xBF";
    for (const char c : FormatSource(source, "h")) {
        windows += c == '\n' ? std::string("\r\n") : std::string(1, c);
    }
    parsed = ParseSource(windows, 2, "src");
    ASSERT_TRUE(parsed.Ok()) << parsed.ErrorMessage();
    EXPECT_EQ(parsed.Value().Item(1, 1).Options[0], " 42 ");
}

TEST(DatTool, CompilerRefusesTextsThatDoNotFit) {
    const auto letters = [](std::size_t count) {
        std::string text;
        for (std::size_t i = 0; i < count; ++i) {
            text += "ж";
        }
        return text;
    };
    const struct {
        const char* Name;
        std::string Text;
        const char* Error; // nullptr: compiles
    } cases[] = {
        {"255 letters", letters(255), nullptr},
        {"256 letters", letters(256),
         "src: вариант 2, задание 4, text: текст занимает в Windows-1251 256 байт, а в ячейку "
         "помещается не больше 255"},
        {"a character Windows-1251 lacks", "9 строк × 4 столбца",
         "src: вариант 2, задание 4, text: символ U+00D7 в позиции 9 нельзя записать"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TAssessmentSource source = CleanTasks();
        const std::string& text = c.Text;
        source.Item(2, 4).Text = text;
        auto record = CompileRecord(source, "src");
        if (c.Error == nullptr) {
            ASSERT_TRUE(record.Ok()) << record.ErrorMessage();
            stm::TAssessmentFile file(2, record.Value());
            EXPECT_EQ(file.ItemText(2, 4), text);
        } else {
            ASSERT_FALSE(record.Ok());
            EXPECT_EQ(record.ErrorMessage().rfind(c.Error, 0), 0u) << record.ErrorMessage();
        }
    }
}

// Runs the tool; returns its exit status, with its standard error in `errors`.
int RunTool(const std::string& arguments, const TTempDir& dir, std::string& errors) {
    const fs::path err = dir / "stderr.txt";
    // The system's own separators: the shell of Windows reads "/" as an option.
    const std::string program = fs::path(STMCOURSE_DAT_PROGRAM).make_preferred().string();
    const std::string command =
        program + " " + arguments + " >" + (dir / "stdout.txt").string() + " 2>" + err.string();
    const int status = std::system(command.c_str());
    errors = ReadText(err); // the same bytes on every system: no CR added on Windows
    fs::remove(err);
    fs::remove(dir / "stdout.txt");
#if defined(_WIN32)
    return status;
#else
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
#endif
}

TEST(DatTool, CommandLineNeverLeavesAPartialOutput) {
    TTempDir dir;
    const std::string good = (dir / "good.txt").string();
    const std::string broken = (dir / "broken.txt").string();
    const std::string out = (dir / "out.dat").string();
    WriteText(good, FormatSource(CleanTasks(), "good"));
    WriteText(broken, "item 1.1\nkind: 1\n");
    WriteText(out, "older content");
    std::string errors;

    EXPECT_EQ(RunTool("compile --kind tasks " + broken + " " + out, dir, errors), 1);
    EXPECT_NE(errors.find("нет заданий"), std::string::npos) << errors;
    EXPECT_EQ(ReadText(out), "older content");

    EXPECT_EQ(RunTool("compile --kind questions " + good + " " + out, dir, errors), 1);
    EXPECT_EQ(ReadText(out), "older content");

    EXPECT_EQ(RunTool("compile --kind tasks " + good + " " + (dir / "no/such/out.dat").string(),
                      dir, errors),
              1);
    EXPECT_NE(errors.find("не удаётся создать файл в папке"), std::string::npos) << errors;

    EXPECT_EQ(RunTool("compile --kind tasks " + good + " " + out, dir, errors), 0) << errors;
    EXPECT_EQ(fs::file_size(out), stm::RecordSize(2));
    EXPECT_EQ(dir.FileCount(), 3u); // no temporary file is left behind

    EXPECT_EQ(RunTool("dump --kind questions " + out, dir, errors), 1);
    EXPECT_NE(errors.find("в файле 36352 байт, а в файле данных из 8 вариантов их 145408"),
              std::string::npos)
        << errors;
    EXPECT_EQ(RunTool("dump --kind tasks " + (dir / "missing.dat").string(), dir, errors), 1);
    EXPECT_NE(errors.find("нет такого файла или каталога"), std::string::npos) << errors;
    EXPECT_EQ(RunTool("check --kind tasks " + out, dir, errors), 0) << errors;
    EXPECT_EQ(RunTool("check --kind tasks " + good, dir, errors), 0) << errors;
    EXPECT_EQ(RunTool("check " + out, dir, errors), 2);
    EXPECT_EQ(RunTool("convert --kind tasks " + out, dir, errors), 2);
}

// An export with a hole is written but reported: the item is named and the exit
// status is 1, so that a script does not take the file for the whole set.
TEST(DatTool, ExportThatLeavesOutAnItemFails) {
    TTempDir dir;
    TAssessmentSource source = CleanTasks();
    source.Item(2, 7).Kind = "4";
    const std::string text = (dir / "tasks.txt").string();
    WriteText(text, FormatSource(source, "tasks"));
    std::string errors;
    for (const char* format : {"gift", "moodle-xml"}) {
        SCOPED_TRACE(format);
        const std::string out = (dir / (std::string("out.") + format)).string();
        EXPECT_EQ(
            RunTool(std::string("export --format ") + format + " --kind tasks " + text + " " + out,
                    dir, errors),
            1);
        EXPECT_NE(errors.find("не записано: вариант 2, задание 7: вид ответа (kind) \"4\""),
                  std::string::npos)
            << errors;
        EXPECT_NE(ReadText(out).find("В2-6"), std::string::npos);
        EXPECT_EQ(ReadText(out).find("В2-7"), std::string::npos);
    }
    EXPECT_EQ(RunTool("export --format gift --kind tasks " + text + " --kind", dir, errors), 2);
    EXPECT_NE(errors.find("stmcourse-dat: после --kind нужно значение\nИспользование:"),
              std::string::npos)
        << errors;
}

} // namespace
} // namespace stmdat
