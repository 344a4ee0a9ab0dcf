// The topic checker as the build runs it: a broken topic file is refused with its
// file and line, the shipped ones pass.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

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

TEST(TopicCheck, PassesTheShippedTopicsAndWantsThemAll) {
    const fs::path dir = Scratch("shipped");
    std::string arguments = "--all";
    for (int topic = 1; topic <= 9; ++topic) {
        arguments += " " COURSE_TOPICS_DIR "/t" + std::to_string(topic) + ".topic";
    }
    std::string errors;
    EXPECT_EQ(Check(arguments, dir, errors), 0) << errors;
    EXPECT_EQ(errors, "");

    const std::string without9 = arguments.substr(0, arguments.rfind(' '));
    EXPECT_EQ(Check(without9, dir, errors), 1);
    EXPECT_EQ(errors, "t9.topic is missing: the program shows topics 1 to 9\n");

    Write(dir / "t5.topic", std::string(kHead) + "page 1\nLabel1 label 0 0 10 10 \"x\"\n");
    EXPECT_EQ(Check((dir / "t5.topic").string(), dir, errors), 1);
    EXPECT_EQ(errors,
              (dir / "t5.topic").string() + ": describes topic 4, but its name says topic 5\n");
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
