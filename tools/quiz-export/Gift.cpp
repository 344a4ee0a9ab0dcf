#include "tools/quiz-export/QuizExport.h"

#include <algorithm>

namespace quizexport {

namespace {

class TGiftWriter {
public:
    explicit TGiftWriter(std::vector<TExportNote>& notes) : Notes(notes) {}

    // An escaped text; importers trim texts, so outer blanks are noted as lost.
    std::string Text(std::string_view text, const std::string& where) {
        if (HasOuterBlanks(text)) {
            Notes.push_back({where, TExportLoss::OuterBlanks, std::string(text)});
        }
        return EscapeGift(text);
    }

    std::vector<TExportNote>& Notes;
};

std::string AnswerBlock(TGiftWriter& gift, const TExportQuestion& q) {
    switch (q.Type) {
    case TExportType::ShortAnswer:
        if (q.Answers.size() == 1) {
            return "{=" + gift.Text(q.Answers.front().Text, q.Name) + "}";
        }
        break;
    case TExportType::Numerical:
        if (q.Answers.size() == 1) {
            return "{#" + q.Answers.front().Text + ":0}";
        }
        break;
    case TExportType::MultipleChoice:
        break;
    }
    std::string block = q.Type == TExportType::Numerical ? "{#\n" : "{\n";
    for (const TExportAnswer& a : q.Answers) {
        std::string mark;
        if (q.Type == TExportType::MultipleChoice && q.Single) {
            mark = a.Fraction == "100" ? "=" : a.Fraction == "0" ? "~" : "~%" + a.Fraction + "%";
        } else if (q.Type == TExportType::MultipleChoice) {
            mark = "~%" + a.Fraction + "%";
        } else {
            mark = "=%" + a.Fraction + "%";
        }
        const std::string text =
            q.Type == TExportType::Numerical ? a.Text + ":0" : gift.Text(a.Text, q.Name);
        block += "\t" + mark + text + "\n";
    }
    return block + "}";
}

} // namespace

std::string EscapeGift(std::string_view text) {
    std::string out;
    for (const char c : NormaliseLineBreaks(text)) {
        switch (c) {
        case '\\':
        case '~':
        case '=':
        case '#':
        case '{':
        case '}':
        case ':':
            out += '\\';
            out += c;
            break;
        case '\n':
            out += "\\n";
            break;
        default:
            out += c;
        }
    }
    return out;
}

TExportText FormatGift(const TExportQuiz& quiz) {
    TExportText result;
    TGiftWriter gift(result.Notes);
    std::string& out = result.Text;
    for (const std::string& line : quiz.Header) {
        std::string comment = NormaliseLineBreaks(line);
        std::replace(comment.begin(), comment.end(), '\n', ' ');
        out += "// " + comment + "\n";
    }
    for (const TExportCategory& category : quiz.Categories) {
        out += (out.empty() ? "" : "\n") + std::string("$CATEGORY: ") + category.Path + "\n";
        for (const TExportQuestion& q : category.Questions) {
            out += "\n::" + EscapeGift(q.Name) + "::" + gift.Text(q.Text, q.Name) +
                   AnswerBlock(gift, q) + "\n";
        }
    }
    return result;
}

} // namespace quizexport
