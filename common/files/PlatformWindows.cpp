// The file operations on Windows, through the system's own calls on wide-character
// paths (so that Cyrillic names work whatever the code page), with a C run-time
// descriptor around each handle. Errors are read from GetLastError(), which tells
// a file held open by another program or a network share that has gone away
// apart from a plain refusal.

#include "common/files/PlatformWindows.h"

#include "common/files/FileMode.h"
#include "common/files/Platform.h"
#include "common/files/StandardStreams.h"
#include "common/syserr/SystemReason.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <fcntl.h>
#include <io.h>
#include <string>
#include <windows.h>

namespace course::files::platform {

int ErrorFromWindows(unsigned long systemError) {
    switch (systemError) {
    case ERROR_SUCCESS:
        return EIO;
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS:
        return EEXIST;
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_DRIVE:
    case ERROR_BAD_NETPATH:
    case ERROR_BAD_NET_NAME:
        return ENOENT;
    case ERROR_ACCESS_DENIED:
    case ERROR_NETWORK_ACCESS_DENIED:
        return EACCES;
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
    case ERROR_USER_MAPPED_FILE:
        return kReasonFileInUse;
    case ERROR_NETNAME_DELETED:
    case ERROR_UNEXP_NET_ERR:
    case ERROR_NETWORK_UNREACHABLE:
    case ERROR_HOST_UNREACHABLE:
    case ERROR_REM_NOT_LIST:
    case ERROR_DEV_NOT_EXIST:
    case ERROR_CONNECTION_ABORTED:
        return kReasonNetworkGone;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return ENOSPC;
    case ERROR_WRITE_PROTECT:
        return EROFS;
    case ERROR_NOT_SAME_DEVICE:
        return EXDEV;
    case ERROR_FILENAME_EXCED_RANGE:
        return ENAMETOOLONG;
    case ERROR_INVALID_NAME:
    case ERROR_DIRECTORY:
        return EINVAL;
    case ERROR_TOO_MANY_OPEN_FILES:
        return EMFILE;
    case ERROR_INVALID_FUNCTION:
    case ERROR_NOT_SUPPORTED:
    case ERROR_CALL_NOT_IMPLEMENTED:
        return ENOSYS;
    default:
        return EIO;
    }
}

namespace {

int LastError() {
    return ErrorFromWindows(GetLastError());
}

HANDLE HandleOf(TFd fd) {
    return reinterpret_cast<HANDLE>(_get_osfhandle(fd));
}

// A run-time descriptor that owns handle (closed with it).
int Adopt(HANDLE handle, int flags, TFd& fd) {
    fd = _open_osfhandle(reinterpret_cast<intptr_t>(handle), flags);
    if (fd < 0) {
        CloseHandle(handle);
        return EMFILE;
    }
    return 0;
}

// Others may read, write and delete a file while it is open here: a student's
// antivirus or a teacher's roll-up never makes the lab fail.
constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

int OpenHandle(const std::filesystem::path& file, DWORD access, DWORD disposition, DWORD flags,
               int crtFlags, TFd& fd) {
    fd = -1;
    const HANDLE handle = CreateFileW(file.c_str(), access, kShareAll, nullptr, disposition,
                                      flags | FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        return LastError();
    }
    return Adopt(handle, crtFlags, fd);
}

} // namespace

int OpenForReading(const std::filesystem::path& file, TFd& fd, TFileInfo& info, bool followLink) {
    // Backup semantics open a folder too, so that it is reported as a folder. A link
    // (a reparse point) under the name is refused unless it is to be followed.
    const DWORD flags =
        FILE_FLAG_BACKUP_SEMANTICS | (followLink ? 0 : FILE_FLAG_OPEN_REPARSE_POINT);
    if (const int error =
            OpenHandle(file, GENERIC_READ, OPEN_EXISTING, flags, _O_RDONLY | _O_BINARY, fd);
        error != 0) {
        return error;
    }
    const HANDLE handle = HandleOf(fd);
    BY_HANDLE_FILE_INFORMATION about{};
    if (GetFileType(handle) != FILE_TYPE_DISK || !GetFileInformationByHandle(handle, &about)) {
        info = {};
        return 0;
    }
    if (!followLink && (about.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0) {
        _close(fd);
        fd = -1;
        return ELOOP;
    }
    info.Directory = (about.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
    info.Regular = !info.Directory && (about.dwFileAttributes & FILE_ATTRIBUTE_DEVICE) == 0;
    info.Size = (static_cast<std::uint64_t>(about.nFileSizeHigh) << 32) | about.nFileSizeLow;
    return 0;
}

int Read(TFd fd, char* buffer, std::size_t size, std::size_t& got) {
    DWORD read = 0;
    const DWORD wanted = static_cast<DWORD>(size > (1u << 30) ? (1u << 30) : size);
    if (!ReadFile(HandleOf(fd), buffer, wanted, &read, nullptr)) {
        return GetLastError() == ERROR_BROKEN_PIPE ? (got = 0, 0) : LastError();
    }
    got = read;
    return 0;
}

int CreateExclusive(const std::filesystem::path& file, TFd& fd) {
    return OpenHandle(file, GENERIC_WRITE, CREATE_NEW, 0, _O_WRONLY | _O_BINARY, fd);
}

int OpenReservation(const std::filesystem::path& file, TFd& fd) {
    // The empty reservation made by CreateExclusive, opened without following a link
    // (a reparse point) that may have taken its place, and refused unless it is still
    // an empty plain file.
    if (const int error = OpenHandle(file, GENERIC_WRITE, OPEN_EXISTING,
                                     FILE_FLAG_OPEN_REPARSE_POINT, _O_WRONLY | _O_BINARY, fd);
        error != 0) {
        return error;
    }
    BY_HANDLE_FILE_INFORMATION about{};
    const bool plainAndEmpty =
        GetFileInformationByHandle(HandleOf(fd), &about) &&
        (about.dwFileAttributes &
         (FILE_ATTRIBUTE_REPARSE_POINT | FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE)) == 0 &&
        about.nFileSizeHigh == 0 && about.nFileSizeLow == 0;
    if (!plainAndEmpty) {
        _close(fd);
        fd = -1;
        return EEXIST;
    }
    return 0;
}

int WriteAll(TFd fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const DWORD chunk =
            static_cast<DWORD>(bytes.size() > (1u << 30) ? (1u << 30) : bytes.size());
        DWORD written = 0;
        if (!WriteFile(HandleOf(fd), bytes.data(), chunk, &written, nullptr)) {
            return LastError();
        }
        if (written == 0) {
            return ENOSPC;
        }
        bytes.remove_prefix(written);
    }
    return 0;
}

int Sync(TFd fd) {
    if (FlushFileBuffers(HandleOf(fd))) {
        return 0;
    }
    const int error = LastError();
    // A file system without a flush (some network redirectors) has written the bytes.
    return error == ENOSYS ? 0 : error;
}

int Close(TFd fd) {
    return _close(fd) == 0 ? 0 : EIO;
}

int RenameNoReplace(const std::filesystem::path& from, const std::filesystem::path& to) {
    return MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_WRITE_THROUGH) ? 0 : LastError();
}

int HardLink(const std::filesystem::path& from, const std::filesystem::path& to) {
    return CreateHardLinkW(to.c_str(), from.c_str(), nullptr) ? 0 : LastError();
}

int Rename(const std::filesystem::path& from, const std::filesystem::path& to) {
    return MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)
               ? 0
               : LastError();
}

int Remove(const std::filesystem::path& file) {
    return DeleteFileW(file.c_str()) ? 0 : LastError();
}

void SyncFolder(const std::filesystem::path&) {
    // MOVEFILE_WRITE_THROUGH has flushed the rename already.
}

std::string HostName() {
    char name[MAX_COMPUTERNAME_LENGTH + 1] = {};
    DWORD size = sizeof name;
    if (!GetComputerNameA(name, &size)) {
        return {};
    }
    return std::string(name, size);
}

std::uint64_t ProcessId() {
    return GetCurrentProcessId();
}

bool ProcessAlive(std::uint64_t process) {
    if (process == 0 || process > 0xFFFFFFFFu) {
        return false;
    }
    HANDLE handle =
        OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, static_cast<DWORD>(process));
    if (handle == nullptr) {
        // It runs, under another user.
        return GetLastError() == ERROR_ACCESS_DENIED;
    }
    DWORD code = 0;
    const bool running = GetExitCodeProcess(handle, &code) && code == STILL_ACTIVE;
    CloseHandle(handle);
    return running;
}

bool NotOffered(int error) {
    return error == ENOSYS || error == EXDEV || error == EINVAL;
}

} // namespace course::files::platform

namespace course::files {

// A new file takes the rights the folder hands down to it.
void MakeNewFilesPrivate() {}

void UseStandardStreamsAsBytes() {
    _setmode(_fileno(stdin), _O_BINARY);
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
}

} // namespace course::files
