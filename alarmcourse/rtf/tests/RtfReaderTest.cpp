#include "alarmcourse/rtf/RtfReader.h"

#include <gtest/gtest.h>

#include <string>

using namespace rtf;

namespace {

const TParagraph& ParagraphAt(const TRtfDocument& document, std::size_t index) {
    return std::get<TParagraph>(document.Blocks.at(index));
}

struct TTextCase {
    const char* Name;
    std::string Rtf;
    std::string Text; // TRtfDocument::PlainText()
};

void PrintTo(const TTextCase& row, std::ostream* out) {
    *out << row.Name;
}

class RtfText : public testing::TestWithParam<TTextCase> {};

TEST_P(RtfText, GivesText) {
    const TRtfDocument document = ReadRtf(GetParam().Rtf);
    EXPECT_EQ(document.PlainText(), GetParam().Text);
    EXPECT_FALSE(document.Truncated);
}

INSTANTIATE_TEST_SUITE_P(
    Documents, RtfText,
    testing::Values(
        TTextCase{"Paragraphs", R"({\rtf1 Hello\par World\par})", "Hello\nWorld\n"},
        TTextCase{"LastParagraphWithoutPar", R"({\rtf1 A\par B})", "A\nB\n"},
        TTextCase{"EmptyParagraphs", R"({\rtf1 A\par\par B})", "A\n\nB\n"},
        TTextCase{"LineAndTab", R"({\rtf1 a\line b\tab c})", "a\u2028b\tc\n"},
        TTextCase{"EscapedSymbols", R"({\rtf1 \\ \{ \}})", "\\ { }\n"},
        TTextCase{"SpecialCharacters", R"({\rtf1 a\~b\emdash c\endash d\-e\_f\bullet})",
                  "a\u00A0b\u2014c\u2013d\u00ADe\u2011f\u2022\n"},
        TTextCase{"Quotes", R"({\rtf1 \lquote a\rquote  \ldblquote b\rdblquote})",
                  "\u2018a\u2019 \u201Cb\u201D\n"},
        TTextCase{"NewlinesInFileIgnored", "{\\rtf1 ab\r\ncd\n}", "abcd\n"},
        TTextCase{"BackslashNewlineIsPar", "{\\rtf1 ab\\\ncd}", "ab\ncd\n"},
        TTextCase{"DelimiterSpaceEaten", R"({\rtf1 \b  bold})", " bold\n"},
        TTextCase{"UnknownWordsIgnored", R"({\rtf1 \foo12 A\bar-3 B})", "AB\n"},
        TTextCase{"OverlongWordIgnored", "{\\rtf1 \\" + std::string(40, 'a') + " A}", "A\n"},
        TTextCase{"IgnorableDestinations",
                  R"({\rtf1{\*\generator Writer 1.0;}{\info{\title T}{\author X}})"
                  R"({\stylesheet{\s0 Normal;}}{\*\unknown stuff}A})",
                  "A\n"},
        TTextCase{"PictureSkipped", R"({\rtf1 A{\pict\pngblip\picw10 89504e470d0a}B})", "AB\n"},
        TTextCase{"BinaryDataSkipped", "{\\rtf1 A{\\pict\\bin4 }}{}}B}", "AB\n"},
        TTextCase{"ShapePictureSkipped",
                  R"({\rtf1 A{\*\shppict{\pict\wmetafile8 0100}}{\nonshppict{\pict 01}}B})",
                  "AB\n"},
        TTextCase{"FieldResultShown",
                  R"({\rtf1 {\field{\*\fldinst HYPERLINK "x"}{\fldrslt link}}})", "link\n"},
        TTextCase{"HeaderAndFooterSkipped", R"({\rtf1 {\header H}{\footer F}Body})", "Body\n"},
        TTextCase{"Cp1251Escapes", R"({\rtf1\ansi\ansicpg1251 \'cf\'f0\'e8\'e2\'e5\'f2})",
                  "Привет\n"},
        TTextCase{"Cp1251RawBytes", "{\\rtf1\\ansi\\ansicpg1251 \xD1\xC4\xC8}", "СДИ\n"},
        TTextCase{"Cp1252Escapes", R"({\rtf1\ansi\ansicpg1252 \'e9\'80\'93x\'94})", "é€“x”\n"},
        TTextCase{"AnsiIsCp1252", R"({\rtf1\ansi \'c0})", "À\n"},
        TTextCase{"UnsupportedCodePageKeepsCp1252", R"({\rtf1\ansi\ansicpg1250 \'e9})", "é\n"},
        TTextCase{"FontCharsetChoosesCodePage",
                  R"({\rtf1\ansi\ansicpg1252{\fonttbl{\f0 Arial;}{\f1\fcharset204 Times;}})"
                  R"(\f1\'c0\f0\'c0})",
                  "АÀ\n"},
        TTextCase{"UnicodeWithFallback", R"({\rtf1 \u1055?\u1088?\u1080?})", "При\n"},
        TTextCase{"UnicodeFallbackEscaped", R"({\rtf1\ansicpg1251 \u1040\'c0\u1041\'c1 x})",
                  "АБ x\n"},
        TTextCase{"UnicodeSkipTwo", R"({\rtf1 \uc2\u1040??\u1041??!})", "АБ!\n"},
        TTextCase{"UnicodeSkipZero", R"({\rtf1 \uc0\u1040\u1041 x})", "АБx\n"},
        TTextCase{"UnicodeSkipIsScoped", R"({\rtf1 {\uc2 \u1040??}\u1041?})", "АБ\n"},
        TTextCase{"UnicodeNegative", R"({\rtf1 \u-4064?})", "\uF020\n"},
        TTextCase{"SurrogatePair", R"({\rtf1 \u-10179?\u-8694?})", "\U0001F60A\n"},
        TTextCase{"LoneSurrogate", R"({\rtf1 \u-10179?x})", "\uFFFDx\n"},
        TTextCase{"FallbackStopsAtGroup", R"({\rtf1 \uc3\u1040{x}y})", "Аxy\n"},
        TTextCase{"PlainTextInput", "Just text", "Just text\n"},
        TTextCase{"HiddenTextDropped", R"({\rtf1 a{\v hidden}b\v c\v0 d})", "abd\n"},
        TTextCase{"SimpleTable",
                  R"({\rtf1 \trowd\cellx1000\cellx2000\pard\intbl A\cell B\cell\row)"
                  R"(\trowd\cellx1000\cellx2000\pard\intbl C\cell D\cell\row\pard After\par})",
                  "A\tB\t\nC\tD\t\nAfter\n"},
        TTextCase{"TableCellWithParagraphs",
                  R"({\rtf1 \trowd\cellx1000\pard\intbl one\par two\cell\row})", "one\ntwo\t\n"},
        TTextCase{"TableWithoutRowEnd", R"({\rtf1 \trowd\cellx1000\intbl A\cell B})", "A\tB\t\n"},
        TTextCase{"NestedCellsAsTabs", R"({\rtf1 a\nestcell b\nestrow})", "a\tb\u2028\n"}),
    [](const testing::TestParamInfo<TTextCase>& info) { return info.param.Name; });

TEST(RtfFormat, CharacterFormatsFromTables) {
    const TRtfDocument document = ReadRtf(
        R"({\rtf1\deff0{\fonttbl{\f0\fswiss Arial;}{\f1\froman\fcharset204 Times New Roman;}})"
        R"({\colortbl;\red255\green0\blue0;\red0\green0\blue255;})"
        R"(\f1\fs28\b Bold\b0 \i it\i0 \ul u\ulnone \strike s\strike0 \cf1 red\cf0 \highlight2 hl})");
    const TParagraph& paragraph = ParagraphAt(document, 0);
    ASSERT_EQ(paragraph.Runs.size(), 6u);

    TCharFormat base;
    base.FontName = "Times New Roman";
    base.HalfPoints = 28;
    auto with = [&](auto change) {
        TCharFormat format = base;
        change(format);
        return format;
    };
    const TRun expected[] = {
        {"Bold", with([](TCharFormat& f) { f.Bold = true; })},
        {"it", with([](TCharFormat& f) { f.Italic = true; })},
        {"u", with([](TCharFormat& f) { f.Underline = true; })},
        {"s", with([](TCharFormat& f) { f.Strike = true; })},
        {"red", with([](TCharFormat& f) {
             f.Color = TColor{255, 0, 0};
         })},
        {"hl", with([](TCharFormat& f) {
             f.Highlight = TColor{0, 0, 255};
         })},
    };
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ(paragraph.Runs[i].Text, expected[i].Text) << i;
        EXPECT_TRUE(paragraph.Runs[i].Format == expected[i].Format) << expected[i].Text;
    }
}

TEST(RtfFormat, SuperscriptAndSubscript) {
    const TRtfDocument document = ReadRtf(R"({\rtf1 10{\super -3} H\sub 2\nosupersub O})");
    const auto& runs = ParagraphAt(document, 0).Runs;
    ASSERT_EQ(runs.size(), 5u);
    EXPECT_EQ(runs[1].Text, "-3");
    EXPECT_EQ(runs[1].Format.Position, TVerticalPosition::Superscript);
    EXPECT_EQ(runs[2].Format.Position, TVerticalPosition::Normal);
    EXPECT_EQ(runs[3].Text, "2");
    EXPECT_EQ(runs[3].Format.Position, TVerticalPosition::Subscript);
    EXPECT_EQ(runs[4].Format.Position, TVerticalPosition::Normal);
}

TEST(RtfFormat, GroupsPlainAndDefaultFont) {
    const TRtfDocument document = ReadRtf(
        R"({\rtf1\deff1{\fonttbl{\f0 Arial;}{\f1 Courier New;}}x{\b\i\f0 y}z\b\ul\fs40 w\plain v})");
    const auto& runs = ParagraphAt(document, 0).Runs;
    ASSERT_EQ(runs.size(), 5u);
    EXPECT_EQ(runs[0].Text, "x");
    EXPECT_EQ(runs[0].Format.FontName, "Courier New");
    EXPECT_TRUE(runs[1].Format.Bold && runs[1].Format.Italic);
    EXPECT_EQ(runs[1].Format.FontName, "Arial");
    EXPECT_EQ(runs[2].Text, "z");
    EXPECT_TRUE(runs[2].Format == runs[0].Format) << "the group restores the format";
    EXPECT_TRUE(runs[3].Format.Bold && runs[3].Format.Underline);
    EXPECT_EQ(runs[3].Format.HalfPoints, 40);
    EXPECT_TRUE(runs[4].Format == runs[0].Format) << "\\plain resets to the default";
}

TEST(RtfFormat, AutomaticColourAndMissingEntries) {
    const TRtfDocument document =
        ReadRtf(R"({\rtf1{\colortbl;\red1\green2\blue3;}\cf0 a\cf1 b\cf7 c\highlight0 d})");
    const auto& runs = ParagraphAt(document, 0).Runs;
    ASSERT_EQ(runs.size(), 3u); // c and d share the format of a
    EXPECT_FALSE(runs[0].Format.Color.has_value());
    EXPECT_EQ(runs[1].Format.Color, (TColor{1, 2, 3}));
    EXPECT_FALSE(runs[2].Format.Color.has_value());
    EXPECT_FALSE(runs[2].Format.Highlight.has_value());
    EXPECT_EQ(runs[2].Text, "cd");
}

TEST(RtfFormat, ParagraphFormatsAndPard) {
    const TRtfDocument document =
        ReadRtf(R"({\rtf1\qc\li720\ri360\fi-360\sb120\sa240 First\par Second\par\pard\qj Third\par)"
                R"(\qr Fourth\par\pard\ql Fifth})");
    ASSERT_EQ(document.Blocks.size(), 5u);
    const TParagraphFormat indented{TAlignment::Center, 720, 360, -360, 120, 240};
    EXPECT_TRUE(ParagraphAt(document, 0).Format == indented);
    EXPECT_TRUE(ParagraphAt(document, 1).Format == indented) << "kept until \\pard";
    EXPECT_EQ(ParagraphAt(document, 2).Format.Alignment, TAlignment::Justify);
    EXPECT_EQ(ParagraphAt(document, 2).Format.LeftIndent, 0);
    EXPECT_EQ(ParagraphAt(document, 3).Format.Alignment, TAlignment::Right);
    EXPECT_EQ(ParagraphAt(document, 4).Format.Alignment, TAlignment::Left);
}

TEST(RtfFormat, LastParagraphWithoutParKeepsItsFormat) {
    const TRtfDocument document = ReadRtf(R"({\rtf1 A\par\qc\b B})");
    ASSERT_EQ(document.Blocks.size(), 2u);
    EXPECT_EQ(ParagraphAt(document, 1).Format.Alignment, TAlignment::Center);
}

TEST(RtfFormat, TableModel) {
    const TRtfDocument document = ReadRtf(
        R"({\rtf1{\colortbl;\red0\green0\blue255;}Before\par\trowd\trqc\trgaph108\trleft-108)"
        R"(\clcbpat1\cellx1500\cellx4000\cellx6000)"
        R"(\pard\intbl\b Name\b0\cell\pard\intbl\qc Layer\cell\pard\intbl Action\cell\row)"
        R"(\trowd\cellx1500\cellx4000\cellx6000\pard\intbl TIM\cell RS\cell AIS\cell\row)"
        R"(\pard After})");
    ASSERT_EQ(document.Blocks.size(), 3u);
    const TTable& table = std::get<TTable>(document.Blocks[1]);
    ASSERT_EQ(table.Rows.size(), 2u);
    EXPECT_EQ(table.ColumnCount(), 3u);
    EXPECT_EQ(table.Rows[0].CellRightEdges, (std::vector<int>{1500, 4000, 6000}));
    EXPECT_EQ(table.Rows[0].Left, -108);
    EXPECT_EQ(table.Rows[1].Left, 0) << "\\trowd starts a new row definition";
    EXPECT_EQ(table.Rows[0].Alignment, TAlignment::Center);
    EXPECT_EQ(table.Rows[1].Alignment, TAlignment::Left) << "\\trowd starts a new row definition";
    EXPECT_EQ(table.Rows[0].CellBackgrounds,
              (std::vector<std::optional<TColor>>{TColor{0, 0, 255}, std::nullopt, std::nullopt}));
    EXPECT_EQ(table.Rows[1].CellBackgrounds, (std::vector<std::optional<TColor>>(3)));
    EXPECT_EQ(table.Rows[0].Cells[0].PlainText(), "Name");
    EXPECT_TRUE(table.Rows[0].Cells[0].Paragraphs[0].Runs[0].Format.Bold);
    EXPECT_EQ(table.Rows[0].Cells[1].Paragraphs[0].Format.Alignment, TAlignment::Center);
    EXPECT_EQ(table.Rows[1].Cells[2].PlainText(), "AIS");
    EXPECT_EQ(ParagraphAt(document, 2).PlainText(), "After");
}

TEST(RtfFormat, FontTableEntriesWithoutGroups) {
    const TRtfDocument document =
        ReadRtf(R"({\rtf1{\fonttbl\f0\fswiss Arial;\f1\fmodern{\*\panose 0203}Courier;}\f1 x})");
    EXPECT_EQ(ParagraphAt(document, 0).Runs[0].Format.FontName, "Courier");
}

// Broken and hostile input: every case ends, with what could be read.
struct TBrokenCase {
    const char* Name;
    std::string Rtf;
    std::string Text;
    bool Truncated = false;
};

void PrintTo(const TBrokenCase& row, std::ostream* out) {
    *out << row.Name;
}

class RtfBroken : public testing::TestWithParam<TBrokenCase> {};

TEST_P(RtfBroken, EndsCleanly) {
    const TRtfDocument document = ReadRtf(GetParam().Rtf);
    EXPECT_EQ(document.PlainText(), GetParam().Text);
    EXPECT_EQ(document.Truncated, GetParam().Truncated);
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, RtfBroken,
    testing::Values(
        TBrokenCase{"Empty", "", ""}, TBrokenCase{"MissingClosingBraces", R"({\rtf1 {\b A)", "A\n"},
        TBrokenCase{"ExtraClosingBraces", R"(}}}{\rtf1 A}}}B)", "A\n"},
        TBrokenCase{"NothingAfterTheDocumentGroup", R"({\rtf1 A\par}{\rtf1 B}C\par D)", "A\n"},
        TBrokenCase{"RowWithoutRowEndAtTheDocumentEnd", R"({\rtf1 \trowd\cellx9\intbl A\cell})",
                    "A\t\n"},
        TBrokenCase{"TrailingBackslash", R"({\rtf1 A\)", "A\n"},
        TBrokenCase{"TruncatedHexAtEnd", R"({\rtf1 A\')", "A\n"},
        TBrokenCase{"TruncatedHexOneDigit", R"({\rtf1 A\'4)", "A4\n"},
        TBrokenCase{"InvalidHex", R"({\rtf1 A\'zz})", "Azz\n"},
        TBrokenCase{"HugeFontSize", R"({\rtf1 \fs99999999999999999999 A})", "A\n"},
        TBrokenCase{"HugeUnicode", R"({\rtf1 \u99999999999?A})", "\uFFFDA\n"},
        TBrokenCase{"HugeUnicodeSkip", R"({\rtf1 \uc99999999\u1040 abcdefghijklmnopqrstuvwxyz})",
                    "Аqrstuvwxyz\n"},
        TBrokenCase{"HugeBinary", R"({\rtf1 A\bin99999999999 BCD})", "A\n"},
        TBrokenCase{"NegativeBinary", R"({\rtf1 A\bin-5 B})", "AB\n"},
        TBrokenCase{"HugeIndents", R"({\rtf1 \li-99999999999\sb99999999999 A})", "A\n"},
        TBrokenCase{"HugeFontAndColourIndex", R"({\rtf1 \f99999999999\cf99999999999 A})", "A\n"},
        TBrokenCase{"DeepNesting",
                    "{" + std::string(100'000, '{') + "A" + std::string(100'000, '}') + "B}", "B\n",
                    true},
        TBrokenCase{"ModerateNestingKeepsText", std::string(150, '{') + "A", "A\n"},
        TBrokenCase{"CellWithoutTable", R"({\rtf1 \cell\cell\row\row A})", "\t\t\nA\n"},
        TBrokenCase{"ControlCharactersDropped",
                    std::string("{\\rtf1 A\0\x01\x1f"
                                "B}",
                                13),
                    "AB\n"}),
    [](const testing::TestParamInfo<TBrokenCase>& info) { return info.param.Name; });

TEST(RtfLimits, TextLimitStopsReading) {
    TRtfLimits limits;
    limits.MaxTextBytes = 100;
    const TRtfDocument document = ReadRtf("{\\rtf1 " + std::string(1000, 'x') + "}", limits);
    EXPECT_TRUE(document.Truncated);
    EXPECT_EQ(document.PlainText(), std::string(100, 'x') + "\n");
}

// A character in a new format that would pass the limit: reading stops before a run
// is opened for it, so no run is left empty (at the shipped 8 MiB limit as at a small one).
TEST(RtfLimits, TextLimitLeavesNoEmptyRun) {
    for (const std::size_t limit : {std::size_t{16}, TRtfLimits{}.MaxTextBytes}) {
        for (const std::size_t room : {0, 1}) {
            TRtfLimits limits;
            limits.MaxTextBytes = limit;
            const std::string rtf = "{\\rtf1 " + std::string(limit - room, 'x') + "\\b \\u1040?}";
            const TRtfDocument document = ReadRtf(rtf, limits);
            EXPECT_TRUE(document.Truncated) << limit << " " << room;
            const auto& runs = ParagraphAt(document, 0).Runs;
            ASSERT_EQ(runs.size(), 1u) << limit << " " << room;
            EXPECT_EQ(runs[0].Text.size(), limit - room);
        }
    }
}

TEST(RtfLimits, ItemLimitBoundsParagraphsRunsAndCells) {
    TRtfLimits limits;
    limits.MaxItems = 1000;
    std::string rtf = "{\\rtf1 ";
    for (int i = 0; i < 5000; ++i) {
        rtf += "\\par\\b x\\b0 y\\cell\\cellx1\\row";
    }
    const TRtfDocument document = ReadRtf(rtf, limits);
    EXPECT_TRUE(document.Truncated);
    std::size_t items = 0;
    for (const TBlock& block : document.Blocks) {
        if (const auto* paragraph = std::get_if<TParagraph>(&block)) {
            items += 1 + paragraph->Runs.size();
        } else {
            for (const TTableRow& row : std::get<TTable>(block).Rows) {
                items += 1 + row.Cells.size();
            }
        }
    }
    EXPECT_LE(items, limits.MaxItems + 1);
}

TEST(RtfLimits, FontTableLimit) {
    TRtfLimits limits;
    limits.MaxTableEntries = 10;
    std::string rtf = "{\\rtf1{\\fonttbl";
    for (int i = 0; i < 100; ++i) {
        rtf += "{\\f" + std::to_string(i) + " F" + std::to_string(i) + ";}";
    }
    rtf += "}\\f5 a\\f50 b}";
    const TRtfDocument document = ReadRtf(rtf, limits);
    const auto& runs = ParagraphAt(document, 0).Runs;
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].Format.FontName, "F5");
    EXPECT_EQ(runs[1].Format.FontName, "");
}

} // namespace
