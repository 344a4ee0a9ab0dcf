#include "stmcourse/topics/TopicContent.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace topics {
namespace {

constexpr const char* kHead = "topic 4\ntitle 4. Формирование транспортного блока TU - 12\n";

TTopicContent ParseOk(const std::string& body) {
    course::TResult<TTopicContent> result = ParseTopicStructure(kHead + body, "t4.topic");
    EXPECT_TRUE(result.Ok()) << result.ErrorMessage();
    return result.Ok() ? result.Value() : TTopicContent{};
}

TEST(TopicStructure, ReadsBlocksWithTheirLooks) {
    TTopicContent content = ParseOk("page 1\n"
                                    "Image1 banner 32 32 857 57 \"Путь\"\n"
                                    "Label6 key 96 272 12 24 bg=0,255,0 \"S\"\n"
                                    "Label7 label 112 272 877 48 wraps \" - это биты \"\n"
                                    "Label20 label 8 104 700 22 px=19 \"x\"\n"
                                    "page 2\n"
                                    "Image26 picture 128 192 673 353 asset=t4.Image21 \"TU-12\"\n"
                                    "RichEdit1 text 0 104 993 249 lines=12 \"   Тема\"\n");
    EXPECT_EQ(content.Number, 4);
    EXPECT_EQ(content.Title, "4. Формирование транспортного блока TU - 12");
    ASSERT_EQ(content.Pages.size(), 2u);
    EXPECT_EQ(content.Pages[1].Caption, "Страница 2");
    const TPageBlock& banner = content.Pages[0].Blocks[0];
    EXPECT_EQ(banner.Kind, TBlockKind::bkPicture);
    EXPECT_EQ(banner.PictureId, "t4.banner");
    const TPageBlock& key = content.Pages[0].Blocks[1];
    EXPECT_EQ(key.Kind, TBlockKind::bkLabel);
    EXPECT_EQ(key.Box, (TBox{96, 272, 12, 24}));
    EXPECT_EQ(key.Look.Background, (TRgb{0, 255, 0}));
    EXPECT_EQ(key.Look.FontPx, 21);
    EXPECT_EQ(content.Pages[0].Blocks[2].Caption, " - это биты ");
    EXPECT_TRUE(content.Pages[0].Blocks[2].Look.WordWrap);
    EXPECT_EQ(content.Pages[0].Blocks[3].Look.FontPx, 19);
    EXPECT_EQ(content.Pages[1].Blocks[0].PictureId, "t4.Image21");
    const TPageBlock& text = content.Pages[1].Blocks[1];
    EXPECT_EQ(text.Kind, TBlockKind::bkText);
    EXPECT_EQ(text.LineCount, 12);
    EXPECT_EQ(text.Subject, "   Тема");
    EXPECT_TRUE(text.Look.WindowTextColour);
    EXPECT_EQ(text.Look.Margin, 0);
}

// A broken input (a structure body or a texts file) and the error it must give.
struct TBadInput {
    const char* Name;
    const char* Input;
    const char* Error;
};

std::string BadInputName(const testing::TestParamInfo<TBadInput>& info) {
    return info.param.Name;
}

void PrintTo(const TBadInput& value, std::ostream* os) {
    *os << value.Name;
}

class TopicStructureErrors : public testing::TestWithParam<TBadInput> {};

TEST_P(TopicStructureErrors, NamesTheLineAndTheFault) {
    course::TResult<TTopicContent> result =
        ParseTopicStructure(std::string(kHead) + GetParam().Input, "t4.topic");
    ASSERT_FALSE(result.Ok());
    EXPECT_EQ(result.ErrorMessage(), GetParam().Error);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TopicStructureErrors,
    testing::Values(TBadInput{"no_pages", "", "t4.topic: the topic has no pages"},
                    TBadInput{"page_gap", "page 2\n",
                              "t4.topic, line 3: pages must be numbered 1, 2, ... without gaps"},
                    TBadInput{"block_before_page", "Label1 heading 0 0 10 10 \"x\"\n",
                              "t4.topic, line 3: a block must follow a \"page <n>\" line"},
                    TBadInput{"unknown_look", "page 1\nLabel1 caption 0 0 10 10 \"x\"\n",
                              "t4.topic, line 4: unknown look \"caption\""},
                    TBadInput{"short_box", "page 1\nLabel1 heading 0 0 10 \"x\"\n",
                              "t4.topic, line 4: a block needs a name, a look and a box of four "
                              "numbers"},
                    TBadInput{"bad_number", "page 1\nLabel1 heading 0 0 1O 10 \"x\"\n",
                              "t4.topic, line 4: the box must be four non-negative numbers"},
                    TBadInput{"bad_option", "page 1\nLabel1 key 0 0 10 10 bg=0,300,0 \"x\"\n",
                              "t4.topic, line 4: unknown or malformed option \"bg=0,300,0\""},
                    TBadInput{"open_quote", "page 1\nLabel1 heading 0 0 10 10 \"x\n",
                              "t4.topic, line 4: the text must stand between two double quotes at "
                              "the end of the line"},
                    TBadInput{"text_without_lines", "page 1\nRichEdit1 text 0 0 10 10 \"x\"\n",
                              "t4.topic, line 4: a text block needs lines=<number>"},
                    TBadInput{
                        "picture_without_subject", "page 1\nImage1 picture 0 0 10 10\n",
                        "t4.topic, line 4: a text or picture block needs its subject in double "
                        "quotes"},
                    TBadInput{"duplicate_name",
                              "page 1\nLabel1 heading 0 0 10 10 \"x\"\npage 2\n"
                              "Label1 label 0 0 10 10 \"y\"\n",
                              "t4.topic, line 6: block name Label1 is used twice in the topic"}),
    BadInputName);

TEST(TopicTexts, FillTextBlocksKeepingBlanksAndDroppingTrailingEmptyLines) {
    TTopicContent content = ParseOk("page 1\n"
                                    "RichEdit1 text 0 104 993 249 lines=12 \"Тема 1\"\n"
                                    "RichEdit2 text 0 404 993 49 lines=2 \"Тема 2\"\n");
    const course::TStatus applied =
        ApplyTopicTexts(content,
                        "# comment\n[RichEdit1]\r\n   Первый абзац.\r\n\r\n"
                        "   Третий.\r\n\r\n\r\n",
                        "texts/t4.txt");
    ASSERT_TRUE(applied.Ok()) << applied.ErrorMessage();
    EXPECT_EQ(content.Pages[0].Blocks[0].Lines,
              (std::vector<std::string>{"   Первый абзац.", "", "   Третий."}));
    EXPECT_TRUE(content.Pages[0].Blocks[1].Lines.empty());
}

class TopicTextsErrors : public testing::TestWithParam<TBadInput> {};

TEST_P(TopicTextsErrors, LeaveTheContentUnchanged) {
    TTopicContent content = ParseOk("page 1\n"
                                    "RichEdit1 text 0 104 993 249 lines=12 \"Тема\"\n"
                                    "Label1 heading 0 0 10 10 \"x\"\n");
    const course::TStatus applied = ApplyTopicTexts(content, GetParam().Input, "texts/t4.txt");
    ASSERT_FALSE(applied.Ok());
    EXPECT_EQ(applied.ErrorMessage(), GetParam().Error);
    EXPECT_TRUE(content.Pages[0].Blocks[0].Lines.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TopicTextsErrors,
    testing::Values(TBadInput{"unknown_block", "[RichEdit1]\nА\n[RichEdit7]\nБ\n",
                              "texts/t4.txt, line 3: there is no text block RichEdit7 in topic 4"},
                    TBadInput{"not_a_text_block", "[Label1]\nА\n",
                              "texts/t4.txt, line 1: there is no text block Label1 in topic 4"},
                    TBadInput{"twice", "[RichEdit1]\nА\n[RichEdit1]\nБ\n",
                              "texts/t4.txt, line 3: the text of RichEdit1 is given twice"},
                    TBadInput{"text_before_block", "Абзац\n[RichEdit1]\n",
                              "texts/t4.txt, line 1: text before the first \"[BlockName]\" line"}),
    BadInputName);

} // namespace
} // namespace topics
