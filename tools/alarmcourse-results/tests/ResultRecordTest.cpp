// One result file read back: the lab's own files and the forms a teacher's editor
// leaves, the reasons for everything else, and the names the lab gives.

#include "tools/alarmcourse-results/ResultRecord.h"

#include "common/cp1251/Cp1251.h"

#include <gtest/gtest.h>

namespace quiz::results {
namespace {

std::string Cp1251(const std::string& utf8) {
    return course::EncodeCp1251(utf8).Bytes;
}

const std::string kLab =
    Cp1251("Фамилия: Иванов\r\nИмя: Пётр\r\nГруппа: РС-21\r\nПравильных ответов: 7\r\n");

TEST(ResultRecord, FilesThatAreRead) {
    const struct {
        const char* Name;
        std::string Bytes;
        const char* Surname;
        const char* FirstName;
        const char* Group;
        int Score;
    } cases[] = {
        {"as the lab writes it", kLab, "Иванов", "Пётр", "РС-21", 7},
        {"LF line ends", Cp1251("Фамилия: А\nИмя: Б\nГруппа: В\nПравильных ответов: 0\n"), "А", "Б",
         "В", 0},
        {"no line end at the end",
         Cp1251("Фамилия: А\r\nИмя: Б\r\nГруппа: В\r\nПравильных ответов: 10"), "А", "Б", "В", 10},
        {"trailing blank lines", kLab + "\r\n \r\n\r\n", "Иванов", "Пётр", "РС-21", 7},
        {"UTF-8 with a byte-order mark",
         "\xEF\xBB\xBFФамилия: Ёлкина\r\nИмя: Анна\r\nГруппа: № 5\r\nПравильных ответов: 9\r\n",
         "Ёлкина", "Анна", "№ 5", 9},
        {"UTF-8 without one", "Фамилия: Ли\nИмя: Ян\nГруппа: ИКТ-22\nПравильных ответов: 3\n\n",
         "Ли", "Ян", "ИКТ-22", 3},
        {"blanks around the texts",
         Cp1251("Фамилия:  Иванов \r\nИмя: Пётр Петрович\r\nГруппа: РС-21\r\n"
                "Правильных ответов: 7 \r\n"),
         "Иванов", "Пётр Петрович", "РС-21", 7},
        {"an empty name whose blank an editor took",
         Cp1251("Фамилия: Иванов\r\nИмя:\r\nГруппа: РС-21\r\nПравильных ответов: 07\r\n"), "Иванов",
         "", "РС-21", 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const auto read = ReadResultFile(c.Bytes, "24.12.2026 11.09.25.txt");
        EXPECT_TRUE(read.Ok()) << read.ErrorMessage();
        if (!read.Ok()) {
            continue;
        }
        const TResultRecord& record = read.Value();
        EXPECT_EQ(record.Surname, c.Surname);
        EXPECT_EQ(record.FirstName, c.FirstName);
        EXPECT_EQ(record.Group, c.Group);
        EXPECT_EQ(record.Score, c.Score);
        EXPECT_TRUE(record.Name.has_value());
        if (!record.Name.has_value()) {
            continue;
        }
        EXPECT_EQ(record.Name->Finished.Hour, 11);
    }
    // A name not of the lab's form leaves the time unknown; the file is still read.
    const auto unnamed = ReadResultFile(kLab, "Иванов.txt");
    ASSERT_TRUE(unnamed.Ok());
    EXPECT_FALSE(unnamed.Value().Name.has_value());
}

TEST(ResultRecord, FilesThatAreNot) {
    const std::string head = "Фамилия: Иванов\r\nИмя: Пётр\r\nГруппа: РС-21\r\n";
    const struct {
        const char* Name;
        std::string Bytes;
        std::string Reason;
    } cases[] = {
        {"empty", "", "пустой файл"},
        {"three lines", Cp1251("Фамилия: Иванов\r\nИмя: Пётр\r\nПравильных ответов: 7\r\n"),
         "строк: 3, а в файле результата их 4"},
        {"two result lines", kLab + Cp1251("Правильных ответов: 8\r\n"),
         "строк: 5, а в файле результата их 4"},
        {"a missing prefix",
         Cp1251("Фамилия: Иванов\r\nName: Peter\r\nГруппа: РС-21\r\n"
                "Правильных ответов: 7\r\n"),
         "строка 2 «Name: Peter» не начинается с «Имя: »"},
        {"a long line quoted short",
         Cp1251("Фамилия: Иванов\r\n" + std::string(5000, 'x') +
                "\r\nГруппа: РС-21\r\nПравильных ответов: 7\r\n"),
         "строка 2 «" + std::string(40, 'x') + "…» не начинается с «Имя: »"},
        {"a score above 10", Cp1251(head + "Правильных ответов: 11\r\n"),
         "число правильных ответов «11» — не от 0 до 10"},
        {"a negative score", Cp1251(head + "Правильных ответов: -1\r\n"),
         "число правильных ответов «-1» — не от 0 до 10"},
        {"a huge score", Cp1251(head + "Правильных ответов: 99999999999\r\n"),
         "число правильных ответов «99999999999» — не от 0 до 10"},
        {"a fraction", Cp1251(head + "Правильных ответов: 7,5\r\n"),
         "число правильных ответов «7,5» — не целое число"},
        {"no score", Cp1251(head + "Правильных ответов: \r\n"),
         "число правильных ответов «» — не целое число"},
        {"a control character",
         Cp1251("Фамилия: Ива\tнов\r\nИмя: Пётр\r\nГруппа: РС-21\r\n"
                "Правильных ответов: 7\r\n"),
         "строка 1 «Фамилия: Ива\\tнов» содержит управляющий символ"},
        {"a NUL byte",
         std::string("\xD4\xE0\xEC\xE8\xEB\xE8\xFF: \0\r\n", 12) +
             Cp1251("Имя: Пётр\r\nГруппа: РС-21\r\nПравильных ответов: 7\r\n"),
         "строка 1 «Фамилия: \\x00» содержит управляющий символ"},
        {"the byte Windows-1251 leaves unassigned",
         Cp1251("Фамилия: Иванов\r\nИмя: Пётр\r\nГруппа: РС") + "\x98" +
             Cp1251("\r\nПравильных ответов: 7\r\n"),
         "строка 3 «Группа: РС\\xC2\\x98» содержит управляющий символ"},
        {"a picture under a .txt name",
         std::string("\x89PNG\r\n\x1A\n\0\0\0\rIHDR\0\0\x04\0\0\0\x03\0\x08\x02", 26),
         "не текстовый файл"},
        {"a line of escapes quoted within the bounds of a reason",
         std::string(100, '\x98') + Cp1251("\r\nИмя: Пётр\r\nГруппа: РС-21\r\n" +
                                           std::string("Правильных ответов: 7\r\n")),
         "строка 1 «" +
             [] {
                 std::string escapes;
                 for (int i = 0; i < 20; ++i) {
                     escapes += "\\xC2\\x98";
                 }
                 return escapes;
             }() +
             "…» не начинается с «Фамилия: »"},
        {"UTF-16", "\xFF\xFE\x24\x04",
         "текст в кодировке UTF-16; файл результата записан в "
         "Windows-1251 (подходит и UTF-8)"},
        {"a byte-order mark before other bytes", "\xEF\xBB\xBF" + kLab,
         "после метки UTF-8 в начале файла идут байты, которые не являются UTF-8"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const auto read = ReadResultFile(c.Bytes, "24.12.2026 11.09.25.txt");
        EXPECT_FALSE(read.Ok());
        if (read.Ok()) {
            continue;
        }
        EXPECT_EQ(read.ErrorMessage(), c.Reason);
    }
}

TEST(ResultRecord, NamesTheLabGives) {
    const struct {
        const char* Name;
        std::optional<TDateTime> Finished;
        int Copy;
    } cases[] = {
        {"24.12.2026 11.09.25.txt", TDateTime{2026, 12, 24, 11, 9, 25}, 1},
        {"05.03.2008 9.05.07.txt", TDateTime{2008, 3, 5, 9, 5, 7}, 1},
        {"25.12.2026.txt", TDateTime{2026, 12, 25, 0, 0, 0}, 1},
        {"24.12.2026 11.09.25 (2).txt", TDateTime{2026, 12, 24, 11, 9, 25}, 2},
        {"25.12.2026 (13).txt", TDateTime{2026, 12, 25, 0, 0, 0}, 13},
        {"29.02.2024 23.59.59.TXT", TDateTime{2024, 2, 29, 23, 59, 59}, 1},
        {"29.02.2023.txt", std::nullopt, 0},
        {"31.04.2026.txt", std::nullopt, 0},
        {"24.12.2026 24.00.00.txt", std::nullopt, 0},
        {"24.12.2026 11.9.25.txt", std::nullopt, 0},
        {"24.12.2026 11.09.25 (1).txt", std::nullopt, 0},
        {"24.12.2026 11.09.25 (x).txt", std::nullopt, 0},
        {"24.12.2026 11.09.25(2).txt", std::nullopt, 0},
        {"24-12-2026.txt", std::nullopt, 0},
        {"Иванов.txt", std::nullopt, 0},
        {"24.12.2026 11.09.25.txt.1.tmp", std::nullopt, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const std::optional<TResultName> name = ParseResultFileName(c.Name);
        EXPECT_EQ(name.has_value(), c.Finished.has_value());
        if (name.has_value() != c.Finished.has_value()) {
            continue;
        }
        if (name) {
            const TDateTime& t = name->Finished;
            EXPECT_EQ(std::tie(t.Year, t.Month, t.Day, t.Hour, t.Minute, t.Second),
                      std::tie(c.Finished->Year, c.Finished->Month, c.Finished->Day,
                               c.Finished->Hour, c.Finished->Minute, c.Finished->Second));
            EXPECT_EQ(name->Copy, c.Copy);
        }
    }
    // Every name the lab gives reads back to its moment.
    for (int hour = 0; hour < 24; hour += 5) {
        for (const int minute : {0, 7, 59}) {
            const TDateTime t{2031, 1 + hour % 12, 1 + hour, hour, minute, (minute * 7) % 60};
            const std::string file = ResultFileName(t);
            const auto name = ParseResultFileName(file.substr(file.find('/') + 1));
            EXPECT_TRUE(name.has_value()) << file;
            if (!name.has_value()) {
                continue;
            }
            EXPECT_EQ(DateTimeText(name->Finished), DateTimeText(t));
        }
    }
}

} // namespace
} // namespace quiz::results
