#include "alarmcourse/launcher/LabSettings.h"
#include "alarmcourse/launcher/WorkFolder.h"

#include <gtest/gtest.h>

#if defined(_WIN32)
#include <windows.h>

#include <shellapi.h>
#endif

namespace launcher {
namespace {

using TStrings = std::vector<std::string>;

TEST(LabSettings, ReadsTheFolderAndTheAnswerRecords) {
    struct TCase {
        const char* Name;
        std::string Bytes;
        std::string Folder;
        bool AnswerRecords;
        std::size_t Problems;
    };
    const TCase cases[] = {
        {"empty", "", "", false, 0},
        {"comments only", "# Папка результатов\r\n#\\\\server\\share\\Тест\r\n\r\n#answer-records: yes\r\n",
         "", false, 0},
        {"a share", "\\\\server\\share\\Тест\r\n", "\\\\server\\share\\Тест", false, 0},
        {"blanks, quotes and a byte order mark", "\xEF\xBB\xBF  \"D:\\Итоги\\Тест\" \t\r\n",
         "D:\\Итоги\\Тест", false, 0},
        {"saved by Notepad in the Russian code page", "\\\\srv\\\xD2\xE5\xF1\xF2\r\n",
         "\\\\srv\\Тест", false, 0},
        {"the first folder counts", "# c\n\n  C:/results  \nD:\\other\n", "C:/results", false, 0},
        {"answer records", "answer-records: yes\n\\\\a\\b\n", "\\\\a\\b", true, 0},
        {"the last setting counts", "answer-records : yes\nanswer-records:no\n", "", false, 0},
        {"a bad value", "answer-records: да\n", "", false, 1},
        {"a good value after a bad one", "answer-records: 1\nanswer-records: yes", "", true, 0},
        {"a relative folder is not used", "Тест\r\nanswer-records: yes\r\n", "", true, 1},
        {"a root without a share", "\\\\\\x\n", "", false, 1},
        {"a drive without a folder", "C:\n", "", false, 1},
    };
    for (const TCase& c : cases) {
        const TLabSettings settings = ParseLabSettings(c.Bytes);
        EXPECT_EQ(settings.ResultsFolder, c.Folder) << c.Name;
        EXPECT_EQ(settings.AnswerRecords, c.AnswerRecords) << c.Name;
        EXPECT_EQ(settings.Problems.size(), c.Problems) << c.Name;
    }
    const TLabSettings relative = ParseLabSettings("Тест\n");
    ASSERT_EQ(relative.Problems.size(), 1u);
    EXPECT_NE(relative.Problems[0].find("«Тест»"), std::string::npos) << relative.Problems[0];
}

TEST(LabSettings, ChangesOnlyTheLinesOfTheSetting) {
    constexpr int kKeep = -1; // the answer records left as they are
    struct TCase {
        const char* Name;
        std::string Bytes;
        const char* Folder; // nullptr: left as it is
        int AnswerRecords;  // kKeep, 0 or 1
        std::string Expected;
    };
    const char* const share = "\\\\server\\share\\Тест";
    const std::string shareLine = share;
    const TCase cases[] = {
        {"the folder added to the comments", "# Папка\r\n#\\\\x\\y\r\n", share, kKeep,
         "# Папка\r\n#\\\\x\\y\r\n" + shareLine + "\r\n"},
        {"the folder replaced in place, line ends kept", "# a\n\\\\old\\Тест\n# b\n", share,
         kKeep, "# a\n" + shareLine + "\n# b\n"},
        {"the folder removed, the mark kept", "\xEF\xBB\xBF\\\\old\r\n# b\r\n", "", kKeep,
         "\xEF\xBB\xBF# b\r\n"},
        {"the last setting replaced", "answer-records: yes\r\nanswer-records: no\r\n", nullptr, 1,
         "answer-records: yes\r\nanswer-records: yes\r\n"},
        {"both added to nothing", "", share, 1, shareLine + "\r\nanswer-records: yes\r\n"},
        {"no change", "# a\n", nullptr, kKeep, "# a\n"},
        {"Windows-1251 becomes UTF-8", "# \xCF\xE0\xEF\xEA\xE0\r\n", nullptr, 0,
         "# Папка\r\nanswer-records: no\r\n"},
    };
    for (const TCase& c : cases) {
        TSettingsChange change;
        if (c.Folder != nullptr) {
            change.ResultsFolder = c.Folder;
        }
        if (c.AnswerRecords != kKeep) {
            change.AnswerRecords = c.AnswerRecords == 1;
        }
        const auto changed = ChangedLabSettings(c.Bytes, change);
        ASSERT_TRUE(changed.Ok()) << c.Name << ": " << changed.ErrorMessage();
        EXPECT_EQ(changed.Value(), c.Expected) << c.Name;
        const TLabSettings read = ParseLabSettings(changed.Value());
        if (c.Folder != nullptr) {
            EXPECT_EQ(read.ResultsFolder, c.Folder) << c.Name;
        }
        if (c.AnswerRecords != kKeep) {
            EXPECT_EQ(read.AnswerRecords, c.AnswerRecords == 1) << c.Name;
        }
    }
    for (const char* bad : {"Тест", "D:\\a\r\nD:\\b"}) {
        TSettingsChange change;
        change.ResultsFolder = bad;
        const auto refused = ChangedLabSettings("", change);
        ASSERT_FALSE(refused.Ok()) << bad;
        EXPECT_NE(refused.ErrorMessage().find("полным путём"), std::string::npos);
    }
}

TEST(WorkFolder, CopiesWhatIsMissingOrDiffersAndLeavesTheRest) {
    const std::vector<TEntry> content = {
        {"Теория", true},
        {"Теория/1.html", false, 10, 100},
        {"Теория/img", true},
        {"Теория/img/a.png", false, 20, 200},
        {"Примеры", true},
    };
    const std::map<std::string, TEntry> upToDate = {
        {"Тест", {"Тест", true}},
        {"Теория", {"Теория", true}},
        {"Теория/1.html", {"Теория/1.html", false, 10, 100}},
        {"Теория/img", {"Теория/img", true}},
        {"Теория/img/a.png", {"Теория/img/a.png", false, 20, 200}},
        {"Примеры", {"Примеры", true}},
    };
    struct TCase {
        const char* Name;
        std::map<std::string, TEntry> Work;
        TStrings Folders;
        TStrings Copies;
        TStrings InTheWay;
    };
    const auto with = [&upToDate](const std::string& path, TEntry entry) {
        std::map<std::string, TEntry> work = upToDate;
        entry.Path = path;
        work[path] = entry;
        return work;
    };
    const auto without = [&upToDate](const std::string& path) {
        std::map<std::string, TEntry> work = upToDate;
        work.erase(path);
        return work;
    };
    const TCase cases[] = {
        {"the first start", {}, {"Тест", "Теория", "Теория/img", "Примеры"},
         {"Теория/1.html", "Теория/img/a.png"}, {}},
        {"up to date", upToDate, {}, {}, {}},
        {"a new version of a file", with("Теория/1.html", {"", false, 11, 100}), {},
         {"Теория/1.html"}, {}},
        {"a file written at another time", with("Теория/img/a.png", {"", false, 20, 201}), {},
         {"Теория/img/a.png"}, {}},
        {"a file the student removed", without("Теория/1.html"), {}, {"Теория/1.html"}, {}},
        {"the results folder removed", without("Тест"), {"Тест"}, {}, {}},
        {"a file where a content folder belongs", with("Теория", {"", false, 5, 5}), {}, {},
         {"Теория"}},
        {"a file named Тест", with("Тест", {"", false, 0, 0}), {}, {}, {"Тест"}},
        {"a folder where a file belongs", with("Теория/1.html", {"", true}), {}, {},
         {"Теория/1.html"}},
    };
    for (const TCase& c : cases) {
        const TWorkPlan plan = PlanWorkFolder(content, c.Work);
        EXPECT_EQ(plan.Folders, c.Folders) << c.Name;
        EXPECT_EQ(plan.Copies, c.Copies) << c.Name;
        EXPECT_EQ(plan.InTheWay, c.InTheWay) << c.Name;
    }
    for (const char* name : {"Теория", "Примеры", "img"}) {
        EXPECT_TRUE(IsContentFolder(name)) << name;
    }
    for (const char* name : {"Тест", "plugins", "translations", ".cache", ""}) {
        EXPECT_FALSE(IsContentFolder(name)) << name;
    }
}

TEST(Launcher, ReadsItsCommandLine) {
    using TMode = TLauncherCommand::TMode;
    struct TCase {
        TStrings Arguments;
        TMode Mode;
        std::optional<std::string> Results;
        std::optional<bool> AnswerRecords;
        TStrings Rest;
        bool Problem;
    };
    const TCase cases[] = {
        {{}, TMode::Start, {}, {}, {}, false},
        {{"--results", "D:\\x", "-reverse"}, TMode::Start, "D:\\x", {}, {"-reverse"}, false},
        {{"--results=\\\\s\\t"}, TMode::Start, "\\\\s\\t", {}, {}, false},
        {{"--answer-records"}, TMode::Start, {}, {}, {"--answer-records"}, false},
        {{"--", "--results", "a"}, TMode::Start, {}, {}, {"--results", "a"}, false},
        {{"a", "--configure"}, TMode::Start, {}, {}, {"a", "--configure"}, false},
        {{"--results"}, TMode::Start, {}, {}, {}, true},
        {{"--results="}, TMode::Start, "", {}, {}, true},
        {{"--configure", "--results", "\\\\s\\t", "--answer-records", "yes"}, TMode::Configure,
         "\\\\s\\t", true, {}, false},
        {{"--configure", "--results", ""}, TMode::Configure, "", {}, {}, false},
        {{"--configure", "--answer-records", "maybe"}, TMode::Configure, {}, {}, {}, true},
        {{"--configure", "--answer-records"}, TMode::Configure, {}, {}, {}, true},
        {{"--configure", "/S"}, TMode::Configure, {}, {}, {}, true},
    };
    for (const TCase& c : cases) {
        const TLauncherCommand command = ParseLauncherCommand(c.Arguments);
        const std::string name = c.Arguments.empty() ? "(none)" : c.Arguments.front();
        EXPECT_EQ(command.Problem.empty(), !c.Problem) << name << ": " << command.Problem;
        if (c.Problem) {
            continue;
        }
        EXPECT_EQ(command.Mode, c.Mode) << name;
        EXPECT_EQ(command.Results, c.Results) << name;
        EXPECT_EQ(command.AnswerRecords, c.AnswerRecords) << name;
        EXPECT_EQ(command.Rest, c.Rest) << name;
    }

    TLabSettings settings;
    EXPECT_EQ(LabArguments(settings, "", {"x"}), TStrings{"x"});
    settings.AnswerRecords = true;
    EXPECT_EQ(LabArguments(settings, "\\\\s\\Тест", {"x"}),
              (TStrings{"--answer-records", "--results", "\\\\s\\Тест", "x"}));
}

// What a program reads back from the command line the launcher gives it.
TEST(Launcher, QuotesTheLabsCommandLine) {
    const TStrings arguments = {
        "C:\\Program Files\\Курс SDH\\alarmcourse\\alarmcourse.exe",
        "plain",
        "\\\\server\\share\\Тест",
        "two words",
        "",
        "quote\"in",
        "trail\\",
        "C:\\Мои результаты\\",
        "back\\\\slash\\\"",
    };
    EXPECT_EQ(CommandLine(arguments),
              "\"C:\\Program Files\\Курс SDH\\alarmcourse\\alarmcourse.exe\" plain "
              "\\\\server\\share\\Тест \"two words\" \"\" \"quote\\\"in\" trail\\ "
              "\"C:\\Мои результаты\\\\\" \"back\\\\slash\\\\\\\"\"");
#if defined(_WIN32)
    // And as the system itself reads it.
    const std::string line = CommandLine(arguments);
    std::wstring wide(line.size() + 1, L'\0');
    wide.resize(static_cast<std::size_t>(MultiByteToWideChar(
        CP_UTF8, 0, line.data(), static_cast<int>(line.size()), wide.data(),
        static_cast<int>(wide.size()))));
    int count = 0;
    LPWSTR* read = CommandLineToArgvW(wide.c_str(), &count);
    ASSERT_NE(read, nullptr);
    ASSERT_EQ(static_cast<std::size_t>(count), arguments.size());
    for (int i = 0; i < count; ++i) {
        std::string utf8(4 * wcslen(read[i]) + 1, '\0');
        utf8.resize(static_cast<std::size_t>(WideCharToMultiByte(
            CP_UTF8, 0, read[i], -1, utf8.data(), static_cast<int>(utf8.size()), nullptr,
            nullptr)) -
                    1);
        EXPECT_EQ(utf8, arguments[static_cast<std::size_t>(i)]) << i;
    }
    LocalFree(read);
#endif
}

} // namespace
} // namespace launcher
