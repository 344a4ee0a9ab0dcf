#include "stmcourse/topics/PageBlocks.h"
#include "stmcourse/topics/TopicContentStore.h"

#include <QFont>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QTest>

#include <algorithm>

// Every text block of the nine topics: as many paragraphs as its box is laid
// out for, and no line below the bottom edge of its box, measured with the
// layout and fonts of the topic windows.
class TTopicTextFitTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
        QFont::insertSubstitution(QStringLiteral("Times New Roman"),
                                  QStringLiteral("Liberation Serif"));
        QFont arial(QStringLiteral("Arial"));
        QCOMPARE(QFontInfo(arial).family(), QStringLiteral("Liberation Sans"));
    }

    void TextFitsItsBox_data() {
        QTest::addColumn<int>("topic");
        QTest::addColumn<QString>("block");
        for (int topic = 1; topic <= kTopicCount; ++topic) {
            const TTopicContentResult result = LoadTopicContent(topic);
            QVERIFY2(result.Content.has_value(), result.Error.c_str());
            for (const TTopicPage& page : result.Content->Pages) {
                for (const TPageBlock& block : page.Blocks) {
                    if (block.Kind == TBlockKind::bkText) {
                        QTest::addRow("t%d %s", topic, block.Name.c_str())
                            << topic << QString::fromStdString(block.Name);
                    }
                }
            }
        }
    }

    void TextFitsItsBox() {
        QFETCH(int, topic);
        QFETCH(QString, block);
        const TTopicContentResult result = LoadTopicContent(topic);
        QVERIFY2(result.Content.has_value(), result.Error.c_str());
        const TPageBlock* found = result.Content->FindBlock(block.toStdString());
        QVERIFY(found != nullptr);
        if (found->Lines.empty()) {
            QSKIP("no text for this block in the texts file yet");
        }
        // The pitch of one-line paragraphs in the window's layout; the last line
        // needs only the font's height (the rest of its pitch is rounding).
        const int margin = found->Look.Margin;
        const int pitch = LaidOutTextHeight(*found, {"Х"}) - 2 * margin;
        QFont font(QString::fromStdString(found->Look.FontFamily));
        font.setPixelSize(found->Look.FontPx);
        font.setBold(found->Look.Bold);
        const double slack = std::max(0.0, pitch - QFontMetricsF(font).height());
        const double room = found->Box.Height - 2 * margin + slack + 0.5;
        // A box too low for its number of lines shows only the lines it holds;
        // the block then carries just those paragraphs.
        const int expected = std::min(found->LineCount, static_cast<int>(room / pitch));
        QCOMPARE(static_cast<int>(found->Lines.size()), expected);
        const int height = LaidOutTextHeight(*found, found->Lines);
        QVERIFY2(height <= found->Box.Height + slack + 0.5,
                 qPrintable(QStringLiteral("%1 px of text in a box of %2 px")
                                .arg(height)
                                .arg(found->Box.Height)));
    }
};

QTEST_MAIN(TTopicTextFitTest)
#include "TopicTextFitTest.moc"
