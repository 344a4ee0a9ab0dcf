#include "stmcourse/topics/TopicContent.h"

#include "common/text/Lines.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <set>

namespace topics {

namespace {

struct TStyleWord {
    std::string_view Word;
    TBlockStyle Style;
    TBlockKind Kind;
};

constexpr TStyleWord kStyleWords[] = {
    {"text", TBlockStyle::bsText, TBlockKind::bkText},
    {"picture", TBlockStyle::bsPicture, TBlockKind::bkPicture},
    {"banner", TBlockStyle::bsBanner, TBlockKind::bkPicture},
    {"surface", TBlockStyle::bsSurface, TBlockKind::bkPicture},
    {"heading", TBlockStyle::bsHeading, TBlockKind::bkLabel},
    {"label", TBlockStyle::bsLabel, TBlockKind::bkLabel},
    {"key", TBlockStyle::bsKey, TBlockKind::bkLabel},
    {"bar", TBlockStyle::bsBar, TBlockKind::bkLabel},
    {"cover", TBlockStyle::bsCover, TBlockKind::bkLabel},
};

constexpr TRgb kBlack{0, 0, 0};
constexpr TRgb kWhite{255, 255, 255};
constexpr TRgb kMaroon{128, 0, 0};
constexpr const char* kArial = "Arial";
constexpr const char* kTimes = "Times New Roman";

// A bold caption font of the given family, height and colour, no background.
TBlockLook BoldFont(const char* family, int px, TRgb colour) {
    TBlockLook look;
    look.FontFamily = family;
    look.FontPx = px;
    look.Bold = true;
    look.TextColour = colour;
    return look;
}

// The look a style has in a topic before a line's options adjust it.
TBlockLook DefaultLook(TBlockStyle style, int topic) {
    TBlockLook look;
    switch (style) {
    case TBlockStyle::bsText:
        look = BoldFont(kArial, 19, kBlack);
        look.WindowTextColour = topic >= 3;
        look.Background = kSkyBlue;
        look.WordWrap = true;
        look.Margin = topic == 1 ? 5 : 0;
        break;
    case TBlockStyle::bsHeading:
        look = BoldFont(kTimes, 21, kMaroon);
        break;
    case TBlockStyle::bsLabel:
        look = BoldFont(kTimes, 21, kBlack);
        break;
    case TBlockStyle::bsKey:
        // Topic 7's keys are fixed boxes with a smaller caption centred at the top.
        look = BoldFont(kTimes, topic == 7 ? 16 : 21, kBlack);
        look.HAlign = topic == 7 ? THAlign::haCenter : THAlign::haLeft;
        break;
    case TBlockStyle::bsBar:
        look = BoldFont(kTimes, 16, kWhite);
        look.Background = kBlack;
        look.HAlign = THAlign::haCenter;
        look.VAlign = TVAlign::vaCenter;
        break;
    case TBlockStyle::bsCover:
        look.Background = kWhite;
        break;
    case TBlockStyle::bsPicture:
    case TBlockStyle::bsBanner:
    case TBlockStyle::bsSurface:
        break;
    }
    return look;
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) {
        s.remove_prefix(1);
    }
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) {
        s.remove_suffix(1);
    }
    return s;
}

std::vector<std::string_view> Words(std::string_view s) {
    std::vector<std::string_view> words;
    std::size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) {
            ++i;
        }
        std::size_t start = i;
        while (i < s.size() && s[i] != ' ' && s[i] != '\t') {
            ++i;
        }
        if (i > start) {
            words.push_back(s.substr(start, i - start));
        }
    }
    return words;
}

std::optional<int> ToInt(std::string_view s) {
    int value = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (ec != std::errc() || end != s.data() + s.size()) {
        return std::nullopt;
    }
    return value;
}

std::optional<TRgb> ToRgb(std::string_view s) {
    int parts[3] = {};
    for (int i = 0; i < 3; ++i) {
        std::size_t comma = i < 2 ? s.find(',') : s.size();
        if (comma == std::string_view::npos) {
            return std::nullopt;
        }
        auto value = ToInt(s.substr(0, comma));
        if (!value || *value < 0 || *value > 255) {
            return std::nullopt;
        }
        parts[i] = *value;
        s.remove_prefix(std::min(comma + 1, s.size()));
    }
    return TRgb{static_cast<std::uint8_t>(parts[0]), static_cast<std::uint8_t>(parts[1]),
                static_cast<std::uint8_t>(parts[2])};
}

// One option word of a block line; returns the error text or "".
std::string ApplyOption(TPageBlock& block, std::string_view option) {
    std::size_t eq = option.find('=');
    std::string_view key = option.substr(0, eq);
    std::string_view value = eq == std::string_view::npos ? "" : option.substr(eq + 1);
    if (option == "wraps") {
        block.Look.WordWrap = true;
    } else if (option == "centred") {
        block.Look.HAlign = THAlign::haCenter;
    } else if (option == "top") {
        block.Look.VAlign = TVAlign::vaTop;
    } else if (option == "hidden") {
        block.VisibleAtStart = false;
    } else if (key == "lines" && ToInt(value) && block.Kind == TBlockKind::bkText) {
        block.LineCount = *ToInt(value);
    } else if (key == "px" && ToInt(value) && *ToInt(value) > 0) {
        block.Look.FontPx = *ToInt(value);
    } else if (key == "bg" && ToRgb(value)) {
        block.Look.Background = ToRgb(value);
    } else if (key == "asset" && !value.empty() && block.Kind == TBlockKind::bkPicture) {
        block.PictureId = std::string(value);
    } else {
        return "unknown or malformed option \"" + std::string(option) + "\"";
    }
    return {};
}

// Parses "<Name> <look> <left> <top> <width> <height> [options] ["text"]".
std::string ParseBlock(std::string_view line, int topic, TPageBlock& block) {
    std::string_view head = line;
    std::string_view quoted;
    bool hasQuoted = false;
    if (std::size_t open = line.find('"'); open != std::string_view::npos) {
        std::size_t close = line.rfind('"');
        if (close == open || Trim(line.substr(close + 1)) != "") {
            return "the text must stand between two double quotes at the end of the line";
        }
        head = line.substr(0, open);
        quoted = line.substr(open + 1, close - open - 1);
        hasQuoted = true;
    }
    std::vector<std::string_view> words = Words(head);
    if (words.size() < 6) {
        return "a block needs a name, a look and a box of four numbers";
    }
    block.Name = std::string(words[0]);
    const TStyleWord* style = nullptr;
    for (const TStyleWord& candidate : kStyleWords) {
        if (candidate.Word == words[1]) {
            style = &candidate;
        }
    }
    if (style == nullptr) {
        return "unknown look \"" + std::string(words[1]) + "\"";
    }
    block.Style = style->Style;
    block.Kind = style->Kind;
    block.Look = DefaultLook(block.Style, topic);
    int box[4] = {};
    for (std::size_t i = 0; i < 4; ++i) {
        auto value = ToInt(words[2 + i]);
        if (!value || *value < 0) {
            return "the box must be four non-negative numbers";
        }
        box[i] = *value;
    }
    block.Box = {box[0], box[1], box[2], box[3]};
    if (block.Style == TBlockStyle::bsPicture) {
        block.PictureId = "t" + std::to_string(topic) + "." + block.Name;
    } else if (block.Style == TBlockStyle::bsBanner) {
        block.PictureId = "t" + std::to_string(topic) + ".banner";
    }
    for (std::size_t i = 6; i < words.size(); ++i) {
        if (std::string error = ApplyOption(block, words[i]); !error.empty()) {
            return error;
        }
    }
    if (block.Kind == TBlockKind::bkLabel) {
        block.Caption = std::string(quoted);
    } else {
        block.Subject = std::string(quoted);
        if (!hasQuoted || quoted.empty()) {
            return "a text or picture block needs its subject in double quotes";
        }
    }
    if (block.Kind == TBlockKind::bkText && block.LineCount <= 0) {
        return "a text block needs lines=<number>";
    }
    return {};
}

std::string At(std::string_view source, std::size_t lineIndex, const std::string& error) {
    return std::string(source) + ", line " + std::to_string(lineIndex + 1) + ": " + error;
}

} // namespace

const TPageBlock* TTopicContent::FindBlock(std::string_view name) const {
    for (const TTopicPage& page : Pages) {
        for (const TPageBlock& block : page.Blocks) {
            if (block.Name == name) {
                return &block;
            }
        }
    }
    return nullptr;
}

course::TResult<TTopicContent> ParseTopicStructure(std::string_view text, std::string_view source) {
    TTopicContent content;
    std::set<std::string> names;
    std::vector<std::string_view> lines = course::text::SplitLines(text);
    auto fail = [&](std::size_t i, const std::string& error) {
        return course::TResult<TTopicContent>(course::TError{At(source, i, error)});
    };
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::string_view line = Trim(lines[i]);
        if (line.empty() || line.front() == '#') {
            continue;
        }
        std::vector<std::string_view> words = Words(line);
        if (words[0] == "topic") {
            auto number = words.size() == 2 ? ToInt(words[1]) : std::nullopt;
            if (!number || *number < 1 || content.Number != 0) {
                return fail(i, "expected one \"topic <number>\" line");
            }
            content.Number = *number;
        } else if (content.Number == 0) {
            return fail(i, "the file must start with \"topic <number>\"");
        } else if (words[0] == "title") {
            if (!content.Title.empty() || words.size() < 2) {
                return fail(i, "expected one \"title <caption>\" line");
            }
            content.Title = std::string(Trim(line.substr(5)));
        } else if (content.Title.empty()) {
            return fail(i, "the title must come before the pages");
        } else if (words[0] == "page") {
            auto number = words.size() == 2 ? ToInt(words[1]) : std::nullopt;
            if (!number || *number != static_cast<int>(content.Pages.size()) + 1) {
                return fail(i, "pages must be numbered 1, 2, ... without gaps");
            }
            content.Pages.push_back({"Страница " + std::to_string(*number), {}});
        } else if (content.Pages.empty()) {
            return fail(i, "a block must follow a \"page <n>\" line");
        } else {
            TPageBlock block;
            if (std::string error = ParseBlock(line, content.Number, block); !error.empty()) {
                return fail(i, error);
            }
            if (!names.insert(block.Name).second) {
                return fail(i, "block name " + block.Name + " is used twice in the topic");
            }
            content.Pages.back().Blocks.push_back(std::move(block));
        }
    }
    if (content.Pages.empty()) {
        return course::TError{std::string(source) + ": the topic has no pages"};
    }
    return content;
}

course::TStatus ApplyTopicTexts(TTopicContent& content, std::string_view text,
                                std::string_view source) {
    std::map<std::string, std::vector<std::string>> texts;
    std::vector<std::string>* current = nullptr;
    std::vector<std::string_view> lines = course::text::SplitLines(text);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::string_view line = lines[i];
        std::string_view trimmed = Trim(line);
        if (trimmed.size() > 2 && trimmed.front() == '[' && trimmed.back() == ']') {
            std::string name(trimmed.substr(1, trimmed.size() - 2));
            const TPageBlock* block = content.FindBlock(name);
            if (block == nullptr || block->Kind != TBlockKind::bkText) {
                return course::TStatus::Failure(At(source, i,
                                                   "there is no text block " + name + " in topic " +
                                                       std::to_string(content.Number)));
            }
            if (texts.count(name) != 0) {
                return course::TStatus::Failure(
                    At(source, i, "the text of " + name + " is given twice"));
            }
            current = &texts[name];
        } else if (current != nullptr) {
            current->push_back(std::string(line));
        } else if (!trimmed.empty() && trimmed.front() != '#') {
            return course::TStatus::Failure(
                At(source, i, "text before the first \"[BlockName]\" line"));
        }
    }
    for (auto& [name, paragraphs] : texts) {
        while (!paragraphs.empty() && Trim(paragraphs.back()).empty()) {
            paragraphs.pop_back();
        }
    }
    for (TTopicPage& page : content.Pages) {
        for (TPageBlock& block : page.Blocks) {
            if (auto found = texts.find(block.Name); found != texts.end()) {
                block.Lines = std::move(found->second);
            }
        }
    }
    return course::TStatus::Success();
}

} // namespace topics
