// The file layer on Windows itself: wide-character paths with Cyrillic names, the
// exclusive create, placing without replacing, and the system's refusals with
// their Russian reasons (those that a test can provoke for real, and the table of
// the others).

#include "common/files/FileReader.h"
#include "common/files/FileWriter.h"
#include "common/files/PlatformWindows.h"
#include "common/syserr/SystemReason.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <windows.h>
// The system names a function of its own so.
#undef ReplaceFile

namespace course::files {
namespace {

namespace fs = std::filesystem;

TEST(WindowsFiles, CyrillicNamesAreWideNames) {
    testing::TTempDir dir;
    const fs::path folder = dir / "Тест";
    fs::create_directory(folder);
    const fs::path file = folder / Utf8Path("Иванов 05.03.2008 9.05.07.txt");
    const auto written = WriteNewFile(file, "\xD4\xE0\xEC\xE8\xEB\xE8\xFF\r\n");
    ASSERT_TRUE(written.Ok()) << written.ErrorMessage();
    // The system holds the name in UTF-16 as typed, not in the ANSI code page.
    const std::wstring wide = (dir.Path() / L"\u0422\u0435\u0441\u0442" /
                               L"\u0418\u0432\u0430\u043d\u043e\u0432 05.03.2008 9.05.07.txt")
                                  .wstring();
    EXPECT_NE(GetFileAttributesW(wide.c_str()), INVALID_FILE_ATTRIBUTES);
    const auto read = ReadWholeFile(file);
    ASSERT_TRUE(read.Ok()) << read.ErrorMessage();
    EXPECT_EQ(read.Value(), "\xD4\xE0\xEC\xE8\xEB\xE8\xFF\r\n");
}

TEST(WindowsFiles, NewFilesNeverReplaceOthers) {
    testing::TTempDir dir;
    const fs::path first = dir / "итог.txt";
    ASSERT_TRUE(WriteNewFile(first, "one").Ok());
    const auto again = WriteNewFile(first, "two");
    ASSERT_FALSE(again.Ok());
    EXPECT_EQ(again.Error().Reason, "файл уже существует");
    const auto numbered = WriteNewFile(
        [&](int k) {
            return k == 1 ? first : dir / ("итог (" + std::to_string(k) + ").txt");
        },
        "two");
    ASSERT_TRUE(numbered.Ok()) << numbered.ErrorMessage();
    EXPECT_EQ(PathUtf8(numbered.Value().filename()), "итог (2).txt");
    EXPECT_EQ(ReadWholeFile(first).Value(), "one");
    EXPECT_EQ(dir.FileCount(), 2u) << "no temporary file is left";
}

TEST(WindowsFiles, RefusalsGiveTheirRussianReasons) {
    testing::TTempDir dir;
    // A folder that is not there.
    const auto missing = WriteNewFile(dir / "нет/x.txt", "x");
    ASSERT_FALSE(missing.Ok());
    EXPECT_EQ(missing.Error().Reason, "нет такого файла или каталога");

    // A file that another program holds open without sharing.
    const fs::path held = dir / "занят.txt";
    ASSERT_TRUE(WriteNewFile(held, "x").Ok());
    const HANDLE handle = CreateFileW(held.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                                      OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(handle, INVALID_HANDLE_VALUE);
    const auto busy = ReadWholeFile(held);
    CloseHandle(handle);
    ASSERT_FALSE(busy.Ok());
    EXPECT_EQ(busy.Error().Reason, "файл занят другой программой");
}

TEST(WindowsFiles, EverySystemErrorHasAReason) {
    const struct {
        DWORD Code;
        const char* Reason;
    } cases[] = {
        {ERROR_ACCESS_DENIED, "отказано в доступе"},
        {ERROR_DISK_FULL, "на диске нет свободного места"},
        {ERROR_HANDLE_DISK_FULL, "на диске нет свободного места"},
        {ERROR_PATH_NOT_FOUND, "нет такого файла или каталога"},
        {ERROR_FILE_NOT_FOUND, "нет такого файла или каталога"},
        {ERROR_BAD_NETPATH, "нет такого файла или каталога"},
        {ERROR_SHARING_VIOLATION, "файл занят другой программой"},
        {ERROR_LOCK_VIOLATION, "файл занят другой программой"},
        {ERROR_NETNAME_DELETED, "сетевая папка недоступна"},
        {ERROR_UNEXP_NET_ERR, "сетевая папка недоступна"},
        {ERROR_WRITE_PROTECT, "файловая система доступна только для чтения"},
        {ERROR_FILE_EXISTS, "файл уже существует"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SystemReasonText(platform::ErrorFromWindows(c.Code)), c.Reason) << c.Code;
    }
}

} // namespace
} // namespace course::files
