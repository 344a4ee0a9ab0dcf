#include "tools/quiz-export/QuizExport.h"

#include "common/cp1251/Utf8.h"

namespace quizexport {

namespace {

// Characters of XML 1.0; the C0 controls other than tab, line feed and carriage
// return have no form in it, not even as a character reference.
bool IsXmlChar(char32_t ch) {
    return ch == U'\t' || ch == U'\n' || ch == U'\r' || (ch >= 0x20 && ch <= 0xD7FF) ||
           (ch >= 0xE000 && ch <= 0xFFFD) || (ch >= 0x10000 && ch <= 0x10FFFF);
}

// Character data or an attribute value; lost is set when a character had to be left out.
std::string EscapeXml(std::string_view text, bool& lost) {
    std::string out;
    for (const char32_t ch : course::Utf8ToUtf32(text)) {
        switch (ch) {
        case U'&':
            out += "&amp;";
            break;
        case U'<':
            out += "&lt;";
            break;
        case U'>':
            out += "&gt;";
            break;
        case U'"':
            out += "&quot;";
            break;
        case U'\r':
            out += "&#13;";
            break;
        default:
            if (IsXmlChar(ch)) {
                course::AppendUtf8(out, ch);
            } else {
                lost = true;
            }
        }
    }
    return out;
}

class TXmlWriter {
public:
    explicit TXmlWriter(std::vector<TExportNote>& notes) : Notes_(notes) {}

    // Character data or an attribute value of the question named where.
    std::string Escape(std::string_view text, const std::string& where) {
        bool lost = false;
        std::string out = EscapeXml(text, lost);
        Note(lost, where, text);
        return out;
    }

    // A text of the question that Moodle's importer trims: blanks at its ends are noted.
    std::string Text(std::string_view text, const std::string& where) {
        NoteOuterBlanks(where, text);
        return Escape(text, where);
    }

    // Text shown as HTML: markup characters escaped, line breaks as <br>. Moodle's
    // importer trims it, so blanks at its ends are noted.
    std::string Html(std::string_view text, const std::string& where) {
        NoteOuterBlanks(where, text);
        std::string html;
        for (const char c : NormaliseLineBreaks(text)) {
            switch (c) {
            case '&':
                html += "&amp;";
                break;
            case '<':
                html += "&lt;";
                break;
            case '>':
                html += "&gt;";
                break;
            case '\n':
                html += "<br>";
                break;
            default:
                html += c;
            }
        }
        bool lost = false;
        std::string out = EscapeXml(html, lost);
        Note(lost, where, text);
        return out;
    }

    void Line(int depth, const std::string& text) {
        Out.append(static_cast<std::size_t>(depth) * 2, ' ');
        Out += text;
        Out += '\n';
    }

    void TextElement(int depth, const std::string& element, const std::string& attributes,
                     const std::string& escapedText) {
        Line(depth, "<" + element + attributes + ">");
        Line(depth + 1, "<text>" + escapedText + "</text>");
        Line(depth, "</" + element + ">");
    }

    std::string Out;

private:
    void Note(bool lost, const std::string& where, std::string_view text) {
        if (lost) {
            Notes_.push_back({where, TExportLoss::ControlCharacter, std::string(text)});
        }
    }

    void NoteOuterBlanks(const std::string& where, std::string_view text) {
        if (HasOuterBlanks(text)) {
            Notes_.push_back({where, TExportLoss::OuterBlanks, std::string(text)});
        }
    }

    std::vector<TExportNote>& Notes_;
};

const char* TypeName(TExportType type) {
    switch (type) {
    case TExportType::MultipleChoice:
        return "multichoice";
    case TExportType::ShortAnswer:
        return "shortanswer";
    case TExportType::Numerical:
        return "numerical";
    }
    return "multichoice";
}

void WriteQuestion(TXmlWriter& xml, const TExportQuestion& q) {
    const std::string& where = q.Name;
    xml.Line(1, "<question type=\"" + std::string(TypeName(q.Type)) + "\">");
    xml.TextElement(2, "name", "", xml.Escape(q.Name, where));
    xml.TextElement(2, "questiontext", " format=\"html\"", xml.Html(q.Text, where));
    xml.Line(2, "<defaultgrade>1</defaultgrade>");
    switch (q.Type) {
    case TExportType::MultipleChoice:
        xml.Line(2, std::string("<single>") + (q.Single ? "true" : "false") + "</single>");
        xml.Line(2, std::string("<shuffleanswers>") + (q.ShuffleAnswers ? "1" : "0") +
                        "</shuffleanswers>");
        xml.Line(2, "<answernumbering>123</answernumbering>");
        for (const TExportAnswer& a : q.Answers) {
            xml.TextElement(2, "answer", " fraction=\"" + a.Fraction + "\" format=\"html\"",
                            xml.Html(a.Text, where));
        }
        break;
    case TExportType::ShortAnswer:
        xml.Line(2, std::string("<usecase>") + (q.CaseSensitive ? "1" : "0") + "</usecase>");
        for (const TExportAnswer& a : q.Answers) {
            xml.TextElement(2, "answer",
                            " fraction=\"" + a.Fraction + "\" format=\"moodle_auto_format\"",
                            xml.Text(a.Text, where));
        }
        break;
    case TExportType::Numerical:
        for (const TExportAnswer& a : q.Answers) {
            xml.Line(2, "<answer fraction=\"" + a.Fraction + "\" format=\"moodle_auto_format\">");
            xml.Line(3, "<text>" + xml.Escape(a.Text, where) + "</text>");
            xml.Line(3, "<tolerance>0</tolerance>");
            xml.Line(2, "</answer>");
        }
        break;
    }
    xml.Line(1, "</question>");
}

} // namespace

TExportText FormatMoodleXml(const TExportQuiz& quiz) {
    TExportText result;
    TXmlWriter xml(result.Notes);
    xml.Line(0, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>");
    for (const std::string& line : quiz.Header) {
        // "--" may not stand inside an XML comment.
        std::string comment = xml.Escape(line, "header");
        for (std::size_t at = comment.find("--"); at != std::string::npos;
             at = comment.find("--", at)) {
            comment.replace(at, 2, "- -");
        }
        xml.Line(0, "<!-- " + comment + " -->");
    }
    xml.Line(0, "<quiz>");
    for (const TExportCategory& category : quiz.Categories) {
        xml.Line(1, "<question type=\"category\">");
        xml.TextElement(2, "category", "", xml.Escape(category.Path, category.Path));
        xml.Line(1, "</question>");
        for (const TExportQuestion& q : category.Questions) {
            WriteQuestion(xml, q);
        }
    }
    xml.Line(0, "</quiz>");
    result.Text = std::move(xml.Out);
    return result;
}

} // namespace quizexport
