// Speed of alarmcourse-results: a generated class of result files (written by the
// lab's own writer into nested folders pcNN/Тест), rolled up as the tool does it,
// beside a baseline that only walks the same folders and reads every file whole;
// and a class of as many tests taken by the lab's own run, each with the record of
// its answers beside its result file, rolled up with the per-question figures.
// First the programs as a teacher starts them, each run in a fresh process turn by
// turn: the tool itself on the first class (its table written to /dev/null) against
// the bare reader bare_results_reader; then the work inside this process, in files
// per second, and the cost of the records against the roll-up without them (goal:
// at most 1.5 times). Prints the medians.
//   alarmcourse_results_bench [files=10000] [rounds=7]

#include "alarmcourse/quiz/AnswerRecord.h"
#include "alarmcourse/quiz/ResultFile.h"
#include "alarmcourse/quiz/tests/QuizRunSupport.h"
#include "tools/alarmcourse-results/ClassResults.h"
#include "tools/alarmcourse-results/QuestionStats.h"
#include "tools/alarmcourse-results/ResultsFormat.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr int kFilesPerPc = 250;
constexpr int kGroups = 20;

const char* const kSurnames[] = {"Иванов", "Петров", "Сидоров", "Ёлкин",   "Орлов",
                                 "Бойко",  "Ли",     "Соколов", "Морозов", "Волков"};
const char* const kNames[] = {"Пётр", "Анна", "Илья", "Ольга", "Юрий", "Мария", "Ян"};

// Writes files result files; every twentieth student tries twice.
void GenerateClass(const fs::path& root, int files) {
    for (int i = 0; i < files; ++i) {
        const int pc = i / kFilesPerPc;
        char folder[16];
        std::snprintf(folder, sizeof folder, "pc%02d", pc + 1);
        const fs::path pcFolder = root / folder;
        fs::create_directories(pcFolder / quiz::Utf8Path(quiz::kResultFolder));
        const int student = i % 20 == 19 ? i - 1 : i;
        const int second = i * 7;
        const quiz::TDateTime t{
            2026,       12, 1 + (second / 86400) % 28, (second / 3600) % 24, (second / 60) % 60,
            second % 60};
        const auto saved = quiz::WriteResultFile(
            pcFolder, quiz::ResultFileName(t),
            {std::string(quiz::kSurnameLinePrefix) + kSurnames[student % 10] +
                 std::to_string(student),
             std::string(quiz::kFirstNameLinePrefix) + kNames[student % 7],
             std::string(quiz::kGroupLinePrefix) + "РС-" + std::to_string(10 + student % kGroups),
             std::string(quiz::kResultLinePrefix) + std::to_string((student * 37 + i) % 11)});
        if (!saved.Ok()) {
            std::fprintf(stderr, "%s\n", saved.ErrorMessage().c_str());
            std::exit(1);
        }
    }
}

// Tests taken by the lab's run, one per file: each with its own seed, the student
// answering every third question right; the result file and its record beside it.
void GenerateClassWithRecords(const fs::path& root, int files) {
    for (int i = 0; i < files; ++i) {
        char folder[16];
        std::snprintf(folder, sizeof folder, "pc%02d", i / kFilesPerPc + 1);
        const fs::path pcFolder = root / folder;
        fs::create_directories(pcFolder / quiz::Utf8Path(quiz::kResultFolder));
        const std::uint32_t seed = static_cast<std::uint32_t>(i) * 2654435761u;
        quiz::TQuizRun run;
        quiz::TLcgRandom random(seed);
        run.StartTest(random);
        const int student = i % 20 == 19 ? i - 1 : i;
        run.Identify(kSurnames[student % 10] + std::to_string(student), kNames[student % 7],
                     "РС-" + std::to_string(10 + student % kGroups));
        for (int p = 1; p <= quiz::kAskedQuestions; ++p) {
            run.RecordAnswer((p + i) % 3 == 0 ? quiz::test::RightAnswer(run.Current())
                                              : quiz::TAnswerState{});
            run.GoNext();
        }
        const int second = i * 7;
        const quiz::TDateTime t{
            2026,       12, 1 + (second / 86400) % 28, (second / 3600) % 24, (second / 60) % 60,
            second % 60};
        const auto saved = run.SaveReport(t, pcFolder);
        const auto record =
            saved ? quiz::WriteAnswerRecord(saved.Value(), quiz::AnswerRecordOf(run, seed))
                  : course::TResult<fs::path>(course::TError{saved.ErrorMessage()});
        if (!record.Ok()) {
            std::fprintf(stderr, "%s\n", record.ErrorMessage().c_str());
            std::exit(1);
        }
    }
}

// The baseline: a recursive walk that reads every regular file whole, no parsing.
std::size_t WalkAndRead(const fs::path& root) {
    std::size_t files = 0;
    std::size_t bytes = 0;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (entry.is_regular_file()) {
            std::ifstream in(entry.path(), std::ios::binary);
            const std::string content(std::istreambuf_iterator<char>(in), {});
            bytes += content.size();
            ++files;
        }
    }
    return bytes > 0 ? files : 0;
}

// The files read as the tool reads them; with questions, also the per-question
// figures, which counts only the records that were read and agree with their files.
std::size_t RollUp(const fs::path& root, bool withTable, bool withQuestions = false) {
    const quiz::results::TClassResults results =
        quiz::results::RollUp(quiz::results::ReadResultPaths({root}));
    const auto groups = quiz::results::SummariseGroups(results);
    const auto questions = withQuestions ? quiz::results::QuestionTables(results)
                                         : std::vector<quiz::results::TQuestionTable>{};
    if (withTable && quiz::results::FormatTable(results, groups, questions).empty()) {
        return 0;
    }
    if (!results.Skipped.empty() || !results.SkippedAnswers.empty()) {
        const auto& first =
            results.Skipped.empty() ? results.SkippedAnswers[0] : results.Skipped[0];
        std::fprintf(stderr, "%zu files not read, first: %s: %s\n",
                     results.Skipped.size() + results.SkippedAnswers.size(), first.File.c_str(),
                     first.Reason.c_str());
    }
    if (withQuestions) {
        const int attempts = questions.empty() ? 0 : questions.front().Attempts;
        std::size_t withRecord = 0;
        for (const auto& entry : results.Entries) {
            withRecord += entry.Answers && entry.Counted ? 1 : 0;
        }
        if (static_cast<std::size_t>(attempts) != withRecord || withRecord == 0) {
            return 0;
        }
    }
    return results.Entries.size();
}

struct TFigure {
    const char* Name;
    std::function<std::size_t()> Run;
    std::vector<double> Seconds;
    std::size_t Files = 0;
};

// The ms from starting `program` with `folder` to its end; -1 when it failed.
double RunMs(const char* program, const fs::path& folder) {
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        if (std::freopen("/dev/null", "w", stdout) == nullptr) {
            _exit(126);
        }
        execl(program, program, folder.c_str(), nullptr);
        _exit(127);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? ms : -1;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
    const int files = argc > 1 ? std::atoi(argv[1]) : 10000;
    const int rounds = argc > 2 ? std::atoi(argv[2]) : 7;
    if (files < 1 || rounds < 1) {
        std::fprintf(stderr, "usage: %s [files] [rounds]\n", argv[0]);
        return 2;
    }
    // RESULTS_BENCH_KEEP=FOLDER keeps the two classes there and reuses them when they
    // were made for as many files (making them takes minutes: every file is flushed).
    const char* keep = std::getenv("RESULTS_BENCH_KEEP");
    std::string pattern;
    if (keep != nullptr && *keep != '\0') {
        pattern = (fs::path(keep) / std::to_string(files)).string();
    } else {
        pattern = (fs::temp_directory_path() / "results_bench_XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) {
            std::perror("mkdtemp");
            return 1;
        }
    }
    const fs::path root = fs::path(pattern) / "класс";
    const fs::path recorded = fs::path(pattern) / "класс-с-записями";
    const fs::path made = fs::path(pattern) / "made";
    if (keep == nullptr || !fs::exists(made)) {
        fs::remove_all(root);
        fs::remove_all(recorded);
        GenerateClass(root, files);
        GenerateClassWithRecords(recorded, files);
        if (keep != nullptr) {
            std::ofstream(made) << files << "\n";
        }
    }
    const auto cleanUp = [&] {
        if (keep == nullptr) {
            fs::remove_all(pattern);
        }
    };

    // The programs, in fresh processes.
    const char* const programs[] = {BARE_READER, RESULTS_TOOL};
    std::vector<double> programMs[2];
    for (int round = 0; round <= rounds; ++round) { // the first round warms the file cache
        for (int i = 0; i < 2; ++i) {
            const double ms = RunMs(programs[i], root);
            if (ms < 0) {
                std::fprintf(stderr, "%s failed on %s\n", programs[i], root.c_str());
                cleanUp();
                return 1;
            }
            if (round > 0) {
                programMs[i].push_back(ms);
            }
        }
    }

    std::vector<TFigure> figures = {
        {"baseline: recursive walk, every file read whole", [&] { return WalkAndRead(root); }, {}},
        {"alarmcourse-results: read, parse, roll up", [&] { return RollUp(root, false); }, {}},
        {"alarmcourse-results: the same and the text table",
         [&] { return RollUp(root, true); },
         {}},
        {"with records: read both, parse, roll up, questions",
         [&] { return RollUp(recorded, false, true); },
         {}},
        {"with records: the same and the text table",
         [&] { return RollUp(recorded, true, true); },
         {}},
        // What the records cost at the least: both files of every attempt read whole.
        {"baseline with records: both files read whole",
         [&] { return WalkAndRead(recorded) / 2; },
         {}},
    };
    for (TFigure& figure : figures) {
        figure.Run(); // warm the file cache and the allocator
    }
    for (int round = 0; round < rounds; ++round) {
        for (TFigure& figure : figures) {
            const auto start = std::chrono::steady_clock::now();
            figure.Files = figure.Run();
            figure.Seconds.push_back(
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        }
    }
    std::printf("%d result files in %d folders (%s), median of %d rounds\n", files,
                (files + kFilesPerPc - 1) / kFilesPerPc, root.string().c_str(), rounds);
    const double bare = Median(programMs[0]);
    const double tool = Median(programMs[1]);
    const double ratio = tool / bare;
    std::printf("  %-50s %7.1f ms\n", "bare program reading every file", bare);
    std::printf("  %-50s %7.1f ms  %5.2fx the bare program   goal <= 1.5 x  %s\n",
                "alarmcourse-results, the table to /dev/null", tool, ratio,
                ratio <= 1.5 ? "met" : "NOT MET");
    std::printf("inside this process:\n");
    const double baseline = Median(figures[0].Seconds);
    for (const TFigure& figure : figures) {
        const double seconds = Median(figure.Seconds);
        std::printf("  %-50s %7.1f ms  %9.0f files/s  %5.2fx the baseline's time  (%zu files)\n",
                    figure.Name, seconds * 1000.0, static_cast<double>(files) / seconds,
                    seconds / baseline, figure.Files);
    }
    // The records against the roll-up of as many result files without them.
    for (std::size_t with = 3, without = 1; with < 5; ++with, ++without) {
        const double ratio = Median(figures[with].Seconds) / Median(figures[without].Seconds);
        std::printf("  records cost: \"%s\" takes %.2fx \"%s\" (goal: at most 1.5x)\n",
                    figures[with].Name, ratio, figures[without].Name);
    }
    // The second file of each attempt costs the bare walk this much by itself, which
    // no roll-up that reads the records can go below.
    const double bareWithRecords = Median(figures[5].Seconds);
    std::printf("  a bare walk reading both files takes %.2fx one reading the result files;\n"
                "  the roll-up with records takes %.2fx that walk (the tool without them: "
                "%.2fx its walk)\n",
                bareWithRecords / baseline, Median(figures[3].Seconds) / bareWithRecords,
                Median(figures[1].Seconds) / baseline);
    cleanUp();
    for (const TFigure& figure : figures) {
        if (figure.Files != static_cast<std::size_t>(files)) {
            std::fprintf(stderr, "%s: %zu files instead of %d\n", figure.Name, figure.Files, files);
            return 1;
        }
    }
    return 0;
}
