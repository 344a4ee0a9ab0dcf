#include "common/files/FileReader.h"
#include "common/syserr/SystemReason.h"
#include "tests/support/PipesAndSizeLimits.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <future>
#include <optional>
#include <thread>

namespace course::files {
namespace {

using testing::TTempDir;

TEST(FileReader, ReadsWholeFilesAndNamesTheFileInEveryError) {
    TTempDir dir;
    dir.Write("text.txt", std::string("abc\0def", 7));
    dir.Write("empty.txt", "");
    std::filesystem::create_directory(dir / "Теория");
    const std::string folder = PathText(dir / "Теория");
    const std::string missing = PathText(dir / "нет.rtf");
    struct TCase {
        const char* Name;
        std::filesystem::path File;
        std::optional<std::string> Bytes; // none: an error
        std::string Message;              // the whole error text
        TFileProblem Problem = TFileProblem::fpSystem;
    };
    const TCase cases[] = {
        {"bytes as they are", dir / "text.txt", std::string("abc\0def", 7), {}},
        {"empty file", dir / "empty.txt", "", {}},
        {"missing file", dir / "нет.rtf", std::nullopt,
         "Не удаётся открыть файл \"" + missing + "\": " + SystemReasonText(ENOENT)},
        {"a folder", dir / "Теория", std::nullopt,
         "Не удаётся открыть файл \"" + folder + "\": это каталог, а не файл"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const TFileResult<std::string> read = ReadWholeFile(c.File);
        if (c.Bytes) {
            EXPECT_TRUE(read.Ok()) << read.ErrorMessage();
            if (!read.Ok()) {
                continue;
            }
            EXPECT_EQ(read.Value(), *c.Bytes);
        } else {
            EXPECT_FALSE(read.Ok());
            if (read.Ok()) {
                continue;
            }
            EXPECT_EQ(read.ErrorMessage(), c.Message);
            EXPECT_EQ(read.Error().Problem, c.Problem);
            EXPECT_EQ(read.Error().File, c.File);
        }
    }
}

TEST(FileReader, RefusesAPipeAtOnce) {
    TTempDir dir;
    const std::filesystem::path pipe = dir / "8.rtf";
    if (!course::testing::MakeFifo(pipe)) {
        GTEST_SKIP() << "no named pipes on this system";
    }
    // A reader that waited for the pipe's writer would never come back.
    std::packaged_task<TFileResult<std::string>()> task([&] { return ReadWholeFile(pipe); });
    std::future<TFileResult<std::string>> result = task.get_future();
    std::thread(std::move(task)).detach();
    if (result.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
        ADD_FAILURE() << "reading a pipe blocks";
        std::_Exit(1);
    }
    const TFileResult<std::string> read = result.get();
    ASSERT_FALSE(read.Ok());
    EXPECT_EQ(read.Error().Problem, TFileProblem::fpNotRegular);
    EXPECT_EQ(read.ErrorMessage(),
              "Не удаётся открыть файл \"" + PathText(pipe) + "\": это не обычный файл");
}

TEST(FileReader, ReadsAtMostItsBound) {
    TTempDir dir;
    const auto sized = [&](const char* name, std::uintmax_t size) {
        dir.Write(name, "");
        std::filesystem::resize_file(dir / name, size);
        return dir / name;
    };
    const std::filesystem::path limit = sized("limit.rtf", kMaxContentFileBytes);
    const std::filesystem::path over = sized("over.rtf", kMaxContentFileBytes + 1);
    const std::filesystem::path huge = sized("huge.rtf", std::uintmax_t{1} << 30);

    EXPECT_EQ(ReadWholeFile(limit).Value().size(), kMaxContentFileBytes);
    for (const std::filesystem::path& file : {over, huge}) {
        const TFileResult<std::string> read = ReadWholeFile(file);
        EXPECT_FALSE(read.Ok());
        if (read.Ok()) {
            continue;
        }
        EXPECT_EQ(read.Error().Problem, TFileProblem::fpTooLarge);
        EXPECT_EQ(read.ErrorMessage(),
                  "Не удаётся прочитать файл \"" + PathText(file) + "\": файл больше 16 МиБ");
    }
    const TFileResult<std::string> small = ReadWholeFile(dir / "limit.rtf", 100);
    ASSERT_FALSE(small.Ok());
    EXPECT_NE(small.ErrorMessage().find("файл больше 100 байт"), std::string::npos);
}

TEST(FileReader, ReadsTheStartOfAFile) {
    TTempDir dir;
    dir.Write("data.dat", "0123456789");
    EXPECT_EQ(ReadFileStart(dir / "data.dat", 4).Value(), "0123");
    EXPECT_EQ(ReadFileStart(dir / "data.dat", 10).Value(), "0123456789");
    EXPECT_EQ(ReadFileStart(dir / "data.dat", 1000).Value(), "0123456789");
    EXPECT_EQ(ReadFileStart(dir / "data.dat", 0).Value(), "");
    EXPECT_FALSE(ReadFileStart(dir / "none.dat", 4).Ok());
}

} // namespace
} // namespace course::files
