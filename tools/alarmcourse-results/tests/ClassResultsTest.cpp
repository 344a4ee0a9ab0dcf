// A class's result files gathered from two lab PCs, rolled up: the table, the CSV,
// the figures of each group and the HTML page (read back with an XML parser).

#include "tools/alarmcourse-results/ResultsFormat.h"
#include "tools/alarmcourse-results/ResultsTool.h"

#include "alarmcourse/quiz/ResultFile.h"
#include "common/cp1251/Cp1251.h"
#include "tests/support/TempDir.h"

#include <QXmlStreamReader>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>

namespace quiz::results {
namespace {

namespace fs = std::filesystem;

class ClassResults : public ::testing::Test {
protected:
    void SetUp() override {
        Root = Dir.Path();
        for (const char* pc : {"pc01", "pc02"}) {
            fs::create_directories(Root / Utf8Path("класс") / pc / Utf8Path(kResultFolder));
        }
        // Written by the lab itself: the second file of a second gets " (2)".
        Lab("pc01", {2026, 12, 24, 11, 9, 25}, "Иванов", "Пётр", "РС-21", "7");
        Lab("pc01", {2026, 12, 24, 11, 9, 25}, "Ёлкина", "Анна", "РС-21", "10");
        Lab("pc01", {2026, 12, 24, 11, 20, 41}, "Сидоров", "Илья", "РС-21", "5");
        Lab("pc02", {2026, 12, 24, 12, 0, 3}, "иванов", "Пётр ", "рс-21", "9"); // again
        Lab("pc02", {2026, 12, 25, 0, 0, 0}, "Орлов", "Юрий", "ИКТ-22", "4");   // midnight
        // Re-saved by a teacher's editor, or broken.
        Raw("pc02", "24.12.2026 9.15.00.txt",
            "\xEF\xBB\xBFФамилия: Бойко\nИмя: Ольга\nГруппа: ИКТ-22\nПравильных ответов: 8\n\n");
        Raw("pc02", "24.12.2026 9.40.12.txt",
            "Фамилия: Ли\r\nИмя: Ян\r\nГруппа: ИКТ-22\r\nПравильных ответов: 10\r\n");
        Raw("pc02", "24.12.2026 10.01.00.txt", Cp1251("Фамилия: Петров\r\nИмя: Олег\r\n"));
        Raw("pc02", "24.12.2026 10.02.00.txt",
            Cp1251("Фамилия: Петров\r\nИмя: Олег\r\nГруппа: РС-21\r\nПравильных ответов: abc\r\n"));
        Raw("pc01", "Петров.txt",
            Cp1251("Фамилия: Петров\r\nИмя: Олег\r\nГруппа: РС-21\r\nПравильных ответов: 6\r\n"));
        // Left aside: not .txt, hidden.
        Raw("pc01", "desktop.ini", "[.ShellClassInfo]\r\n");
        Raw("pc01", "._24.12.2026 11.09.25.txt", std::string(8, '\0'));
    }

    static std::string Cp1251(const std::string& text) { return course::EncodeCp1251(text).Bytes; }

    fs::path Folder(const char* pc) const {
        return Root / Utf8Path("класс") / pc / Utf8Path(kResultFolder);
    }

    void Lab(const char* pc, const TDateTime& t, const std::string& surname,
             const std::string& name, const std::string& group, const std::string& score) {
        const auto saved = WriteResultFile(
            Root / Utf8Path("класс") / pc, ResultFileName(t),
            {std::string(kSurnameLinePrefix) + surname, std::string(kFirstNameLinePrefix) + name,
             std::string(kGroupLinePrefix) + group, std::string(kResultLinePrefix) + score});
        ASSERT_TRUE(saved.Ok()) << saved.ErrorMessage();
    }

    void Raw(const char* pc, const std::string& name, const std::string& bytes) {
        std::ofstream(Folder(pc) / Utf8Path(name), std::ios::binary) << bytes;
    }

    // Runs the tool on the class folder; out and err with the folder's path left out.
    int Run(std::vector<std::string> options, std::string& out, std::string& err) {
        options.push_back(PathUtf8(Root / Utf8Path("класс")));
        options.push_back(PathUtf8(Root / Utf8Path("нет.txt")));
        std::ostringstream o;
        std::ostringstream e;
        const int status =
            RunResultsTool("alarmcourse-results", options, o, e, TDateTime{2027, 1, 2, 9, 5, 0});
        out = Relative(o.str());
        err = Relative(e.str());
        return status;
    }

    // The folder is written with "/" or with the system's separator (Windows: "\\").
    std::string Relative(std::string text) const {
        const std::u8string generic = Root.generic_u8string();
        for (const std::string& prefix :
             {PathUtf8(Root) + "/", std::string(generic.begin(), generic.end()) + "/",
              PathUtf8(Root) + "\\"}) {
            for (std::size_t at = text.find(prefix); at != std::string::npos;
                 at = text.find(prefix)) {
                text.erase(at, prefix.size());
            }
        }
        return text;
    }

    course::testing::TTempDir Dir{"class-results"};
    fs::path Root;
};

TEST_F(ClassResults, TableAndFiguresOfEachGroup) {
    std::string out;
    std::string err;
    EXPECT_EQ(Run({}, out, err), kSomeSkipped);
    EXPECT_EQ(err, "");
    const std::string table =
        R"(Файлов с результатами: 8; студентов: 7; групп: 2; файлов не распознано: 3

Группа  Фамилия  Имя    Дата        Время     Результат  Попытка         Файл
ИКТ-22  Бойко    Ольга  24.12.2026  9:15:00   8 из 10                    класс/pc02/Тест/24.12.2026 9.15.00.txt
ИКТ-22  Ли       Ян     24.12.2026  9:40:12   10 из 10                   класс/pc02/Тест/24.12.2026 9.40.12.txt
ИКТ-22  Орлов    Юрий   25.12.2026  0:00:00   4 из 10                    класс/pc02/Тест/25.12.2026.txt
РС-21   Ёлкина   Анна   24.12.2026  11:09:25  10 из 10                   класс/pc01/Тест/24.12.2026 11.09.25 (2).txt
РС-21   Иванов   Пётр   24.12.2026  11:09:25  7 из 10    1 из 2          класс/pc01/Тест/24.12.2026 11.09.25.txt
рс-21   иванов   Пётр   24.12.2026  12:00:03  9 из 10    2 из 2, учтена  класс/pc02/Тест/24.12.2026 12.00.03.txt
РС-21   Петров   Олег   —           —         6 из 10                    класс/pc01/Тест/Петров.txt
РС-21   Сидоров  Илья   24.12.2026  11:20:41  5 из 10                    класс/pc01/Тест/24.12.2026 11.20.41.txt
)";
    EXPECT_EQ(out.substr(0, table.size()), table);
    const std::string groups = R"(
Группа ИКТ-22
  Студентов: 3
  Средний результат: 7,3 из 10; медиана: 8; наименьший: 4; наибольший: 10
  Результаты студентов:
     0 из 10 |
     1 из 10 |
     2 из 10 |
     3 из 10 |
     4 из 10 | # 1
     5 из 10 |
     6 из 10 |
     7 из 10 |
     8 из 10 | # 1
     9 из 10 |
    10 из 10 | # 1

Группа РС-21
  Студентов: 4; с несколькими попытками: 1 (учтена последняя попытка)
  Средний результат: 7,5 из 10; медиана: 7,5; наименьший: 5; наибольший: 10
)";
    EXPECT_NE(out.find(groups), std::string::npos) << out;
    const std::string skipped = R"(
Файлы не распознаны (3):
  класс/pc02/Тест/24.12.2026 10.01.00.txt: строк: 2, а в файле результата их 4
  класс/pc02/Тест/24.12.2026 10.02.00.txt: число правильных ответов «abc» — не целое число
  нет.txt: нет такого файла или папки
)";
    EXPECT_EQ(out.substr(out.size() - std::min(out.size(), skipped.size())), skipped);
}

// A Russian spreadsheet's list separator by default, the comma on request; the
// columns to roll one student up again (the key, the attempt, the counted one).
TEST_F(ClassResults, CsvForASpreadsheet) {
    std::string out;
    std::string err;
    EXPECT_EQ(Run({"--csv"}, out, err), kSomeSkipped);
    // Every file here belongs to the account that runs the test: the accounts tell
    // nothing, and the column stays empty.
    const std::string me;
    std::string expected =
        "\xEF\xBB\xBF"
        "Группа;Фамилия;Имя;Дата;Время;Правильных ответов;Попытка;Попыток;Учтена;Студент;"
        "Учётная запись;Файл\r\n"
        "ИКТ-22;Бойко;Ольга;2026-12-24;09:15:00;8;1;1;да;бойко|ольга|икт-22;ME;"
        "класс/pc02/Тест/24.12.2026 9.15.00.txt\r\n"
        "ИКТ-22;Ли;Ян;2026-12-24;09:40:12;10;1;1;да;ли|ян|икт-22;ME;"
        "класс/pc02/Тест/24.12.2026 9.40.12.txt\r\n"
        "ИКТ-22;Орлов;Юрий;2026-12-25;00:00:00;4;1;1;да;орлов|юрий|икт-22;ME;"
        "класс/pc02/Тест/25.12.2026.txt\r\n"
        "РС-21;Ёлкина;Анна;2026-12-24;11:09:25;10;1;1;да;елкина|анна|рс-21;ME;"
        "класс/pc01/Тест/24.12.2026 11.09.25 (2).txt\r\n"
        "РС-21;Иванов;Пётр;2026-12-24;11:09:25;7;1;2;нет;иванов|петр|рс-21;ME;"
        "класс/pc01/Тест/24.12.2026 11.09.25.txt\r\n"
        "рс-21;иванов;Пётр;2026-12-24;12:00:03;9;2;2;да;иванов|петр|рс-21;ME;"
        "класс/pc02/Тест/24.12.2026 12.00.03.txt\r\n"
        "РС-21;Петров;Олег;;;6;1;1;да;петров|олег|рс-21;ME;класс/pc01/Тест/Петров.txt\r\n"
        "РС-21;Сидоров;Илья;2026-12-24;11:20:41;5;1;1;да;сидоров|илья|рс-21;ME;"
        "класс/pc01/Тест/24.12.2026 11.20.41.txt\r\n";
    for (std::size_t at = expected.find(";ME;"); at != std::string::npos;
         at = expected.find(";ME;", at)) {
        expected.replace(at + 1, 2, me);
    }
    EXPECT_EQ(out, expected);
    EXPECT_EQ(err.rfind("Файлы не распознаны (3):\n", 0), 0u) << err;

    EXPECT_EQ(Run({"--csv", "--csv-separator", ","}, out, err), kSomeSkipped);
    EXPECT_EQ(out.substr(0, out.find("\r\n")),
              "\xEF\xBB\xBFГруппа,Фамилия,Имя,Дата,Время,Правильных ответов,Попытка,Попыток,"
              "Учтена,Студент,Учётная запись,Файл");
    EXPECT_NE(out.find("\r\nРС-21,Петров,Олег,,,6,1,1,да,петров|олег|рс-21,"), std::string::npos);
}

// The texts of the cells of each row of the table with the given class.
std::vector<std::vector<std::string>> TableRows(const std::string& html, const QString& table) {
    std::vector<std::vector<std::string>> rows;
    QXmlStreamReader xml(QByteArray::fromStdString(html));
    bool inside = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == QLatin1String("table")) {
            inside = xml.attributes().value(QLatin1String("class")) == table;
        } else if (inside && xml.isStartElement() && xml.name() == QLatin1String("tr")) {
            rows.emplace_back();
        } else if (inside && xml.isStartElement() && xml.name() == QLatin1String("td")) {
            rows.back().push_back(xml.readElementText().toStdString());
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString() << " at line "
                                 << xml.lineNumber();
    return rows;
}

// Per group: the count of each histogram bar, by score.
std::map<std::string, std::vector<int>> Histograms(const std::string& html) {
    std::map<std::string, std::vector<int>> bars;
    QXmlStreamReader xml(QByteArray::fromStdString(html));
    std::string group;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) {
            continue;
        }
        const auto attributes = xml.attributes();
        if (xml.name() == QLatin1String("svg")) {
            group = attributes.value(QLatin1String("data-group")).toString().toStdString();
        } else if (xml.name() == QLatin1String("rect") &&
                   attributes.value(QLatin1String("class")) == QLatin1String("bar")) {
            EXPECT_EQ(attributes.value(QLatin1String("data-score")).toInt(),
                      static_cast<int>(bars[group].size()));
            const int count = attributes.value(QLatin1String("data-count")).toInt();
            EXPECT_EQ(attributes.value(QLatin1String("height")).toInt() > 0, count > 0);
            bars[group].push_back(count);
        }
    }
    return bars;
}

TEST_F(ClassResults, HtmlPage) {
    const fs::path page = Root / Utf8Path("итоги.html");
    std::string out;
    std::string err;
    EXPECT_EQ(Run({"--html", PathUtf8(page), "--title", "Группы РС-21 и ИКТ-22 <осень>"}, out, err),
              kSomeSkipped);
    EXPECT_EQ(out, "Страница записана: итоги.html (файлов с результатами: 8; не распознано: 3)\n");
    std::ifstream in(page, std::ios::binary);
    const std::string html = Relative(std::string(std::istreambuf_iterator<char>(in), {}));
    EXPECT_EQ(html.find("http:"), html.find("http://www.w3.org/2000/svg")) << "nothing to fetch";
    // The teacher's title, the date of the report and the paths read, escaped.
    EXPECT_NE(html.find("<title>Группы РС-21 и ИКТ-22 &lt;осень&gt;</title>"), std::string::npos);
    EXPECT_NE(html.find("<h1>Группы РС-21 и ИКТ-22 &lt;осень&gt;</h1>"), std::string::npos);
    EXPECT_NE(html.find("Отчёт составлен 02.01.2027 9:05"), std::string::npos);
    EXPECT_NE(html.find("Прочитаны: класс, нет.txt"), std::string::npos);

    const auto rows = TableRows(html, QStringLiteral("results"));
    ASSERT_EQ(rows.size(), 9u); // the heading row has no td cells
    EXPECT_TRUE(rows[0].empty());
    EXPECT_EQ(rows[1],
              (std::vector<std::string>{"ИКТ-22", "Бойко", "Ольга", "24.12.2026", "9:15:00",
                                        "8 из 10", "", "класс/pc02/Тест/24.12.2026 9.15.00.txt"}));
    EXPECT_EQ(rows[6][6], "2 из 2, учтена");
    EXPECT_EQ(TableRows(html, QStringLiteral("skipped")).size(), 4u);

    const auto bars = Histograms(html);
    EXPECT_EQ(bars.at("ИКТ-22"), (std::vector<int>{0, 0, 0, 0, 1, 0, 0, 0, 1, 0, 1}));
    EXPECT_EQ(bars.at("РС-21"), (std::vector<int>{0, 0, 0, 0, 0, 1, 1, 0, 0, 1, 1}));
}

TEST_F(ClassResults, ExitStatusAndOptions) {
    std::ostringstream out;
    std::ostringstream err;
    const auto run = [&](std::vector<std::string> args) {
        out.str("");
        err.str("");
        return RunResultsTool("alarmcourse-results", args, out, err);
    };
    EXPECT_EQ(run({PathUtf8(Folder("pc01") / Utf8Path("Петров.txt"))}), kAllRead);
    // A folder without a single result file is no class: said, and status 2.
    fs::create_directories(Root / Utf8Path("пусто") / Utf8Path("Тест"));
    std::ofstream(Root / Utf8Path("пусто") / "desktop.ini") << "[.ShellClassInfo]\r\n";
    EXPECT_EQ(run({PathUtf8(Root / Utf8Path("пусто"))}), kBadOptions);
    EXPECT_NE(err.str().find("ни одного файла результата (.txt) не найдено в «" +
                             PathUtf8(Root / Utf8Path("пусто")) + "»"),
              std::string::npos)
        << err.str();
    EXPECT_EQ(out.str(), "");
    for (const std::vector<std::string>& wrong :
         std::vector<std::vector<std::string>>{{"--title", "x", "."},
                                               {"--csv", "--csv-separator", "|", "."},
                                               {"--csv-separator", ";", "."},
                                               {"--prepare-folder", "x"},
                                               {"--prepare-folder", "x", "--group", "g", "."},
                                               {"--csv-questions"}}) {
        EXPECT_EQ(run(wrong), kBadOptions) << wrong[0];
    }
    EXPECT_EQ(run({}), kBadOptions);
    EXPECT_NE(err.str().find("Использование: alarmcourse-results"), std::string::npos);
    EXPECT_EQ(run({"--csv", "--html", "x.html", "."}), kBadOptions);
    EXPECT_EQ(run({"--tsv", "."}), kBadOptions);
    EXPECT_EQ(run({"--html"}), kBadOptions);
    EXPECT_EQ(
        run({"--html", PathUtf8(Root / Utf8Path("нет") / "x.html"), PathUtf8(Folder("pc01"))}),
        kNotWritten);
    EXPECT_NE(err.str().find("страница не записана"), std::string::npos) << err.str();
    EXPECT_FALSE(fs::exists(Root / Utf8Path("нет")));
}

// One student's attempts stand together in the order of time however the name is
// spelled (ё or е, the letter case), with no other student between them.
TEST(ResultsOrder, AttemptsOfOneStudentByTimeWhateverTheSpelling) {
    const auto outcome = [](std::string file, std::string surname, std::string name, int hour) {
        return TFileOutcome{file,
                            TResultRecord{std::move(surname), std::move(name), "РС-21", 5,
                                          TResultName{{2026, 12, 24, hour, 0, 0}, 1}},
                            {},
                            std::nullopt};
    };
    std::vector<TFileOutcome> files;
    files.push_back(outcome("a.txt", "Ёлкин", "Пётр", 12));
    files.push_back(outcome("b.txt", "Ежов", "Ян", 10));
    files.push_back(outcome("c.txt", "елкин", "Петр", 9));
    files.push_back(outcome("d.txt", "Елкин", "Пётр", 11));
    files.push_back(outcome("e.txt", "Ельцов", "Ян", 8)); // between е and ё letter by letter
    const TClassResults results = RollUp(std::move(files));
    std::vector<std::string> order;
    for (const TResultEntry& e : results.Entries) {
        order.push_back(e.File + " " + std::to_string(e.Attempt) + "/" +
                        std::to_string(e.Attempts));
    }
    EXPECT_EQ(order, (std::vector<std::string>{"b.txt 1/1", "c.txt 1/3", "d.txt 2/3", "a.txt 3/3",
                                               "e.txt 1/1"}));
    EXPECT_TRUE(results.Entries[3].Counted);
}

TEST(ResultsCsv, FieldsAreQuotedAndNeverFormulas) {
    TClassResults results;
    const auto entry = [](std::string surname, std::string name, std::string group) {
        TResultEntry e;
        e.File = "Тест/x.txt";
        e.Record = {std::move(surname), std::move(name), std::move(group), 5, std::nullopt};
        return e;
    };
    results.Entries = {entry("О'Нил; Джон", "\"Ян\"", "=1+1"), entry("-5", "@x", "+7,5")};
    const std::string head = "\xEF\xBB\xBFГруппа;Фамилия;Имя;Дата;Время;Правильных ответов;"
                             "Попытка;Попыток;Учтена;Студент;Учётная запись;Файл\r\n";
    EXPECT_EQ(
        FormatCsv(results),
        head + "'=1+1;\"О'Нил; Джон\";\"\"\"Ян\"\"\";;;5;1;1;да;\"о'нил; джон|\"\"ян\"\"|=1+1\";;"
               "Тест/x.txt\r\n"
               "'+7,5;'-5;'@x;;;5;1;1;да;'-5|@x|+7,5;;Тест/x.txt\r\n");
}

} // namespace
} // namespace quiz::results
