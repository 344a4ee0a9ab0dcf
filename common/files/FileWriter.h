#pragma once
// Writing files so that nothing is ever lost or half written, on every file system
// a classroom has (ext4, tmpfs, FAT and exFAT sticks, network shares): the bytes go to
// a hidden temporary file of our own name pattern in the target's folder, are flushed
// to the disk, and only then take the target's name. A new file never replaces
// another one; on any failure nothing of ours is left behind. Errors read
//   Не удаётся создать файл "<path>": <the system's reason>
// Stale temporaries of a write that was killed midway are removed by the next write
// into the same folder.

#include "common/files/FileError.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace course::files {

// Writes bytes to a new file named candidate(1), or when that name is taken
// candidate(2), candidate(3) ... up to candidate(maxNames); every candidate lies in
// the folder of candidate(1). Returns the file written. The folder must exist.
TFileResult<std::filesystem::path>
WriteNewFile(const std::function<std::filesystem::path(int)>& candidate, std::string_view bytes,
             int maxNames = 1000);

// Writes bytes to file, which must not exist yet.
TFileResult<std::filesystem::path> WriteNewFile(const std::filesystem::path& file,
                                                std::string_view bytes);

// Writes bytes to file, replacing what it held in one step: a reader sees the old
// content or the new one, never a mixture.
TFileResult<std::filesystem::path> ReplaceFile(const std::filesystem::path& file,
                                               std::string_view bytes);

// Whether a file name (UTF-8, without folder) is one of the writer's temporaries.
bool IsTemporaryName(std::string_view name);

// Removes the writer's temporaries in folder last written longer ago than age; returns
// how many. Nothing else in the folder is touched.
int RemoveStaleTemporaries(const std::filesystem::path& folder,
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

} // namespace detail

} // namespace course::files
