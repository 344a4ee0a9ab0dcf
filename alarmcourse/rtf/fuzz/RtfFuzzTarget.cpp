// Fuzz target of the RTF reader: any input must be read to the end without a
// crash, and the document must hold valid UTF-8 within the reader's limits.

#include "alarmcourse/rtf/RtfReader.h"
#include "common/fuzz/FuzzSupport.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace {

std::size_t CheckParagraph(const rtf::TParagraph& paragraph) {
    std::size_t bytes = 0;
    for (const rtf::TRun& run : paragraph.Runs) {
        FUZZ_CHECK(!run.Text.empty());
        FUZZ_CHECK(fuzz::IsValidUtf8(run.Text));
        FUZZ_CHECK(fuzz::IsValidUtf8(run.Format.FontName));
        FUZZ_CHECK(run.Format.HalfPoints > 0);
        bytes += run.Text.size();
    }
    return bytes;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const rtf::TRtfLimits limits;
    const rtf::TRtfDocument document = rtf::ReadRtf(fuzz::Text(data, size), limits);
    std::size_t bytes = 0;
    for (const rtf::TBlock& block : document.Blocks) {
        if (const auto* paragraph = std::get_if<rtf::TParagraph>(&block)) {
            bytes += CheckParagraph(*paragraph);
            continue;
        }
        const auto& table = std::get<rtf::TTable>(block);
        FUZZ_CHECK(!table.Rows.empty());
        for (const rtf::TTableRow& row : table.Rows) {
            FUZZ_CHECK(!row.Cells.empty());
            for (const rtf::TTableCell& cell : row.Cells) {
                FUZZ_CHECK(!cell.Paragraphs.empty());
                for (const rtf::TParagraph& paragraph : cell.Paragraphs) {
                    bytes += CheckParagraph(paragraph);
                }
            }
        }
    }
    FUZZ_CHECK(bytes <= limits.MaxTextBytes);
    FUZZ_CHECK(document.Blocks.size() <= limits.MaxItems + 1);
    return 0;
}
