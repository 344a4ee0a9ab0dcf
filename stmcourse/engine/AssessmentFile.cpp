#include "stmcourse/engine/AssessmentFile.h"

#include "common/cp1251/Cp1251.h"
#include "common/files/FileReader.h"
#include "stmcourse/engine/AssessmentLayout.h"

#include <cassert>
#include <cerrno>

namespace stm {

TAssessmentFile::TAssessmentFile(int variants, std::string image)
    : Variants_(variants), Bytes_(std::move(image)) {
    assert(Bytes_.size() == RecordSize(Variants_));
}

std::string_view TAssessmentFile::SlotBytes(std::size_t offset) const {
    assert(offset + kSlotSize <= Bytes_.size());
    const auto length = static_cast<unsigned char>(Bytes_[offset]);
    return std::string_view(Bytes_).substr(offset + 1, length);
}

std::string TAssessmentFile::ItemText(int v, int q) const {
    return course::DecodeCp1251(SlotBytes(ItemTextOffset(Variants_, v, q)));
}

std::string TAssessmentFile::AnswerKind(int v, int q) const {
    return course::DecodeCp1251(SlotBytes(AnswerKindOffset(Variants_, v, q)));
}

std::string TAssessmentFile::OptionText(int v, int q, int k) const {
    return course::DecodeCp1251(SlotBytes(OptionTextOffset(Variants_, v, q, k)));
}

std::string TAssessmentFile::CorrectOption(int v, int q) const {
    return course::DecodeCp1251(SlotBytes(CorrectOptionOffset(Variants_, v, q)));
}

namespace {

// The run time's texts for a failed open or read.
course::TError FileError(const course::files::TFileError& error) {
    if (error.Problem == course::files::TFileProblem::fpNotRegular) {
        return {"File access denied"};
    }
    switch (error.SystemError) {
    case ENOENT:
    case ENOTDIR:
        return {"File not found"};
    case EACCES:
    case EPERM:
    case EISDIR:
        return {"File access denied"};
    default:
        return {"I/O error " + std::to_string(error.SystemError)};
    }
}

} // namespace

course::TResult<TAssessmentFile> ReadAssessmentRecord(const std::filesystem::path& file,
                                                      int variants) {
    const std::size_t size = RecordSize(variants);
    auto image = course::files::ReadFileStart(file, size);
    if (!image) {
        return FileError(image.Error());
    }
    if (image.Value().size() < size) {
        return course::TError{"Read beyond end of file"};
    }
    return TAssessmentFile(variants, std::move(image).Value());
}

course::TResult<TAssessmentFile> LoadAssessmentFile(TAssessmentKind kind,
                                                    const std::filesystem::path& directory) {
    const TAssessmentKindParams& params = AssessmentKindParams(kind);
    return ReadAssessmentRecord(directory / params.FileName, params.VariantCount);
}

} // namespace stm
