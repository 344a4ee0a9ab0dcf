// The writer under faults that a healthy disk never shows: a write killed between
// flushing its temporary and placing it, a volume that refuses the flush with EPERM
// (fusefat on a full FAT volume), a file system that refuses to rename over a file,
// and a reservation swapped for a symbolic link. The system calls are replaced in this
// program by versions that fail as a test asks and otherwise do what the system does.

#include "common/files/FileWriter.h"
#include "tests/support/FuseTest.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <functional>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// What the replaced calls do besides their work; empty: nothing.
std::function<int(const char* from, const char* to)> OnRename;    // rename
std::function<int(const char* from, const char* to)> OnRenameAt2; // renameat2
std::function<int()> OnFsync;

int RealRenameAt2(const char* from, const char* to, unsigned flags) {
    return static_cast<int>(::syscall(SYS_renameat2, AT_FDCWD, from, AT_FDCWD, to, flags));
}

// The hook's errno value, or -1 to go on with the call.
int Fault(const std::function<int(const char*, const char*)>& hook, const char* from,
          const char* to) {
    return hook ? hook(from, to) : -1;
}

} // namespace

extern "C" int rename(const char* from, const char* to) {
    if (const int error = Fault(OnRename, from, to); error >= 0) {
        errno = error;
        return -1;
    }
    return RealRenameAt2(from, to, 0);
}

extern "C" int renameat2(int fromDir, const char* from, int toDir, const char* to, unsigned flags) {
    if (const int error = Fault(OnRenameAt2, from, to); error >= 0) {
        errno = error;
        return -1;
    }
    return static_cast<int>(::syscall(SYS_renameat2, fromDir, from, toDir, to, flags));
}

extern "C" int fsync(int fd) {
    if (OnFsync) {
        errno = OnFsync();
        return -1;
    }
    return static_cast<int>(::syscall(SYS_fsync, fd));
}

namespace course::files {
namespace {

namespace fs = std::filesystem;
using testing::TTempDir;

// Clears the hooks at the end of a test.
struct THooks {
    ~THooks() {
        OnRename = nullptr;
        OnRenameAt2 = nullptr;
        OnFsync = nullptr;
    }
};

std::function<fs::path(int)> Numbered(const fs::path& folder) {
    return [=](int k) { return NumberedName(folder / "05.03.2008 9.05.07.txt", k); };
}

// The writer in a child process that is killed when it places the file: at the
// rename that refuses a taken name (ext4), or at the rename over its reservation
// (FAT and exFAT, which have neither that rename nor hard links).
void WriteAndGetKilledAtTheRename(const fs::path& file, std::string_view bytes) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const auto kill = [](const char* from, const char*) {
            if (IsTemporaryName(PathUtf8(fs::path(from).filename()))) {
                ::raise(SIGKILL);
            }
            return -1;
        };
        OnRename = kill;
        OnRenameAt2 = [&](const char* from, const char* to) {
            const int placed = RealRenameAt2(from, to, RENAME_NOREPLACE);
            if (placed == 0) {
                RealRenameAt2(to, from, 0); // as it was: killed just before
                return kill(from, to);
            }
            return errno;
        };
        static_cast<void>(WriteNewFile(file, bytes, 10));
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
}

std::set<std::string> Names(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.insert(PathUtf8(entry.path().filename()));
    }
    return names;
}

TEST(FileWriterFaults, AWriteKilledBeforePlacingIsPlacedByTheNextOne) {
    TTempDir dir;
    WriteAndGetKilledAtTheRename(dir / "05.03.2008 9.05.07.txt", "whole result\r\n");
    const std::set<std::string> left = dir.Entries();
    ASSERT_EQ(left.size(), 1u);
    EXPECT_TRUE(IsTemporaryName(*left.begin())) << *left.begin();

    const TFileResult<fs::path> next = WriteNewFile(dir / "05.03.2008 9.05.07.txt", "next", 10);
    ASSERT_TRUE(next.Ok()) << next.ErrorMessage();
    EXPECT_EQ(dir.Read("05.03.2008 9.05.07.txt"), "whole result\r\n");
    EXPECT_EQ(next.Value(), dir / "05.03.2008 9.05.07 (2).txt");
    EXPECT_EQ(dir.FileCount(), 2u);
}

TEST(FileWriterFaults, AFlushRefusedWithEpermIsProbablyAFullDisk) {
    THooks hooks;
    TTempDir dir;
    OnFsync = [] { return EPERM; };
    for (const TFileResult<fs::path>& failed :
         {WriteNewFile(dir / "result.txt", "x"), ReplaceFile(dir / "page.html", "x")}) {
        ASSERT_FALSE(failed.Ok());
        EXPECT_EQ(failed.Error().Reason, "отказано в доступе (возможно, диск заполнен)");
    }
    EXPECT_EQ(dir.FileCount(), 0u);
}

// A file system that refuses to rename over a file: the writer sees it once per write
// and fills the reservations by a copy, instead of taking the refusal for a taken name
// and trying name after name.
TEST(FileWriterFaults, ARefusedRenameOverTheReservationIsSeenOnce) {
    THooks hooks;
    TTempDir dir;
    int renames = 0;
    OnRename = [&](const char*, const char* to) {
        ++renames;
        return fs::exists(to) ? EEXIST : -1;
    };
    const unsigned reserve = detail::pmReserveRename | detail::pmReserveCopy;
    for (int k = 1; k <= 3; ++k) {
        renames = 0;
        const auto written = detail::WriteNewFileWith(reserve, Numbered(dir.Path()),
                                                      "result " + std::to_string(k), 1000);
        ASSERT_TRUE(written.Ok()) << written.ErrorMessage();
        EXPECT_EQ(written.Value(), Numbered(dir.Path())(k));
        EXPECT_EQ(renames, 1);
    }
    EXPECT_EQ(dir.Read("05.03.2008 9.05.07 (3).txt"), "result 3");
    EXPECT_EQ(dir.FileCount(), 3u);

    renames = 0;
    const auto refused =
        detail::WriteNewFileWith(detail::pmReserveRename, Numbered(dir.Path()), "x", 1000);
    EXPECT_FALSE(refused.Ok());
    EXPECT_EQ(renames, 1) << "one refusal, not a thousand names";
    EXPECT_EQ(dir.FileCount(), 3u);
}

// The reservation turned into a link to another file between the two steps: the copy
// never writes through it.
TEST(FileWriterFaults, TheCopyNeverFollowsALinkPutInPlaceOfTheReservation) {
    THooks hooks;
    TTempDir dir;
    dir.Write("victim", "keep me");
    OnRename = [&](const char*, const char* to) {
        if (!fs::exists(to)) {
            return -1;
        }
        fs::remove(to);
        fs::create_symlink(dir / "victim", to);
        return EXDEV;
    };
    const auto failed = detail::WriteNewFileWith(detail::pmReserveRename | detail::pmReserveCopy,
                                                 Numbered(dir.Path()), "intruding bytes", 1);
    EXPECT_FALSE(failed.Ok());
    EXPECT_EQ(dir.Read("victim"), "keep me");
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(Numbered(dir.Path())(1))))
        << "what took the reservation's place is not ours to remove";
}

class FileWriterFaultsOnFuse : public testing::TFuseTest {};

// On FAT and exFAT the writer reserves the name with an empty file first; killed
// before its rename over it, it leaves that empty file and the whole temporary. A later
// write fills the reservation with the result.
TEST_P(FileWriterFaultsOnFuse, AKilledWritesReservationIsFilledLater) {
    const fs::path file = Root() / "05.03.2008 9.05.07.txt";
    WriteAndGetKilledAtTheRename(file, "whole result\r\n");
    ASSERT_EQ(Names(Root()).size(), 2u);
    EXPECT_EQ(fs::file_size(file), 0u);

    // The next write, a few minutes later (these file systems keep no times they are
    // given, so the sweep is told the time).
    const TSweep sweep =
        detail::SweepTemporariesAt(Root(), std::chrono::minutes(10),
                                   fs::file_time_type::clock::now() + std::chrono::minutes(2));
    EXPECT_EQ(sweep.Placed, 1);
    ASSERT_TRUE(WriteNewFile(Root() / "other.txt", "next").Ok());
    std::ifstream in(file, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "whole result\r\n");
    EXPECT_EQ(Names(Root()), (std::set<std::string>{"05.03.2008 9.05.07.txt", "other.txt"}));
}

COURSE_FUSE_FILE_SYSTEMS(FileWriterFaultsOnFuse);

} // namespace
} // namespace course::files
