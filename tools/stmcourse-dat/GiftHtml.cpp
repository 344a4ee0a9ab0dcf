#include "tools/stmcourse-dat/GiftHtml.h"

#include "common/cp1251/Utf8.h"

#include <cctype>
#include <vector>

namespace stmdat {

namespace {

constexpr std::size_t kShownChars = 40;

struct TNamedCharacter {
    std::string_view Name;
    char32_t Char;
};

constexpr TNamedCharacter kNamedCharacters[] = {
    {"amp", U'&'},   {"lt", U'<'},        {"gt", U'>'},     {"quot", U'"'},
    {"apos", U'\''}, {"nbsp", U'\u00A0'}, {"laquo", U'«'},  {"raquo", U'»'},
    {"ndash", U'–'}, {"mdash", U'—'},     {"hellip", U'…'},
};

std::string Shown(std::string_view text) {
    const course::TPrintableText printable = course::PrintableText(text, kShownChars);
    return printable.Text + (printable.Cut ? "…" : "");
}

THtmlProblem Problem(std::size_t offset, std::string what) {
    THtmlProblem problem;
    problem.Message = std::move(what);
    problem.Offset = offset;
    return problem;
}

std::string Lower(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return out;
}

bool IsSourceBreak(char c) {
    return c == '\n' || c == '\r' || c == '\t';
}

// The lines of the text as they are built: paragraphs and the text between them.
class TPlainBuilder {
public:
    void Text(char c) {
        if (!Has_ && c == ' ') {
            return; // blanks at the start of a paragraph are not shown
        }
        Current_ += c;
        Has_ = true;
        EndsWithBreak_ = false;
    }
    void Break() {
        Current_ += '\n';
        Has_ = true;
        EndsWithBreak_ = true;
    }
    // The end of a paragraph: a <br> at its very end makes no line of its own.
    void CloseParagraph() {
        if (Has_) {
            if (EndsWithBreak_) {
                Current_.pop_back();
            }
            while (!Current_.empty() && Current_.back() == ' ') {
                Current_.pop_back();
            }
            Lines_.push_back(std::move(Current_));
        }
        Current_.clear();
        Has_ = false;
        EndsWithBreak_ = false;
    }
    std::string Result() {
        CloseParagraph();
        std::string out;
        for (std::size_t i = 0; i < Lines_.size(); ++i) {
            out += (i > 0 ? "\n" : "") + Lines_[i];
        }
        return out;
    }

private:
    std::vector<std::string> Lines_;
    std::string Current_;
    bool Has_ = false;
    bool EndsWithBreak_ = false;
};

// The character of a reference "&...;" at html[at], which is '&'; sets `length`.
// Nothing when it is no reference at all (a lone '&' stands for itself).
course::TResult<char32_t, THtmlProblem> Reference(std::string_view html, std::size_t at,
                                                  std::size_t& length) {
    const std::size_t end = html.find(';', at);
    if (end == std::string_view::npos || end - at > 12 || end == at + 1) {
        length = 1;
        return U'&';
    }
    const std::string_view body = html.substr(at + 1, end - at - 1);
    length = end - at + 1;
    if (body.front() == '#') {
        const bool hex = body.size() > 1 && (body[1] == 'x' || body[1] == 'X');
        const std::string_view digits = body.substr(hex ? 2 : 1);
        char32_t ch = 0;
        bool ok = !digits.empty();
        for (const char d : digits) {
            const int value = std::isdigit(static_cast<unsigned char>(d)) ? d - '0'
                              : hex && std::isxdigit(static_cast<unsigned char>(d))
                                  ? std::tolower(static_cast<unsigned char>(d)) - 'a' + 10
                                  : -1;
            ok = ok && value >= 0 && ch < 0x110000;
            ch = ch * (hex ? 16 : 10) + static_cast<char32_t>(value < 0 ? 0 : value);
        }
        if (!ok || ch == 0 || ch >= 0x110000 || (ch >= 0xD800 && ch <= 0xDFFF)) {
            return Problem(at, "знак &" + Shown(body) + "; — не символ");
        }
        return ch;
    }
    for (const TNamedCharacter& named : kNamedCharacters) {
        if (named.Name == body) {
            return named.Char;
        }
    }
    return Problem(at, "знак &" + Shown(body) + ";");
}

} // namespace

course::TResult<std::string, THtmlProblem> HtmlToPlainText(std::string_view html) {
    TPlainBuilder plain;
    bool afterTag = true;
    for (std::size_t i = 0; i < html.size();) {
        const char c = html[i];
        if (c == '<') {
            const std::size_t close = html.find('>', i);
            if (close == std::string_view::npos) {
                return Problem(i, "незакрытый тег <" + Shown(html.substr(i + 1)));
            }
            const std::string_view tag = html.substr(i + 1, close - i - 1);
            const bool closing = !tag.empty() && tag.front() == '/';
            std::size_t nameEnd = closing ? 1 : 0;
            while (nameEnd < tag.size() && std::isalnum(static_cast<unsigned char>(tag[nameEnd]))) {
                ++nameEnd;
            }
            const std::string name =
                Lower(tag.substr(closing ? 1 : 0, nameEnd - (closing ? 1 : 0)));
            const std::string_view rest = tag.substr(nameEnd);
            const bool bare = rest.find_first_not_of(" /") == std::string_view::npos;
            if (name == "p" && (!closing || bare)) {
                plain.CloseParagraph();
            } else if (name == "br" && !closing) {
                plain.Break();
            } else {
                return Problem(i, "тег <" + Shown(tag) + ">");
            }
            i = close + 1;
            afterTag = true;
            continue;
        }
        if (IsSourceBreak(c)) {
            // A line break of the HTML source shows as a blank, and next to a tag as nothing.
            const bool beforeTag =
                i + 1 == html.size() || html[i + 1] == '<' || IsSourceBreak(html[i + 1]);
            if (!afterTag && !beforeTag) {
                plain.Text(' ');
            }
            ++i;
            continue;
        }
        afterTag = false;
        if (c == '&') {
            std::size_t length = 1;
            const auto ch = Reference(html, i, length);
            if (!ch) {
                return ch.Error();
            }
            std::string utf8;
            course::AppendUtf8(utf8, ch.Value());
            for (const char byte : utf8) {
                plain.Text(byte);
            }
            i += length;
            continue;
        }
        plain.Text(c);
        ++i;
    }
    return plain.Result();
}

} // namespace stmdat
