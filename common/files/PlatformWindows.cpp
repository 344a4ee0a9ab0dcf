// The file operations on Windows, through the C run time's descriptors and the
// system's MoveFileEx, which renames without replacing unless it is asked to.

#include "common/files/FileMode.h"
#include "common/files/Platform.h"

#include <cerrno>
#include <cstdint>
#include <fcntl.h>
#include <io.h>
#include <string>
#include <sys/stat.h>
#include <windows.h>

namespace course::files::platform {

namespace {

int LastError() {
    switch (GetLastError()) {
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS:
        return EEXIST;
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
        return ENOENT;
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
        return EACCES;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return ENOSPC;
    case ERROR_WRITE_PROTECT:
        return EROFS;
    case ERROR_NOT_SAME_DEVICE:
        return EXDEV;
    default:
        return EIO;
    }
}

int Errno() {
    return errno != 0 ? errno : EIO;
}

} // namespace

int OpenForReading(const std::filesystem::path& file, TFd& fd, TFileInfo& info, bool followLink) {
    // The C run time opens through links; a link (a reparse point) under the name is
    // refused beforehand.
    if (!followLink) {
        const DWORD attributes = GetFileAttributesW(file.c_str());
        if (attributes != INVALID_FILE_ATTRIBUTES &&
            (attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0) {
            return ELOOP;
        }
    }
    fd = _wopen(file.c_str(), _O_RDONLY | _O_BINARY | _O_NOINHERIT);
    if (fd < 0) {
        return Errno();
    }
    struct _stat64 status {};
    if (_fstat64(fd, &status) != 0) {
        const int error = Errno();
        _close(fd);
        return error;
    }
    info.Regular = (status.st_mode & _S_IFMT) == _S_IFREG;
    info.Directory = (status.st_mode & _S_IFMT) == _S_IFDIR;
    info.Size = status.st_size > 0 ? static_cast<std::uint64_t>(status.st_size) : 0;
    return 0;
}

int Read(TFd fd, char* buffer, std::size_t size, std::size_t& got) {
    const int n = _read(fd, buffer, static_cast<unsigned>(size > 1u << 30 ? 1u << 30 : size));
    if (n < 0) {
        return Errno();
    }
    got = static_cast<std::size_t>(n);
    return 0;
}

int CreateExclusive(const std::filesystem::path& file, TFd& fd) {
    fd = _wopen(file.c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY | _O_NOINHERIT,
                _S_IREAD | _S_IWRITE);
    return fd < 0 ? Errno() : 0;
}

int OpenReservation(const std::filesystem::path& file, TFd& fd) {
    // A reparse point (a link) under the name is not followed.
    const DWORD attributes = GetFileAttributesW(file.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0) {
        return EEXIST;
    }
    fd = _wopen(file.c_str(), _O_WRONLY | _O_BINARY | _O_NOINHERIT);
    if (fd < 0) {
        return Errno();
    }
    struct _stat64 status {};
    if (_fstat64(fd, &status) != 0 || (status.st_mode & _S_IFMT) != _S_IFREG ||
        status.st_size != 0) {
        _close(fd);
        return EEXIST;
    }
    return 0;
}

int WriteAll(TFd fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const unsigned chunk =
            static_cast<unsigned>(bytes.size() > 1u << 30 ? 1u << 30 : bytes.size());
        const int n = _write(fd, bytes.data(), chunk);
        if (n < 0) {
            return Errno();
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return 0;
}

int Sync(TFd fd) {
    return _commit(fd) == 0 ? 0 : Errno();
}

int Close(TFd fd) {
    return _close(fd) == 0 ? 0 : Errno();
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
    return _wunlink(file.c_str()) == 0 ? 0 : Errno();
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

} // namespace course::files
