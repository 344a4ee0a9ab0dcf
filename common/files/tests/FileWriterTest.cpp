#include "common/files/FileWriter.h"
#include "common/files/FileReader.h"
#include "common/syserr/SystemReason.h"
#include "tests/support/FuseTest.h"
#include "tests/support/TempDir.h"
#include "tests/support/SpecialFiles.h"

#include <gtest/gtest.h>

#include <cerrno>

namespace course::files {
namespace {

namespace fs = std::filesystem;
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

    const TFileResult<fs::path> full = WriteNewFile(Numbered(dir.Path(), "result"), "x", 1);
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

TEST(FileWriter, OnlyStaleTemporariesOfOurOwnAreRemoved) {
    const struct {
        const char* Name;
        bool Ours;
    } names[] = {
        {".05.03.2008 9.05.07.txt.sdh-a1b2c3.tmp", true},
        {".questions.dat.sdh-000000.tmp", true},
        {".x.sdh-zzzzzz.tmp", true},
        {"05.03.2008 9.05.07.txt.sdh-a1b2c3.tmp", false}, // not hidden
        {".x.sdh-A1B2C3.tmp", false},
        {".x.sdh-a1b2c.tmp", false},
        {".x.sdh-a1b2c3.tmp.txt", false},
        {".x.a1b2c3.tmp", false},
        {".sdh-a1b2c3.tmp", false},
        {"05.03.2008 9.05.07.txt", false},
    };
    TTempDir dir;
    const auto old = fs::file_time_type::clock::now() - std::chrono::hours(1);
    for (const auto& n : names) {
        EXPECT_EQ(IsTemporaryName(n.Name), n.Ours) << n.Name;
        dir.Write(n.Name, "partial");
        fs::last_write_time(dir / n.Name, old);
    }
    dir.Write(".fresh.txt.sdh-abcdef.tmp", "being written");
    std::filesystem::create_directory(dir / ".folder.sdh-abcdef.tmp");
    // (Wine cannot set a folder's time; the folder is kept for its kind all the same.)
    std::error_code folderTime;
    fs::last_write_time(dir / ".folder.sdh-abcdef.tmp", old, folderTime);

    // The next write into the folder clears what an interrupted one left.
    ASSERT_TRUE(WriteNewFile(dir / "new.txt", "whole").Ok());
    std::set<std::string> expected{"new.txt", ".fresh.txt.sdh-abcdef.tmp",
                                   ".folder.sdh-abcdef.tmp"};
    for (const auto& n : names) {
        if (!n.Ours) {
            expected.insert(n.Name);
        }
    }
    EXPECT_EQ(dir.Entries(), expected);
    EXPECT_EQ(RemoveStaleTemporaries(dir.Path(), std::chrono::seconds(0)), 1);
}

// The file systems of classroom sticks and shares, mounted with FUSE.
class FileWriterOnFuse : public testing::TFuseTest {};

TEST_P(FileWriterOnFuse, WritesWholeFilesWithoutReplacing) {
    WriteThreeAndReplaceOne(Root(), detail::pmAllMethods);
}

COURSE_FUSE_FILE_SYSTEMS(FileWriterOnFuse);

} // namespace
} // namespace course::files
