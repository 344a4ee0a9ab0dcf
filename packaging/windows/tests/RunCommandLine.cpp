// run-command-line FILE: runs the Windows command line that FILE holds (UTF-8, one
// line) exactly as written, waits for it and ends with its exit status. Under Wine
// a command line with quotes inside an argument, as an administrator types
// setup.exe /S /RESULTS="D:\Итоги класса\Тест" /D=C:\Program Files\Курс, cannot be
// passed from a Linux shell: the tests write it into a file instead.

#include <windows.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

int wmain(int argc, wchar_t** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: run-command-line FILE\n");
        return 2;
    }
    std::ifstream file(argv[1], std::ios::binary);
    std::string line;
    if (file) {
        line.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    }
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) {
        line.pop_back();
    }
    if (line.empty()) {
        std::fprintf(stderr, "run-command-line: cannot read a command line from the file\n");
        return 2;
    }
    std::wstring wide(line.size() + 1, L'\0');
    wide.resize(static_cast<std::size_t>(MultiByteToWideChar(
        CP_UTF8, 0, line.data(), static_cast<int>(line.size()), wide.data(),
        static_cast<int>(wide.size()))));
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(nullptr, wide.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &process)) {
        std::fprintf(stderr, "run-command-line: cannot start it (error %lu)\n", GetLastError());
        return 2;
    }
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD status = 2;
    GetExitCodeProcess(process.hProcess, &status);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return static_cast<int>(status);
}
