#include "common/files/FileWriter.h"

#include "common/files/FileErrors.h"
#include "common/files/FileReader.h"
#include "common/files/Platform.h"
#include "common/syserr/SystemReason.h"

#include <cerrno>
#include <charconv>
#include <random>
#include <system_error>

namespace course::files {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kCreateFailed = "Не удаётся создать файл";
constexpr std::string_view kTemporaryMark = ".sdh-";
constexpr std::string_view kNewFileEnd = ".new";
constexpr std::string_view kReplacementEnd = ".tmp";
constexpr std::size_t kTagLength = 6;
constexpr std::size_t kMaxHostMark = 24;
constexpr std::string_view kTagAlphabet = "0123456789abcdefghijklmnopqrstuvwxyz";
// An empty file under a new file's name is the reservation of a write killed before
// it renamed its temporary over it when it was made right after the temporary was
// written (FAT keeps times to 2 s) and is not one that another write holds for the
// moment between its two steps.
constexpr auto kReservationAfterTemporary = std::chrono::seconds(60);
constexpr auto kReservationClockStep = std::chrono::seconds(2);
constexpr auto kReservationSettled = std::chrono::seconds(5);

std::string RandomTag() {
    static std::mt19937 generator{std::random_device{}()};
    std::uniform_int_distribution<std::size_t> pick(0, kTagAlphabet.size() - 1);
    std::string tag;
    for (std::size_t i = 0; i < kTagLength; ++i) {
        tag += kTagAlphabet[pick(generator)];
    }
    return tag;
}

fs::path FolderOf(const fs::path& file) {
    return file.has_parent_path() ? file.parent_path() : fs::path(".");
}

std::optional<std::uint64_t> Number(std::string_view text) {
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

fs::path TemporaryPath(const fs::path& target, std::uint64_t process, std::size_t size,
                       bool newFile) {
    const std::string name = "." + PathUtf8(target.filename()) + std::string(kTemporaryMark) +
                             HostMark() + "-" + std::to_string(process) + "-" +
                             std::to_string(size) + "-" + RandomTag() +
                             std::string(newFile ? kNewFileEnd : kReplacementEnd);
    return FolderOf(target) / Utf8Path(name);
}

// An error once the folder has taken our temporary file: a refusal there (fusefat
// gives EPERM when a FAT volume is full) is most likely a full disk.
TFileError ErrorAfterCreating(const fs::path& file, int error) {
    if (error == EPERM) {
        return detail::MakeError(kCreateFailed, file, TFileProblem::fpSystem, error,
                                 SystemReasonText(error) + " (возможно, диск заполнен)");
    }
    return detail::SystemError(kCreateFailed, file, error);
}

// A temporary file beside target that did not exist before, holding bytes flushed to
// the disk. Removed again on every failure.
struct TTemporary {
    fs::path File;
};

TFileResult<TTemporary> WriteTemporary(const fs::path& target, std::string_view bytes,
                                       bool newFile) {
    int error = EEXIST;
    platform::TFd fd = -1;
    fs::path temporary;
    const std::uint64_t process = platform::ProcessId();
    for (int attempt = 0; attempt < 100 && error == EEXIST; ++attempt) {
        temporary = TemporaryPath(target, process, bytes.size(), newFile);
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
        return ErrorAfterCreating(target, error);
    }
    return TTemporary{temporary};
}

enum class TPlaced { Placed, NameTaken, Failed };

struct TPlacement {
    TPlaced Outcome = TPlaced::Failed;
    int Error = 0;
};

// What one write learns about the file system while it tries one name after another.
struct TPlacing {
    unsigned Methods = detail::pmAllMethods;
    // The file system refuses to rename a file over another (EEXIST onto a reservation
    // of our own): the reservations are filled by a copy instead.
    bool RenameOverRefused = false;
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

TPlacement Outcome(int error) {
    if (error == 0) {
        return {TPlaced::Placed, 0};
    }
    return {error == EEXIST ? TPlaced::NameTaken : TPlaced::Failed, error};
}

// Gives the complete temporary file the name of an empty reservation of ours: renamed
// over it, or where the file system refuses that, the reservation filled by a copy.
// The reservation is removed again on failure.
TPlacement FillReservation(const TTemporary& temporary, const fs::path& target,
                           std::string_view bytes, TPlacing& placing) {
    const bool copy = (placing.Methods & detail::pmReserveCopy) != 0;
    int error = ENOSYS;
    if ((placing.Methods & detail::pmReserveRename) != 0 && !placing.RenameOverRefused) {
        error = platform::Rename(temporary.File, target);
        if (error == 0) {
            return Outcome(0);
        }
        if (error == EEXIST) {
            placing.RenameOverRefused = true;
        }
        if (!copy || (error != EEXIST && !platform::NotOffered(error))) {
            platform::Remove(target);
            return {TPlaced::Failed, error};
        }
    }
    if (!copy) {
        platform::Remove(target);
        return {TPlaced::Failed, error};
    }
    platform::TFd reserved = -1;
    error = platform::OpenReservation(target, reserved);
    if (error == EEXIST) {
        // Something else took the reservation's place (a link, a file): not ours to remove.
        return {TPlaced::Failed, EIO};
    }
    if (error == 0) {
        error = CopyInto(reserved, bytes);
    }
    if (error != 0) {
        platform::Remove(target);
        return {TPlaced::Failed, error};
    }
    platform::Remove(temporary.File);
    return Outcome(0);
}

// Gives the complete temporary file the name target unless target exists, by the
// first of the methods the file system offers. The temporary file is gone after a
// success and left for the caller otherwise.
TPlacement PlaceWithoutReplacing(const TTemporary& temporary, const fs::path& target,
                                 std::string_view bytes, TPlacing& placing) {
    if ((placing.Methods & detail::pmRenameNoReplace) != 0) {
        const int error = platform::RenameNoReplace(temporary.File, target);
        if (!platform::NotOffered(error)) {
            return Outcome(error);
        }
    }
    if ((placing.Methods & detail::pmHardLink) != 0) {
        const int error = platform::HardLink(temporary.File, target);
        if (error == 0) {
            platform::Remove(temporary.File);
        }
        if (!platform::NotOffered(error)) {
            return Outcome(error);
        }
    }
    if ((placing.Methods & (detail::pmReserveRename | detail::pmReserveCopy)) == 0) {
        return Outcome(ENOSYS);
    }
    // The name is ours once the exclusive create succeeds: no one else can take it.
    platform::TFd reserved = -1;
    if (const int error = platform::CreateExclusive(target, reserved); error != 0) {
        return Outcome(error);
    }
    platform::Close(reserved);
    return FillReservation(temporary, target, bytes, placing);
}

// Whether target is the reservation that the write of temporary made before it was
// killed: an empty file, made right after the temporary was last written, and long
// enough ago that no write still holds it.
bool IsOurReservation(const fs::path& target, fs::file_time_type temporaryWritten,
                      fs::file_time_type now) {
    std::error_code ec;
    const fs::file_status status = fs::symlink_status(target, ec);
    if (ec || !fs::is_regular_file(status) || fs::file_size(target, ec) != 0 || ec) {
        return false;
    }
    const fs::file_time_type made = fs::last_write_time(target, ec);
    return !ec && made + kReservationClockStep >= temporaryWritten &&
           made <= temporaryWritten + kReservationAfterTemporary &&
           now - made >= kReservationSettled;
}

// The write that a sweep completes: when its temporary was last written, and the
// time of the sweep.
struct TKilledWrite {
    fs::file_time_type Written;
    fs::file_time_type Now;
};

// Places a complete temporary under candidate(1), candidate(2) ...; for a killed write
// its empty reservation of one of these names is taken over. On failure the temporary
// is left for the caller.
TFileResult<fs::path> PlaceUnderFreeName(const TTemporary& temporary,
                                         const std::function<fs::path(int)>& candidate,
                                         std::string_view bytes, int maxNames, TPlacing& placing,
                                         std::optional<TKilledWrite> killed) {
    const fs::path first = candidate(1);
    for (int k = 1; k <= maxNames; ++k) {
        const fs::path target = k == 1 ? first : candidate(k);
        TPlacement placed = PlaceWithoutReplacing(temporary, target, bytes, placing);
        if (placed.Outcome == TPlaced::NameTaken && killed &&
            IsOurReservation(target, killed->Written, killed->Now)) {
            placed = FillReservation(temporary, target, bytes, placing);
        }
        if (placed.Outcome == TPlaced::Placed) {
            platform::SyncFolder(FolderOf(target));
            return target;
        }
        if (placed.Outcome == TPlaced::Failed) {
            return ErrorAfterCreating(target, placed.Error);
        }
    }
    return detail::SystemError(kCreateFailed, first, EEXIST);
}

// A whole new file that a killed write of this computer left as its temporary: taken
// over under a temporary name of this process (so that of two writes sweeping at once
// only one places it), then placed as that write would have placed it. Whatever
// fails, the file stays where the next sweep finds it again.
bool PlaceOrphan(const fs::path& orphan, const TTemporaryName& name, fs::file_time_type now) {
    std::error_code ec;
    const fs::file_time_type written = fs::last_write_time(orphan, ec);
    const TFileResult<std::string> bytes = ReadWholeFile(orphan);
    if (ec || !bytes || bytes.Value().size() != name.Size) {
        return false;
    }
    const fs::path target = FolderOf(orphan) / Utf8Path(name.Target);
    const TTemporary claimed{TemporaryPath(target, platform::ProcessId(), name.Size, true)};
    const int taken = platform::RenameNoReplace(orphan, claimed.File);
    if (taken != 0 &&
        (!platform::NotOffered(taken) || platform::Rename(orphan, claimed.File) != 0)) {
        return false;
    }
    TPlacing placing;
    const auto placed = PlaceUnderFreeName(
        claimed, [&](int k) { return NumberedName(target, k); }, bytes.Value(), 1000, placing,
        TKilledWrite{written, now});
    if (!placed) {
        platform::Rename(claimed.File, orphan);
    }
    return placed.Ok();
}

} // namespace

fs::path NumberedName(const fs::path& file, int k) {
    if (k <= 1) {
        return file;
    }
    const std::string suffix = " (" + std::to_string(k) + ")";
    return FolderOf(file) / Utf8Path(PathUtf8(file.stem()) + suffix + PathUtf8(file.extension()));
}

std::string HostMark() {
    std::string mark;
    for (const char ch : platform::HostName()) {
        if (mark.size() == kMaxHostMark) {
            break;
        }
        if ((ch >= 'a' && ch <= 'z') || (ch >= '0' && ch <= '9')) {
            mark += ch;
        } else if (ch >= 'A' && ch <= 'Z') {
            mark += static_cast<char>(ch - 'A' + 'a');
        } else {
            mark += '_';
        }
    }
    return mark.empty() ? "_" : mark;
}

std::optional<TTemporaryName> ParseTemporaryName(std::string_view name) {
    TTemporaryName parts;
    if (name.ends_with(kNewFileEnd)) {
        parts.NewFile = true;
    } else if (!name.ends_with(kReplacementEnd)) {
        return std::nullopt;
    }
    name.remove_suffix(kNewFileEnd.size());
    const std::size_t mark = name.rfind(kTemporaryMark);
    if (name.size() < 2 || name.front() != '.' || mark == std::string_view::npos || mark < 2) {
        return std::nullopt;
    }
    parts.Target = std::string(name.substr(1, mark - 1));
    std::string_view fields = name.substr(mark + kTemporaryMark.size());
    std::string_view field[4];
    for (int i = 0; i < 3; ++i) {
        const std::size_t dash = fields.find('-');
        if (dash == std::string_view::npos) {
            return std::nullopt;
        }
        field[i] = fields.substr(0, dash);
        fields.remove_prefix(dash + 1);
    }
    field[3] = fields;
    const auto process = Number(field[1]);
    const auto size = Number(field[2]);
    if (field[0].empty() || field[0].size() > kMaxHostMark ||
        field[0].find_first_not_of("0123456789abcdefghijklmnopqrstuvwxyz_") !=
            std::string_view::npos ||
        !process || !size || field[3].size() != kTagLength ||
        field[3].find_first_not_of(kTagAlphabet) != std::string_view::npos) {
        return std::nullopt;
    }
    parts.Host = std::string(field[0]);
    parts.Process = *process;
    parts.Size = *size;
    return parts;
}

bool IsTemporaryName(std::string_view name) {
    return ParseTemporaryName(name).has_value();
}

TSweep SweepTemporaries(const fs::path& folder, std::chrono::seconds age) {
    return detail::SweepTemporariesAt(folder, age, fs::file_time_type::clock::now());
}

namespace detail {

TSweep SweepTemporariesAt(const fs::path& folder, std::chrono::seconds age,
                          fs::file_time_type now) {
    TSweep sweep;
    std::error_code ec;
    fs::directory_iterator entries(folder.empty() ? fs::path(".") : folder, ec);
    if (ec) {
        return sweep;
    }
    const std::string host = HostMark();
    for (const fs::directory_entry& entry : entries) {
        const std::optional<TTemporaryName> name =
            ParseTemporaryName(PathUtf8(entry.path().filename()));
        if (!name || name->Host != host || !fs::is_regular_file(entry.symlink_status(ec))) {
            continue;
        }
        const auto written = entry.last_write_time(ec);
        if (ec || (platform::ProcessAlive(name->Process) && now - written <= age)) {
            continue;
        }
        const std::uintmax_t size = entry.file_size(ec);
        if (ec) {
            continue;
        }
        if (name->NewFile && size == name->Size && size > 0) {
            sweep.Placed += PlaceOrphan(entry.path(), *name, now) ? 1 : 0;
        } else if (platform::Remove(entry.path()) == 0) {
            ++sweep.Removed;
        }
    }
    return sweep;
}

TFileResult<fs::path> WriteNewFileWith(unsigned methods,
                                       const std::function<fs::path(int)>& candidate,
                                       std::string_view bytes, int maxNames) {
    const fs::path first = candidate(1);
    SweepTemporaries(FolderOf(first));
    TFileResult<TTemporary> temporary = WriteTemporary(first, bytes, true);
    if (!temporary) {
        return temporary.Error();
    }
    TPlacing placing;
    placing.Methods = methods;
    TFileResult<fs::path> placed =
        PlaceUnderFreeName(temporary.Value(), candidate, bytes, maxNames, placing, std::nullopt);
    if (!placed) {
        platform::Remove(temporary.Value().File);
    }
    return placed;
}

TFileResult<fs::path> WriteTemporaryOnly(const fs::path& target, std::string_view bytes,
                                         bool newFile) {
    TFileResult<TTemporary> temporary = WriteTemporary(target, bytes, newFile);
    if (!temporary) {
        return temporary.Error();
    }
    return temporary.Value().File;
}

} // namespace detail

TFileResult<fs::path> WriteNewFile(const std::function<fs::path(int)>& candidate,
                                   std::string_view bytes, int maxNames) {
    return detail::WriteNewFileWith(detail::pmAllMethods, candidate, bytes, maxNames);
}

TFileResult<fs::path> WriteNewFile(const fs::path& file, std::string_view bytes, int maxNames) {
    return WriteNewFile([&](int k) { return NumberedName(file, k); }, bytes, maxNames);
}

TFileResult<fs::path> ReplaceFile(const fs::path& file, std::string_view bytes) {
    SweepTemporaries(FolderOf(file));
    TFileResult<TTemporary> temporary = WriteTemporary(file, bytes, false);
    if (!temporary) {
        return temporary.Error();
    }
    if (const int error = platform::Rename(temporary.Value().File, file); error != 0) {
        platform::Remove(temporary.Value().File);
        return ErrorAfterCreating(file, error);
    }
    platform::SyncFolder(FolderOf(file));
    return file;
}

} // namespace course::files
