// Loads every shipped topic through the real reader, as the program does.
#include "stmcourse/topics/TopicContentStore.h"

#include <QTest>

#include <cmath>
#include <set>

using namespace topics;

class TopicContentTest : public QObject {
    Q_OBJECT
private slots:
    void loadsEveryTopic_data();
    void loadsEveryTopic();
    void keepsCaptionsExactly_data();
    void keepsCaptionsExactly();
    void sharesPictures();
    void keysAreReadable();
};

namespace {

// The relative luminance of a colour and the contrast ratio of two colours, as
// the accessibility guidelines for text define them.
double Luminance(const TRgb& c) {
    auto channel = [](std::uint8_t value) {
        const double v = value / 255.0;
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.R) + 0.7152 * channel(c.G) + 0.0722 * channel(c.B);
}

double Contrast(const TRgb& a, const TRgb& b) {
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

} // namespace

void TopicContentTest::loadsEveryTopic_data() {
    QTest::addColumn<int>("topic");
    QTest::addColumn<int>("pages");
    QTest::addColumn<QString>("title");
    const int pages[] = {4, 11, 7, 15, 4, 3, 6, 11, 5};
    const char* titles[] = {
        "1. Описание сети SDH",
        "2. Формирование контейнера C - 12",
        "3. Формирование виртуального контейнера VC - 12",
        "4. Формирование транспортного блока TU - 12",
        "5. Формирование группы транспортных блоков TUG - 2",
        "6. Формирование группы транспортных блоков TUG - 3",
        "7. Формирование виртуального контейнера VC - 4",
        "8. Формирование административного блока AU - 4",
        "9. Формирование синхронного транспортного модуля STM - 1",
    };
    int total = 0;
    for (int topic = 1; topic <= kTopicCount; ++topic) {
        total += pages[topic - 1];
        QTest::addRow("t%d", topic)
            << topic << pages[topic - 1] << QString::fromUtf8(titles[topic - 1]);
    }
    QCOMPARE(total, 66);
}

void TopicContentTest::loadsEveryTopic() {
    QFETCH(int, topic);
    QFETCH(int, pages);
    QFETCH(QString, title);
    course::TResult<TTopicContent> result = LoadTopicContent(topic);
    QVERIFY2(result.Ok(), result.Ok() ? "" : result.ErrorMessage().c_str());
    const TTopicContent& content = result.Value();
    QCOMPARE(content.Number, topic);
    QCOMPARE(QString::fromStdString(content.Title), title);
    QCOMPARE(static_cast<int>(content.Pages.size()), pages);
    std::set<std::string> names;
    for (std::size_t p = 0; p < content.Pages.size(); ++p) {
        const TTopicPage& page = content.Pages[p];
        QCOMPARE(QString::fromStdString(page.Caption), QStringLiteral("Страница %1").arg(p + 1));
        QVERIFY(!page.Blocks.empty());
        for (const TPageBlock& block : page.Blocks) {
            QVERIFY2(names.insert(block.Name).second, block.Name.c_str());
            QVERIFY2(block.Box.Width > 0 && block.Box.Height > 0, block.Name.c_str());
            bool bannerless = topic == 1;
            QVERIFY2(!(bannerless && block.Style == TBlockStyle::bsBanner), block.Name.c_str());
            if (block.Kind == TBlockKind::bkText) {
                QVERIFY2(block.Lines.size() <= static_cast<std::size_t>(block.LineCount) ||
                             block.Lines.empty(),
                         (block.Name + ": more paragraphs than lines").c_str());
            }
        }
    }
    if (topic != 1) {
        int banners = 0;
        for (const TTopicPage& page : content.Pages) {
            for (const TPageBlock& block : page.Blocks) {
                banners += block.Style == TBlockStyle::bsBanner ? 1 : 0;
            }
        }
        QCOMPARE(banners, pages);
    }
}

void TopicContentTest::keepsCaptionsExactly_data() {
    QTest::addColumn<int>("topic");
    QTest::addColumn<QString>("block");
    QTest::addColumn<QString>("caption");
    QTest::newRow("leading blanks") << 2 << "Label2"
                                    << "   Размещение в контейнере С12 :";
    QTest::newRow("trailing blank") << 8 << "Label2"
                                    << "Рассмотрим указатель AU PTR ";
    QTest::newRow("wrapped, trailing") << 4 << "Label12"
                                       << "- это биты указателя транспортного блока TU-12 "
                                          "(TU PTR). Они указывают на начало полезной ";
    QTest::newRow("double blank") << 4 << "Label15"
                                  << "- флаг новых данных  (New Data Flag)";
    QTest::newRow("leading blank") << 6 << "Label2"
                                   << " - байт постоянного стаффинга";
    QTest::newRow("mended, trailing blank")
        << 4 << "Label20"
        << "Скачкообразные изменения начала полезной нагрузки фиксируются инверсией битов ";
    QTest::newRow("bar") << 3 << "Label6"
                         << "J2";
    QTest::newRow("cover") << 4 << "Label1"
                           << "";
}

void TopicContentTest::keepsCaptionsExactly() {
    QFETCH(int, topic);
    QFETCH(QString, block);
    QFETCH(QString, caption);
    const TPageBlock* found = TopicContent(topic).FindBlock(block.toStdString());
    QVERIFY(found);
    QCOMPARE(found->Kind, TBlockKind::bkLabel);
    QCOMPARE(QString::fromStdString(found->Caption), caption);
}

void TopicContentTest::sharesPictures() {
    QCOMPARE(TopicContent(4).FindBlock("Image26")->PictureId, std::string("t4.Image26"));
    QCOMPARE(TopicContent(3).FindBlock("Image16")->PictureId, std::string("t3.banner"));
    const TPageBlock* surface = TopicContent(5).FindBlock("Image4");
    QCOMPARE(surface->Kind, TBlockKind::bkPicture);
    QVERIFY(surface->PictureId.empty());
    int hidden = 0;
    for (const TPageBlock& block : TopicContent(5).Pages[2].Blocks) {
        hidden += block.VisibleAtStart ? 0 : 1;
    }
    QCOMPARE(hidden, 15);
}

// Every colour key of every page: its caption against its fill at 4.5:1 or more,
// the contrast that text of this size needs to be read.
void TopicContentTest::keysAreReadable() {
    QCOMPARE(Contrast({0, 0, 0}, {0, 0, 255}), Contrast({0, 0, 255}, {0, 0, 0}));
    QVERIFY(Contrast({0, 0, 0}, {0, 0, 255}) < 4.5); // pure blue keeps a black letter unread
    int keys = 0;
    for (int topic = 1; topic <= kTopicCount; ++topic) {
        for (const TTopicPage& page : TopicContent(topic).Pages) {
            for (const TPageBlock& block : page.Blocks) {
                if (block.Style != TBlockStyle::bsKey) {
                    continue;
                }
                ++keys;
                QVERIFY2(block.Look.Background.has_value(), block.Name.c_str());
                const double ratio = Contrast(block.Look.TextColour, *block.Look.Background);
                QVERIFY2(ratio >= 4.5, qPrintable(QStringLiteral("t%1 %2: %3:1")
                                                      .arg(topic)
                                                      .arg(QString::fromStdString(block.Name))
                                                      .arg(ratio, 0, 'f', 2)));
            }
        }
    }
    QCOMPARE(keys, 16);
}

QTEST_GUILESS_MAIN(TopicContentTest)
#include "TopicContentTest.moc"
