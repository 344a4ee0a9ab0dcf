// The file operations on Linux and other POSIX systems.

#include "common/files/FileMode.h"
#include "common/files/Platform.h"
#include "common/files/StandardStreams.h"

#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace course::files::platform {

namespace {

int Errno() {
    return errno != 0 ? errno : EIO;
}

} // namespace

int OpenForReading(const std::filesystem::path& file, TFd& fd, TFileInfo& info, bool followLink) {
    fd = ::open(file.c_str(),
                O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY | (followLink ? 0 : O_NOFOLLOW));
    if (fd < 0) {
        return Errno();
    }
    struct stat status {};
    if (::fstat(fd, &status) != 0) {
        const int error = Errno();
        ::close(fd);
        return error;
    }
    info.Regular = S_ISREG(status.st_mode);
    info.Directory = S_ISDIR(status.st_mode);
    info.Size = status.st_size > 0 ? static_cast<std::uint64_t>(status.st_size) : 0;
    return 0;
}

int Read(TFd fd, char* buffer, std::size_t size, std::size_t& got) {
    for (;;) {
        const ssize_t n = ::read(fd, buffer, size);
        if (n >= 0) {
            got = static_cast<std::size_t>(n);
            return 0;
        }
        if (errno != EINTR) {
            return Errno();
        }
    }
}

int CreateExclusive(const std::filesystem::path& file, TFd& fd) {
    fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0666);
    return fd < 0 ? Errno() : 0;
}

int OpenReservation(const std::filesystem::path& file, TFd& fd) {
    fd = ::open(file.c_str(), O_WRONLY | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) {
        return errno == ELOOP ? EEXIST : Errno();
    }
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode) || status.st_size != 0) {
        ::close(fd);
        return EEXIST;
    }
    return 0;
}

int WriteAll(TFd fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return Errno();
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return 0;
}

int Sync(TFd fd) {
    if (::fsync(fd) == 0) {
        return 0;
    }
    const int error = Errno();
    return error == EINVAL || error == ENOSYS || error == ENOTSUP ? 0 : error;
}

int Close(TFd fd) {
    return ::close(fd) == 0 ? 0 : Errno();
}

int RenameNoReplace(const std::filesystem::path& from, const std::filesystem::path& to) {
#if defined(__linux__)
    return ::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0
               ? 0
               : Errno();
#elif defined(__APPLE__)
    return ::renamex_np(from.c_str(), to.c_str(), RENAME_EXCL) == 0 ? 0 : Errno();
#else
    (void)from;
    (void)to;
    return ENOSYS;
#endif
}

int HardLink(const std::filesystem::path& from, const std::filesystem::path& to) {
    return ::link(from.c_str(), to.c_str()) == 0 ? 0 : Errno();
}

int Rename(const std::filesystem::path& from, const std::filesystem::path& to) {
    return std::rename(from.c_str(), to.c_str()) == 0 ? 0 : Errno();
}

int Remove(const std::filesystem::path& file) {
    return ::unlink(file.c_str()) == 0 ? 0 : Errno();
}

void SyncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.empty() ? "." : folder.c_str(),
                          O_RDONLY | O_DIRECTORY | O_CLOEXEC | O_NONBLOCK);
    if (fd >= 0) {
        // The file is in place already; a folder that cannot be flushed changes nothing.
        static_cast<void>(::fsync(fd));
        ::close(fd);
    }
}

std::string HostName() {
    char name[256] = {};
    if (::gethostname(name, sizeof name - 1) != 0) {
        return {};
    }
    return name;
}

std::uint64_t ProcessId() {
    return static_cast<std::uint64_t>(::getpid());
}

bool ProcessAlive(std::uint64_t process) {
    if (process == 0 || process > static_cast<std::uint64_t>(INT32_MAX)) {
        return false;
    }
    // EPERM: it runs, under another user.
    return ::kill(static_cast<pid_t>(process), 0) == 0 || errno == EPERM;
}

bool NotOffered(int error) {
    return error == EPERM || error == ENOTSUP || error == EOPNOTSUPP || error == EINVAL ||
           error == ENOSYS || error == EXDEV || error == EMLINK;
}

} // namespace course::files::platform

namespace course::files {

void MakeNewFilesPrivate() {
    ::umask(S_IWGRP | S_IRWXO);
}

void UseStandardStreamsAsBytes() {}

} // namespace course::files
