#pragma once
// How the reader and the writer word their errors (internal to common/files).

#include "common/files/FileError.h"

#include <string_view>

namespace course::files::detail {

// "<what> "<path>": <reason>"; what is e.g. "Не удаётся открыть файл".
TFileError MakeError(std::string_view what, const std::filesystem::path& file, TFileProblem problem,
                     int systemError, std::string reason);

// The same for a refusal of the system, with its reason in Russian.
TFileError SystemError(std::string_view what, const std::filesystem::path& file, int error);

} // namespace course::files::detail
