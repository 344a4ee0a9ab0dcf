#pragma once
// Builds data-file records slot by slot for the engine tests and writes them into a
// fresh temporary folder per test.

#include "common/cp1251/Cp1251.h"
#include "stmcourse/engine/AssessmentLayout.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace stm::testing {

class TRecordBuilder {
public:
    explicit TRecordBuilder(int variants) : Variants(variants), Bytes(RecordSize(variants), '\0') {}

    // utf8 is stored in Windows-1251; the slot's length byte is its byte count.
    TRecordBuilder& Slot(std::size_t offset, std::string_view utf8) {
        const std::string text = course::EncodeCp1251(utf8).Bytes;
        Bytes[offset] = static_cast<char>(text.size());
        Bytes.replace(offset + 1, text.size(), text);
        return *this;
    }
    TRecordBuilder& Item(int v, int q, std::string_view text, std::string_view kind,
                         std::string_view o1, std::string_view o2 = {}, std::string_view o3 = {},
                         std::string_view correct = {}) {
        Slot(ItemTextOffset(Variants, v, q), text);
        Slot(AnswerKindOffset(Variants, v, q), kind);
        Slot(OptionTextOffset(Variants, v, q, 1), o1);
        Slot(OptionTextOffset(Variants, v, q, 2), o2);
        Slot(OptionTextOffset(Variants, v, q, 3), o3);
        return Slot(CorrectOptionOffset(Variants, v, q), correct);
    }
    std::string& Raw() { return Bytes; }

private:
    int Variants;
    std::string Bytes;
};

// A temporary folder removed at the end of the test.
class TTempDir {
public:
    TTempDir() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "stm_engine_XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) {
            ADD_FAILURE() << "cannot create a temporary folder";
        }
        Path = pattern;
    }
    ~TTempDir() { std::filesystem::remove_all(Path); }
    TTempDir(const TTempDir&) = delete;
    TTempDir& operator=(const TTempDir&) = delete;

    const std::filesystem::path& Dir() const { return Path; }
    void Write(const std::string& name, std::string_view bytes) const {
        std::ofstream out(Path / name, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }

private:
    std::filesystem::path Path;
};

} // namespace stm::testing
