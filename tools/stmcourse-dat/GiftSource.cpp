#include "tools/stmcourse-dat/GiftSource.h"

#include "tools/stmcourse-dat/SourceText.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <vector>

namespace stmdat {

namespace {

constexpr int kItems = 10;

// One character of a question block after the escapes were read: a literal one
// (written with a backslash) is never syntax.
struct TGiftChar {
    char C = 0;
    bool Literal = false;
    int Line = 0;
};

using TGiftText = std::vector<TGiftChar>;

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n';
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) {
        s.remove_prefix(1);
    }
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) {
        s.remove_suffix(1);
    }
    return s;
}

bool IsEscapable(char c) {
    return c == '\\' || c == '~' || c == '=' || c == '#' || c == '{' || c == '}' || c == ':';
}

// The characters of one line, escapes read as GIFT importers read them: \n is a
// line break, \ before a special character makes it literal, any other \ stays.
void AppendLine(TGiftText& text, std::string_view line, int lineNumber) {
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '\\' && i + 1 < line.size() &&
            (IsEscapable(line[i + 1]) || line[i + 1] == 'n')) {
            ++i;
            text.push_back({line[i] == 'n' ? '\n' : line[i], true, lineNumber});
        } else {
            text.push_back({line[i], false, lineNumber});
        }
    }
}

// Position of the first syntax character c at or after from, or npos.
std::size_t FindSyntax(const TGiftText& text, char c, std::size_t from, std::size_t to) {
    for (std::size_t i = from; i < to; ++i) {
        if (text[i].C == c && !text[i].Literal) {
            return i;
        }
    }
    return std::string::npos;
}

// The characters [from, to) as text with the outer blanks removed.
std::string Plain(const TGiftText& text, std::size_t from, std::size_t to) {
    while (from < to && IsBlank(text[from].C) && !text[from].Literal) {
        ++from;
    }
    while (to > from && IsBlank(text[to - 1].C) && !text[to - 1].Literal) {
        --to;
    }
    std::string out;
    for (std::size_t i = from; i < to; ++i) {
        out += text[i].C;
    }
    return out;
}

// "%50%" and the like at the front of an answer: a weight as GIFT importers read it.
bool StartsWithWeight(std::string_view answer) {
    if (answer.empty() || answer.front() != '%') {
        return false;
    }
    std::size_t i = 1;
    while (i < answer.size() && answer[i] == '-') {
        ++i;
    }
    const std::size_t digits = i;
    while (i < answer.size() && i - digits < 2 &&
           std::isdigit(static_cast<unsigned char>(answer[i]))) {
        ++i;
    }
    if (i == digits) {
        return false;
    }
    if (i < answer.size() && answer[i] == '.') {
        ++i;
    }
    while (i < answer.size() && std::isdigit(static_cast<unsigned char>(answer[i]))) {
        ++i;
    }
    return i < answer.size() && answer[i] == '%';
}

struct TBlockLine {
    std::string_view Text; // trimmed
    int Number = 0;
    bool Comment = false; // a "//" line inside the block, which counts as a blank
};

struct TBlock {
    int FirstLine = 0;
    std::vector<TBlockLine> Lines;
};

// The variant a category names by its last words "Вариант N", or nothing.
std::optional<int> VariantOfCategory(std::string_view path) {
    std::size_t end = path.size();
    while (end > 0 && std::isdigit(static_cast<unsigned char>(path[end - 1]))) {
        --end;
    }
    const std::string_view digits = path.substr(end);
    std::size_t start = end;
    while (start > 0 && (path[start - 1] == ' ' || path[start - 1] == '\t')) {
        --start;
    }
    constexpr std::string_view kWord = "Вариант";
    if (digits.empty() || digits.size() > 4 || start == end || start < kWord.size() ||
        path.substr(start - kWord.size(), kWord.size()) != kWord) {
        return std::nullopt;
    }
    return std::stoi(std::string(digits));
}

class TGiftParser {
public:
    TGiftParser(int variants, std::string_view sourceName)
        : Variants(variants), SourceName(sourceName), Counts(static_cast<std::size_t>(variants), 0),
          CategoryLines(static_cast<std::size_t>(variants), 0) {
        Source.Variants = variants;
        Source.Items.resize(static_cast<std::size_t>(variants * kItems));
    }

    course::TResult<TAssessmentSource> Parse(std::string_view text) {
        for (const TBlock& block : Blocks(text)) {
            const std::string error = block.Lines.front().Text.substr(0, 10) == "$CATEGORY:"
                                          ? Category(block)
                                          : Question(block);
            if (!error.empty()) {
                return course::TError{error};
            }
        }
        for (int v = 1; v <= Variants; ++v) {
            const int count = Counts[static_cast<std::size_t>(v - 1)];
            if (count == 0) {
                return course::TError{std::string(SourceName) + ": variant " + std::to_string(v) +
                                      " has no items (no $CATEGORY: line "
                                      "ending in \"Вариант " +
                                      std::to_string(v) + "\")"};
            }
            if (count < kItems) {
                return course::TError{At(CategoryLines[static_cast<std::size_t>(v - 1)]) +
                                      "variant " + std::to_string(v) + " has " +
                                      std::to_string(count) + " of 10 items"};
            }
        }
        return std::move(Source);
    }

private:
    std::string At(int line) const {
        return std::string(SourceName) + ":" + std::to_string(line) + ": ";
    }

    // Blocks of lines between blank lines; a block of comment lines only is none.
    static std::vector<TBlock> Blocks(std::string_view text) {
        std::vector<TBlock> blocks;
        TBlock current;
        bool content = false;
        int lineNumber = 0;
        const auto close = [&] {
            if (content) {
                blocks.push_back(current);
            }
            current = {};
            content = false;
        };
        while (!text.empty()) {
            const std::string_view line = Trim(TakeLine(text));
            ++lineNumber;
            if (line.empty()) {
                close();
                continue;
            }
            // A comment line counts as a blank inside its block, as importers read it.
            const bool comment = line.substr(0, 2) == "//";
            if (!comment && !content) {
                current.FirstLine = lineNumber;
                content = true;
            }
            if (content) {
                current.Lines.push_back({line, lineNumber, comment});
            }
        }
        close();
        return blocks;
    }

    std::string Category(const TBlock& block) {
        for (const TBlockLine& line : block.Lines) {
            if (!line.Comment && line.Number != block.FirstLine) {
                return At(line.Number) + "a $CATEGORY: line must be followed by a blank line";
            }
        }
        const std::string_view path = Trim(block.Lines.front().Text.substr(10));
        Current = VariantOfCategory(path).value_or(0);
        CurrentCategory = std::string(path);
        if (Current < 1 || Current > Variants) {
            Current = 0; // a parent category may stand alone; a question may not follow it
            return {};
        }
        int& line = CategoryLines[static_cast<std::size_t>(Current - 1)];
        line = line == 0 ? block.FirstLine : line;
        return {};
    }

    std::string Question(const TBlock& block) {
        if (Current == 0) {
            return At(block.FirstLine) +
                   (CurrentCategory.empty()
                        ? std::string("a question before the first $CATEGORY: line")
                        : "the question is in the category " + Excerpt(CurrentCategory) +
                              ", which does not end in \"Вариант N\" with N from 1 to " +
                              std::to_string(Variants));
        }
        int& count = Counts[static_cast<std::size_t>(Current - 1)];
        if (count == kItems) {
            return At(block.FirstLine) + "variant " + std::to_string(Current) +
                   " has more than 10 items";
        }
        TGiftText text;
        for (const TBlockLine& line : block.Lines) {
            if (!text.empty()) {
                text.push_back({'\n', false, line.Number});
            }
            AppendLine(text, line.Comment ? " " : line.Text, line.Number);
        }
        TItemSource item;
        item.Line = block.FirstLine;
        std::string error = Fill(text, item);
        if (!error.empty()) {
            return error;
        }
        ++count;
        Source.Item(Current, count) = std::move(item);
        return {};
    }

    // Reads name, text and answers of one question into item.
    std::string Fill(const TGiftText& text, TItemSource& item) const {
        std::size_t start = 0;
        if (text.size() >= 2 && text[0].C == ':' && text[1].C == ':' && !text[0].Literal &&
            !text[1].Literal) {
            std::size_t end = 2;
            while ((end = FindSyntax(text, ':', end, text.size())) != std::string::npos &&
                   (end + 1 == text.size() || text[end + 1].C != ':' || text[end + 1].Literal)) {
                ++end;
            }
            if (end == std::string::npos) {
                return At(text[0].Line) + "a question name opened with :: is not closed with ::";
            }
            start = end + 2;
        }
        const std::size_t open = FindSyntax(text, '{', start, text.size());
        const std::size_t close = FindSyntax(text, '}', start, text.size());
        if (open == std::string::npos && close == std::string::npos) {
            return At(text[start < text.size() ? start : 0].Line) +
                   "no answers in { }: descriptions are not supported";
        }
        if (open == std::string::npos || close == std::string::npos || close < open) {
            const std::size_t at = open == std::string::npos ? close : open;
            return At(text[at].Line) + "a { without its } (write \\{ and \\} for the characters)";
        }
        if (const std::size_t inner = FindSyntax(text, '{', open + 1, close);
            inner != std::string::npos) {
            return At(text[inner].Line) + "a second { inside the answers (write \\{)";
        }
        for (std::size_t i = close + 1; i < text.size(); ++i) {
            if (!IsBlank(text[i].C) || text[i].Literal) {
                return At(text[i].Line) +
                       "text after the answers (the missing-word form) is not supported";
            }
        }
        std::string error = QuestionText(Plain(text, start, open), text[open].Line, item);
        if (error.empty()) {
            error = Answers(text, open + 1, close, item);
        }
        return error;
    }

    std::string QuestionText(std::string value, int line, TItemSource& item) const {
        if (value.size() > 2 && value.front() == '[') {
            const std::size_t end = value.find(']');
            const std::string format = end == std::string::npos ? "" : value.substr(1, end - 1);
            if (format == "html" || format == "markdown") {
                return At(line) + "[" + format + "] texts are not supported: write the text plain";
            }
            if (format == "moodle" || format == "plain") {
                value = std::string(Trim(value.substr(end + 1)));
            }
        }
        item.Text = std::move(value);
        return {};
    }

    std::string Answers(const TGiftText& text, std::size_t from, std::size_t to,
                        TItemSource& item) const {
        const std::string all = Plain(text, from, to);
        const int line = text[from].Line;
        if (all.empty()) {
            return At(line) + "{ } with no answer (an essay question) is not supported";
        }
        if (const std::size_t hash = FindSyntax(text, '#', from, to); hash != std::string::npos) {
            const bool numeric = Plain(text, from, hash + 1) == "#";
            return At(text[hash].Line) + (numeric ? "numerical answers {#...} are not supported"
                                                  : "feedback after # is not supported");
        }
        const bool choice = FindSyntax(text, '~', from, to) != std::string::npos;
        if (!choice) {
            if (all == "T" || all == "TRUE" || all == "F" || all == "FALSE") {
                return At(line) + "true-false questions are not supported";
            }
            if (all.find("->") != std::string::npos &&
                FindSyntax(text, '=', from, to) != std::string::npos) {
                return At(line) + "matching questions are not supported";
            }
        }
        // The answers: each opened by a syntax = (right) or ~ (wrong).
        std::vector<std::pair<bool, std::string>> answers;
        std::vector<int> lines;
        std::size_t at = from;
        while (at < to && IsBlank(text[at].C) && !text[at].Literal) {
            ++at;
        }
        if (at < to && (text[at].Literal || (text[at].C != '=' && text[at].C != '~'))) {
            return At(text[at].Line) + (choice ? "each option starts with = (the right one) or ~"
                                               : "a typed answer is written {=answer}");
        }
        while (at < to) {
            const std::size_t next =
                std::min(FindSyntax(text, '=', at + 1, to), FindSyntax(text, '~', at + 1, to));
            const std::size_t end = std::min(next, to);
            answers.emplace_back(text[at].C == '=', Plain(text, at + 1, end));
            lines.push_back(text[at].Line);
            if (StartsWithWeight(answers.back().second) && (!choice || text[at].C == '~')) {
                return At(text[at].Line) + "answer weights %...% are not supported";
            }
            at = end;
        }
        const auto right =
            std::count_if(answers.begin(), answers.end(), [](const auto& a) { return a.first; });
        if (!choice) {
            if (answers.size() > 1) {
                return At(lines[1]) + "several right answers: a typed answer has one";
            }
            item.Kind = "1";
            item.Options[0] = answers.front().second;
            return {};
        }
        if (answers.size() > 3) {
            return At(lines[3]) + "more than three options: an item has two or three";
        }
        if (answers.size() < 2) {
            return At(line) + "one option only: an item has two or three";
        }
        if (right != 1) {
            return At(line) + (right == 0 ? "no right answer: mark the right option with ="
                                          : "several right answers: an item has one");
        }
        item.Kind = std::to_string(answers.size());
        for (std::size_t k = 0; k < answers.size(); ++k) {
            item.Options[k] = answers[k].second;
            if (answers[k].first) {
                item.Correct = std::to_string(k + 1);
            }
        }
        return {};
    }

    int Variants;
    std::string_view SourceName;
    TAssessmentSource Source;
    std::vector<int> Counts;        // items read so far per variant
    std::vector<int> CategoryLines; // line of the first category of each variant
    int Current = 0;                // the variant questions go to; 0: none
    std::string CurrentCategory;
};

} // namespace

bool IsGiftFileName(std::string_view name) {
    if (name.size() <= 5) {
        return false;
    }
    std::string suffix(name.substr(name.size() - 5));
    std::transform(suffix.begin(), suffix.end(), suffix.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return suffix == ".gift";
}

course::TResult<TAssessmentSource> ParseGiftSource(std::string_view text, int variants,
                                                   std::string_view sourceName) {
    if (text.substr(0, 3) == "\xEF\xBB\xBF") {
        text.remove_prefix(3);
    }
    if (std::string problem = CheckSourceEncoding(text, sourceName); !problem.empty()) {
        return course::TError{problem};
    }
    return TGiftParser(variants, sourceName).Parse(text);
}

} // namespace stmdat
