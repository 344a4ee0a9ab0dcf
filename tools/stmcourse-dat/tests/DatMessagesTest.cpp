// What the tool says about sources that are not what they should be: messages stay
// short and printable whatever the offending line holds, and a file that is not
// UTF-8 text is named as such.

#include "common/cp1251/Cp1251.h"
#include "tools/stmcourse-dat/DatSource.h"
#include "tools/stmcourse-dat/SourceText.h"

#include <gtest/gtest.h>

namespace stmdat {
namespace {

TEST(DatMessages, ExcerptIsShortAndPrintable) {
    const struct {
        std::string Text;
        std::string Excerpt;
    } cases[] = {
        {"item 1.1", "\"item 1.1\""},
        {"", "\"\""},
        {std::string("a\0b\tc\x1F\x7F", 7), "\"a\\x00b\\tc\\x1F\\x7F\""},
        {"\r\n", "\"\\r\\n\""},
        {"a\xC2\x85"
         "b",
         "\"a\\xC2\\x85b\""},                    // U+0085, a C1 control
        {"\xCF\xF0\xE8", "\"\\xCF\\xF0\\xE8\""}, // "При" in Windows-1251
        {std::string(80, 'x'), "\"" + std::string(80, 'x') + "\""},
        {std::string(81, 'x'), "\"" + std::string(80, 'x') + "\"..."},
        {[] {
             std::string s;
             for (int i = 0; i < 100; ++i) {
                 s += "ж";
             }
             return s;
         }(),
         [] {
             std::string s = "\"";
             for (int i = 0; i < 80; ++i) {
                 s += "ж";
             }
             return s + "\"...";
         }()},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Excerpt(c.Text), c.Excerpt);
    }
}

TEST(DatMessages, BrokenLinesAreQuotedShort) {
    const std::string item = "item 1.1\nkind: 1\n";
    const struct {
        const char* Name;
        std::string Text;
        std::string Error;
    } cases[] = {
        {"a long line without a colon", item + std::string(1'000'000, 'x') + "\n",
         "src:3: ожидалась строка \"item V.Q\" или \"ключ: значение\", а в строке \"" +
             std::string(80, 'x') + "\"..."},
        {"a long unknown key", item + std::string(5000, 'k') + ": value\n",
         "src:3: неизвестный ключ \"" + std::string(80, 'k') + "\"... (ключи: text, kind,"},
        {"control bytes", item + "a\x01\x1B[2Jb\n",
         "src:3: ожидалась строка \"item V.Q\" или \"ключ: значение\", а в строке "
         "\"a\\x01\\x1B[2Jb\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        auto parsed = ParseSource(c.Text, 2, "src");
        EXPECT_FALSE(parsed.Ok());
        if (parsed.Ok()) {
            continue;
        }
        EXPECT_EQ(parsed.ErrorMessage().rfind(c.Error, 0), 0u) << parsed.ErrorMessage();
        EXPECT_LT(parsed.ErrorMessage().size(), 200u);
    }
}

TEST(DatMessages, TextThatIsNotUtf8IsNamedSo) {
    const std::string header = "# Вопросы\nitem 1.1\n";
    const struct {
        const char* Name;
        std::string Text;
        const char* Error;
    } cases[] = {
        {"saved in Windows-1251", header + course::EncodeCp1251("text: Сколько?\n").Bytes,
         "src:3: байт 0xD1 — не UTF-8: исходный текст должен быть в кодировке UTF-8"},
        {"a data file",
         std::string(3, '\0') +
             "\x01"
             "1" +
             std::string(300, '\0'),
         "src:1: нулевой байт: исходный текст — это текст (файл данных читается как таковой, "
         "когда его имя оканчивается на .dat)"},
        {"a NUL byte in a value", header + std::string("text: a\0b\n", 10), "src:3: нулевой байт"},
        {"a cut UTF-8 sequence at the end", header + "text: \xD0", "src:3: байт 0xD0 — не UTF-8"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        auto parsed = ParseSource(c.Text, 2, "src");
        EXPECT_FALSE(parsed.Ok());
        if (parsed.Ok()) {
            continue;
        }
        EXPECT_EQ(parsed.ErrorMessage().rfind(c.Error, 0), 0u) << parsed.ErrorMessage();
    }
}

} // namespace
} // namespace stmdat
