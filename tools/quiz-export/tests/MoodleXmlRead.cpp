#include "tools/quiz-export/tests/MoodleXmlRead.h"

#include <QXmlStreamReader>

namespace quizexport::testing {

namespace {

std::string Utf8(const QString& text) {
    return text.toStdString();
}

// The text of <text> inside the element the reader stands on.
std::string InnerText(QXmlStreamReader& xml) {
    std::string text;
    while (xml.readNextStartElement()) {
        if (xml.name() == QLatin1String("text")) {
            text = Utf8(xml.readElementText());
        } else {
            xml.skipCurrentElement();
        }
    }
    return text;
}

TReadAnswer ReadAnswer(QXmlStreamReader& xml) {
    TReadAnswer answer;
    answer.Fraction = Utf8(xml.attributes().value(QLatin1String("fraction")).toString());
    while (xml.readNextStartElement()) {
        if (xml.name() == QLatin1String("text")) {
            answer.Text = Utf8(xml.readElementText());
        } else if (xml.name() == QLatin1String("tolerance")) {
            answer.Tolerance = Utf8(xml.readElementText());
        } else {
            xml.skipCurrentElement();
        }
    }
    return answer;
}

} // namespace

TReadQuiz ReadMoodleXml(const std::string& text) {
    TReadQuiz quiz;
    QXmlStreamReader xml(QByteArray::fromStdString(text));
    if (!xml.readNextStartElement() || xml.name() != QLatin1String("quiz")) {
        quiz.Error = "no <quiz> element";
        return quiz;
    }
    std::string category;
    while (xml.readNextStartElement()) {
        if (xml.name() != QLatin1String("question")) {
            xml.skipCurrentElement();
            continue;
        }
        TReadQuestion q;
        q.Type = Utf8(xml.attributes().value(QLatin1String("type")).toString());
        while (xml.readNextStartElement()) {
            const QStringView name = xml.name();
            if (name == QLatin1String("category")) {
                category = InnerText(xml);
                quiz.Categories.push_back(category);
            } else if (name == QLatin1String("name")) {
                q.Name = InnerText(xml);
            } else if (name == QLatin1String("questiontext")) {
                q.TextFormat = Utf8(xml.attributes().value(QLatin1String("format")).toString());
                q.Text = InnerText(xml);
            } else if (name == QLatin1String("single")) {
                q.Single = Utf8(xml.readElementText());
            } else if (name == QLatin1String("shuffleanswers")) {
                q.ShuffleAnswers = Utf8(xml.readElementText());
            } else if (name == QLatin1String("usecase")) {
                q.UseCase = Utf8(xml.readElementText());
            } else if (name == QLatin1String("answer")) {
                q.Answers.push_back(ReadAnswer(xml));
            } else {
                xml.skipCurrentElement();
            }
        }
        if (q.Type != "category") {
            q.Category = category;
            quiz.Questions.push_back(std::move(q));
        }
    }
    xml.readNext();
    while (!xml.atEnd() && !xml.hasError()) {
        xml.readNext();
    }
    if (xml.hasError()) {
        quiz.Error = Utf8(xml.errorString()) + " at line " + std::to_string(xml.lineNumber());
    }
    return quiz;
}

std::string HtmlToText(const std::string& html) {
    const std::pair<std::string, std::string> replacements[] = {
        {"<br>", "\r"}, {"&lt;", "<"}, {"&gt;", ">"}, {"&amp;", "&"}};
    std::string text;
    for (std::size_t i = 0; i < html.size();) {
        bool replaced = false;
        for (const auto& [from, to] : replacements) {
            if (html.compare(i, from.size(), from) == 0) {
                text += to;
                i += from.size();
                replaced = true;
                break;
            }
        }
        if (!replaced) {
            text += html[i++];
        }
    }
    return text;
}

} // namespace quizexport::testing
