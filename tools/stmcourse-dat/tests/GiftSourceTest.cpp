// GIFT as a source: the exported assessments compile back to the same bytes, the
// forms teachers and importers use are read, and what an item cannot hold is refused
// with the line named.

#include "tools/stmcourse-dat/GiftSource.h"
#include "stmcourse/engine/AssessmentFile.h"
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

TEST(GiftSource, DataFilesRoundTripByteForByte) {
    for (const testing::TShipped& shipped : testing::kShipped) {
        SCOPED_TRACE(shipped.File);
        auto record = CompileRecord(testing::ShippedSource(shipped), shipped.File);
        ASSERT_TRUE(record.Ok()) << record.ErrorMessage();
        // data file -> GIFT -> data file
        const stm::TAssessmentFile file(shipped.Variants, record.Value());
        const std::string gift = Gift(SourceFromFile(file), shipped.Kind);
        auto parsed = ParseGiftSource(gift, shipped.Variants, "export.gift");
        ASSERT_TRUE(parsed.Ok()) << parsed.ErrorMessage();
        auto again = CompileRecord(parsed.Value(), "export.gift");
        ASSERT_TRUE(again.Ok()) << again.ErrorMessage();
        EXPECT_TRUE(again.Value() == record.Value());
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
        {"four options", head + "Q{=A ~B ~C\n~D}", "src:4: more than three options"},
        {"one option", head + "Q{~A}", "src:3: one option only"},
        {"two right options", head + "Q{=A =B ~C}",
         "src:3: several right answers: an item has one"},
        {"no right option", head + "Q{~A ~B}", "src:3: no right answer"},
        {"two typed answers", head + "Q{=A\n=B}", "src:4: several right answers: a typed answer"},
        {"a typed answer without =", head + "Q{A}", "src:3: a typed answer is written {=answer}"},
        {"an option without = or ~", head + "Q{A ~B =C}", "src:3: each option starts with ="},
        {"a number", head + "Q{#5:1}", "src:3: numerical answers {#...} are not supported"},
        {"a number range", head + "Q{#1..5}", "src:3: numerical answers"},
        {"feedback", head + "Q{\n=A#верно\n~B}", "src:4: feedback after # is not supported"},
        {"general feedback", head + "Q{=A ~B ####общий}", "src:3: feedback after #"},
        {"a weight", head + "Q{~%50%A ~%50%B}", "src:3: answer weights %...% are not supported"},
        {"a weight of a typed answer", head + "Q{=%50%A}", "src:3: answer weights"},
        {"true-false", head + "Q{TRUE}", "src:3: true-false questions are not supported"},
        {"matching", head + "Q{=a -> b =c -> d}", "src:3: matching questions are not supported"},
        {"an essay", head + "Q{}", "src:3: { } with no answer (an essay question)"},
        {"a description", head + "Q", "src:3: no answers in { }: descriptions"},
        {"the missing-word form", head + "Q{=A ~B} потом", "src:3: text after the answers"},
        {"an open brace", head + "Q{=A ~B", "src:3: a { without its }"},
        {"a brace inside", head + "Q{=A {~B}", "src:3: a second { inside the answers"},
        {"html", head + "[html]<p>Q</p>{=A}", "src:3: [html] texts are not supported"},
        {"an open name", head + "::name Q{=A}", "src:3: a question name opened with :: is not"},
        {"no category", "Q{=A}", "src:1: a question before the first $CATEGORY: line"},
        {"a category of no variant", "$CATEGORY: stmcourse/Задачи\n\nQ{=A}",
         "src:3: the question is in the category \"stmcourse/Задачи\", which does not end in "
         "\"Вариант N\" with N from 1 to 2"},
        {"a variant the file does not hold", "$CATEGORY: Вариант 3\n\nQ{=A}",
         "src:3: the question is in the category \"Вариант 3\""},
        {"a category with its question", "$CATEGORY: Вариант 1\nQ{=A}",
         "src:2: a $CATEGORY: line must be followed by a blank line"},
        {"eleven items", Variants(11), "src:45: variant 2 has more than 10 items"},
        {"nine items", Variants(9), "src:23: variant 2 has 9 of 10 items"},
        {"a variant left out", Variants(0), "src: variant 2 has no items"},
        {"not UTF-8", head + "Q{=\xC0}", "src:3: byte 0xC0 is not UTF-8"},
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
