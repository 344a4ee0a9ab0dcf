// The walk's folders on POSIX: a descriptor per open folder, the kinds of the entries
// from the listing (a file system that does not tell them is asked per entry), and
// each file opened by its name in the folder with O_NOFOLLOW and looked at through
// the descriptor that reads it.

#include "tools/alarmcourse-results/FolderReader.h"

#include "tools/alarmcourse-results/FileOwner.h"

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quiz::results {

namespace {

constexpr int kReadFlags = O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY | O_NOFOLLOW;

TEntryKind KindOfMode(mode_t mode) {
    return S_ISREG(mode)   ? TEntryKind::ekFile
           : S_ISDIR(mode) ? TEntryKind::ekFolder
           : S_ISLNK(mode) ? TEntryKind::ekLink
                           : TEntryKind::ekOther;
}

} // namespace

TOpenFolder::~TOpenFolder() {
    if (fd_ >= 0) {
        ::close(fd_);
    }
}

int TOpenFolder::Open(const std::filesystem::path& path) {
    fd_ = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    return fd_ < 0 ? errno : 0;
}

int TOpenFolder::OpenIn(const TOpenFolder& parent, const TNativeName& name) {
    fd_ = ::openat(parent.fd_, name.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC | O_NOFOLLOW);
    return fd_ < 0 ? errno : 0;
}

int TOpenFolder::List(std::vector<TFolderEntry>& entries) const {
    // A descriptor of its own for the listing, which reads to its end and closes it.
    const int listFd = ::openat(fd_, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (listFd < 0) {
        return errno;
    }
    DIR* listing = ::fdopendir(listFd);
    if (listing == nullptr) {
        const int error = errno;
        ::close(listFd);
        return error;
    }
    int error = 0;
    for (;;) {
        errno = 0;
        const dirent* entry = ::readdir(listing);
        if (entry == nullptr) {
            error = errno;
            break;
        }
        const char* name = entry->d_name;
        if (name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0'))) {
            continue;
        }
        TEntryKind kind = TEntryKind::ekOther;
        switch (entry->d_type) {
        case DT_REG:
            kind = TEntryKind::ekFile;
            break;
        case DT_DIR:
            kind = TEntryKind::ekFolder;
            break;
        case DT_LNK:
            kind = TEntryKind::ekLink;
            break;
        case DT_UNKNOWN: {
            struct stat status {};
            if (::fstatat(fd_, name, &status, AT_SYMLINK_NOFOLLOW) == 0) {
                kind = KindOfMode(status.st_mode);
            }
            break;
        }
        default:
            break;
        }
        entries.push_back({name, kind});
    }
    ::closedir(listing);
    return error;
}

bool TOpenFolder::ReadFile(const TNativeName& name, std::size_t maxBytes, std::string& bytes,
                           std::string& owner) const {
    const int fd = ::openat(fd_, name.c_str(), kReadFlags);
    if (fd < 0) {
        return false;
    }
    struct stat status {};
    bool read = ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && status.st_size > 0 &&
                static_cast<std::size_t>(status.st_size) <= maxBytes;
    if (read) {
        // Read to the size the file had when opened, as one read where the system
        // gives it whole; one that grew meanwhile is read as it was.
        const auto size = static_cast<std::size_t>(status.st_size);
        bytes.resize(size + 1);
        std::size_t filled = 0;
        while (read && filled < size) {
            const ssize_t got = ::read(fd, bytes.data() + filled, bytes.size() - filled);
            if (got < 0 && errno == EINTR) {
                continue;
            }
            read = got > 0;
            filled += read ? static_cast<std::size_t>(got) : 0;
        }
        read = read && filled == size;
        bytes.resize(read ? size : 0);
    }
    ::close(fd);
    if (read) {
        owner = OwnerName(status.st_uid);
    }
    return read;
}

} // namespace quiz::results
