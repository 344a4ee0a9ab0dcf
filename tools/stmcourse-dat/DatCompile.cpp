#include "tools/stmcourse-dat/DatCompile.h"

#include "common/cp1251/Cp1251.h"
#include "common/cp1251/Utf8.h"
#include "common/files/FileReader.h"
#include "common/files/FileWriter.h"
#include "stmcourse/engine/AssessmentLayout.h"

#include <cerrno>

namespace stmdat {

namespace {

// Puts one text into the slot at offset, or says why it cannot go there.
std::string PutSlot(std::string& record, std::size_t offset, std::string_view utf8) {
    const course::TCp1251Encoding encoded = course::EncodeCp1251(utf8);
    if (!encoded.Ok()) {
        const course::TUnencodableChar& bad = encoded.Failures.front();
        return "символ " + course::CodePointName(bad.Char) + " в позиции " +
               std::to_string(bad.Index + 1) + " нельзя записать в кодировке Windows-1251";
    }
    if (encoded.Bytes.size() > stm::kMaxSlotText) {
        return "текст занимает в Windows-1251 " + std::to_string(encoded.Bytes.size()) +
               " байт, а в ячейку помещается не больше 255";
    }
    record[offset] = static_cast<char>(encoded.Bytes.size());
    record.replace(offset + 1, encoded.Bytes.size(), encoded.Bytes);
    return {};
}

} // namespace

course::TResult<std::string> CompileRecord(const TAssessmentSource& source,
                                           std::string_view sourceName) {
    const int V = source.Variants;
    std::string record(stm::RecordSize(V), '\0');
    for (int v = 1; v <= V; ++v) {
        for (int q = 1; q <= stm::kItemsPerVariant; ++q) {
            const TItemSource& item = source.Item(v, q);
            const std::pair<std::string, std::string> fields[] = {
                {"text", PutSlot(record, stm::ItemTextOffset(V, v, q), item.Text)},
                {"kind", PutSlot(record, stm::AnswerKindOffset(V, v, q), item.Kind)},
                {"option 1", PutSlot(record, stm::OptionTextOffset(V, v, q, 1), item.Options[0])},
                {"option 2", PutSlot(record, stm::OptionTextOffset(V, v, q, 2), item.Options[1])},
                {"option 3", PutSlot(record, stm::OptionTextOffset(V, v, q, 3), item.Options[2])},
                {"correct", PutSlot(record, stm::CorrectOptionOffset(V, v, q), item.Correct)},
            };
            for (const auto& [field, error] : fields) {
                if (!error.empty()) {
                    std::string place = std::string(sourceName);
                    if (item.Line > 0) {
                        place += ":" + std::to_string(item.Line);
                    }
                    return course::TError{place + ": " + ItemName(v, q) + ", " + field + ": " +
                                          error};
                }
            }
        }
    }
    return record;
}

course::TStatus WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes) {
    const auto written = course::files::ReplaceFile(file, bytes);
    if (!written) {
        const std::filesystem::path directory =
            file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
        return course::TStatus::Failure("не удаётся создать файл в папке " +
                                        course::files::PathUtf8(directory) + ": " +
                                        written.Error().Reason);
    }
    return course::TStatus::Success();
}

course::TResult<std::string> ReadWholeFile(const std::filesystem::path& file) {
    auto text = course::files::ReadWholeFile(file);
    if (!text) {
        if (text.Error().SystemError == EISDIR) {
            return course::TError{course::files::PathUtf8(file) + " — папка, а не файл"};
        }
        return course::TError{"не удаётся прочитать " + course::files::PathUtf8(file) + ": " +
                              text.Error().Reason};
    }
    return std::move(text).Value();
}

course::TResult<stm::TAssessmentFile> ReadDataRecord(const std::filesystem::path& file,
                                                     int variants) {
    const std::size_t size = stm::RecordSize(variants);
    auto image = course::files::ReadFileStart(file, size);
    if (!image) {
        if (image.Error().SystemError == EISDIR) {
            return course::TError{course::files::PathUtf8(file) + " — папка, а не файл"};
        }
        return course::TError{"не удаётся прочитать " + course::files::PathUtf8(file) + ": " +
                              image.Error().Reason};
    }
    if (image.Value().size() < size) {
        return course::TError{course::files::PathUtf8(file) + ": в файле " +
                              std::to_string(image.Value().size()) + " байт, а в файле данных из " +
                              std::to_string(variants) + " вариантов их " + std::to_string(size) +
                              ": это не такой файл данных или он обрезан"};
    }
    return stm::TAssessmentFile(variants, std::move(image).Value());
}

} // namespace stmdat
