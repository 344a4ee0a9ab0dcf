#include "tools/stmcourse-dat/GiftSource.h"

#include "tools/stmcourse-dat/GiftHtml.h"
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

// A text of a question with the line each of its bytes stands on.
struct TPlainText {
    std::string Text;
    std::vector<int> Lines;
    int FirstLine = 0;

    int LineAt(std::size_t offset) const {
        return offset < Lines.size() ? Lines[offset] : FirstLine;
    }
};

// The characters [from, to) as text with the outer blanks removed.
TPlainText PlainWithLines(const TGiftText& text, std::size_t from, std::size_t to) {
    TPlainText out;
    out.FirstLine = from < text.size() ? text[from].Line : 0;
    while (from < to && IsBlank(text[from].C) && !text[from].Literal) {
        ++from;
    }
    while (to > from && IsBlank(text[to - 1].C) && !text[to - 1].Literal) {
        --to;
    }
    for (std::size_t i = from; i < to; ++i) {
        out.Text += text[i].C;
        out.Lines.push_back(text[i].Line);
    }
    if (from < to) {
        out.FirstLine = text[from].Line;
    }
    return out;
}

std::string Plain(const TGiftText& text, std::size_t from, std::size_t to) {
    return PlainWithLines(text, from, to).Text;
}

// How Moodle keeps a text, as the marker "[html]" and the like in front of it says.
enum class TTextFormat { Plain, Html };

// Removes a marker of Moodle's text formats from the front of text and returns the
// format; a text without one keeps `otherwise`. [moodle], [plain] and [markdown]
// texts are read as they stand.
TTextFormat TakeFormat(TPlainText& text, TTextFormat otherwise) {
    static constexpr std::pair<std::string_view, TTextFormat> kFormats[] = {
        {"[html]", TTextFormat::Html},
        {"[moodle]", TTextFormat::Plain},
        {"[plain]", TTextFormat::Plain},
        {"[markdown]", TTextFormat::Plain},
    };
    for (const auto& [marker, format] : kFormats) {
        if (text.Text.rfind(marker, 0) == 0) {
            std::size_t skip = marker.size();
            while (skip < text.Text.size() && IsBlank(text.Text[skip])) {
                ++skip;
            }
            text.Text.erase(0, skip);
            text.Lines.erase(text.Lines.begin(),
                             text.Lines.begin() + static_cast<std::ptrdiff_t>(skip));
            return format;
        }
    }
    return otherwise;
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
                return course::TError{std::string(SourceName) + ": в варианте " +
                                      std::to_string(v) +
                                      " нет заданий (нет строки $CATEGORY:, которая "
                                      "оканчивается на \"Вариант " +
                                      std::to_string(v) + "\")"};
            }
            if (count < kItems) {
                return course::TError{At(CategoryLines[static_cast<std::size_t>(v - 1)]) +
                                      "в варианте " + std::to_string(v) + " заданий " +
                                      std::to_string(count) + " из 10"};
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
                return At(line.Number) + "после строки $CATEGORY: нужна пустая строка";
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
        if (line != 0) {
            // A second category line would append its questions to the variant's first
            // ones, which is seldom what was meant.
            return At(block.FirstLine) + "категория варианта " + std::to_string(Current) +
                   " указана второй раз (в первый раз — в строке " + std::to_string(line) +
                   "): все задания варианта идут подряд после одной строки $CATEGORY:";
        }
        line = block.FirstLine;
        return {};
    }

    std::string Question(const TBlock& block) {
        if (Current == 0) {
            return At(block.FirstLine) +
                   (CurrentCategory.empty()
                        ? std::string("вопрос раньше первой строки $CATEGORY:")
                        : "вопрос в категории " + Excerpt(CurrentCategory) +
                              ", а она не оканчивается на \"Вариант N\" с N от 1 до " +
                              std::to_string(Variants));
        }
        int& count = Counts[static_cast<std::size_t>(Current - 1)];
        if (count == kItems) {
            return At(block.FirstLine) + "в варианте " + std::to_string(Current) +
                   " больше 10 заданий";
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
                return At(text[0].Line) + "имя вопроса открыто знаками :: и не закрыто ими";
            }
            start = end + 2;
        }
        const std::size_t open = FindSyntax(text, '{', start, text.size());
        const std::size_t close = FindSyntax(text, '}', start, text.size());
        if (open == std::string::npos && close == std::string::npos) {
            return At(text[start < text.size() ? start : 0].Line) +
                   "нет ответов в { }: описания (description) не поддерживаются";
        }
        if (open == std::string::npos || close == std::string::npos || close < open) {
            const std::size_t at = open == std::string::npos ? close : open;
            return At(text[at].Line) + "знак { без парного } (сами знаки пишутся \\{ и \\})";
        }
        if (const std::size_t inner = FindSyntax(text, '{', open + 1, close);
            inner != std::string::npos) {
            return At(text[inner].Line) + "второй знак { внутри ответов (сам знак пишется \\{)";
        }
        for (std::size_t i = close + 1; i < text.size(); ++i) {
            if (!IsBlank(text[i].C) || text[i].Literal) {
                if (text[i].Line > text[close].Line) {
                    return At(text[i].Line) + NoBlankLine();
                }
                return At(text[i].Line) +
                       "текст после ответов (вопрос с пропущенным словом) не поддерживается";
            }
        }
        // A question name at the start of a later line: the blank line before it is missing.
        for (std::size_t i = start + 1; i + 1 < open; ++i) {
            if (text[i - 1].C == '\n' && !text[i - 1].Literal && text[i].C == ':' &&
                text[i + 1].C == ':' && !text[i].Literal && !text[i + 1].Literal) {
                return At(text[i].Line) + NoBlankLine();
            }
        }
        TTextFormat format = TTextFormat::Plain;
        std::string error = QuestionText(PlainWithLines(text, start, open), item, format);
        if (error.empty()) {
            error = Answers(text, open + 1, close, format, item);
        }
        return error;
    }

    static std::string NoBlankLine() {
        return "перед этой строкой нет пустой строки: вопросы GIFT отделяются друг от друга и "
               "от строк $CATEGORY: пустой строкой";
    }

    // The text as the item holds it: an [html] text turned into plain text.
    std::string Unformatted(TPlainText text, TTextFormat otherwise, std::string& value,
                            TTextFormat* format = nullptr) const {
        const TTextFormat taken = TakeFormat(text, otherwise);
        if (format != nullptr) {
            *format = taken;
        }
        if (taken == TTextFormat::Plain) {
            value = std::move(text.Text);
            return {};
        }
        auto plain = HtmlToPlainText(text.Text);
        if (!plain) {
            return At(text.LineAt(plain.Error().Offset)) + "в тексте [html] " +
                   plain.ErrorMessage() +
                   ": из HTML читаются только абзацы <p>, переводы строк <br> и знаки вроде "
                   "&amp; (уберите оформление текста в Moodle)";
        }
        value = std::move(plain).Value();
        return {};
    }

    std::string QuestionText(TPlainText value, TItemSource& item, TTextFormat& format) const {
        return Unformatted(std::move(value), TTextFormat::Plain, item.Text, &format);
    }

    // The answers, in the format of the question's text unless they name their own.
    std::string Answers(const TGiftText& text, std::size_t from, std::size_t to, TTextFormat format,
                        TItemSource& item) const {
        const std::string all = Plain(text, from, to);
        const int line = text[from].Line;
        if (all.empty()) {
            return At(line) + "{ } без ответа (вопрос-эссе) не поддерживается";
        }
        // Feedback is refused; an empty one, as Moodle writes after every typed answer, is none.
        std::vector<std::pair<std::size_t, std::size_t>> feedback; // [hash, end of feedback)
        for (std::size_t hash = FindSyntax(text, '#', from, to); hash != std::string::npos;
             hash = FindSyntax(text, '#', hash + 1, to)) {
            if (Plain(text, from, hash + 1) == "#") {
                return At(text[hash].Line) + "числовые ответы {#...} не поддерживаются";
            }
            std::size_t end = std::min(
                {FindSyntax(text, '=', hash + 1, to), FindSyntax(text, '~', hash + 1, to), to});
            if (!Plain(text, hash + 1, end).empty()) {
                return At(text[hash].Line) + "отзывы после # не поддерживаются";
            }
            feedback.emplace_back(hash, end);
        }
        const bool choice = FindSyntax(text, '~', from, to) != std::string::npos;
        if (!choice) {
            if (all == "T" || all == "TRUE" || all == "F" || all == "FALSE") {
                return At(line) + "вопросы «верно/неверно» (true-false) не поддерживаются";
            }
            if (all.find("->") != std::string::npos &&
                FindSyntax(text, '=', from, to) != std::string::npos) {
                return At(line) + "вопросы на соответствие (matching) не поддерживаются";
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
            return At(text[at].Line) +
                   (choice ? "каждый вариант ответа начинается с = (верный) или с ~"
                           : "вводимый ответ пишется так: {=ответ}");
        }
        std::vector<TPlainText> texts;
        while (at < to) {
            const std::size_t next =
                std::min(FindSyntax(text, '=', at + 1, to), FindSyntax(text, '~', at + 1, to));
            std::size_t end = std::min(next, to);
            for (const auto& [hash, feedbackEnd] : feedback) {
                end = hash > at && hash < end ? hash : end;
            }
            texts.push_back(PlainWithLines(text, at + 1, end));
            answers.emplace_back(text[at].C == '=', texts.back().Text);
            lines.push_back(text[at].Line);
            if (StartsWithWeight(answers.back().second)) {
                // Moodle writes a typed answer with its full weight, =%100%answer.
                const bool full = !choice && answers.back().second.rfind("%100%", 0) == 0;
                if (!full) {
                    return At(text[at].Line) + "веса ответов %...% не поддерживаются";
                }
                texts.back().Text.erase(0, 5);
                texts.back().Lines.erase(texts.back().Lines.begin(),
                                         texts.back().Lines.begin() + 5);
                answers.back().second = texts.back().Text;
            }
            at = std::min(next, to);
        }
        const auto right =
            std::count_if(answers.begin(), answers.end(), [](const auto& a) { return a.first; });
        if (!choice) {
            if (answers.size() > 1) {
                return At(lines[1]) + "несколько верных ответов, а вводимый ответ у задания один";
            }
            // A typed answer is compared as typed: a format marker goes, no HTML is read.
            TPlainText typed = texts.front();
            TakeFormat(typed, TTextFormat::Plain);
            item.Kind = "1";
            item.Options[0] = std::move(typed.Text);
            return {};
        }
        if (answers.size() > 3) {
            return At(lines[3]) + "больше трёх вариантов ответа, а у задания их два или три";
        }
        if (answers.size() < 2) {
            return At(line) + "только один вариант ответа, а у задания их два или три";
        }
        if (right != 1) {
            return At(line) + (right == 0 ? "нет верного ответа: отметьте верный вариант знаком ="
                                          : "несколько верных ответов, а у задания верен один");
        }
        item.Kind = std::to_string(answers.size());
        for (std::size_t k = 0; k < answers.size(); ++k) {
            std::string error = Unformatted(texts[k], format, item.Options[k]);
            if (!error.empty()) {
                return error;
            }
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
