#pragma once
// Reads a Moodle XML file back with Qt's XML parser, for the tests of the writers
// and of the tools that use them: a file that is not well-formed XML fails here.

#include <string>
#include <vector>

namespace quizexport::testing {

struct TReadAnswer {
    std::string Fraction;
    std::string Text; // as the XML holds it: HTML for choices, plain for typed answers
    std::string Tolerance;
};

struct TReadQuestion {
    std::string Category; // path of the category question before it
    std::string Type;
    std::string Name;
    std::string Text;       // the HTML of the question text
    std::string TextFormat; // the format attribute of <questiontext>
    std::string Single;     // the texts of these elements, empty when absent
    std::string ShuffleAnswers;
    std::string UseCase;
    std::vector<TReadAnswer> Answers;
};

struct TReadQuiz {
    std::vector<std::string> Categories;
    std::vector<TReadQuestion> Questions;
    std::string Error; // empty when the file was read to its end
};

TReadQuiz ReadMoodleXml(const std::string& xml);

// "a<br>b &amp; c" -> "a\rb & c": the text a choice's HTML shows, line breaks as "\r".
std::string HtmlToText(const std::string& html);

} // namespace quizexport::testing
