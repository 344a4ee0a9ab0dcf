// The shared results folder on Linux: the rights, the owner and the default ACL are
// set on the open folder, never through a path that could be swapped meanwhile.

#include "tools/alarmcourse-results/ResultsFolder.h"

#include "common/files/FileError.h"
#include "common/syserr/SystemReason.h"

#include <cerrno>
#include <cstdint>
#include <dirent.h>
#include <fcntl.h>
#include <grp.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace quiz::results {

namespace {

namespace fs = std::filesystem;

constexpr mode_t kFolderMode = 03773; // setgid, sticky; rwx owner and group, -wx others
constexpr mode_t kMostFileMode = 0640;

std::string Shown(const fs::path& path) {
    return course::files::PathUtf8(path);
}

course::TError Failure(const fs::path& path, const std::string& what, int error) {
    return {"папка «" + Shown(path) + "» не подготовлена: " + what + ": " +
            course::SystemReasonText(error)};
}

// A default ACL in the kernel's form: owner rw-, owning group r--, others ---.
std::string DefaultAcl() {
    const auto le16 = [](std::uint16_t v) {
        return std::string{static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)};
    };
    const auto le32 = [](std::uint32_t v) {
        std::string out;
        for (int i = 0; i < 4; ++i) {
            out += static_cast<char>((v >> (8 * i)) & 0xFF);
        }
        return out;
    };
    constexpr std::uint32_t kUndefinedId = 0xFFFFFFFF;
    constexpr std::uint16_t kUserObj = 0x01, kGroupObj = 0x04, kOther = 0x20;
    return le32(2) + le16(kUserObj) + le16(6) + le32(kUndefinedId) + le16(kGroupObj) + le16(4) +
           le32(kUndefinedId) + le16(kOther) + le16(0) + le32(kUndefinedId);
}

// Every folder above `folder` must be root's and, where others may write into it,
// sticky: otherwise whoever may write there can put another folder in its place.
std::string UnsafeParent(const fs::path& folder) {
    std::error_code ec;
    fs::path parent = fs::canonical(folder.parent_path(), ec);
    if (ec) {
        return "папка над ней недоступна: " + course::SystemReasonText(ec.value());
    }
    for (;;) {
        struct stat status {};
        if (::stat(parent.c_str(), &status) != 0) {
            return "папка «" + Shown(parent) + "» недоступна: " + course::SystemReasonText(errno);
        }
        const bool writable = (status.st_mode & (S_IWGRP | S_IWOTH)) != 0;
        if (status.st_uid != 0 || (writable && (status.st_mode & S_ISVTX) == 0)) {
            return "папка «" + Shown(parent) +
                   "» над ней принадлежит не root или открыта для записи другим: тот, кто "
                   "может писать в неё, может подменить папку результатов";
        }
        if (parent == parent.root_path()) {
            return {};
        }
        parent = parent.parent_path();
    }
}

// The files already in the folder: their owners stay, the group becomes the
// teachers', and nothing beyond rw-r-----.
int NarrowFiles(int folderFd, gid_t group, int& others) {
    const int listFd = ::openat(folderFd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    DIR* listing = listFd < 0 ? nullptr : ::fdopendir(listFd);
    if (listing == nullptr) {
        return 0;
    }
    int narrowed = 0;
    while (const dirent* entry = ::readdir(listing)) {
        const std::string name = entry->d_name;
        if (name == "." || name == "..") {
            continue;
        }
        const int fd = ::openat(folderFd, name.c_str(),
                                O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
        struct stat status {};
        if (fd < 0 || ::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
            ++others;
        } else if (::fchown(fd, static_cast<uid_t>(-1), group) == 0 &&
                   ::fchmod(fd, status.st_mode & kMostFileMode) == 0) {
            ++narrowed;
        }
        if (fd >= 0) {
            ::close(fd);
        }
    }
    ::closedir(listing);
    return narrowed;
}

} // namespace

course::TResult<std::vector<std::string>> PrepareResultsFolder(const fs::path& given,
                                                               const std::string& groupName) {
    std::error_code ec;
    const fs::path folder = fs::absolute(given, ec).lexically_normal();
    if (ec || folder.filename().empty()) {
        return course::TError{"папка «" + Shown(given) +
                              "» не подготовлена: нужна папка, не корень"};
    }
    if (::geteuid() != 0) {
        return course::TError{"папку готовит только root (запустите команду через sudo): "
                              "владельцем папки результатов должен быть root"};
    }
    std::vector<char> buffer(16384);
    struct group entry {};
    struct group* found = nullptr;
    if (::getgrnam_r(groupName.c_str(), &entry, buffer.data(), buffer.size(), &found) != 0 ||
        found == nullptr) {
        return course::TError{"нет группы «" + groupName + "»: создайте её (addgroup " + groupName +
                              ") и включите в неё учётные записи преподавателей"};
    }
    const gid_t group = found->gr_gid;
    if (std::string unsafe = UnsafeParent(folder); !unsafe.empty()) {
        return course::TError{"папка «" + Shown(folder) + "» не подготовлена: " + unsafe};
    }
    bool created = false;
    if (::mkdir(folder.c_str(), 0700) == 0) {
        created = true;
    } else if (errno != EEXIST) {
        return Failure(folder, "не удаётся создать", errno);
    }
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        return error == ELOOP || error == ENOTDIR
                   ? course::TError{"папка «" + Shown(folder) +
                                    "» не подготовлена: это ссылка или файл, а не папка"}
                   : Failure(folder, "не удаётся открыть", error);
    }
    const auto fail = [&](const course::TError& error) {
        ::close(fd);
        if (created) {
            ::rmdir(folder.c_str());
        }
        return error;
    };
    const std::string acl = DefaultAcl();
    if (::fsetxattr(fd, "system.posix_acl_default", acl.data(), acl.size(), 0) != 0) {
        const int error = errno;
        return fail(error == ENOTSUP || error == EOPNOTSUPP
                        ? course::TError{"папка «" + Shown(folder) +
                                         "» не подготовлена: её файловая система не хранит ACL "
                                         "(списки прав), без них файл студента могли бы читать "
                                         "другие"}
                        : Failure(folder, "не удаётся задать ACL по умолчанию", error));
    }
    if (::fchown(fd, 0, group) != 0) {
        return fail(Failure(folder, "не удаётся сменить владельца", errno));
    }
    if (::fchmod(fd, kFolderMode) != 0) {
        return fail(Failure(folder, "не удаётся задать права", errno));
    }
    struct stat status {};
    if (::fstat(fd, &status) != 0 || (status.st_mode & 07777) != kFolderMode ||
        status.st_uid != 0 || status.st_gid != group) {
        return fail(course::TError{"папка «" + Shown(folder) +
                                   "» не подготовлена: её файловая система не хранит владельцев "
                                   "и права (FAT, общая папка Windows): защитить результаты там "
                                   "может только сервер, где папка открыта для доступа"});
    }
    int others = 0;
    const int narrowed = NarrowFiles(fd, group, others);
    ::close(fd);
    std::vector<std::string> done = {
        "Папка " + Shown(folder) + (created ? " создана" : "") + ": владелец root, группа " +
            groupName + ", права 3773 (drwxrwx-wt: setgid и sticky-бит).",
        "Студенты могут создавать в ней файлы, но не видят списка файлов и не могут читать, "
        "переименовывать, удалять или менять чужие.",
        "Новые файлы получают группу " + groupName +
            "; ACL по умолчанию: владельцу файла — чтение и запись, группе " + groupName +
            " — чтение, остальным — ничего.",
    };
    if (narrowed > 0) {
        done.push_back("Файлов, которые уже были в папке: " + std::to_string(narrowed) +
                       "; им оставлены владельцы, группа стала " + groupName +
                       ", права сужены до rw-r-----.");
    }
    if (others > 0) {
        done.push_back("В папке есть и другое (вложенные папки, ссылки): " +
                       std::to_string(others) + "; их права не менялись.");
    }
    done.push_back("Преподаватели читают результаты, если их учётные записи входят в группу " +
                   groupName + " (adduser ИМЯ " + groupName + ").");
    done.push_back("Чтобы лаборатория писала сюда результаты всех студентов, впишите эту папку "
                   "строкой в /etc/alarmcourse/results.");
    return done;
}

} // namespace quiz::results
