// The topic checker as the build runs it: a broken topic file is refused with its
// file and line, the shipped ones pass.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr const char* kHead = "topic 4\ntitle 4. Формирование транспортного блока TU - 12\n";

// A folder of its own for one case, with a texts/ folder inside.
fs::path Scratch(const std::string& name) {
    const fs::path dir =
        fs::path(testing::TempDir()) / ("topic_check_" + name + "_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "texts");
    return dir;
}

void Write(const fs::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary) << text;
}

// Runs the checker; returns its exit status and leaves what it printed in `errors`.
int Check(const std::string& arguments, const fs::path& dir, std::string& errors) {
    const fs::path err = dir / "stderr.txt";
    const std::string command =
        std::string(TOPIC_CHECK_PROGRAM) + " " + arguments + " 2>" + err.string();
    const int status = std::system(command.c_str());
    std::ifstream in(err);
    std::ostringstream text;
    text << in.rdbuf();
    errors = text.str();
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

struct TBrokenTopic {
    const char* Name;
    const char* Structure; // after the two head lines
    const char* Texts;     // texts/t4.txt, or nullptr for none
    const char* Error;     // after "<dir>/"
};

void PrintTo(const TBrokenTopic& value, std::ostream* os) {
    *os << value.Name;
}

class TopicCheckRefuses : public testing::TestWithParam<TBrokenTopic> {};

TEST_P(TopicCheckRefuses, NamingTheFileAndLine) {
    const fs::path dir = Scratch(GetParam().Name);
    Write(dir / "t4.topic", std::string(kHead) + GetParam().Structure);
    if (GetParam().Texts != nullptr) {
        Write(dir / "texts" / "t4.txt", GetParam().Texts);
    }
    std::string errors;
    EXPECT_EQ(Check((dir / "t4.topic").string(), dir, errors), 1);
    EXPECT_EQ(errors, (dir / GetParam().Error).string() + "\n");
    fs::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TopicCheckRefuses,
    testing::Values(TBrokenTopic{"unknown_look",
                                 "page 1\n"
                                 "Label1 heading 0 0 10 10 \"x\"\n"
                                 "Label2 hedaing 0 30 10 10 \"y\"\n",
                                 nullptr, "t4.topic, line 5: unknown look \"hedaing\""},
                    TBrokenTopic{
                        "texts_of_no_block",
                        "page 1\n"
                        "RichEdit1 text 0 0 100 50 lines=2 \"Тема\"\n",
                        "[RichEdit1]\nПервая строка.\n[RichEdit2]\nВторая.\n",
                        "texts/t4.txt, line 3: there is no text block RichEdit2 in topic 4"}),
    [](const testing::TestParamInfo<TBrokenTopic>& info) { return std::string(info.param.Name); });

std::string Read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The shipped topic files, in the order of their numbers.
std::vector<fs::path> ShippedTopics() {
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(COURSE_TOPICS_DIR)) {
        if (entry.path().extension() == ".topic") {
            files.push_back(entry.path());
        }
    }
    std::sort(files.begin(), files.end(), [](const fs::path& a, const fs::path& b) {
        return std::stoi(a.stem().string().substr(1)) < std::stoi(b.stem().string().substr(1));
    });
    return files;
}

std::string Joined(const std::vector<fs::path>& files) {
    std::string arguments;
    for (const fs::path& file : files) {
        arguments += " " + file.string();
    }
    return arguments;
}

// The shipped topics and manual agree; the list holds their count and titles.
TEST(TopicCheck, PassesTheShippedTopicsAndWritesTheirList) {
    const fs::path dir = Scratch("shipped");
    const std::vector<fs::path> shipped = ShippedTopics();
    ASSERT_FALSE(shipped.empty());
    const fs::path list = dir / "TopicList.h";
    std::string errors;
    EXPECT_EQ(Check("--all --manual " COURSE_MANUAL_DIR "/theory.html --write-list " +
                        list.string() + Joined(shipped),
                    dir, errors),
              0)
        << errors;
    EXPECT_EQ(errors, "");
    const std::string header = Read(list);
    EXPECT_NE(
        header.find("inline constexpr int kTopicCount = " + std::to_string(shipped.size()) + ";"),
        std::string::npos)
        << header;
    EXPECT_NE(header.find("    \"1. Описание сети SDH\",\n"), std::string::npos) << header;

    // An unchanged list is left alone (what includes it is not built again).
    fs::last_write_time(list, fs::file_time_type::clock::now() - std::chrono::hours(1));
    const auto written = fs::last_write_time(list);
    EXPECT_EQ(Check("--all --write-list " + list.string() + Joined(shipped), dir, errors), 0);
    EXPECT_EQ(fs::last_write_time(list), written);
    fs::remove_all(dir);
}

TEST(TopicCheck, WantsTopicsFromOneWithoutGaps) {
    const fs::path dir = Scratch("gaps");
    std::vector<fs::path> files = ShippedTopics();
    ASSERT_GE(files.size(), 3u);
    files.erase(files.begin() + 1);
    std::string errors;
    EXPECT_EQ(Check("--all" + Joined(files), dir, errors), 1);
    EXPECT_EQ(errors, "t2.topic is missing: the topics are numbered from 1 without gaps, and "
                      "there is a topic " +
                          std::to_string(files.size() + 1) + "\n");

    Write(dir / "t5.topic", std::string(kHead) + "page 1\nLabel1 label 0 0 10 10 \"x\"\n");
    EXPECT_EQ(Check((dir / "t5.topic").string(), dir, errors), 1);
    EXPECT_EQ(errors,
              (dir / "t5.topic").string() + ": describes topic 4, but its name says topic 5\n");
    fs::remove_all(dir);
}

// The manual's table names every topic, in order, as its file titles it.
TEST(TopicCheck, RefusesAManualThatDisagrees) {
    const fs::path dir = Scratch("manual");
    const std::vector<fs::path> shipped = ShippedTopics();
    const std::string page = Read(COURSE_MANUAL_DIR "/theory.html");
    struct TCase {
        const char* Name;
        std::string From;
        std::string To;
        std::string Error; // after "<dir>/theory.html: "
    };
    const std::string row2 = "<tr><td>2</td><td>Формирование контейнера C-12</td>";
    const TCase cases[] = {
        {"another title", row2, "<tr><td>2</td><td>Формирование контейнера C - 12</td>",
         "topic 2 is called \"Формирование контейнера C - 12\", but its title is \"2. "
         "Формирование контейнера C - 12\" (in the manual \"Формирование контейнера C-12\")"},
        {"a row left out", row2, "", "row 2 of the table of topics is numbered \"3\""},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        std::string changed = page;
        const std::size_t at = changed.find(c.From);
        EXPECT_NE(at, std::string::npos);
        if (at == std::string::npos) {
            continue;
        }
        changed.replace(at, c.From.size(), c.To);
        Write(dir / "theory.html", changed);
        std::string errors;
        EXPECT_EQ(Check("--all --manual " + (dir / "theory.html").string() + Joined(shipped), dir,
                        errors),
                  1);
        EXPECT_EQ(errors.substr(0, errors.find('\n')),
                  (dir / "theory.html").string() + ": " + c.Error);
    }
    // Fewer topics than the table lists.
    const std::vector<fs::path> first(shipped.begin(), shipped.end() - 1);
    Write(dir / "theory.html", page);
    std::string errors;
    EXPECT_EQ(
        Check("--all --manual " + (dir / "theory.html").string() + Joined(first), dir, errors), 1);
    EXPECT_NE(errors.find("the table lists topic " + std::to_string(shipped.size())),
              std::string::npos)
        << errors;
    fs::remove_all(dir);
}

// A file that cannot be read is named with the system's reason.
TEST(TopicCheck, NamesWhyAFileCannotBeRead) {
    const fs::path dir = Scratch("unreadable");
    std::string errors;
    EXPECT_EQ(Check((dir / "t4.topic").string(), dir, errors), 1);
    EXPECT_EQ(errors,
              (dir / "t4.topic").string() + ": cannot be read: нет такого файла или каталога\n");

    Write(dir / "t4.topic", std::string(kHead) + "page 1\nLabel1 label 0 0 10 10 \"x\"\n");
    fs::create_directories(dir / "texts" / "t4.txt");
    EXPECT_EQ(Check((dir / "t4.topic").string(), dir, errors), 1);
    EXPECT_EQ(errors,
              (dir / "texts" / "t4.txt").string() + ": cannot be read: это каталог, а не файл\n");
    fs::remove_all(dir);
}

} // namespace
