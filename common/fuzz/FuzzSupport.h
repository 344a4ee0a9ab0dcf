#pragma once
// What the fuzz targets share: checks that abort on failure (so that libFuzzer and the
// driver report the input), the input as text, and a scratch folder for targets whose
// code under test reads files.

#include "common/cp1251/Utf8.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <system_error>
#include <unistd.h>

namespace fuzz {

inline void Check(bool condition, const char* what, int line) {
    if (!condition) {
        std::fprintf(stderr, "fuzz check failed at line %d: %s\n", line, what);
        std::abort();
    }
}

inline std::string_view Text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// Whether bytes are well-formed UTF-8 (a target that uses it links cp1251).
inline bool IsValidUtf8(std::string_view text) {
    return course::Utf32ToUtf8(course::Utf8ToUtf32(text)) == text;
}

// A folder of this process's own, created on first use and removed when the process ends.
inline const std::filesystem::path& ScratchFolder() {
    struct TFolder {
        std::filesystem::path Path;
        TFolder() {
            Path = std::filesystem::temp_directory_path() /
                   ("course-fuzz-" + std::to_string(::getpid()));
            std::filesystem::create_directories(Path);
        }
        ~TFolder() {
            std::error_code ignored;
            std::filesystem::remove_all(Path, ignored);
        }
    };
    static const TFolder folder;
    return folder.Path;
}

// Writes the bytes as the whole content of a file.
inline void WriteFile(const std::filesystem::path& file, std::string_view bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    Check(out.good(), "the scratch file is written", __LINE__);
}

} // namespace fuzz

#define FUZZ_CHECK(condition) ::fuzz::Check(static_cast<bool>(condition), #condition, __LINE__)
