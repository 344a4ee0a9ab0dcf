#include "common/cp1251/Cp1251.h"
#include "common/cp1251/Utf8.h"

#include <gtest/gtest.h>

using namespace course;

TEST(Cp1251, EveryByteDecodesAndEncodesBack) {
    for (int b = 0; b < 256; ++b) {
        const char32_t ch = Cp1251ToUnicode(static_cast<unsigned char>(b));
        const auto back = UnicodeToCp1251(ch);
        ASSERT_TRUE(back.has_value()) << "byte " << b;
        EXPECT_EQ(*back, b);
    }
}

TEST(Cp1251, KnownCharacters) {
    struct Row {
        unsigned char Byte;
        char32_t Char;
    };
    const Row rows[] = {
        {0x41, U'A'},
        {0xC0, U'\u0410'} /* А */,
        {0xFF, U'\u044F'} /* я */,
        {0xA8, U'\u0401'} /* Ё */,
        {0xB8, U'\u0451'} /* ё */,
        {0xB9, U'\u2116'} /* № */,
        {0x96, U'\u2013'} /* – */,
        {0x88, U'\u20AC'} /* € */,
        {0x98, U'\u0098'},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(Cp1251ToUnicode(row.Byte), row.Char) << int(row.Byte);
    }
}

TEST(Cp1251, DecodeRussianText) {
    EXPECT_EQ(DecodeCp1251("\xD2\xE5\xF1\xF2 1"), "Тест 1");
}

TEST(Cp1251, EncodeRoundTripAndFailures) {
    const TCp1251Encoding ok = EncodeCp1251("Правильных ответов: 7\r\n");
    EXPECT_TRUE(ok.Ok());
    EXPECT_EQ(DecodeCp1251(ok.Bytes), "Правильных ответов: 7\r\n");

    // Greek alpha, a Chinese character and an emoji have no byte; a lone
    // continuation byte is malformed UTF-8.
    const TCp1251Encoding bad = EncodeCp1251("a\xCE\xB1"
                                             "b\xE4\xB8\xAD\xF0\x9F\x98\x80\x80");
    ASSERT_EQ(bad.Failures.size(), 4u);
    EXPECT_EQ(bad.Bytes, "ab");
    EXPECT_EQ(bad.Failures[0].Index, 1u);
    EXPECT_EQ(bad.Failures[0].Char, U'\u03B1');
    EXPECT_EQ(bad.Failures[1].Char, U'\u4E2D');
    EXPECT_EQ(bad.Failures[2].Char, U'\U0001F600');
    EXPECT_EQ(bad.Failures[3].Char, kReplacementChar);
    EXPECT_EQ(CodePointName(U'\u03B1'), "U+03B1");
}

TEST(Utf8, MalformedInputNeverFails) {
    const std::u32string chars = Utf8ToUtf32("\xC3\x28\xE2\x82");
    EXPECT_EQ(chars, (std::u32string{kReplacementChar, U'(', kReplacementChar, kReplacementChar}));
    EXPECT_EQ(Utf8Length("жук"), 3u);
    EXPECT_EQ(Utf32ToUtf8(U"Ёж"), "Ёж");
    // Sequence lengths: ASCII, Cyrillic, a real U+FFFD, a cut sequence, a lone
    // continuation byte, an overlong form.
    const std::string_view text = "a\xD0\xB6\xEF\xBF\xBD\xE2\x82"
                                  "b\x80\xC0\xAF";
    const std::pair<std::size_t, std::size_t> lengthAt[] = {{0, 1}, {1, 2}, {3, 3},  {6, 0}, {7, 0},
                                                            {8, 1}, {9, 0}, {10, 0}, {11, 0}};
    for (const auto& [pos, length] : lengthAt) {
        EXPECT_EQ(Utf8SequenceLength(text, pos), length) << "at " << pos;
    }
}
