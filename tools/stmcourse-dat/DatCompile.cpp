#include "tools/stmcourse-dat/DatCompile.h"

#include "common/cp1251/Cp1251.h"
#include "common/cp1251/Utf8.h"
#include "stmcourse/engine/AssessmentLayout.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace stmdat {

namespace {

// Puts one text into the slot at offset, or says why it cannot go there.
std::string PutSlot(std::string& record, std::size_t offset, std::string_view utf8) {
    const course::TCp1251Encoding encoded = course::EncodeCp1251(utf8);
    if (!encoded.Ok()) {
        const course::TUnencodableChar& bad = encoded.Failures.front();
        return "character " + course::CodePointName(bad.Char) + " at position " +
               std::to_string(bad.Index + 1) + " cannot be written in Windows-1251";
    }
    if (encoded.Bytes.size() > stm::kMaxSlotText) {
        return "text is " + std::to_string(encoded.Bytes.size()) +
               " bytes in Windows-1251, at most 255 fit into a slot";
    }
    record[offset] = static_cast<char>(encoded.Bytes.size());
    record.replace(offset + 1, encoded.Bytes.size(), encoded.Bytes);
    return {};
}

} // namespace

stm::TResult<std::string> CompileRecord(const TAssessmentSource& source,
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
                    return stm::TEngineError{place + ": " + ItemName(v, q) + ", " + field + ": " +
                                             error};
                }
            }
        }
    }
    return record;
}

stm::TStatus WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes) {
    const std::filesystem::path directory =
        file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
    std::string pattern = (directory / ("." + file.filename().string() + ".XXXXXX")).string();
    const int fd = ::mkstemp(pattern.data());
    if (fd < 0) {
        return stm::TStatus::Failure("cannot create a file in " + directory.string() + ": " +
                                     std::strerror(errno));
    }
    std::size_t written = 0;
    int error = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            error = errno;
            break;
        }
        written += static_cast<std::size_t>(n);
    }
    if (error == 0 && ::fsync(fd) != 0) {
        error = errno;
    }
    if (::close(fd) != 0 && error == 0) {
        error = errno;
    }
    if (error == 0) {
        ::chmod(pattern.c_str(), 0644);
        if (std::rename(pattern.c_str(), file.c_str()) != 0) {
            error = errno;
        }
    }
    if (error != 0) {
        std::remove(pattern.c_str());
        return stm::TStatus::Failure("cannot write " + file.string() + ": " + std::strerror(error));
    }
    return stm::TStatus::Success();
}

stm::TResult<std::string> ReadWholeFile(const std::filesystem::path& file) {
    std::error_code ec;
    if (std::filesystem::is_directory(file, ec)) {
        return stm::TEngineError{file.string() + " is a folder, not a file"};
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        return stm::TEngineError{"cannot open " + file.string() + ": " + std::strerror(errno)};
    }
    std::ostringstream content;
    content << in.rdbuf();
    if (in.bad()) {
        return stm::TEngineError{"cannot read " + file.string()};
    }
    return content.str();
}

} // namespace stmdat
