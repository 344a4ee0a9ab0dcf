#include "common/files/FileWriter.h"
#include "common/files/FileReader.h"
#include "common/files/Platform.h"
#include "common/syserr/SystemReason.h"
#include "tests/support/FuseTest.h"
#include "tests/support/PipesAndSizeLimits.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <iostream>
#if !defined(_WIN32)
#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace course::files {
namespace {

namespace fs = std::filesystem;
using platform::ProcessId;
using testing::TTempDir;

// "name.txt", "name (2).txt", "name (3).txt" ... in folder.
std::function<fs::path(int)> Numbered(const fs::path& folder, const std::string& stem) {
    return [=](int k) {
        return folder /
               Utf8Path(k == 1 ? stem + ".txt" : stem + " (" + std::to_string(k) + ").txt");
    };
}

std::string Contents(const fs::path& file) {
    const TFileResult<std::string> read = ReadWholeFile(file);
    return read.Ok() ? read.Value() : "<" + read.ErrorMessage() + ">";
}

// Writes three files under one name, then replaces one, in folder; every file holds
// what was written to it and no temporary file is left.
void WriteThreeAndReplaceOne(const fs::path& folder, unsigned methods) {
    const auto names = Numbered(folder, "05.03.2008 9.05.07");
    for (int k = 1; k <= 3; ++k) {
        const TFileResult<fs::path> written =
            detail::WriteNewFileWith(methods, names, "result " + std::to_string(k) + "\r\n", 1000);
        ASSERT_TRUE(written.Ok()) << written.ErrorMessage();
        EXPECT_EQ(written.Value(), names(k));
    }
    for (int k = 1; k <= 3; ++k) {
        EXPECT_EQ(Contents(names(k)), "result " + std::to_string(k) + "\r\n") << k;
    }
    const TFileResult<fs::path> replaced = ReplaceFile(folder / "questions.dat", "old");
    ASSERT_TRUE(replaced.Ok()) << replaced.ErrorMessage();
    ASSERT_TRUE(ReplaceFile(folder / "questions.dat", "new").Ok());
    EXPECT_EQ(Contents(folder / "questions.dat"), "new");
    std::set<std::string> entries;
    for (const auto& entry : fs::directory_iterator(folder)) {
        entries.insert(PathUtf8(entry.path().filename()));
    }
    EXPECT_EQ(entries,
              (std::set<std::string>{"05.03.2008 9.05.07.txt", "05.03.2008 9.05.07 (2).txt",
                                     "05.03.2008 9.05.07 (3).txt", "questions.dat"}));
}

TEST(FileWriter, EveryWayOfPlacingANewFileKeepsEarlierFiles) {
    const struct {
        const char* Name;
        unsigned Methods;
    } cases[] = {
        {"all ways", detail::pmAllMethods},
        {"rename that refuses a taken name", detail::pmRenameNoReplace},
        {"hard link", detail::pmHardLink},
        {"reservation, then rename", detail::pmReserveRename},
        {"reservation, then copy", detail::pmReserveCopy},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TTempDir dir;
        WriteThreeAndReplaceOne(dir.Path(), c.Methods);
    }
}

TEST(FileWriter, ATakenNameIsNeverReplaced) {
    TTempDir dir;
    dir.Write("result.txt", "earlier");
    const TFileResult<fs::path> written = WriteNewFile(dir / "result.txt", "later");
    ASSERT_FALSE(written.Ok());
    EXPECT_EQ(written.ErrorMessage(), "Не удаётся создать файл \"" + PathText(dir / "result.txt") +
                                          "\": " + SystemReasonText(EEXIST));
    EXPECT_EQ(dir.Read("result.txt"), "earlier");
    EXPECT_EQ(dir.FileCount(), 1u);

    const TFileResult<fs::path> full = WriteNewFile(dir / "result.txt", "x", 1);
    ASSERT_FALSE(full.Ok());
    EXPECT_EQ(full.Error().SystemError, EEXIST);
}

TEST(FileWriter, FailuresGiveTheReasonAndLeaveNothing) {
    TTempDir dir;
    const fs::path missing = dir / "Тест/итог.txt";
    for (const TFileResult<fs::path>& failed :
         {WriteNewFile(missing, "x"), ReplaceFile(missing, "x")}) {
        ASSERT_FALSE(failed.Ok());
        EXPECT_EQ(failed.ErrorMessage(), "Не удаётся создать файл \"" + PathText(missing) +
                                             "\": нет такого файла или каталога");
        EXPECT_EQ(failed.Error().Reason, SystemReasonText(ENOENT));
    }
    EXPECT_EQ(dir.FileCount(), 0u);

    // A disk that fills up midway.
    if (!course::testing::TFileSizeLimit::Active()) {
        return;
    }
    std::optional<TFileResult<fs::path>> fullResult;
    std::optional<TFileResult<fs::path>> replacedResult;
    {
        const course::testing::TFileSizeLimit limit(10);
        fullResult = WriteNewFile(dir / "big.txt", std::string(100, 'x'));
        replacedResult = ReplaceFile(dir / "big.dat", std::string(100, 'x'));
    }
    const TFileResult<fs::path>& full = *fullResult;
    const TFileResult<fs::path>& replaced = *replacedResult;
    ASSERT_FALSE(full.Ok());
    ASSERT_FALSE(replaced.Ok());
    EXPECT_EQ(full.Error().Reason, SystemReasonText(EFBIG));
    EXPECT_EQ(dir.FileCount(), 0u) << "no partial or temporary file";
}

TEST(FileWriter, TemporaryNamesTellTheTargetTheComputerAndTheSize) {
    const auto parsed = ParseTemporaryName(".05.03.2008 9.05.07.txt.sdh-pc17-4242-96-a1b2c3.new");
    ASSERT_TRUE(parsed.has_value());
    EXPECT_EQ(parsed->Target, "05.03.2008 9.05.07.txt");
    EXPECT_EQ(parsed->Host, "pc17");
    EXPECT_EQ(parsed->Process, 4242u);
    EXPECT_EQ(parsed->Size, 96u);
    EXPECT_TRUE(parsed->NewFile);
    const auto replacement = ParseTemporaryName(".q.sdh-x.dat.sdh-lab_3-1-0-zzzzzz.tmp");
    ASSERT_TRUE(replacement.has_value());
    EXPECT_EQ(replacement->Target, "q.sdh-x.dat");
    EXPECT_FALSE(replacement->NewFile);
    for (const char* name : {
             "05.03.2008 9.05.07.txt.sdh-pc-1-2-a1b2c3.new", // not hidden
             ".x.sdh-pc-1-2-A1B2C3.new",                     // capital tag
             ".x.sdh-pc-1-2-a1b2c.new",                      // short tag
             ".x.sdh-pc-1-2-a1b2c3.new.txt",
             ".x.sdh-PC-1-2-a1b2c3.new", // capital host
             ".x.sdh-p-c-1-2-a1b2c3.new",
             ".x.sdh-pc--2-a1b2c3.new",
             ".x.sdh-pc-1-2x-a1b2c3.tmp",
             ".sdh-pc-1-2-a1b2c3.new", // no target
             ".x.sdh-a1b2c3.tmp",      // an earlier pattern
             "05.03.2008 9.05.07.txt",
         }) {
        EXPECT_FALSE(IsTemporaryName(name)) << name;
    }
    const std::string host = HostMark();
    EXPECT_FALSE(host.empty());
    EXPECT_LE(host.size(), 24u);
    EXPECT_EQ(host.find_first_not_of("0123456789abcdefghijklmnopqrstuvwxyz_"), std::string::npos);
}

// A process number that no process has here.
constexpr std::uint64_t kGoneProcess = 999999999;

std::string TemporaryOf(std::string_view target, std::string_view host, std::uint64_t process,
                        std::size_t size, std::string_view tag, bool newFile = true) {
    return "." + std::string(target) + ".sdh-" + std::string(host) + "-" + std::to_string(process) +
           "-" + std::to_string(size) + "-" + std::string(tag) + (newFile ? ".new" : ".tmp");
}

// What killed writes left, and what the next write into the folder from this
// computer makes of it: a whole new file takes its name (numbered when taken), an
// unfinished one and a replacement's temporary go; a live process's fresh temporary,
// another computer's temporaries and whatever is not ours stay.
TEST(FileWriter, TheNextWritePlacesWholeOrphansAndClearsTheRest) {
    const std::string host = HostMark();
    const std::string other = host == "pc99" ? "pc98" : "pc99";
    const std::string whole = "Фамилия: Петров\r\nПравильных ответов: 7\r\n";
    TTempDir dir;
    dir.Write("05.03.2008 9.05.07.txt", "a result written before");
    const struct {
        std::string Name;
        std::string Bytes;
        bool Stays;
    } left[] = {
        {TemporaryOf("05.03.2008 9.05.07.txt", host, kGoneProcess, whole.size(), "aaaaaa"), whole,
         false},
        {TemporaryOf("06.03.2008 10.00.00.txt", host, kGoneProcess, whole.size(), "bbbbbb"),
         whole.substr(0, 10), false}, // killed while writing
        {TemporaryOf("07.03.2008 10.00.00.txt", host, kGoneProcess, 0, "cccccc"), "", false},
        {TemporaryOf("questions.dat", host, kGoneProcess, 3, "dddddd", false), "new", false},
        {TemporaryOf("08.03.2008 10.00.00.txt", host, ProcessId(), 5, "eeeeee"), "whole", true},
        {TemporaryOf("09.03.2008 10.00.00.txt", other, kGoneProcess, whole.size(), "ffffff"), whole,
         true},
        {".x.sdh-a1b2c3.tmp", "an earlier pattern", true},
        {"notes.txt", "not ours", true},
    };
    const auto old = fs::file_time_type::clock::now() - std::chrono::hours(1);
    for (const auto& l : left) {
        dir.Write(l.Name, l.Bytes);
        if (l.Name.find(std::to_string(ProcessId())) == std::string::npos) {
            fs::last_write_time(dir / l.Name, old);
        }
    }
    fs::create_directory(dir / TemporaryOf("folder", host, kGoneProcess, 0, "gggggg"));
    // A link under our pattern stays (Windows without developer mode makes none).
    std::error_code noLinks;
    fs::create_symlink(dir / "notes.txt",
                       dir / TemporaryOf("link", host, kGoneProcess, 8, "hhhhhh"), noLinks);

    const TFileResult<fs::path> written = WriteNewFile(dir / "05.03.2008 9.05.07.txt", "mine", 10);
    ASSERT_TRUE(written.Ok()) << written.ErrorMessage();
    EXPECT_EQ(written.Value(), dir / "05.03.2008 9.05.07 (3).txt");
    EXPECT_EQ(dir.Read("05.03.2008 9.05.07 (2).txt"), whole) << "the orphan, placed first";
    std::set<std::string> expected{"05.03.2008 9.05.07.txt", "05.03.2008 9.05.07 (2).txt",
                                   "05.03.2008 9.05.07 (3).txt",
                                   TemporaryOf("folder", host, kGoneProcess, 0, "gggggg")};
    if (!noLinks) {
        expected.insert(TemporaryOf("link", host, kGoneProcess, 8, "hhhhhh"));
    }
    for (const auto& l : left) {
        if (l.Stays) {
            expected.insert(l.Name);
        }
    }
    EXPECT_EQ(dir.Entries(), expected);
    EXPECT_EQ(dir.Read("05.03.2008 9.05.07.txt"), "a result written before");

    // A live process's temporary counts as left behind once it is older than the age.
    const TSweep sweep = SweepTemporaries(dir.Path(), std::chrono::seconds(0));
    EXPECT_EQ(sweep.Placed, 1);
    EXPECT_EQ(dir.Read("08.03.2008 10.00.00.txt"), "whole");
}

// A write killed between reserving the name (an empty file, on FAT and exFAT) and
// renaming its temporary over it: the next write fills the reservation. An empty file
// made just now is another write's reservation in the middle of its two steps, and
// stays untouched.
TEST(FileWriter, AnEmptyReservationOfAKilledWriteIsFilled) {
    const std::string host = HostMark();
    const std::string whole = "Правильных ответов: 9\r\n";
    for (const bool settled : {true, false}) {
        SCOPED_TRACE(settled ? "reservation of a killed write" : "reservation being filled");
        TTempDir dir;
        const std::string orphan =
            TemporaryOf("05.03.2008 9.05.07.txt", host, kGoneProcess, whole.size(), "aaaaaa");
        dir.Write(orphan, whole);
        dir.Write("05.03.2008 9.05.07.txt", "");
        const auto when = fs::file_time_type::clock::now() - std::chrono::minutes(settled ? 3 : 0);
        fs::last_write_time(dir / orphan, when);
        fs::last_write_time(dir / "05.03.2008 9.05.07.txt", when + std::chrono::milliseconds(20));
        EXPECT_EQ(SweepTemporaries(dir.Path()).Placed, 1);
        EXPECT_EQ(dir.Read("05.03.2008 9.05.07.txt"), settled ? whole : "");
        std::set<std::string> expected{"05.03.2008 9.05.07.txt"};
        if (!settled) {
            expected.insert("05.03.2008 9.05.07 (2).txt");
        }
        EXPECT_EQ(dir.Entries(), expected);
    }
}

#if !defined(_WIN32)
// (Processes released at once need fork: the concurrency cases run where it is.)
// A classroom finishing its test in the same second: writers processes released at
// once, each writing its own result under the same name into folder. Every result
// lands whole under a name of its own (the name, then " (2)" ...), and nothing else
// is left in the folder. Says how long it took.
void WriteAtOnce(const fs::path& folder, int writers) {
    const fs::path file = folder / "05.03.2008 9.05.07.txt";
    int start[2];
    ASSERT_EQ(::pipe(start), 0);
    std::vector<pid_t> children;
    for (int w = 0; w < writers; ++w) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(start[1]);
            char go = 0;
            const bool released = ::read(start[0], &go, 1) == 0; // the parent closed its end
            const auto written = WriteNewFile(file, "writer " + std::to_string(w) + "\r\n", 1000);
            ::_exit(released && written.Ok() ? 0 : 1);
        }
        children.push_back(child);
    }
    ::close(start[0]);
    const auto began = std::chrono::steady_clock::now();
    ::close(start[1]);
    int failed = 0;
    for (const pid_t child : children) {
        int status = 0;
        ::waitpid(child, &status, 0);
        failed += WIFEXITED(status) && WEXITSTATUS(status) == 0 ? 0 : 1;
    }
    const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now() - began);
    EXPECT_EQ(failed, 0);
    std::set<std::string> names;
    std::set<std::string> contents;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.insert(PathUtf8(entry.path().filename()));
        contents.insert(Contents(entry.path()));
    }
    std::set<std::string> expectedNames;
    std::set<std::string> expectedContents;
    for (int k = 1; k <= writers; ++k) {
        expectedNames.insert(PathUtf8(NumberedName(file, k).filename()));
        expectedContents.insert("writer " + std::to_string(k - 1) + "\r\n");
    }
    EXPECT_EQ(names, expectedNames);
    EXPECT_EQ(contents, expectedContents);
    std::cout << writers << " writers at once: " << names.size() << " files, " << contents.size()
              << " whole results, " << took.count() << " ms\n";
}

constexpr int kClassroom = 40;

TEST(FileWriter, AClassroomFinishingInTheSameSecondKeepsEveryResult) {
    TTempDir dir; // the machine's own file system (ext4 on the lab's Debian)
    WriteAtOnce(dir.Path(), kClassroom);
}

#endif

// The file systems of classroom sticks and shares, mounted with FUSE.
class FileWriterOnFuse : public testing::TFuseTest {};

TEST_P(FileWriterOnFuse, WritesWholeFilesWithoutReplacing) {
    WriteThreeAndReplaceOne(Root(), detail::pmAllMethods);
}

COURSE_FUSE_FILE_SYSTEMS(FileWriterOnFuse);

#if !defined(_WIN32)
// FAT16 is left out: fusefat's rename on FAT16 damages the folder after about twenty
// entries (a shell loop of mv shows it as well), a fault of fusefat rather than of
// this writer.
class FileWriterOnFuseAtOnce : public testing::TFuseTest {};

TEST_P(FileWriterOnFuseAtOnce, AClassroomFinishingInTheSameSecondKeepsEveryResult) {
    WriteAtOnce(Root(), kClassroom);
}

INSTANTIATE_TEST_SUITE_P(FileSystems, FileWriterOnFuseAtOnce,
                         ::testing::Values(testing::TFuseImage::TKind::Fat32,
                                           testing::TFuseImage::TKind::Exfat),
                         testing::FuseTestName);

#endif

} // namespace
} // namespace course::files
