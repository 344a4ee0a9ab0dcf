// Content check of the alarmcourse documents as they stand in the run
// directory: every page is there, its links and pictures resolve, the RTF
// document reads cleanly with its table, signal names and units cannot break
// at a line end, and the facts the final test asks about are taught where the
// test expects them.

#include "alarmcourse/rtf/RtfReader.h"
#include "common/cp1251/Utf8.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <string>

namespace fs = std::filesystem;

namespace {

const fs::path kRunDir = ALARM_RUN_DIR;

// A path from UTF-8 text (on Windows a narrow string is read in the ANSI code page).
fs::path U8(const std::string& utf8) {
    return fs::path(std::u8string(utf8.begin(), utf8.end()));
}

// A page as a test parameter, printed by its ASCII test name.
struct TPage {
    const char* Path;
};

const TPage kPages[] = {
    {"Теория/1.html"},  {"Теория/2.html"},  {"Теория/3.html"}, {"Теория/4.html"},
    {"Теория/5.html"},  {"Теория/6.html"},  {"Теория/7.html"}, {"Примеры/1.html"},
    {"Примеры/3.html"}, {"Примеры/4.html"},
};

std::string ReadFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), {});
}

// The text of a page without its tags and with the entities it uses resolved,
// so that phrases can be looked up as a student reads them.
std::string VisibleText(std::string html) {
    html = std::regex_replace(html, std::regex("<[^>]*>"), "");
    const std::pair<const char*, const char*> kEntities[] =
        {
            {"&nbsp;", " "},   {"&mdash;", "—"}, {"&ndash;", "–"}, {"&times;", "×"},
            {"&hellip;", "…"}, {"&rarr;", "→"},  {"&larr;", "←"},  {"&oplus;", "⊕"},
            {"&#8288;", ""}, // the word joiner that keeps a signal name whole
        };
    for (const auto& [entity, text] : kEntities) {
        html = std::regex_replace(html, std::regex(entity), text);
    }
    return std::regex_replace(html, std::regex("\\s+"), " ");
}

std::string PageName(const TPage& page) {
    const std::string path = page.Path;
    return (path.starts_with("Теория") ? "Theory" : "Example") + path.substr(path.find('/') + 1, 1);
}

void PrintTo(const TPage& page, std::ostream* out) {
    *out << PageName(page);
}

class DocumentPage : public testing::TestWithParam<TPage> {};

TEST_P(DocumentPage, IsUtf8WithResolvingLinksAndPictures) {
    const fs::path page = kRunDir / U8(GetParam().Path);
    ASSERT_TRUE(fs::exists(page)) << page;
    const std::string html = ReadFile(page);
    EXPECT_EQ(course::Utf32ToUtf8(course::Utf8ToUtf32(html)), html) << "not valid UTF-8";
    EXPECT_NE(html.find("<meta charset=\"utf-8\">"), std::string::npos);
    EXPECT_NE(html.find("<title>"), std::string::npos);

    // A srcset names one picture per screen resolution: "img/x@2x.png 2x".
    const std::regex reference("(href|src|srcset)=\"([^\"# ]+)[^\"]*\"");
    int pictures = 0;
    for (auto it = std::sregex_iterator(html.begin(), html.end(), reference);
         it != std::sregex_iterator(); ++it) {
        const std::string target = (*it)[2];
        EXPECT_TRUE(fs::exists(page.parent_path() / U8(target)))
            << GetParam().Path << " refers to a missing " << target;
        pictures += (*it)[1] == "src";
    }
    EXPECT_GT(pictures, 0) << "every document has at least one picture";
}

INSTANTIATE_TEST_SUITE_P(RunDirectory, DocumentPage, testing::ValuesIn(kPages),
                         [](const testing::TestParamInfo<TPage>& info) {
                             return PageName(info.param);
                         });

// The width and height of a PNG picture, from its header.
std::pair<int, int> PngSize(const std::string& bytes) {
    const auto at = [&](std::size_t offset) {
        int value = 0;
        for (std::size_t i = 0; i < 4; ++i) {
            value = value * 256 + static_cast<unsigned char>(bytes[offset + i]);
        }
        return value;
    };
    return {at(16), at(20)};
}

// Every picture is shown by a page, and at twice its size to high-resolution screens.
TEST(DocumentPictures, EveryPictureIsAPngThatAPageShows) {
    std::set<std::string> shown;
    const std::regex picture("src(?:set)?=\"[^\"]*img/([a-z0-9]+(?:@2x)?\\.png)[ \"]");
    for (const TPage& page : kPages) {
        const std::string html = ReadFile(kRunDir / U8(page.Path));
        for (auto it = std::sregex_iterator(html.begin(), html.end(), picture);
             it != std::sregex_iterator(); ++it) {
            shown.insert((*it)[1]);
        }
    }
    std::set<std::string> drawn;
    for (const auto& entry : fs::directory_iterator(kRunDir / U8("Теория/img"))) {
        const std::string name = entry.path().filename().string();
        drawn.insert(name);
        const std::string bytes = ReadFile(entry.path());
        EXPECT_GT(bytes.size(), 4000u) << name << " looks empty";
        EXPECT_EQ(bytes.substr(0, 8), "\x89PNG\r\n\x1a\n") << name;
        if (const auto twice = name.find("@2x"); twice != std::string::npos) {
            const fs::path single = entry.path().parent_path() / (name.substr(0, twice) + ".png");
            const auto [width, height] = PngSize(ReadFile(single));
            EXPECT_EQ(PngSize(bytes), std::pair(2 * width, 2 * height)) << name;
        }
    }
    EXPECT_EQ(shown, drawn);
}

// The facts behind the questions of the final test, each on the page that
// teaches it.
struct TFact {
    const char* Name;
    const char* Page;
    const char* Phrase;
};

void PrintTo(const TFact& fact, std::ostream* out) {
    *out << fact.Name;
}

class TaughtFact : public testing::TestWithParam<TFact> {};

TEST_P(TaughtFact, IsOnItsPage) {
    const std::string text = VisibleText(ReadFile(kRunDir / U8(GetParam().Page)));
    EXPECT_NE(text.find(GetParam().Phrase), std::string::npos)
        << GetParam().Page << " does not say \"" << GetParam().Phrase << "\"";
}

INSTANTIATE_TEST_SUITE_P(
    FinalTest, TaughtFact,
    testing::Values(
        TFact{"Bip8HasEightBits", "Теория/1.html", "Кодовое слово BIP-8 содержит 8 бит"},
        TFact{"B1AfterScrambling", "Теория/1.html", "предыдущего цикла после скремблирования"},
        TFact{"B1InsertedBeforeScrambling", "Теория/1.html", "перед скремблированием"},
        TFact{"B1InEveryRegenerator", "Теория/1.html",
              "подсчитывается и регенерируется в каждом мультиплексоре и регенераторе"},
        TFact{"Bip24OnEveryMultiplexSection", "Теория/1.html", "на каждой мультиплексорной секции"},
        TFact{"B2NotChangedByRegenerators", "Теория/1.html", "Регенераторы байты B2 не изменяют"},
        TFact{"B3OverVc", "Теория/1.html", "виртуальном контейнере VC-N (N = 3, 4) кодом BIP-8"},
        TFact{"ReiReturnedToSender", "Теория/2.html", "обратно (возвращает) на передающий узел"},
        TFact{"ReiMeaning", "Теория/2.html", "означает обнаружение ошибки на дальнем конце"},
        TFact{"ReiTypes", "Теория/2.html", "REI секции (MS-REI в M1) и REI тракта"},
        TFact{"AisForward", "Теория/3.html", "в прямом направлении"},
        TFact{"AisPurpose", "Теория/3.html",
              "для предотвращения возникновения аварийной сигнализации в последующем оборудовании"},
        TFact{"AisTypes", "Теория/3.html", "AIS секции и AIS тракта"},
        TFact{"MsAisInK2", "Теория/3.html", "K2 (биты 6–8 = 111)"},
        TFact{"RdiReturned", "Теория/4.html", "возвращает сигнал RDI на передающее оборудование"},
        TFact{"RdiOnLosLofAndAis", "Теория/4.html",
              "потерю сигнала (LOS), потерю цикловой синхронизации (LOF) или принявший AIS"},
        TFact{"RdiTypes", "Теория/4.html", "RDI секции (MS-RDI, K2 = 110) и RDI тракта"},
        TFact{"HpRdi", "Теория/4.html", "в тракте высокого порядка — HP-RDI"},
        TFact{"LpRdi", "Теория/4.html", "в тракте низкого порядка — LP-RDI"},
        TFact{"OofByA1A2", "Теория/5.html", "Искажение структуры байтов A1 и A2"},
        TFact{"OofTime", "Теория/5.html", "625 мкс"},
        TFact{"LofTime", "Теория/5.html",
              "LOF снимается, когда синхронизм (IF) непрерывно сохраняется 3 мс"},
        TFact{"LofBytes", "Теория/5.html", "и OOF, и LOF, — A1 и A2"},
        TFact{"LosTime", "Теория/6.html", "100 мкс"},
        TFact{"LopPointers", "Теория/7.html", "8 недействительных указателей"},
        TFact{"HpReiExample", "Примеры/1.html", "при аномалии в тракте высокого порядка — HP-REI"},
        TFact{"MsAisForward", "Примеры/3.html",
              "регенератор посылает вперёд AIS мультиплексорной секции (MS-AIS)"},
        TFact{"Bip8Example", "Примеры/4.html", "Кодовое слово BIP-8 содержит 8 бит"}),
    [](const testing::TestParamInfo<TFact>& info) { return std::string(info.param.Name); });

// A line may break at a hyphen or a slash: in the run directory each one inside
// a signal name (MS-AIS, STM-1) or a unit (Мбит/с) is followed by a word joiner.
// Names and units that could still break, with what stands around them (a
// hyphen after a tag, as in 10<sup>-3</sup>, is no break: it stands before a digit).
std::vector<std::string> BreakableNames(const std::string& text, const std::string& joiner) {
    std::vector<std::string> found;
    const std::regex name("[A-Z0-9]-(?!" + joiner + ")[A-Z0-9]|бит/(?!" + joiner + ")с");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), name);
         it != std::sregex_iterator(); ++it) {
        const std::size_t at = static_cast<std::size_t>(it->position());
        found.push_back(text.substr(at < 8 ? 0 : at - 8, 20));
    }
    return found;
}

TEST(BreakableNames, AreFoundWhereNoJoinerFollows) {
    EXPECT_EQ(BreakableNames("MS-AIS, 2 Мбит/с", "&#8288;").size(), 2u);
    EXPECT_TRUE(
        BreakableNames("MS-&#8288;AIS, 2 Мбит/&#8288;с, 10<sup>-3</sup>", "&#8288;").empty());
}

TEST_P(DocumentPage, KeepsSignalNamesWhole) {
    const std::string html = ReadFile(kRunDir / U8(GetParam().Path));
    EXPECT_NE(html.find("&#8288;"), std::string::npos);
    const std::vector<std::string> breakable = BreakableNames(html, "&#8288;");
    EXPECT_TRUE(breakable.empty())
        << breakable.size() << " names can break, the first in \"" << breakable.front() << "\"";
}

TEST(RtfDocument, KeepsSignalNamesWhole) {
    const rtf::TRtfDocument document = rtf::ReadRtf(ReadFile(kRunDir / U8("Теория/8.rtf")));
    const std::string text = document.PlainText();
    const std::vector<std::string> breakable = BreakableNames(text, "\xE2\x81\xA0"); // U+2060
    EXPECT_TRUE(breakable.empty())
        << breakable.size() << " names can break, the first in \"" << breakable.front() << "\"";
}

TEST(RtfDocument, FurtherAlarmSignalsReadWithTheirTable) {
    const fs::path path = kRunDir / U8("Теория/8.rtf");
    ASSERT_TRUE(fs::exists(path));
    const rtf::TRtfDocument document = rtf::ReadRtf(ReadFile(path));
    EXPECT_FALSE(document.Truncated);
    const std::string text = document.PlainText();
    EXPECT_NE(text.find("Дополнительные сигналы аварий"), std::string::npos);
    EXPECT_EQ(text.find('\\'), std::string::npos) << "RTF syntax leaked into the text";

    const rtf::TTable* table = nullptr;
    int boldHeadings = 0;
    for (const rtf::TBlock& block : document.Blocks) {
        if (const auto* found = std::get_if<rtf::TTable>(&block)) {
            table = found;
        } else {
            const auto& runs = std::get<rtf::TParagraph>(block).Runs;
            boldHeadings += !runs.empty() && runs.front().Format.Bold &&
                            runs.front().Format.FontName == "Arial";
        }
    }
    EXPECT_GE(boldHeadings, 7); // the title and one heading per signal
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->ColumnCount(), 5u);
    std::string firstColumn;
    for (const rtf::TTableRow& row : table->Rows) {
        ASSERT_EQ(row.Cells.size(), 5u);
        firstColumn += row.Cells[0].PlainText() + " ";
    }
    for (const char* signal : {"TIM", "PLM", "UNEQ", "LOM", "EXC", "DEG"}) {
        EXPECT_NE(firstColumn.find(signal), std::string::npos) << signal;
    }
}

} // namespace
