#include "alarmcourse/quiz/ResultFile.h"
#include "alarmcourse/quiz/QuizRun.h"
#include "alarmcourse/quiz/tests/QuizRunSupport.h"
#include "alarmcourse/quiz/tests/QuizTestSupport.h"
#include "common/syserr/SystemReason.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <fstream>
#include <functional>
#include <optional>
#include <sys/resource.h>
#include <unistd.h>

namespace quiz {
namespace {

using test::AnswerAll;
using test::TTempDir;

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
    TTempDir dir;
    dir.MakeResultFolder();
    TQuizRun run = FinishedRun();
    const TSaveResult saved = run.SaveReport(kFinish, dir.Path());
    ASSERT_TRUE(saved.Ok()) << saved.Error;
    EXPECT_EQ(saved.File, dir.Path() / TTempDir::Utf8(kFileName));
    EXPECT_EQ(dir.ReadBytes(kFileName), kReportBytes);
    EXPECT_EQ(dir.ResultFolderEntries(), std::set<std::string>{"05.03.2008 9.05.07.txt"});
    EXPECT_EQ(run.Report().size(), 4u);
    EXPECT_EQ(run.Report().back(), "Правильных ответов: 10");
}

TEST(ResultFile, NeverReplacesAnEarlierResult) {
    TTempDir dir;
    dir.MakeResultFolder();
    TQuizRun best = FinishedRun(10);
    TQuizRun worst = FinishedRun(0);
    ASSERT_TRUE(best.SaveReport(kFinish, dir.Path()).Ok());
    const TSaveResult second = worst.SaveReport(kFinish, dir.Path());
    const TSaveResult third = worst.SaveReport(kFinish, dir.Path());
    ASSERT_TRUE(second.Ok()) << second.Error;
    ASSERT_TRUE(third.Ok()) << third.Error;
    EXPECT_EQ(second.File.filename(), TTempDir::Utf8("05.03.2008 9.05.07 (2).txt"));
    EXPECT_EQ(third.File.filename(), TTempDir::Utf8("05.03.2008 9.05.07 (3).txt"));
    EXPECT_EQ(dir.ReadBytes(kFileName), kReportBytes) << "the first result stays";
    const std::string zero = dir.ReadBytes("Тест/05.03.2008 9.05.07 (3).txt");
    EXPECT_EQ(zero.substr(zero.size() - 5), ": 0\r\n");
    EXPECT_EQ(std::count(zero.begin(), zero.end(), '\n'), 4) << "still four lines";
    EXPECT_EQ(dir.ResultFolderEntries().size(), 3u);
}

TEST(ResultFile, FailedWriteThenRetryLeavesOneResultLine) {
    TTempDir dir;
    TQuizRun run = FinishedRun();
    const TSaveResult failed = run.SaveReport(kFinish, dir.Path());
    ASSERT_FALSE(failed.Ok());
    EXPECT_NE(failed.Error.find("\"" + kFileName + "\""), std::string::npos) << failed.Error;
    EXPECT_NE(failed.Error.find(course::SystemReasonText(ENOENT)), std::string::npos) << failed.Error;
    EXPECT_FALSE(std::filesystem::exists(dir.Path() / TTempDir::Utf8("Тест")))
        << "the folder is never created";
    EXPECT_EQ(run.CurrentQuestion(), 10);
    EXPECT_EQ(run.TotalScore(), 10.0) << "the answers stay";
    EXPECT_EQ(run.Report().size(), 3u);

    // The student presses forward again after the folder was made.
    dir.MakeResultFolder();
    EXPECT_TRUE(run.GoNext());
    const TSaveResult saved = run.SaveReport(kFinish, dir.Path());
    ASSERT_TRUE(saved.Ok()) << saved.Error;
    EXPECT_EQ(dir.ReadBytes(kFileName), kReportBytes);
}

// Writes a file larger than the process may: every write beyond a few bytes fails.
class TFileSizeLimit {
public:
    explicit TFileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &Saved_);
        OldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = Saved_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~TFileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &Saved_);
        std::signal(SIGXFSZ, OldHandler_);
    }

private:
    rlimit Saved_{};
    void (*OldHandler_)(int) = nullptr;
};

TEST(ResultFile, FailedWriteLeavesNothingBehind) {
    TTempDir dir;
    dir.MakeResultFolder();
    TQuizRun run = FinishedRun();
    TSaveResult failed;
    {
        TFileSizeLimit limit(20);
        failed = run.SaveReport(kFinish, dir.Path());
    }
    ASSERT_FALSE(failed.Ok());
    EXPECT_NE(failed.Error.find(kFileName), std::string::npos) << failed.Error;
    EXPECT_NE(failed.Error.find(course::SystemReasonText(EFBIG)), std::string::npos) << failed.Error;
    EXPECT_TRUE(dir.ResultFolderEntries().empty()) << "no partial or temporary file";

    const TSaveResult saved = run.SaveReport(kFinish, dir.Path());
    ASSERT_TRUE(saved.Ok()) << saved.Error;
    EXPECT_EQ(dir.ReadBytes(kFileName), kReportBytes);
}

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
    TTempDir dir;
    const std::filesystem::path folder = dir.MakeResultFolder();
    std::filesystem::permissions(folder,
                                 std::filesystem::perms::owner_write |
                                     std::filesystem::perms::group_write |
                                     std::filesystem::perms::others_write,
                                 std::filesystem::perm_options::remove);
    TQuizRun run = FinishedRun();
    TSaveResult failed;
    {
        TAsOrdinaryUser user;
        failed = run.SaveReport(kFinish, dir.Path());
    }
    ASSERT_FALSE(failed.Ok());
    EXPECT_NE(failed.Error.find(kFileName), std::string::npos) << failed.Error;
    EXPECT_NE(failed.Error.find(course::SystemReasonText(EACCES)), std::string::npos) << failed.Error;
    EXPECT_TRUE(dir.ResultFolderEntries().empty());
    EXPECT_EQ(run.CurrentQuestion(), 10);
}

// The warning before a test: nothing for a writable folder (and no probe left
// in it); otherwise the folder the results would go to and the reason.
TEST(ResultFile, ResultFolderProblemNamesTheFolderAndTheReason) {
    namespace fs = std::filesystem;
    struct TCase {
        const char* Name;
        std::function<fs::path(const TTempDir&)> Prepare; // the folder to be named
        int Reason;                                        // 0: no problem
        bool AsOrdinaryUser = false;
    };
    const TCase cases[] = {
        {"writable", [](const TTempDir& dir) { return dir.MakeResultFolder(); }, 0},
        {"missing", [](const TTempDir& dir) { return dir.Path() / TTempDir::Utf8("Тест"); },
         ENOENT},
        {"a file",
         [](const TTempDir& dir) {
             const fs::path file = dir.Path() / TTempDir::Utf8("Тест");
             std::ofstream(file) << "x";
             return file;
         },
         ENOTDIR},
        {"link to a missing share",
         [](const TTempDir& dir) {
             const fs::path share = dir.Path() / "share" / "results";
             fs::create_directory_symlink(share, dir.Path() / TTempDir::Utf8("Тест"));
             return share;
         },
         ENOENT},
        {"read-only",
         [](const TTempDir& dir) {
             const fs::path folder = dir.MakeResultFolder();
             fs::permissions(folder, fs::perms::owner_write | fs::perms::group_write |
                                         fs::perms::others_write,
                             fs::perm_options::remove);
             return folder;
         },
         EACCES, true},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TTempDir dir;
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
        TTempDir dir;
        dir.MakeResultFolder();
        TQuizRun run = FinishedRun();
        run.Identify(c.Surname, "Пётр", "РТ-21");
        const TSaveResult failed = run.SaveReport(kFinish, dir.Path());
        ASSERT_FALSE(failed.Ok());
        EXPECT_NE(failed.Error.find(kFileName), std::string::npos) << failed.Error;
        EXPECT_NE(failed.Error.find(c.Error), std::string::npos) << failed.Error;
        EXPECT_TRUE(dir.ResultFolderEntries().empty());
    }
}

} // namespace
} // namespace quiz
