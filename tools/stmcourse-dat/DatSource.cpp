#include "tools/stmcourse-dat/DatSource.h"

#include "common/cp1251/Utf8.h"
#include "tools/stmcourse-dat/SourceText.h"

#include <cstdio>
#include <iterator>

namespace stmdat {

namespace {

constexpr int kItems = 10;

constexpr std::string_view kKeys[] = {"text",     "kind",     "option 1",
                                      "option 2", "option 3", "correct"};

std::string& FieldOf(TItemSource& item, std::size_t index) {
    switch (index) {
    case 0:
        return item.Text;
    case 1:
        return item.Kind;
    case 5:
        return item.Correct;
    default:
        return item.Options[index - 2];
    }
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsBlank(s.front())) {
        s.remove_prefix(1);
    }
    while (!s.empty() && IsBlank(s.back())) {
        s.remove_suffix(1);
    }
    return s;
}

// Characters that an unquoted value cannot carry.
bool NeedsEscape(char32_t ch) {
    return ch < 0x20 || ch == 0x7F || (ch >= 0x80 && ch < 0xA0);
}

bool NeedsQuotes(std::string_view value) {
    if (value.empty()) {
        return false;
    }
    if (IsBlank(value.front()) || IsBlank(value.back()) || value.front() == '"') {
        return true;
    }
    for (const char32_t ch : course::Utf8ToUtf32(value)) {
        if (NeedsEscape(ch)) {
            return true;
        }
    }
    return false;
}

std::string Quote(std::string_view value) {
    std::string out = "\"";
    for (const char32_t ch : course::Utf8ToUtf32(value)) {
        switch (ch) {
        case U'"':
            out += "\\\"";
            break;
        case U'\\':
            out += "\\\\";
            break;
        case U'\n':
            out += "\\n";
            break;
        case U'\r':
            out += "\\r";
            break;
        case U'\t':
            out += "\\t";
            break;
        default:
            if (NeedsEscape(ch)) {
                char buffer[8];
                std::snprintf(buffer, sizeof buffer, "\\u%04X", static_cast<unsigned>(ch));
                out += buffer;
            } else {
                course::AppendUtf8(out, ch);
            }
        }
    }
    return out + "\"";
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    return -1;
}

// The text of a quoted value given without its quotes.
course::TResult<std::string> Unquote(std::string_view body) {
    std::string out;
    for (std::size_t i = 0; i < body.size(); ++i) {
        if (body[i] == '"') {
            return course::TError{"кавычка внутри значения в кавычках пишется как \\\""};
        }
        if (body[i] != '\\') {
            out += body[i];
            continue;
        }
        if (++i == body.size()) {
            return course::TError{"значение в кавычках кончается одиночной обратной косой чертой"};
        }
        switch (body[i]) {
        case '"':
            out += '"';
            break;
        case '\\':
            out += '\\';
            break;
        case 'n':
            out += '\n';
            break;
        case 'r':
            out += '\r';
            break;
        case 't':
            out += '\t';
            break;
        case 'u': {
            char32_t ch = 0;
            for (int d = 0; d < 4; ++d) {
                const int digit = i + 1 < body.size() ? HexDigit(body[++i]) : -1;
                if (digit < 0) {
                    return course::TError{"после \\u нужны четыре шестнадцатеричные цифры"};
                }
                ch = ch * 16 + static_cast<char32_t>(digit);
            }
            course::AppendUtf8(out, ch);
            break;
        }
        default:
            return course::TError{std::string("неизвестная экранирующая последовательность \\") +
                                  body[i]};
        }
    }
    return out;
}

course::TResult<std::string> ParseValue(std::string_view raw) {
    const std::string_view value = Trim(raw);
    if (value.empty() || value.front() != '"') {
        return std::string(value);
    }
    if (value.size() < 2 || value.back() != '"') {
        return course::TError{"значение в кавычках должно закрываться знаком \" в той же строке"};
    }
    return Unquote(value.substr(1, value.size() - 2));
}

// A decimal number of one to four digits at the front of s, which it consumes.
bool TakeNumber(std::string_view& s, int& value) {
    std::size_t n = 0;
    value = 0;
    while (n < s.size() && n < 4 && s[n] >= '0' && s[n] <= '9') {
        value = value * 10 + (s[n] - '0');
        ++n;
    }
    s.remove_prefix(n);
    return n > 0;
}

// "item V.Q" -> (V, Q); false when the line is not such a header.
bool ParseHeader(std::string_view line, int& v, int& q) {
    constexpr std::string_view prefix = "item ";
    if (line.substr(0, prefix.size()) != prefix) {
        return false;
    }
    std::string_view rest = Trim(line.substr(prefix.size()));
    if (!TakeNumber(rest, v) || rest.empty() || rest.front() != '.') {
        return false;
    }
    rest.remove_prefix(1);
    return TakeNumber(rest, q) && rest.empty();
}

} // namespace

std::string ItemName(int v, int q) {
    return "вариант " + std::to_string(v) + ", задание " + std::to_string(q);
}

course::TResult<TAssessmentSource> ParseSource(std::string_view text, int variants,
                                               std::string_view sourceName) {
    TAssessmentSource source;
    source.Variants = variants;
    source.Items.resize(static_cast<std::size_t>(variants * kItems));
    std::vector<bool> seenItem(source.Items.size(), false);
    std::array<bool, std::size(kKeys)> seenKey{};
    TItemSource* current = nullptr;

    if (text.substr(0, 3) == "\xEF\xBB\xBF") {
        text.remove_prefix(3);
    }
    if (std::string problem = CheckSourceEncoding(text, sourceName); !problem.empty()) {
        return course::TError{problem};
    }
    int lineNumber = 0;
    const auto fail = [&](const std::string& what) {
        return course::TError{std::string(sourceName) + ":" + std::to_string(lineNumber) + ": " +
                              what};
    };
    while (!text.empty()) {
        const std::string_view line = TakeLine(text);
        ++lineNumber;
        const std::string_view trimmed = Trim(line);
        if (trimmed.empty() || trimmed.front() == '#') {
            continue;
        }
        int v = 0;
        int q = 0;
        if (ParseHeader(trimmed, v, q)) {
            if (v < 1 || v > variants || q < 1 || q > kItems) {
                return fail("\"item " + std::to_string(v) + "." + std::to_string(q) +
                            "\": такого задания нет, задания от 1.1 до " +
                            std::to_string(variants) + ".10");
            }
            const std::size_t index = static_cast<std::size_t>((v - 1) * kItems + q - 1);
            if (seenItem[index]) {
                return fail("\"item " + std::to_string(v) + "." + std::to_string(q) +
                            "\" встречается второй раз");
            }
            seenItem[index] = true;
            current = &source.Items[index];
            current->Line = lineNumber;
            seenKey.fill(false);
            continue;
        }
        const std::size_t colon = trimmed.find(':');
        if (colon == std::string_view::npos) {
            return fail("ожидалась строка \"item V.Q\" или \"ключ: значение\", а в строке " +
                        Excerpt(trimmed));
        }
        const std::string_view key = Trim(trimmed.substr(0, colon));
        std::size_t keyIndex = std::size(kKeys);
        for (std::size_t i = 0; i < std::size(kKeys); ++i) {
            if (kKeys[i] == key) {
                keyIndex = i;
            }
        }
        if (keyIndex == std::size(kKeys)) {
            return fail("неизвестный ключ " + Excerpt(key) +
                        " (ключи: text, kind, option 1, option 2, option 3, correct)");
        }
        if (current == nullptr) {
            return fail("\"" + std::string(key) + "\" раньше первой строки \"item V.Q\"");
        }
        if (seenKey[keyIndex]) {
            return fail("\"" + std::string(key) + "\" указан у этого задания дважды");
        }
        seenKey[keyIndex] = true;
        // The value is taken from the untrimmed line so that quoted blanks survive.
        const std::size_t valueStart = line.find(':') + 1;
        auto value = ParseValue(line.substr(valueStart));
        if (!value) {
            return fail(value.ErrorMessage());
        }
        FieldOf(*current, keyIndex) = std::move(value).Value();
    }
    std::string missing;
    int missingCount = 0;
    for (int v = 1; v <= variants; ++v) {
        for (int q = 1; q <= kItems; ++q) {
            if (!seenItem[static_cast<std::size_t>((v - 1) * kItems + q - 1)] &&
                ++missingCount <= 5) {
                missing +=
                    (missing.empty() ? "" : ", ") + std::to_string(v) + "." + std::to_string(q);
            }
        }
    }
    if (missingCount > 0) {
        return course::TError{std::string(sourceName) + ": нет заданий (" +
                              std::to_string(missingCount) + " из " +
                              std::to_string(variants * kItems) + "): " + missing +
                              (missingCount > 5 ? ", ..." : "")};
    }
    return source;
}

std::string FormatSource(const TAssessmentSource& source, std::string_view header) {
    std::string out;
    while (!header.empty()) {
        const std::size_t end = header.find('\n');
        out += "# " + std::string(header.substr(0, end)) + "\n";
        header.remove_prefix(end == std::string_view::npos ? header.size() : end + 1);
    }
    for (int v = 1; v <= source.Variants; ++v) {
        for (int q = 1; q <= kItems; ++q) {
            TItemSource item = source.Item(v, q);
            out += "\nitem " + std::to_string(v) + "." + std::to_string(q) + "\n";
            for (std::size_t i = 0; i < std::size(kKeys); ++i) {
                const std::string& value = FieldOf(item, i);
                // Text and kind always appear, so that a reader sees every item whole.
                if (!value.empty() || i < 2) {
                    out += std::string(kKeys[i]) + ": " +
                           (NeedsQuotes(value) ? Quote(value) : value) + "\n";
                }
            }
        }
    }
    return out;
}

TAssessmentSource SourceFromFile(const stm::TAssessmentFile& file) {
    TAssessmentSource source;
    source.Variants = file.VariantCount();
    for (int v = 1; v <= source.Variants; ++v) {
        for (int q = 1; q <= kItems; ++q) {
            TItemSource item;
            item.Text = file.ItemText(v, q);
            item.Kind = file.AnswerKind(v, q);
            for (int k = 1; k <= 3; ++k) {
                item.Options[static_cast<std::size_t>(k - 1)] = file.OptionText(v, q, k);
            }
            item.Correct = file.CorrectOption(v, q);
            source.Items.push_back(std::move(item));
        }
    }
    return source;
}

} // namespace stmdat
