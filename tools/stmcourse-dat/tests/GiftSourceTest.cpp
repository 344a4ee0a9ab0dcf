// GIFT as a source: the exported assessments compile back to the same bytes, the
// forms teachers and importers use are read, and what an item cannot hold is refused
// with the line named.

#include "tools/stmcourse-dat/GiftSource.h"
#include "stmcourse/engine/AssessmentFile.h"
#include "tools/quiz-export/tests/MoodleXmlRead.h"
#include "tools/stmcourse-dat/DatExport.h"
#include "tools/stmcourse-dat/tests/ExportFixture.h"

#include <gtest/gtest.h>

namespace stmdat {
namespace {

std::string Gift(const TAssessmentSource& source, stm::TAssessmentKind kind) {
    const quizexport::TExportText gift =
        quizexport::FormatGift(ExportAssessment(source, kind).Quiz);
    EXPECT_TRUE(gift.Notes.empty());
    return gift.Text;
}

// data file -> GIFT -> data file gives the same bytes (a fatal check ends this row only).
void DataFileRoundTripsThroughGift(const testing::TShipped& shipped) {
    auto record = CompileRecord(testing::ShippedSource(shipped), shipped.File);
    ASSERT_TRUE(record.Ok()) << record.ErrorMessage();
    const stm::TAssessmentFile file(shipped.Variants, record.Value());
    const std::string gift = Gift(SourceFromFile(file), shipped.Kind);
    auto parsed = ParseGiftSource(gift, shipped.Variants, "export.gift");
    ASSERT_TRUE(parsed.Ok()) << parsed.ErrorMessage();
    auto again = CompileRecord(parsed.Value(), "export.gift");
    ASSERT_TRUE(again.Ok()) << again.ErrorMessage();
    EXPECT_TRUE(again.Value() == record.Value());
}

TEST(GiftSource, DataFilesRoundTripByteForByte) {
    for (const testing::TShipped& shipped : testing::kShipped) {
        SCOPED_TRACE(shipped.File);
        DataFileRoundTripsThroughGift(shipped);
    }
    const TAssessmentSource mixed = testing::MixedTasks();
    auto parsed = ParseGiftSource(Gift(mixed, stm::TAssessmentKind::akTasks), 2, "mixed.gift");
    ASSERT_TRUE(parsed.Ok()) << parsed.ErrorMessage();
    for (std::size_t i = 0; i < mixed.Items.size(); ++i) {
        const TItemSource& a = mixed.Items[i];
        const TItemSource& b = parsed.Value().Items[i];
        EXPECT_EQ(std::tie(a.Text, a.Kind, a.Options, a.Correct),
                  std::tie(b.Text, b.Kind, b.Options, b.Correct))
            << i;
    }
}

// A text as Moodle's GIFT export writes it: the special characters and the
// backslash escaped, line breaks as \n, carriage returns dropped.
std::string MoodleEscape(const std::string& text) {
    std::string out;
    for (const char c : text) {
        if (c == '\r') {
            continue;
        }
        if (c == '\n') {
            out += "\\n";
            continue;
        }
        if (std::string_view("\\#=~{}:").find(c) != std::string_view::npos) {
            out += '\\';
        }
        out += c;
    }
    return out;
}

std::string Trimmed(const std::string& text) {
    const std::size_t first = text.find_first_not_of(" \t\r\n");
    return first == std::string::npos
               ? std::string()
               : text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// The GIFT file that Moodle writes for the questions of a Moodle XML file once it has
// imported them: a switch-category comment and line before each category, and each
// question after a comment line, its text in [html] as the XML gave it, the typed
// answers with their full weight and an empty feedback, a blank line after each.
std::string AsMoodleExportsIt(const quizexport::testing::TReadQuiz& quiz) {
    std::string out;
    std::string category;
    int id = 100;
    for (const quizexport::testing::TReadQuestion& q : quiz.Questions) {
        if (q.Category != category) {
            category = q.Category;
            out += "// question: 0  name: Switch category to $course$/top/" + category +
                   "\n$CATEGORY: $course$/top/" + category + "\n\n";
        }
        out += "// question: " + std::to_string(++id) + "  name: " + q.Name + "\n";
        out += "::" + MoodleEscape(q.Name) + "::[html]" + MoodleEscape(Trimmed(q.Text)) + "{\n";
        for (const quizexport::testing::TReadAnswer& a : q.Answers) {
            if (q.Type == "shortanswer") {
                out += "\t=%" + a.Fraction + "%" + MoodleEscape(Trimmed(a.Text)) + "#\n";
            } else {
                out += std::string("\t") + (a.Fraction == "100" ? "=" : "~") +
                       MoodleEscape(Trimmed(a.Text)) + "\n";
            }
        }
        out += "}\n\n";
    }
    return out;
}

void DataFileRoundTripsThroughMoodle(const testing::TShipped& shipped) {
    auto record = CompileRecord(testing::ShippedSource(shipped), shipped.File);
    ASSERT_TRUE(record.Ok()) << record.ErrorMessage();
    const stm::TAssessmentFile file(shipped.Variants, record.Value());
    const quizexport::TExportText xml =
        quizexport::FormatMoodleXml(ExportAssessment(SourceFromFile(file), shipped.Kind).Quiz);
    const quizexport::testing::TReadQuiz read = quizexport::testing::ReadMoodleXml(xml.Text);
    ASSERT_EQ(read.Error, "");
    const std::string gift = AsMoodleExportsIt(read);
    ASSERT_NE(gift.find("[html]"), std::string::npos);
    auto parsed = ParseGiftSource(gift, shipped.Variants, "moodle.gift");
    ASSERT_TRUE(parsed.Ok()) << parsed.ErrorMessage();
    auto again = CompileRecord(parsed.Value(), "moodle.gift");
    ASSERT_TRUE(again.Ok()) << again.ErrorMessage();
    EXPECT_TRUE(again.Value() == record.Value());
}

// Questions exported to Moodle XML, imported into Moodle and exported from there as
// GIFT come back as the same data file, byte for byte.
TEST(GiftSource, MoodleGiftExportRoundTrips) {
    for (const testing::TShipped& shipped : testing::kShipped) {
        SCOPED_TRACE(shipped.File);
        DataFileRoundTripsThroughMoodle(shipped);
    }
}

// Texts a teacher edited in Moodle's editor: paragraphs with the editor's attributes,
// a <br> at a paragraph's end, empty paragraphs, character references, answers that
// name a format of their own.
TEST(GiftSource, TextsEditedInMoodleAreReadBack) {
    std::string text =
        "// question: 0  name: Switch category to $course$/top/stmcourse/Задачи/Вариант 1\n"
        "$CATEGORY: $course$/top/stmcourse/Задачи/Вариант 1\n\n\n"
        "// question: 7  name: В1-1\n"
        "// [tag:sdh]\n"
        "::В1-1::[html]<p dir\\=\"ltr\" style\\=\"text-align\\: left;\">Сколько строк в "
        "кадре\\nSTM-1?<br></p><p dir\\=\"ltr\"><br></p><p>Ответ &laquo;числом&raquo;&nbsp;"
        "&amp; без&#32;единиц</p>\\n<p></p>{\n"
        "\t=%100%9#\n"
        "}\n\n"
        "// question: 8  name: В1-2\n"
        "::В1-2::[html]Байты &lt;H1&gt; и H2<BR/>указателя{\n"
        "\t~V1 &amp; V2\n"
        "\t=[plain]H1 &amp; H2\n"
        "\t~[html]<p>K1, K2</p>\n"
        "}\n\n"
        "::В1-3::[moodle]Текст <как есть>{=a ~b}\n\n";
    for (int q = 4; q <= 10; ++q) {
        text += "::В1-" + std::to_string(q) + "::[markdown]Q{=1}\n\n";
    }
    auto parsed = ParseGiftSource(text, 1, "moodle.gift");
    ASSERT_TRUE(parsed.Ok()) << parsed.ErrorMessage();
    const TItemSource& first = parsed.Value().Item(1, 1);
    EXPECT_EQ(first.Text, "Сколько строк в кадре STM-1?\n\nОтвет «числом»\u00A0& без единиц");
    EXPECT_EQ(first.Kind, "1");
    EXPECT_EQ(first.Options[0], "9");
    const TItemSource& second = parsed.Value().Item(1, 2);
    EXPECT_EQ(second.Text, "Байты <H1> и H2\nуказателя");
    EXPECT_EQ(second.Options, (std::array<std::string, 3>{"V1 & V2", "H1 &amp; H2", "K1, K2"}));
    EXPECT_EQ(second.Correct, "2");
    EXPECT_EQ(parsed.Value().Item(1, 3).Text, "Текст <как есть>");
    EXPECT_EQ(parsed.Value().Item(1, 10).Text, "Q");
}

// Variant 1 with ten questions and variant 2 with the given number; each category
// line and each question is followed by a blank line, so question q of variant 2
// stands on line 23 + 2q.
std::string Variants(int secondVariantItems) {
    std::string text;
    for (int v = 1; v <= (secondVariantItems > 0 ? 2 : 1); ++v) {
        text += "$CATEGORY: stmcourse/Задачи/Вариант " + std::to_string(v) + "\n\n";
        for (int q = 1; q <= (v == 1 ? 10 : secondVariantItems); ++q) {
            text += "Q" + std::to_string(q) + "{=" + std::to_string(q) + "}\n\n";
        }
    }
    return text;
}

TEST(GiftSource, FormsOfTheFormat) {
    // A byte-order mark, CR LF, comments, a parent category on its own, a question
    // without a name over three lines, answers on lines of their own, escapes and a
    // [plain] marker; then the variants in the order they come.
    std::string text = "\xEF\xBB\xBF// Задачи\r\n\r\n$CATEGORY: $course$/top/stmcourse\r\n\r\n"
                       "$CATEGORY: stmcourse/Задачи/Вариант 2\r\n"
                       "// comment in the block\r\n\r\n"
                       "  Первая строка\r\n"
                       "вторая \\= \\{x\\} \\\\ \\n третья {\r\n"
                       "\t~один\r\n"
                       "\t=два\\: 2 # \r\n"
                       "}\r\n\r\n"
                       "::name::[plain]Текст{=  ответ  }\r\n";
    text.erase(text.find(" # "), 3); // no feedback; the case of it is refused below
    for (int q = 3; q <= 10; ++q) {
        text += "\r\nQ{=" + std::to_string(q) + "}\r\n";
    }
    text += "\r\n$CATEGORY: stmcourse/Задачи/Вариант   1\r\n";
    for (int q = 1; q <= 10; ++q) {
        text += "\r\n::В1-" + std::to_string(q) + ":: Q{~a =b ~c}\r\n";
    }
    auto parsed = ParseGiftSource(text, 2, "src.gift");
    ASSERT_TRUE(parsed.Ok()) << parsed.ErrorMessage();
    const TItemSource& first = parsed.Value().Item(2, 1);
    EXPECT_EQ(first.Text, "Первая строка\nвторая = {x} \\ \n третья");
    EXPECT_EQ(first.Kind, "2");
    EXPECT_EQ(first.Options, (std::array<std::string, 3>{"один", "два: 2", ""}));
    EXPECT_EQ(first.Correct, "2");
    EXPECT_EQ(first.Line, 8);
    const TItemSource& second = parsed.Value().Item(2, 2);
    EXPECT_EQ(second.Text, "Текст");
    EXPECT_EQ(second.Kind, "1");
    EXPECT_EQ(second.Options[0], "ответ");
    EXPECT_EQ(second.Correct, "");
    EXPECT_EQ(parsed.Value().Item(1, 10).Kind, "3");
    EXPECT_EQ(parsed.Value().Item(1, 10).Correct, "2");
    EXPECT_EQ(IsGiftFileName("вопросы.GIFT"), true);
    EXPECT_EQ(IsGiftFileName("вопросы.txt"), false);
}

TEST(GiftSource, WhatAnItemCannotHoldIsRefused) {
    const std::string head = "$CATEGORY: stmcourse/Задачи/Вариант 1\n\n";
    const struct {
        const char* Name;
        std::string Text;
        const char* Error;
    } cases[] = {
        {"four options", head + "Q{=A ~B ~C\n~D}", "src:4: больше трёх вариантов ответа"},
        {"one option", head + "Q{~A}", "src:3: только один вариант ответа"},
        {"two right options", head + "Q{=A =B ~C}",
         "src:3: несколько верных ответов, а у задания верен один"},
        {"no right option", head + "Q{~A ~B}", "src:3: нет верного ответа"},
        {"two typed answers", head + "Q{=A\n=B}",
         "src:4: несколько верных ответов, а вводимый ответ"},
        {"a typed answer without =", head + "Q{A}", "src:3: вводимый ответ пишется так: {=ответ}"},
        {"an option without = or ~", head + "Q{A ~B =C}",
         "src:3: каждый вариант ответа начинается с ="},
        {"a number", head + "Q{#5:1}", "src:3: числовые ответы {#...} не поддерживаются"},
        {"a number range", head + "Q{#1..5}", "src:3: числовые ответы"},
        {"feedback", head + "Q{\n=A#верно\n~B}", "src:4: отзывы после # не поддерживаются"},
        {"general feedback", head + "Q{=A ~B ####общий}", "src:3: отзывы после #"},
        {"a weight", head + "Q{~%50%A ~%50%B}", "src:3: веса ответов %...% не поддерживаются"},
        {"a weight of a typed answer", head + "Q{=%50%A}", "src:3: веса ответов"},
        {"a full weight of a choice", head + "Q{=%100%A ~B}", "src:3: веса ответов"},
        {"true-false", head + "Q{TRUE}", "src:3: вопросы «верно/неверно» (true-false)"},
        {"matching", head + "Q{=a -> b =c -> d}", "src:3: вопросы на соответствие (matching)"},
        {"an essay", head + "Q{}", "src:3: { } без ответа (вопрос-эссе)"},
        {"a description", head + "Q", "src:3: нет ответов в { }: описания"},
        {"the missing-word form", head + "Q{=A ~B} потом",
         "src:3: текст после ответов (вопрос с пропущенным словом)"},
        {"no blank line between two questions", head + "Q1{=A ~B}\nQ2{=C ~D}",
         "src:4: перед этой строкой нет пустой строки: вопросы GIFT отделяются"},
        {"no blank line before a named question", head + "Q1 без ответов\n::В1-2::Q2{=C ~D}",
         "src:4: перед этой строкой нет пустой строки"},
        {"no blank line before a category", head + "Q1{=A ~B}\n$CATEGORY: Вариант 2",
         "src:4: перед этой строкой нет пустой строки"},
        {"an open brace", head + "Q{=A ~B", "src:3: знак { без парного }"},
        {"a brace inside", head + "Q{=A {~B}", "src:3: второй знак { внутри ответов"},
        {"an open name", head + "::name Q{=A}", "src:3: имя вопроса открыто знаками ::"},
        {"no category", "Q{=A}", "src:1: вопрос раньше первой строки $CATEGORY:"},
        {"a category of no variant", "$CATEGORY: stmcourse/Задачи\n\nQ{=A}",
         "src:3: вопрос в категории \"stmcourse/Задачи\", а она не оканчивается на "
         "\"Вариант N\" с N от 1 до 2"},
        {"a variant the file does not hold", "$CATEGORY: Вариант 3\n\nQ{=A}",
         "src:3: вопрос в категории \"Вариант 3\""},
        {"a category with its question", "$CATEGORY: Вариант 1\nQ{=A}",
         "src:2: после строки $CATEGORY: нужна пустая строка"},
        {"a variant's category twice",
         head + "Q{=A}\n\n$CATEGORY: Вариант 2\n\nQ{=B}\n\n$CATEGORY: x/Вариант 1\n\nQ{=C}",
         "src:9: категория варианта 1 указана второй раз (в первый раз — в строке 1)"},
        {"eleven items", Variants(11), "src:45: в варианте 2 больше 10 заданий"},
        {"nine items", Variants(9), "src:23: в варианте 2 заданий 9 из 10"},
        {"a variant left out", Variants(0), "src: в варианте 2 нет заданий"},
        {"not UTF-8", head + "Q{=\xC0}", "src:3: байт 0xC0 — не UTF-8"},
        {"html with bold text", head + "[html]<p>Q <b>жирно</b></p>{=A}",
         "src:3: в тексте [html] тег <b>: из HTML читаются только абзацы <p>, переводы строк "
         "<br> и знаки вроде &amp;"},
        {"html with a picture on the second line",
         head + "[html]<p>Q</p>\\n<img src\\=\"a.png\">{=A}",
         "src:3: в тексте [html] тег <img src=\"a.png\">"},
        {"html on a later line", head + "[html]Строка\n<span>Q</span>{=A ~B}",
         "src:4: в тексте [html] тег <span>"},
        {"an html option", head + "[html]Q{=<i>A</i> ~B}", "src:3: в тексте [html] тег <i>"},
        {"an unknown entity", head + "[html]Q &copy; 2026{=A ~B}",
         "src:3: в тексте [html] знак &copy;"},
    };
    ASSERT_TRUE(ParseGiftSource(Variants(10), 2, "src").Ok());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        auto parsed = ParseGiftSource(c.Text, 2, "src");
        ASSERT_FALSE(parsed.Ok());
        EXPECT_EQ(parsed.ErrorMessage().rfind(c.Error, 0), 0u) << parsed.ErrorMessage();
    }
}

} // namespace
} // namespace stmdat
