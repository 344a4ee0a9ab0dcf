#include "common/files/FileWriter.h"

#include "common/files/FileErrors.h"
#include "common/files/Platform.h"

#include <array>
#include <cerrno>
#include <random>

namespace course::files {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kCreateFailed = "Не удаётся создать файл";
// ".<target name>.sdh-XXXXXX.tmp", X a small letter or digit.
constexpr std::string_view kTemporaryMark = ".sdh-";
constexpr std::string_view kTemporaryEnd = ".tmp";
constexpr std::size_t kTemporaryTagLength = 6;
constexpr std::string_view kTagAlphabet = "0123456789abcdefghijklmnopqrstuvwxyz";

std::string RandomTag() {
    static std::mt19937 generator{std::random_device{}()};
    std::uniform_int_distribution<std::size_t> pick(0, kTagAlphabet.size() - 1);
    std::string tag;
    for (std::size_t i = 0; i < kTemporaryTagLength; ++i) {
        tag += kTagAlphabet[pick(generator)];
    }
    return tag;
}

fs::path FolderOf(const fs::path& file) {
    return file.has_parent_path() ? file.parent_path() : fs::path(".");
}

// A temporary file beside target that did not exist before, holding bytes flushed to
// the disk. Removed again on every failure.
struct TTemporary {
    fs::path File;
};

TFileResult<TTemporary> WriteTemporary(const fs::path& target, std::string_view bytes) {
    const std::string base = "." + PathUtf8(target.filename());
    int error = EEXIST;
    platform::TFd fd = -1;
    fs::path temporary;
    for (int attempt = 0; attempt < 100 && error == EEXIST; ++attempt) {
        temporary = FolderOf(target) / Utf8Path(base + std::string(kTemporaryMark) + RandomTag() +
                                                std::string(kTemporaryEnd));
        error = platform::CreateExclusive(temporary, fd);
    }
    if (error != 0) {
        return detail::SystemError(kCreateFailed, target, error);
    }
    error = platform::WriteAll(fd, bytes);
    if (error == 0) {
        error = platform::Sync(fd);
    }
    if (const int closed = platform::Close(fd); error == 0) {
        error = closed;
    }
    if (error != 0) {
        platform::Remove(temporary);
        return detail::SystemError(kCreateFailed, target, error);
    }
    return TTemporary{temporary};
}

enum class TPlaced { Placed, NameTaken, Failed };

struct TPlacement {
    TPlaced Outcome = TPlaced::Failed;
    int Error = 0;
};

// Fills a reserved, empty target with a copy of bytes.
int CopyInto(platform::TFd fd, std::string_view bytes) {
    int error = platform::WriteAll(fd, bytes);
    if (error == 0) {
        error = platform::Sync(fd);
    }
    if (const int closed = platform::Close(fd); error == 0) {
        error = closed;
    }
    return error;
}

// Gives the complete temporary file the name target unless target exists, by the
// first of the methods the file system offers. The temporary file is gone after a
// success and left for the caller otherwise.
TPlacement PlaceWithoutReplacing(const TTemporary& temporary, const fs::path& target,
                                 std::string_view bytes, unsigned methods) {
    const auto outcome = [](int error) {
        if (error == 0) {
            return TPlacement{TPlaced::Placed, 0};
        }
        return TPlacement{error == EEXIST ? TPlaced::NameTaken : TPlaced::Failed, error};
    };
    if ((methods & detail::pmRenameNoReplace) != 0) {
        const int error = platform::RenameNoReplace(temporary.File, target);
        if (!platform::NotOffered(error)) {
            return outcome(error);
        }
    }
    if ((methods & detail::pmHardLink) != 0) {
        const int error = platform::HardLink(temporary.File, target);
        if (error == 0) {
            platform::Remove(temporary.File);
        }
        if (!platform::NotOffered(error)) {
            return outcome(error);
        }
    }
    if ((methods & (detail::pmReserveRename | detail::pmReserveCopy)) == 0) {
        return outcome(ENOSYS);
    }
    // The name is ours once the exclusive create succeeds: no one else can take it.
    platform::TFd reserved = -1;
    if (const int error = platform::CreateExclusive(target, reserved); error != 0) {
        return outcome(error);
    }
    if ((methods & detail::pmReserveRename) != 0) {
        platform::Close(reserved);
        const int error = platform::Rename(temporary.File, target);
        if (error == 0) {
            return outcome(0);
        }
        const bool copy = (methods & detail::pmReserveCopy) != 0 && platform::NotOffered(error);
        if (!copy || platform::OpenForWriting(target, reserved) != 0) {
            platform::Remove(target);
            return outcome(error);
        }
    }
    if (const int error = CopyInto(reserved, bytes); error != 0) {
        platform::Remove(target);
        return outcome(error);
    }
    platform::Remove(temporary.File);
    return outcome(0);
}

} // namespace

bool IsTemporaryName(std::string_view name) {
    const std::size_t tail = kTemporaryMark.size() + kTemporaryTagLength + kTemporaryEnd.size();
    if (name.size() < 1 + tail || name.front() != '.') {
        return false;
    }
    const std::string_view end = name.substr(name.size() - tail);
    if (end.substr(0, kTemporaryMark.size()) != kTemporaryMark ||
        end.substr(end.size() - kTemporaryEnd.size()) != kTemporaryEnd) {
        return false;
    }
    const std::string_view tag = end.substr(kTemporaryMark.size(), kTemporaryTagLength);
    return tag.find_first_not_of(kTagAlphabet) == std::string_view::npos;
}

int RemoveStaleTemporaries(const fs::path& folder, std::chrono::seconds age) {
    std::error_code ec;
    fs::directory_iterator entries(folder.empty() ? fs::path(".") : folder, ec);
    if (ec) {
        return 0;
    }
    const auto now = fs::file_time_type::clock::now();
    int removed = 0;
    for (const fs::directory_entry& entry : entries) {
        if (!IsTemporaryName(PathUtf8(entry.path().filename())) || !entry.is_regular_file(ec) ||
            ec) {
            continue;
        }
        const auto written = entry.last_write_time(ec);
        if (!ec && now - written > age && platform::Remove(entry.path()) == 0) {
            ++removed;
        }
    }
    return removed;
}

namespace detail {

TFileResult<fs::path> WriteNewFileWith(unsigned methods,
                                       const std::function<fs::path(int)>& candidate,
                                       std::string_view bytes, int maxNames) {
    const fs::path first = candidate(1);
    RemoveStaleTemporaries(FolderOf(first));
    TFileResult<TTemporary> temporary = WriteTemporary(first, bytes);
    if (!temporary) {
        return temporary.Error();
    }
    for (int k = 1; k <= maxNames; ++k) {
        const fs::path target = k == 1 ? first : candidate(k);
        const TPlacement placed = PlaceWithoutReplacing(temporary.Value(), target, bytes, methods);
        if (placed.Outcome == TPlaced::Placed) {
            platform::SyncFolder(FolderOf(target));
            return target;
        }
        if (placed.Outcome == TPlaced::Failed) {
            platform::Remove(temporary.Value().File);
            return SystemError(kCreateFailed, target, placed.Error);
        }
    }
    platform::Remove(temporary.Value().File);
    return SystemError(kCreateFailed, first, EEXIST);
}

} // namespace detail

TFileResult<fs::path> WriteNewFile(const std::function<fs::path(int)>& candidate,
                                   std::string_view bytes, int maxNames) {
    return detail::WriteNewFileWith(detail::pmAllMethods, candidate, bytes, maxNames);
}

TFileResult<fs::path> WriteNewFile(const fs::path& file, std::string_view bytes) {
    return WriteNewFile([&](int) { return file; }, bytes, 1);
}

TFileResult<fs::path> ReplaceFile(const fs::path& file, std::string_view bytes) {
    RemoveStaleTemporaries(FolderOf(file));
    TFileResult<TTemporary> temporary = WriteTemporary(file, bytes);
    if (!temporary) {
        return temporary.Error();
    }
    if (const int error = platform::Rename(temporary.Value().File, file); error != 0) {
        platform::Remove(temporary.Value().File);
        return detail::SystemError(kCreateFailed, file, error);
    }
    platform::SyncFolder(FolderOf(file));
    return file;
}

} // namespace course::files
