// What alarmcourse-results does with folders that students could write into: names
// that would rewrite the teacher's terminal, links out of the given folders (the tool
// may run as root), entries it cannot read, a save of the lab that was cut short, and
// where the HTML page goes.

#include "tools/alarmcourse-results/ResultsTool.h"

#include "alarmcourse/quiz/ResultFile.h"
#include "common/cp1251/Cp1251.h"
#include "common/cp1251/Utf8.h"
#include "common/files/FileWriter.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#if !defined(_WIN32)
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace quiz::results {
namespace {

namespace fs = std::filesystem;
using course::testing::TTempDir;

std::string Result(const std::string& surname, int score) {
    return course::EncodeCp1251("Фамилия: " + surname + "\r\nИмя: Ян\r\nГруппа: РС-21\r\n" +
                                "Правильных ответов: " + std::to_string(score) + "\r\n")
        .Bytes;
}

struct TRun {
    int Status = 0;
    std::string Out;
    std::string Err;
};

TRun RunTool(const std::vector<std::string>& args) {
    std::ostringstream out;
    std::ostringstream err;
    const int status = RunResultsTool("alarmcourse-results", args, out, err);
    return {status, out.str(), err.str()};
}

// Whether text is UTF-8 without control characters besides the line ends given.
[[maybe_unused]] bool Printable(const std::string& text, std::string_view lineEnds) {
    for (std::size_t pos = 0; pos < text.size();) {
        const std::size_t length = course::Utf8SequenceLength(text, pos);
        const auto byte = static_cast<unsigned char>(text[pos]);
        if (length == 0 ||
            ((byte < 0x20 || byte == 0x7F) && lineEnds.find(text[pos]) == std::string_view::npos) ||
            (byte == 0xC2 && static_cast<unsigned char>(text[pos + 1]) < 0xA0)) {
            return false;
        }
        pos += length;
    }
    return true;
}

#if !defined(_WIN32)
// (Windows refuses control characters in file names.)
// File names with ESC, BEL, CR, LF, a C1 control and bytes that are no UTF-8 are shown
// escaped in the table and the list of skipped files, in the CSV and in the page.
TEST(ResultsToolReach, ControlCharactersInNamesAreEscaped) {
    TTempDir dir;
    dir.Write("a\x1b[2Jb.txt", Result("Иванов", 7));
    dir.Write("c\rd.txt", Result("Петров", 5));
    dir.Write("e\x07\xc2\x9b.txt", Result("Орлов", 4));
    std::ofstream(dir.Path() / "\xff\xfe.txt", std::ios::binary) << Result("Ли", 9);
    dir.Write("line\nbreak.txt", "not a result");
    const std::string folder = PathUtf8(dir.Path());
    const fs::path page = dir.Path() / "page.html";
    const TRun table = RunTool({folder});
    const TRun csv = RunTool({"--csv", folder});
    const TRun html = RunTool({"--html", PathUtf8(page), folder});
    std::ifstream in(page, std::ios::binary);
    const std::string written(std::istreambuf_iterator<char>(in), {});
    for (const std::string& text : {table.Out, csv.Out, csv.Err, html.Out, html.Err, written}) {
        EXPECT_TRUE(Printable(text, "\r\n")) << text;
    }
    EXPECT_TRUE(Printable(table.Out, "\n")) << table.Out;
    for (const char* shown :
         {"a\\x1B[2Jb.txt", "c\\rd.txt", "e\\x07\\xC2\\x9B.txt", "\\xFF\\xFE.txt"}) {
        EXPECT_NE(table.Out.find(shown), std::string::npos) << shown << "\n" << table.Out;
        EXPECT_NE(csv.Out.find(shown), std::string::npos) << shown;
        EXPECT_NE(written.find(shown), std::string::npos) << shown;
    }
    EXPECT_NE(table.Out.find("line\\nbreak.txt: "), std::string::npos) << table.Out;
    EXPECT_NE(csv.Err.find("line\\nbreak.txt: "), std::string::npos) << csv.Err;
}

// Links lead only to what lies inside the given folders; every entry passed over is
// listed with its reason, and the status says that something was.
// (Links and named pipes as students make them on Linux.)
TEST(ResultsToolReach, LinksStayInsideTheGivenFoldersAndNothingIsSkippedSilently) {
    TTempDir dir;
    dir.Write("secret.txt", Result("Секрет", 10));
    fs::create_directories(dir.Path() / "class" / "pc01");
    const fs::path pc01 = dir.Path() / "class" / "pc01";
    std::ofstream(pc01 / "own.txt", std::ios::binary) << Result("Иванов", 7);
    fs::create_symlink(dir.Path() / "secret.txt", pc01 / "out.txt");
    fs::create_symlink(pc01 / "own.txt", pc01 / "again.txt");
    fs::create_symlink(pc01 / "gone.txt", pc01 / "dangling.txt");
    fs::create_symlink(pc01 / "loop2.txt", pc01 / "loop1.txt");
    fs::create_symlink(pc01 / "loop1.txt", pc01 / "loop2.txt");
    fs::create_directory_symlink(dir.Path(), pc01 / "up");
    fs::create_directory_symlink(pc01, pc01 / "self");
    ASSERT_EQ(::mkfifo((pc01 / "fifo.txt").c_str(), 0600), 0);
    fs::path deep = pc01;
    for (int level = 0; level < 66; ++level) {
        deep /= "d";
    }
    fs::create_directories(deep);
    std::ofstream(deep / "deep.txt", std::ios::binary) << Result("Глубоко", 3);

    const TRun run = RunTool({PathUtf8(dir.Path() / "class")});
    EXPECT_EQ(run.Status, kSomeSkipped);
    EXPECT_EQ(run.Out.find("Секрет"), std::string::npos) << run.Out;
    EXPECT_NE(run.Out.find("Файлов с результатами: 1;"), std::string::npos) << run.Out;
    EXPECT_NE(run.Out.find("class/pc01/own.txt"), std::string::npos) << "under its own name";
    for (const std::string& line : {
             "pc01/out.txt: ссылка ведёт за пределы указанных папок (" +
                 PathUtf8(fs::canonical(dir.Path()) / "secret.txt") + ")",
             std::string("pc01/up: ссылка ведёт за пределы указанных папок"),
             std::string("pc01/dangling.txt: ссылка никуда не ведёт"),
             std::string("pc01/loop1.txt: ссылки замыкаются в круг"),
             std::string("pc01/fifo.txt: не обычный файл (канал, устройство или сокет)"),
             std::string("/d/d: папка вложена глубже 64 уровней и не читается"),
         }) {
        EXPECT_NE(run.Out.find(line), std::string::npos) << line << "\n" << run.Out;
    }
    EXPECT_EQ(run.Out.find("again.txt"), std::string::npos) << "read once, not skipped";
    EXPECT_EQ(run.Out.find("self"), std::string::npos) << "read once, not skipped";

    // The folder itself given through a link: its files are read.
    fs::create_directory_symlink(pc01, dir.Path() / "Тест");
    const TRun linked = RunTool({PathUtf8(dir.Path() / "Тест")});
    EXPECT_NE(linked.Out.find("Иванов"), std::string::npos) << linked.Out;
}

// A save of the lab killed before its file took its name: listed, not passed over.
#endif

TEST(ResultsToolReach, AnUnfinishedSaveIsListed) {
    TTempDir dir;
    std::ofstream(dir.Path() / "own.txt", std::ios::binary) << Result("Иванов", 7);
    const auto left = course::files::detail::WriteTemporaryOnly(
        dir.Path() / "05.03.2008 9.05.07.txt", Result("Петров", 8), true);
    ASSERT_TRUE(left.Ok());
    const TRun run = RunTool({PathUtf8(dir.Path())});
    EXPECT_EQ(run.Status, kSomeSkipped);
    EXPECT_NE(run.Out.find("незавершённая запись файла «05.03.2008 9.05.07.txt» (компьютер " +
                           course::files::HostMark()),
              std::string::npos)
        << run.Out;
}

// "-" is standard output; a pipe is written into and stays a pipe; a link is never
// replaced by the page.
#if !defined(_WIN32)
TEST(ResultsToolReach, ThePageGoesWhereItIsAskedWithoutReplacingLinks) {
    TTempDir dir;
    std::ofstream(dir.Path() / "own.txt", std::ios::binary) << Result("Иванов", 7);
    const std::string folder = PathUtf8(dir.Path() / "own.txt");

    const TRun toOut = RunTool({"--html", "-", folder});
    EXPECT_EQ(toOut.Status, kAllRead);
    EXPECT_EQ(toOut.Out.rfind("<!DOCTYPE html>", 0), 0u) << toOut.Out.substr(0, 80);

    // Held open for reading and writing here, so that neither end waits for the other.
    const fs::path pipe = dir.Path() / "pipe";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const int held = ::open(pipe.c_str(), O_RDWR | O_NONBLOCK);
    ASSERT_GE(held, 0);
    const TRun toPipe = RunTool({"--html", PathUtf8(pipe), folder});
    std::string received(1 << 16, '\0');
    const ssize_t got = ::read(held, received.data(), received.size());
    ::close(held);
    received.resize(got > 0 ? static_cast<std::size_t>(got) : 0);
    EXPECT_EQ(toPipe.Status, kAllRead) << toPipe.Err;
    EXPECT_NE(received.find("Иванов"), std::string::npos);
    EXPECT_TRUE(fs::is_fifo(fs::symlink_status(pipe)));

    dir.Write("kept.html", "kept");
    fs::create_symlink(dir.Path() / "kept.html", dir.Path() / "link.html");
    const TRun toLink = RunTool({"--html", PathUtf8(dir.Path() / "link.html"), folder});
    EXPECT_EQ(toLink.Status, kNotWritten);
    EXPECT_NE(toLink.Err.find("символическая ссылка"), std::string::npos) << toLink.Err;
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(dir.Path() / "link.html")));
    EXPECT_EQ(dir.Read("kept.html"), "kept");
}

#endif

} // namespace
} // namespace quiz::results
