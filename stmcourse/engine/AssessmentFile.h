#pragma once
// TAssessmentFile is the in-memory image of one data file's record, read whole at the
// start of a run and never written back. Slot texts come out as UTF-8; each is exactly
// the slot's length-byte count of Windows-1251 bytes, nothing trimmed.

#include "common/result/Result.h"
#include "stmcourse/engine/AssessmentKind.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace stm {

class TAssessmentFile {
public:
    TAssessmentFile() = default;
    // image must hold exactly RecordSize(variants) bytes.
    TAssessmentFile(int variants, std::string image);

    int VariantCount() const { return Variants_; }
    const std::string& Image() const { return Bytes_; }

    // 1 <= v <= VariantCount(), 1 <= q <= 10, 1 <= k <= 3; other indices address no slot.
    std::string ItemText(int v, int q) const;
    std::string AnswerKind(int v, int q) const;
    std::string OptionText(int v, int q, int k) const;
    std::string CorrectOption(int v, int q) const;

    // The Windows-1251 bytes of the slot at a byte offset of the record.
    std::string_view SlotBytes(std::size_t offset) const;

private:
    int Variants_ = 0;
    std::string Bytes_;
};

// Reads the kind's data file ("questions.dat" or "zadachi.dat") from directory; an
// empty directory is the current one. Fails with "File not found", "Read beyond end
// of file", "File access denied" (also for a folder, a pipe or a device under the
// file's name, which is never waited for) or "I/O error N".
course::TResult<TAssessmentFile> LoadAssessmentFile(TAssessmentKind kind,
                                                    const std::filesystem::path& directory = {});

// The same for any file read with the layout of `variants` variants.
course::TResult<TAssessmentFile> ReadAssessmentRecord(const std::filesystem::path& file,
                                                      int variants);

} // namespace stm
