#pragma once
// Builds the record of an assessment data file slot by slot, in the layout the
// program reads, for the tests of the engine, the shell and the data tool.

#include "common/cp1251/Cp1251.h"
#include "stmcourse/engine/AssessmentLayout.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace course::testing {

class TRecordBuilder {
public:
    explicit TRecordBuilder(int variants)
        : Variants_(variants), Bytes_(stm::RecordSize(variants), '\0') {}

    // utf8 is stored in Windows-1251; the slot's length byte is its byte count.
    TRecordBuilder& Slot(std::size_t offset, std::string_view utf8) {
        const std::string text = course::EncodeCp1251(utf8).Bytes;
        Bytes_[offset] = static_cast<char>(text.size());
        Bytes_.replace(offset + 1, text.size(), text);
        return *this;
    }
    TRecordBuilder& Item(int v, int q, std::string_view text, std::string_view kind,
                         std::string_view o1, std::string_view o2 = {}, std::string_view o3 = {},
                         std::string_view correct = {}) {
        Slot(stm::ItemTextOffset(Variants_, v, q), text);
        Slot(stm::AnswerKindOffset(Variants_, v, q), kind);
        Slot(stm::OptionTextOffset(Variants_, v, q, 1), o1);
        Slot(stm::OptionTextOffset(Variants_, v, q, 2), o2);
        Slot(stm::OptionTextOffset(Variants_, v, q, 3), o3);
        return Slot(stm::CorrectOptionOffset(Variants_, v, q), correct);
    }
    std::string& Raw() { return Bytes_; }

    // Writes the record to file; false when it could not be written whole.
    bool WriteTo(const std::filesystem::path& file) const {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(Bytes_.data(), static_cast<std::streamsize>(Bytes_.size()));
        return static_cast<bool>(out.flush());
    }

private:
    int Variants_;
    std::string Bytes_;
};

} // namespace course::testing
