#pragma once
// Why a file could not be read or written: the message shown to the user (Russian,
// naming the file and giving the system's reason), the reason alone for callers that
// name the file their own way, and what went wrong for callers that map it onto
// texts of their own.

#include "common/result/Result.h"

#include <filesystem>
#include <string>

namespace course::files {

enum class TFileProblem {
    fpSystem,     // the system refused; SystemError holds its errno value
    fpNotRegular, // a pipe, device or socket where a file was expected
    fpTooLarge,   // larger than the reader reads
};

struct TFileError : TError {
    std::string Reason; // "нет такого файла или каталога"
    TFileProblem Problem = TFileProblem::fpSystem;
    int SystemError = 0;
    std::filesystem::path File; // the file the error is about
};

template <typename T> using TFileResult = TResult<T, TFileError>;

// A path as the user reads it: UTF-8 with the system's separators.
std::string PathText(const std::filesystem::path& path);

// A path from UTF-8 text, and back.
std::filesystem::path Utf8Path(const std::string& utf8);
std::string PathUtf8(const std::filesystem::path& path);

} // namespace course::files
