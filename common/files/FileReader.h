#pragma once
// Reading content files whole. A file is opened without waiting (a pipe or a device
// under the file's name never blocks the program) and refused unless it is a regular
// file; the reader reads a bounded amount, so a huge file is an error, not a frozen
// window. Errors name the file in Russian:
//   Не удаётся открыть файл "<path>": нет такого файла или каталога
//   Не удаётся открыть файл "<path>": это не обычный файл
//   Не удаётся прочитать файл "<path>": файл больше 16 МиБ

#include "common/files/FileError.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

namespace course::files {

// The bound of every content file the programs read.
inline constexpr std::size_t kMaxContentFileBytes = std::size_t{16} << 20;

// The whole file; a file larger than maxBytes is an error (fpTooLarge).
TFileResult<std::string> ReadWholeFile(const std::filesystem::path& file,
                                       std::size_t maxBytes = kMaxContentFileBytes);

// The same for a file found in a folder that others may change: a symbolic link under
// the file's own name is refused (ELOOP), not followed, so a file that was looked at
// and then swapped for a link is not read through it.
TFileResult<std::string> ReadWholeFileNotThroughLink(const std::filesystem::path& file,
                                                     std::size_t maxBytes = kMaxContentFileBytes);

// Whether the file is one that ReadWholeFile would read, without reading it (for a
// file that another component reads): its size, or the error ReadWholeFile gives.
TFileResult<std::uint64_t> CheckContentFile(const std::filesystem::path& file,
                                            std::size_t maxBytes = kMaxContentFileBytes);

// The first count bytes of the file, or all of it when it is shorter.
TFileResult<std::string> ReadFileStart(const std::filesystem::path& file, std::size_t count);

} // namespace course::files
