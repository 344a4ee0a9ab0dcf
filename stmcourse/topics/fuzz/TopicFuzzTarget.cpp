// Fuzz target of the topic readers. The input is a structure file, optionally followed
// by the record separator byte 0x1E and a texts file for it. Either the structure reads
// into a topic whose block names are unique, or it gives an error text and no topic;
// texts either go into the topic's text blocks or give an error and leave it unchanged.

#include "common/cp1251/Utf8.h"
#include "common/fuzz/FuzzSupport.h"
#include "stmcourse/topics/TopicContent.h"

#include <set>
#include <string>
#include <vector>

using namespace topics;

namespace {

constexpr char kSeparator = '\x1e';

std::vector<std::vector<std::string>> TextsOf(const TTopicContent& content) {
    std::vector<std::vector<std::string>> texts;
    for (const TTopicPage& page : content.Pages) {
        for (const TPageBlock& block : page.Blocks) {
            texts.push_back(block.Lines);
        }
    }
    return texts;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input = fuzz::Text(data, size);
    const std::size_t split = std::min(input.find(kSeparator), input.size());
    const std::string_view structure = input.substr(0, split);
    const std::string_view texts = input.substr(std::min(split + 1, input.size()));

    const auto result = ParseTopicStructure(structure, "t.topic");
    if (!result) {
        FUZZ_CHECK(result.ErrorMessage().starts_with("t.topic"));
        return 0;
    }
    const TTopicContent& content = result.Value();
    FUZZ_CHECK(content.Number >= 1 && !content.Title.empty() && !content.Pages.empty());
    std::set<std::string> names;
    for (std::size_t p = 0; p < content.Pages.size(); ++p) {
        FUZZ_CHECK(content.Pages[p].Caption == "Страница " + std::to_string(p + 1));
        for (const TPageBlock& block : content.Pages[p].Blocks) {
            FUZZ_CHECK(names.insert(block.Name).second);
            FUZZ_CHECK(content.FindBlock(block.Name) == &block);
            FUZZ_CHECK(block.Box.Left >= 0 && block.Box.Top >= 0 && block.Box.Width >= 0 &&
                       block.Box.Height >= 0);
            FUZZ_CHECK(block.Kind != TBlockKind::bkText || block.LineCount > 0);
            FUZZ_CHECK(block.Lines.empty());
        }
    }

    TTopicContent filled = content;
    const course::TStatus applied = ApplyTopicTexts(filled, texts, "t.txt");
    if (!applied) {
        FUZZ_CHECK(applied.ErrorMessage().starts_with("t.txt"));
        FUZZ_CHECK(TextsOf(filled) == TextsOf(content));
        return 0;
    }
    for (const TTopicPage& page : filled.Pages) {
        for (const TPageBlock& block : page.Blocks) {
            FUZZ_CHECK(block.Kind == TBlockKind::bkText || block.Lines.empty());
        }
    }
    return 0;
}
