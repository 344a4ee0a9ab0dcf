#pragma once
// Writing files so that nothing is ever lost or half written, on every file system
// a classroom has (ext4, tmpfs, FAT and exFAT sticks, network shares): the bytes go to
// a hidden temporary file of our own name pattern in the target's folder, are flushed
// to the disk, and only then take the target's name. A new file never replaces
// another one; on any failure nothing of ours is left behind. Errors read
//   Не удаётся создать файл "<path>": <the system's reason>
// A write that was killed midway leaves its temporary file, which names the computer
// and the process that wrote it. The next write into the same folder from the same
// computer, once that process is gone, gives a new file that was written whole its
// name after all (the usual " (2)" rule applies) and removes any other leftover; the
// temporaries of other computers sharing the folder are never touched.

#include "common/files/FileError.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace course::files {

// "name.txt" -> "name (k).txt" for k >= 2 (file itself for k = 1): the names a new
// file takes in turn when its own is taken.
std::filesystem::path NumberedName(const std::filesystem::path& file, int k);

// Writes bytes to a new file named file, or when that name is taken NumberedName(file,
// 2), NumberedName(file, 3) ... up to maxNames names. Returns the file written. The
// folder must exist.
TFileResult<std::filesystem::path> WriteNewFile(const std::filesystem::path& file,
                                                std::string_view bytes, int maxNames = 1);

// The same with names of the caller's: candidate(1), candidate(2) ..., all in the
// folder of candidate(1). A whole temporary file left by a killed write is given its
// name by the rule of NumberedName, so callers keep to that rule.
TFileResult<std::filesystem::path>
WriteNewFile(const std::function<std::filesystem::path(int)>& candidate, std::string_view bytes,
             int maxNames = 1000);

// Writes bytes to file, replacing what it held in one step: a reader sees the old
// content or the new one, never a mixture.
TFileResult<std::filesystem::path> ReplaceFile(const std::filesystem::path& file,
                                               std::string_view bytes);

// What the name of one of the writer's temporary files tells:
//   .<target>.sdh-<host>-<process>-<size>-<tag>.<new|tmp>
struct TTemporaryName {
    std::string Target; // the name the file was to take (UTF-8, without folder)
    std::string Host;   // the computer that wrote it, as HostMark gives it
    std::uint64_t Process = 0;
    std::uint64_t Size = 0; // how many bytes the whole file holds
    bool NewFile = false;   // a new file (.new), or the replacement of one (.tmp)
};

// The parts of a temporary file's name (UTF-8, without folder), or nothing when the
// name is no temporary of the writer's.
std::optional<TTemporaryName> ParseTemporaryName(std::string_view name);
bool IsTemporaryName(std::string_view name);

// This computer's name as temporaries carry it: small letters and digits, any other
// character as '_', at most 24 of them.
std::string HostMark();

struct TSweep {
    int Placed = 0;  // whole new files given their names
    int Removed = 0; // leftovers removed
};

// Clears what killed writes of this computer left in folder: the temporaries of
// processes that are gone, and those last written longer ago than age whatever their
// process (its number may have been given to another one since). A whole new file
// takes its name (or a numbered one); everything else of theirs is removed. Nothing
// else in the folder is touched; the temporaries of other computers neither.
TSweep SweepTemporaries(const std::filesystem::path& folder,
                        std::chrono::seconds age = std::chrono::minutes(10));

namespace detail {

// The ways a complete temporary file can take a new name without replacing one, tried
// in this order. Tests select single ones to reach each of them on one file system.
enum TPlaceMethod : unsigned {
    pmRenameNoReplace = 1, // one atomic rename that refuses a taken name (ext4, tmpfs)
    pmHardLink = 2,        // a second name, then the temporary one removed
    pmReserveRename = 4,   // the name reserved by an exclusive create, the temporary renamed
                           // over the empty reservation (FAT, exFAT, shares)
    pmReserveCopy = 8,     // the reservation filled by a copy of the bytes
    pmAllMethods = 15,
};

TFileResult<std::filesystem::path>
WriteNewFileWith(unsigned methods, const std::function<std::filesystem::path(int)>& candidate,
                 std::string_view bytes, int maxNames);

// SweepTemporaries as if the clock read now.
TSweep SweepTemporariesAt(const std::filesystem::path& folder, std::chrono::seconds age,
                          std::filesystem::file_time_type now);

// The temporary file a write of bytes to target would leave when killed before it
// placed the file (for tests of the sweep): written whole, flushed, not placed.
TFileResult<std::filesystem::path> WriteTemporaryOnly(const std::filesystem::path& target,
                                                      std::string_view bytes, bool newFile);

} // namespace detail

} // namespace course::files
