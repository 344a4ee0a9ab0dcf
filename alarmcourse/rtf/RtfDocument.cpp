#include "alarmcourse/rtf/RtfDocument.h"

#include <algorithm>

namespace rtf {

std::string TParagraph::PlainText() const {
    std::string text;
    for (const TRun& run : Runs) {
        text += run.Text;
    }
    return text;
}

std::string TTableCell::PlainText() const {
    std::string text;
    for (const TParagraph& paragraph : Paragraphs) {
        if (&paragraph != &Paragraphs.front()) {
            text += '\n';
        }
        text += paragraph.PlainText();
    }
    return text;
}

std::size_t TTable::ColumnCount() const {
    std::size_t count = 0;
    for (const TTableRow& row : Rows) {
        count = std::max(count, row.Cells.size());
    }
    return count;
}

std::string TRtfDocument::PlainText() const {
    std::string text;
    for (const TBlock& block : Blocks) {
        if (const auto* paragraph = std::get_if<TParagraph>(&block)) {
            text += paragraph->PlainText();
            text += '\n';
            continue;
        }
        for (const TTableRow& row : std::get<TTable>(block).Rows) {
            for (const TTableCell& cell : row.Cells) {
                text += cell.PlainText();
                text += '\t';
            }
            text += '\n';
        }
    }
    return text;
}

} // namespace rtf
