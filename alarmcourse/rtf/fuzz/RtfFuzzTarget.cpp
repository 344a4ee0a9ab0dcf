// Fuzz target of the RTF reader: any input must be read to the end without a
// crash, and the document must hold valid UTF-8 in runs that are never empty,
// within the reader's limits.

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

// Every input is read twice: with the shipped limits, and with limits so small that
// short inputs reach each of them (the shipped text limit takes an 8 MiB input).
void CheckDocument(std::string_view input, const rtf::TRtfLimits& limits) {
    const rtf::TRtfDocument document = rtf::ReadRtf(input, limits);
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
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input = fuzz::Text(data, size);
    CheckDocument(input, rtf::TRtfLimits{});
    CheckDocument(
        input, rtf::TRtfLimits{
                   .MaxGroupDepth = 3, .MaxTextBytes = 24, .MaxItems = 12, .MaxTableEntries = 2});
    return 0;
}
