#include "alarmcourse/quiz/ResultFile.h"
#include "alarmcourse/quiz/QuizRun.h"
#include "alarmcourse/quiz/tests/QuizRunSupport.h"
#include "alarmcourse/quiz/tests/QuizTestSupport.h"
#include "common/syserr/SystemReason.h"
#include "tests/support/FuseTest.h"
#include "tests/support/PipesAndSizeLimits.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#if !defined(_WIN32)
#include <unistd.h>
#endif

namespace quiz {
namespace {

using test::AnswerAll;
using test::TResultDir;

const TDateTime kFinish{2008, 3, 5, 9, 5, 7};
const std::string kFileName = "Тест/05.03.2008 9.05.07.txt";

// "Фамилия: Иванов", "Имя: Пётр", "Группа: РТ-21", "Правильных ответов: 10" in
// Windows-1251, each line ending in CR LF.
const std::string kReportBytes =
    "\xD4\xE0\xEC\xE8\xEB\xE8\xFF: \xC8\xE2\xE0\xED\xEE\xE2\r\n"
    "\xC8\xEC\xFF: \xCF\xB8\xF2\xF0\r\n"
    "\xC3\xF0\xF3\xEF\xEF\xE0: \xD0\xD2-21\r\n"
    "\xCF\xF0\xE0\xE2\xE8\xEB\xFC\xED\xFB\xF5 \xEE\xF2\xE2\xE5\xF2\xEE\xE2: 10\r\n";

TQuizRun FinishedRun(int right = 10) {
    TQuizRun run;
    TLcgRandom random(2008);
    run.StartTest(random);
    run.Identify("Иванов", "Пётр", "РТ-21");
    AnswerAll(run, right);
    return run;
}

TEST(ResultFile, NamesFilesByRussianDateAndTime) {
    struct TCase {
        TDateTime Now;
        const char* Text;
    };
    const TCase cases[] = {
        {{2008, 3, 5, 9, 5, 7}, "05.03.2008 9.05.07"},
        {{2024, 1, 1, 0, 0, 0}, "01.01.2024"},
        {{2024, 1, 1, 0, 0, 1}, "01.01.2024 0.00.01"},
        {{2024, 1, 1, 0, 1, 0}, "01.01.2024 0.01.00"},
        {{2026, 12, 31, 23, 59, 59}, "31.12.2026 23.59.59"},
        {{2026, 12, 31, 12, 0, 0}, "31.12.2026 12.00.00"},
    };
    for (const TCase& c : cases) {
        EXPECT_EQ(DateTimeText(c.Now), c.Text);
    }
    EXPECT_EQ(ResultFileName(kFinish), kFileName);
    EXPECT_EQ(ResultFileName({2024, 1, 1, 0, 0, 0}), "Тест/01.01.2024.txt");
}

TEST(ResultFile, WritesTheReportInWindows1251WithCrLf) {
    TResultDir dir;
    dir.MakeResultFolder();
    TQuizRun run = FinishedRun();
    const auto saved = run.SaveReport(kFinish, dir.Path());
    ASSERT_TRUE(saved.Ok()) << saved.ErrorMessage();
    EXPECT_EQ(saved.Value(), dir.Path() / TResultDir::Utf8(kFileName));
    EXPECT_EQ(dir.Read(kFileName), kReportBytes);
    EXPECT_EQ(dir.ResultFolderEntries(), std::set<std::string>{"05.03.2008 9.05.07.txt"});
    EXPECT_EQ(run.Report().size(), 4u);
    EXPECT_EQ(run.Report().back(), "Правильных ответов: 10");
}

TEST(ResultFile, NeverReplacesAnEarlierResult) {
    TResultDir dir;
    dir.MakeResultFolder();
    TQuizRun best = FinishedRun(10);
    TQuizRun worst = FinishedRun(0);
    ASSERT_TRUE(best.SaveReport(kFinish, dir.Path()).Ok());
    const auto second = worst.SaveReport(kFinish, dir.Path());
    const auto third = worst.SaveReport(kFinish, dir.Path());
    ASSERT_TRUE(second.Ok()) << second.ErrorMessage();
    ASSERT_TRUE(third.Ok()) << third.ErrorMessage();
    EXPECT_EQ(second.Value().filename(), TResultDir::Utf8("05.03.2008 9.05.07 (2).txt"));
    EXPECT_EQ(third.Value().filename(), TResultDir::Utf8("05.03.2008 9.05.07 (3).txt"));
    EXPECT_EQ(dir.Read(kFileName), kReportBytes) << "the first result stays";
    const std::string zero = dir.Read("Тест/05.03.2008 9.05.07 (3).txt");
    EXPECT_EQ(zero.substr(zero.size() - 5), ": 0\r\n");
    EXPECT_EQ(std::count(zero.begin(), zero.end(), '\n'), 4) << "still four lines";
    EXPECT_EQ(dir.ResultFolderEntries().size(), 3u);
}

TEST(ResultFile, FailedWriteThenRetryLeavesOneResultLine) {
    TResultDir dir;
    TQuizRun run = FinishedRun();
    const auto failed = run.SaveReport(kFinish, dir.Path());
    ASSERT_FALSE(failed.Ok());
    EXPECT_NE(failed.ErrorMessage().find(
                  "\"" + course::files::PathText(TResultDir::Utf8(kFileName)) + "\""),
              std::string::npos)
        << failed.ErrorMessage();
    EXPECT_NE(failed.ErrorMessage().find(course::SystemReasonText(ENOENT)), std::string::npos)
        << failed.ErrorMessage();
    EXPECT_FALSE(std::filesystem::exists(dir.Path() / TResultDir::Utf8("Тест")))
        << "the folder is never created";
    EXPECT_EQ(run.CurrentQuestion(), 10);
    EXPECT_EQ(run.TotalScore(), 10.0) << "the answers stay";
    EXPECT_EQ(run.Report().size(), 3u);

    // The student presses forward again after the folder was made.
    dir.MakeResultFolder();
    EXPECT_TRUE(run.GoNext());
    const auto saved = run.SaveReport(kFinish, dir.Path());
    ASSERT_TRUE(saved.Ok()) << saved.ErrorMessage();
    EXPECT_EQ(dir.Read(kFileName), kReportBytes);
}

// A results folder named at the start: the file goes into it by the same rules, and
// a failure names the file by its whole path (a share's folder, not "Тест").
TEST(ResultFile, SavesIntoANamedFolder) {
    TResultDir dir;
    const std::filesystem::path folder = dir.Path() / TResultDir::Utf8("общая папка");
    TQuizRun run = FinishedRun();
    const auto failed = run.SaveReportInto(kFinish, folder);
    ASSERT_FALSE(failed.Ok());
    const std::string whole = PathUtf8(folder / TResultDir::Utf8("05.03.2008 9.05.07.txt"));
    EXPECT_NE(failed.ErrorMessage().find("\"" + whole + "\""), std::string::npos)
        << failed.ErrorMessage();
    EXPECT_NE(ResultFolderProblemAt(folder).find("\"" + PathUtf8(folder) + "\""),
              std::string::npos);

    std::filesystem::create_directory(folder);
    EXPECT_EQ(ResultFolderProblemAt(folder), "");
    ASSERT_TRUE(run.SaveReportInto(kFinish, folder).Ok());
    const auto second = run.SaveReportInto(kFinish, folder);
    ASSERT_TRUE(second.Ok()) << second.ErrorMessage();
    EXPECT_EQ(second.Value(), folder / TResultDir::Utf8("05.03.2008 9.05.07 (2).txt"));
    EXPECT_EQ(dir.Read("общая папка/05.03.2008 9.05.07.txt"), kReportBytes);
    EXPECT_FALSE(std::filesystem::exists(dir.Path() / TResultDir::Utf8("Тест")));
}

using course::testing::TFileSizeLimit;

TEST(ResultFile, FailedWriteLeavesNothingBehind) {
    if (!TFileSizeLimit::Active()) {
        GTEST_SKIP() << "the system cannot limit the size of a file";
    }
    TResultDir dir;
    dir.MakeResultFolder();
    TQuizRun run = FinishedRun();
    std::optional<course::TResult<std::filesystem::path>> failed;
    {
        TFileSizeLimit limit(20);
        failed = run.SaveReport(kFinish, dir.Path());
    }
    ASSERT_FALSE(failed->Ok());
    EXPECT_NE(failed->ErrorMessage().find(kFileName), std::string::npos) << failed->ErrorMessage();
    EXPECT_NE(failed->ErrorMessage().find(course::SystemReasonText(EFBIG)), std::string::npos)
        << failed->ErrorMessage();
    EXPECT_TRUE(dir.ResultFolderEntries().empty()) << "no partial or temporary file";

    const auto saved = run.SaveReport(kFinish, dir.Path());
    ASSERT_TRUE(saved.Ok()) << saved.ErrorMessage();
    EXPECT_EQ(dir.Read(kFileName), kReportBytes);
}

#if !defined(_WIN32)
// Folder permissions and users are those of POSIX.
// Runs the rest of a scope as an ordinary user when the tests run as root, so
// that folder permissions apply.
class TAsOrdinaryUser {
public:
    TAsOrdinaryUser() {
        if (geteuid() == 0) {
            Switched_ = seteuid(65534) == 0;
        }
    }
    ~TAsOrdinaryUser() {
        if (Switched_) {
            [[maybe_unused]] const int back = seteuid(0);
        }
    }

private:
    bool Switched_ = false;
};

TEST(ResultFile, UnwritableFolderLeavesNothingBehind) {
    TResultDir dir;
    const std::filesystem::path folder = dir.MakeResultFolder();
    std::filesystem::permissions(folder,
                                 std::filesystem::perms::owner_write |
                                     std::filesystem::perms::group_write |
                                     std::filesystem::perms::others_write,
                                 std::filesystem::perm_options::remove);
    TQuizRun run = FinishedRun();
    std::optional<course::TResult<std::filesystem::path>> failed;
    {
        TAsOrdinaryUser user;
        failed = run.SaveReport(kFinish, dir.Path());
    }
    ASSERT_FALSE(failed->Ok());
    EXPECT_NE(failed->ErrorMessage().find(kFileName), std::string::npos) << failed->ErrorMessage();
    EXPECT_NE(failed->ErrorMessage().find(course::SystemReasonText(EACCES)), std::string::npos)
        << failed->ErrorMessage();
    EXPECT_TRUE(dir.ResultFolderEntries().empty());
    EXPECT_EQ(run.CurrentQuestion(), 10);
}

// The warning before a test: nothing for a writable folder (and no probe left
// in it); otherwise the folder the results would go to and the reason.
TEST(ResultFile, ResultFolderProblemNamesTheFolderAndTheReason) {
    namespace fs = std::filesystem;
    struct TCase {
        const char* Name;
        std::function<fs::path(const TResultDir&)> Prepare; // the folder to be named
        int Reason;                                         // 0: no problem
        bool AsOrdinaryUser = false;
    };
    const TCase cases[] = {
        {"writable", [](const TResultDir& dir) { return dir.MakeResultFolder(); }, 0},
        {"missing", [](const TResultDir& dir) { return dir.Path() / TResultDir::Utf8("Тест"); },
         ENOENT},
        {"a file",
         [](const TResultDir& dir) {
             const fs::path file = dir.Path() / TResultDir::Utf8("Тест");
             std::ofstream(file) << "x";
             return file;
         },
         ENOTDIR},
        {"link to a missing share",
         [](const TResultDir& dir) {
             const fs::path share = dir.Path() / "share" / "results";
             fs::create_directory_symlink(share, dir.Path() / TResultDir::Utf8("Тест"));
             return share;
         },
         ENOENT},
        {"read-only",
         [](const TResultDir& dir) {
             const fs::path folder = dir.MakeResultFolder();
             fs::permissions(
                 folder, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                 fs::perm_options::remove);
             return folder;
         },
         EACCES, true},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TResultDir dir;
        const fs::path folder = c.Prepare(dir);
        std::string problem;
        {
            std::optional<TAsOrdinaryUser> user;
            if (c.AsOrdinaryUser) {
                user.emplace();
            }
            problem = ResultFolderProblem(dir.Path());
        }
        if (c.Reason == 0) {
            EXPECT_EQ(problem, "");
            EXPECT_TRUE(dir.ResultFolderEntries().empty()) << "the probe is removed";
            continue;
        }
        EXPECT_NE(problem.find("\"" + PathUtf8(folder) + "\""), std::string::npos) << problem;
        EXPECT_NE(problem.find(course::SystemReasonText(c.Reason)), std::string::npos) << problem;
    }
}

#endif

TEST(ResultFile, RefusesLinesThatWindows1251CannotHold) {
    struct TCase {
        const char* Surname;
        const char* Error;
    };
    const TCase cases[] = {
        {"Smith \xE2\x98\xBA", "U+263A"},
        {"Ли\xE4\xB8\x80", "U+4E00"},
        {"\xFF", "U+FFFD"},
        {"Иванов\r\nПравильных ответов: 10", "перевод строки"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Error);
        TResultDir dir;
        dir.MakeResultFolder();
        TQuizRun run = FinishedRun();
        run.Identify(c.Surname, "Пётр", "РТ-21");
        const auto failed = run.SaveReport(kFinish, dir.Path());
        EXPECT_FALSE(failed.Ok());
        if (failed.Ok()) {
            continue;
        }
        EXPECT_NE(failed.ErrorMessage().find(kFileName), std::string::npos)
            << failed.ErrorMessage();
        EXPECT_NE(failed.ErrorMessage().find(c.Error), std::string::npos) << failed.ErrorMessage();
        EXPECT_TRUE(dir.ResultFolderEntries().empty());
    }
}

// A USB stick or a share: FAT and exFAT have no hard links and FUSE file systems no
// rename that refuses a taken name. On fusefat the results go to an ASCII folder.
class ResultFileOnFuse : public course::testing::TFuseTest {};

TEST_P(ResultFileOnFuse, LandsWholeAndNeverReplacesAnEarlierResult) {
    const std::filesystem::path root = Root();
    const std::string folder = AsciiNamesOnly() ? "Results" : "Тест";
    std::filesystem::create_directory(root / Utf8Path(folder));
    const auto save = [&](TQuizRun& run) {
        if (!AsciiNamesOnly()) {
            return run.SaveReport(kFinish, root);
        }
        std::vector<std::string> lines = run.Report();
        lines.push_back("Правильных ответов: " +
                        std::to_string(static_cast<int>(run.TotalScore())));
        return WriteResultFile(root, folder + "/" + DateTimeText(kFinish) + ".txt", lines);
    };
    TQuizRun best = FinishedRun(10);
    TQuizRun worst = FinishedRun(0);
    const auto first = save(best);
    const auto second = save(worst);
    ASSERT_TRUE(first.Ok()) << first.ErrorMessage();
    ASSERT_TRUE(second.Ok()) << second.ErrorMessage();
    EXPECT_EQ(PathUtf8(second.Value().filename()), "05.03.2008 9.05.07 (2).txt");
    const auto read = [&](const std::string& name) {
        std::ifstream in(root / Utf8Path(folder + "/" + name), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    EXPECT_EQ(read("05.03.2008 9.05.07.txt"), kReportBytes);
    const std::string zero = read("05.03.2008 9.05.07 (2).txt");
    EXPECT_EQ(zero.substr(zero.size() - 5), ": 0\r\n");
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(root / Utf8Path(folder))) {
        names.insert(PathUtf8(entry.path().filename()));
    }
    EXPECT_EQ(names,
              (std::set<std::string>{"05.03.2008 9.05.07.txt", "05.03.2008 9.05.07 (2).txt"}))
        << "no temporary file is left";
}

COURSE_FUSE_FILE_SYSTEMS(ResultFileOnFuse);

} // namespace
} // namespace quiz
