// The manual's launcher on Windows: the shell opens help.chm with the program that
// the system associates with it (the system's help viewer), and the process it
// starts is followed through its handle, so that a process id given to another
// program later never counts as the viewer.

#include "stmcourse/shell/ManualViewer.h"

#include <QDir>

#include <memory>
#include <windows.h>

namespace {

// The process the shell started for the manual; its handle is closed with it.
struct TViewerProcess {
    HANDLE Handle = nullptr;
    ~TViewerProcess() {
        if (Handle != nullptr) {
            CloseHandle(Handle);
        }
    }
    void Take(HANDLE handle) {
        if (Handle != nullptr) {
            CloseHandle(Handle);
        }
        Handle = handle;
    }
};

// Brings the first visible top-level window of process forward.
void ShowWindowsOf(DWORD process) {
    struct TSearch {
        DWORD Process;
        HWND Found;
    } search{process, nullptr};
    EnumWindows(
        [](HWND window, LPARAM parameter) -> BOOL {
            auto* found = reinterpret_cast<TSearch*>(parameter);
            DWORD owner = 0;
            GetWindowThreadProcessId(window, &owner);
            if (owner == found->Process && IsWindowVisible(window)) {
                found->Found = window;
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    if (search.Found != nullptr) {
        if (IsIconic(search.Found)) {
            ShowWindow(search.Found, SW_RESTORE);
        }
        SetForegroundWindow(search.Found);
    }
}

} // namespace

TManualViewer::TLauncher TManualViewer::DesktopLauncher() {
    auto viewer = std::make_shared<TViewerProcess>();
    return {[viewer](const QUrl& manual) -> qint64 {
                const std::wstring file =
                    QDir::toNativeSeparators(manual.toLocalFile()).toStdWString();
                SHELLEXECUTEINFOW execute{};
                execute.cbSize = sizeof execute;
                execute.fMask = SEE_MASK_NOCLOSEPROCESS | SEE_MASK_FLAG_NO_UI;
                execute.lpVerb = L"open";
                execute.lpFile = file.c_str();
                execute.nShow = SW_SHOWNORMAL;
                if (!ShellExecuteExW(&execute) || execute.hProcess == nullptr) {
                    // Opened by a program that was running already (or not at all):
                    // there is no process to follow.
                    viewer->Take(nullptr);
                    return 0;
                }
                viewer->Take(execute.hProcess);
                return static_cast<qint64>(GetProcessId(execute.hProcess));
            },
            [viewer](qint64 process, const QUrl&) {
                if (viewer->Handle == nullptr ||
                    static_cast<qint64>(GetProcessId(viewer->Handle)) != process ||
                    WaitForSingleObject(viewer->Handle, 0) != WAIT_TIMEOUT) {
                    return false;
                }
                return true;
            },
            [](qint64 process) { ShowWindowsOf(static_cast<DWORD>(process)); }};
}
