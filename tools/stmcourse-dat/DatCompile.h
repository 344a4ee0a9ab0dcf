#pragma once
// Compiling an assessment source into the exact binary record, and writing files so
// that a failed write never leaves a partial output behind.

#include "common/result/Result.h"
#include "stmcourse/engine/AssessmentFile.h"
#include "tools/stmcourse-dat/DatSource.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace stmdat {

// The V*71*256 bytes of the record, with empty slots in the leading block. Refuses a
// text over 255 bytes or with a character Windows-1251 cannot hold, naming the place.
course::TResult<std::string> CompileRecord(const TAssessmentSource& source,
                                           std::string_view sourceName);

// Writes bytes to a temporary file beside `file`, flushed to the disk, and renames it
// into place, replacing what `file` held.
course::TStatus WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes);

// The whole content of a file (a regular file of at most 16 MiB, never waited for), or
// an error naming it.
course::TResult<std::string> ReadWholeFile(const std::filesystem::path& file);

// The record of a data file with the layout of `variants` variants, read as the
// program reads it (a longer file is read to the record's end), or an error naming
// the file in the tool's words.
course::TResult<stm::TAssessmentFile> ReadDataRecord(const std::filesystem::path& file,
                                                     int variants);

} // namespace stmdat
