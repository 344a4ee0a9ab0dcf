// alarmcourse-start.exe: the lab's start on Windows, from the Start menu of an
// installed course. It lies beside the lab's program, reads the administrator's
// settings file there (results.txt), brings the student's working folder
// %LOCALAPPDATA%\alarmcourse up to date (copies of the content folders and a real
// "Тест") and starts the lab in it, passing --results DIR for the administrator's
// results folder and --answer-records where the settings ask for it; then waits for
// the lab and ends with its exit status. When the working folder cannot be prepared,
// the lab starts in its own folder after a warning, as it does from a portable copy.
//
// For the installer: alarmcourse-start.exe --configure [--results DIR]
// [--answer-records yes|no] changes the settings file (exit status 0, or 1 with the
// reason on standard error) and shows nothing.
//
// A Windows program without Qt: what goes wrong is said in a Russian message box.

#include "alarmcourse/launcher/LabSettings.h"
#include "alarmcourse/launcher/WorkFolder.h"
#include "common/files/FileReader.h"
#include "common/files/PlatformWindows.h"
#include "common/syserr/SystemReason.h"

#include <windows.h>

#include <knownfolders.h>
#include <shellapi.h>
#include <shlobj.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

namespace {

const wchar_t* const kTitle = L"Индикация сигналов аварий SDH";
const wchar_t* const kLabProgram = L"alarmcourse.exe";
const wchar_t* const kWorkFolder = L"alarmcourse";

std::wstring Wide(const std::string& utf8) {
    if (utf8.empty()) {
        return {};
    }
    const int size = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()),
                                         nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(size), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide.data(), size);
    return wide;
}

std::string Utf8(const std::wstring& wide) {
    if (wide.empty()) {
        return {};
    }
    const int size = WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()),
                                         nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), utf8.data(), size,
                        nullptr, nullptr);
    return utf8;
}

std::string PathText(const fs::path& path) {
    return Utf8(path.native());
}

// The system's reason for the last failed call, as one Russian phrase.
std::string LastReason() {
    return course::SystemReasonText(course::files::platform::ErrorFromWindows(GetLastError()));
}

std::string ReasonOf(const std::error_code& error) {
    return course::SystemReasonText(
        course::files::platform::ErrorFromWindows(static_cast<unsigned long>(error.value())));
}

void ShowBox(const std::string& text, UINT icon) {
    MessageBoxW(nullptr, Wide(text).c_str(), kTitle, MB_OK | icon | MB_SETFOREGROUND);
}

// The folder of this program: the lab's folder of the installation.
fs::path OwnFolder() {
    std::wstring name(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, name.data(), static_cast<DWORD>(name.size()));
        if (length < name.size()) {
            name.resize(length);
            break;
        }
        name.resize(name.size() * 2);
    }
    return fs::path(name).parent_path();
}

fs::path LocalAppData() {
    PWSTR folder = nullptr;
    fs::path path;
    if (SHGetKnownFolderPath(FOLDERID_LocalAppData, 0, nullptr, &folder) == S_OK) {
        path = folder;
    } else if (const wchar_t* variable = _wgetenv(L"LOCALAPPDATA")) {
        path = variable;
    }
    CoTaskMemFree(folder);
    return path;
}

std::vector<std::string> Arguments() {
    int count = 0;
    LPWSTR* wide = CommandLineToArgvW(GetCommandLineW(), &count);
    std::vector<std::string> arguments;
    for (int i = 1; wide != nullptr && i < count; ++i) {
        arguments.push_back(Utf8(wide[i]));
    }
    LocalFree(wide);
    return arguments;
}

fs::path AbsolutePath(const std::string& utf8) {
    const std::wstring wide = Wide(utf8);
    const DWORD size = GetFullPathNameW(wide.c_str(), 0, nullptr, nullptr);
    if (size == 0) {
        return wide;
    }
    std::wstring full(size, L'\0');
    full.resize(GetFullPathNameW(wide.c_str(), size, full.data(), nullptr));
    return full;
}

std::int64_t TimeOf(const WIN32_FILE_ATTRIBUTE_DATA& data) {
    return static_cast<std::int64_t>((static_cast<std::uint64_t>(data.ftLastWriteTime.dwHighDateTime)
                                      << 32) |
                                     data.ftLastWriteTime.dwLowDateTime);
}

// The entry at path (relative, UTF-8) below root, if there is one.
bool EntryAt(const fs::path& root, const std::string& relative, launcher::TEntry& entry) {
    WIN32_FILE_ATTRIBUTE_DATA data{};
    const fs::path path = root / fs::path(Wide(relative));
    if (!GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &data)) {
        return false;
    }
    entry.Path = relative;
    entry.Folder = (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
    entry.Size = entry.Folder ? 0
                              : (static_cast<std::uint64_t>(data.nFileSizeHigh) << 32) |
                                    data.nFileSizeLow;
    entry.Time = entry.Folder ? 0 : TimeOf(data);
    return true;
}

// Every entry of the content folders of the installation, parents first.
course::TResult<std::vector<launcher::TEntry>> ContentOf(const fs::path& installation) {
    std::vector<launcher::TEntry> content;
    std::error_code error;
    for (const fs::directory_entry& top : fs::directory_iterator(installation, error)) {
        const std::string name = PathText(top.path().filename());
        if (!top.is_directory(error) || !launcher::IsContentFolder(name)) {
            continue;
        }
        content.push_back({name, true});
        for (fs::recursive_directory_iterator it(top.path(), error), end; !error && it != end;
             it.increment(error)) {
            launcher::TEntry entry;
            const std::string relative = PathText(it->path().lexically_relative(installation));
            std::string slashed = relative;
            for (char& c : slashed) {
                c = c == '\\' ? '/' : c;
            }
            if (EntryAt(installation, relative, entry)) {
                entry.Path = slashed;
                content.push_back(entry);
            }
        }
        if (error) {
            break;
        }
    }
    if (error) {
        return course::TError{"не удаётся прочитать папку «" + PathText(installation) +
                              "»: " + ReasonOf(error)};
    }
    return content;
}

// Brings the working folder up to date with the installation (see WorkFolder.h).
course::TStatus PrepareWorkFolder(const fs::path& installation, const fs::path& work) {
    if (!CreateDirectoryW(work.c_str(), nullptr) && GetLastError() != ERROR_ALREADY_EXISTS) {
        return course::TStatus::Failure("не удаётся создать папку «" + PathText(work) +
                                        "»: " + LastReason());
    }
    const auto content = ContentOf(installation);
    if (!content) {
        return course::TStatus::Failure(content.ErrorMessage());
    }
    std::map<std::string, launcher::TEntry> existing;
    std::vector<launcher::TEntry> wanted = content.Value();
    wanted.push_back({launcher::kTestFolder, true});
    for (const launcher::TEntry& entry : wanted) {
        launcher::TEntry there;
        if (EntryAt(work, entry.Path, there)) {
            existing[entry.Path] = there;
        }
    }
    const launcher::TWorkPlan plan = launcher::PlanWorkFolder(content.Value(), existing);
    for (const std::string& folder : plan.Folders) {
        const fs::path path = work / fs::path(Wide(folder));
        if (!CreateDirectoryW(path.c_str(), nullptr) && GetLastError() != ERROR_ALREADY_EXISTS) {
            return course::TStatus::Failure("не удаётся создать папку «" + PathText(path) +
                                            "»: " + LastReason());
        }
    }
    for (const std::string& file : plan.Copies) {
        const fs::path from = installation / fs::path(Wide(file));
        const fs::path to = work / fs::path(Wide(file));
        // Copied beside and then put in place, so that a file is never half there, even
        // when two starts of the lab copy at the same time.
        fs::path partial = to;
        partial += L".copying-" + std::to_wstring(GetCurrentProcessId());
        if (!CopyFileW(from.c_str(), partial.c_str(), FALSE) ||
            !MoveFileExW(partial.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING)) {
            const std::string reason = LastReason();
            DeleteFileW(partial.c_str());
            return course::TStatus::Failure("не удаётся скопировать файл «" + PathText(from) +
                                            "» в «" + PathText(to) + "»: " + reason);
        }
    }
    if (!plan.InTheWay.empty()) {
        return course::TStatus::Failure("в папке «" + PathText(work) + "» на месте «" +
                                        plan.InTheWay.front() +
                                        "» лежит файл или папка другого вида");
    }
    return course::TStatus::Success();
}

// Writes text to file whole: into a file beside it, then put in its place.
course::TStatus ReplaceFile(const fs::path& file, const std::string& text) {
    fs::path partial = file;
    partial += L".new";
    const HANDLE handle = CreateFileW(partial.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                      FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        return course::TStatus::Failure("не удаётся создать файл «" + PathText(partial) +
                                        "»: " + LastReason());
    }
    DWORD written = 0;
    const bool ok = WriteFile(handle, text.data(), static_cast<DWORD>(text.size()), &written,
                              nullptr) &&
                    written == text.size() && FlushFileBuffers(handle);
    const std::string reason = ok ? std::string() : LastReason();
    CloseHandle(handle);
    if (!ok || !MoveFileExW(partial.c_str(), file.c_str(),
                            MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        const std::string why = ok ? LastReason() : reason;
        DeleteFileW(partial.c_str());
        return course::TStatus::Failure("не удаётся записать файл «" + PathText(file) +
                                        "»: " + why);
    }
    return course::TStatus::Success();
}

// The settings file's bytes; empty when there is none.
course::TResult<std::string> SettingsBytes(const fs::path& file) {
    const auto read = course::files::ReadWholeFile(file, 1 << 20);
    if (!read && read.Error().SystemError == ENOENT) {
        return std::string();
    }
    if (!read) {
        return course::TError{read.ErrorMessage()};
    }
    return read.Value();
}

int Configure(const fs::path& settingsFile, const launcher::TLauncherCommand& command) {
    const auto bytes = SettingsBytes(settingsFile);
    course::TStatus status = course::TStatus::Success();
    if (!bytes) {
        status = course::TStatus::Failure(bytes.ErrorMessage());
    } else {
        launcher::TSettingsChange change;
        change.AnswerRecords = command.AnswerRecords;
        if (command.Results) {
            // Made absolute as the administrator meant it, from where the installer runs.
            change.ResultsFolder =
                command.Results->empty() ? std::string() : PathText(AbsolutePath(*command.Results));
        }
        const auto text = launcher::ChangedLabSettings(bytes.Value(), change);
        status = text ? ReplaceFile(settingsFile, text.Value())
                      : course::TStatus::Failure(text.ErrorMessage());
    }
    if (!status) {
        std::fprintf(stderr, "alarmcourse-start: %s\n", status.ErrorMessage().c_str());
        return 1;
    }
    return 0;
}

int StartLab(const fs::path& installation, const launcher::TLauncherCommand& command) {
    std::vector<std::string> warnings;
    const fs::path settingsFile = installation / launcher::kSettingsFileName;
    launcher::TLabSettings settings;
    if (const auto bytes = SettingsBytes(settingsFile); bytes) {
        settings = launcher::ParseLabSettings(bytes.Value());
        for (const std::string& problem : settings.Problems) {
            warnings.push_back("В файле настроек «" + PathText(settingsFile) + "» " + problem + ".");
        }
    } else {
        warnings.push_back(bytes.ErrorMessage() + ".");
    }
    std::string results = command.Results ? PathText(AbsolutePath(*command.Results))
                                          : settings.ResultsFolder;

    fs::path directory = installation;
    const fs::path appData = LocalAppData();
    const fs::path work = appData / kWorkFolder;
    const course::TStatus prepared =
        appData.empty() ? course::TStatus::Failure("папка данных приложений пользователя неизвестна")
                        : PrepareWorkFolder(installation, work);
    if (prepared) {
        directory = work;
    } else {
        const fs::path test = work / fs::path(Wide(launcher::kTestFolder));
        const DWORD attributes = GetFileAttributesW(test.c_str());
        if (results.empty() && !appData.empty() && attributes != INVALID_FILE_ATTRIBUTES &&
            (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
            // The student's own results folder is there: the results still go to it.
            results = PathText(test);
        }
        warnings.push_back("Не удаётся подготовить рабочую папку лабораторной работы: " +
                           prepared.ErrorMessage() +
                           ".\n\nЛабораторная работа запускается из папки программы «" +
                           PathText(installation) + "».");
    }
    if (!warnings.empty()) {
        std::string text;
        for (const std::string& warning : warnings) {
            text += (text.empty() ? "" : "\n\n") + warning;
        }
        ShowBox(text + "\n\nСообщите об этом преподавателю.", MB_ICONWARNING);
    }

    const fs::path program = installation / kLabProgram;
    std::vector<std::string> line{PathText(program)};
    for (std::string& argument : launcher::LabArguments(settings, results, command.Rest)) {
        line.push_back(std::move(argument));
    }
    std::wstring commandLine = Wide(launcher::CommandLine(line));
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                        directory.c_str(), &startup, &process)) {
        ShowBox("Не удаётся запустить лабораторную работу «" + PathText(program) +
                    "»: " + LastReason() + ".",
                MB_ICONERROR);
        return 1;
    }
    CloseHandle(process.hThread);
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD status = 1;
    GetExitCodeProcess(process.hProcess, &status);
    CloseHandle(process.hProcess);
    return static_cast<int>(status);
}

} // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    const launcher::TLauncherCommand command = launcher::ParseLauncherCommand(Arguments());
    if (!command.Problem.empty()) {
        if (command.Mode == launcher::TLauncherCommand::TMode::Configure) {
            std::fprintf(stderr, "alarmcourse-start: %s\n", command.Problem.c_str());
        } else {
            ShowBox("Неверная командная строка: " + command.Problem + ".", MB_ICONERROR);
        }
        return 2;
    }
    const fs::path installation = OwnFolder();
    if (command.Mode == launcher::TLauncherCommand::TMode::Configure) {
        return Configure(installation / launcher::kSettingsFileName, command);
    }
    return StartLab(installation, command);
}
