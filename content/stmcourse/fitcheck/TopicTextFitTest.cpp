#include "common/qtapp/Fonts.h"
#include "stmcourse/topics/PageBlocks.h"
#include "stmcourse/topics/TopicContentStore.h"

#include <QFont>
#include <QFontInfo>
#include <QGuiApplication>
#include <QTest>

using namespace topics;

// Every text block of the nine topics: as many paragraphs as its box is laid
// out for, and no line below the bottom edge of its box.
class TTopicTextFitTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        // Measured with exactly the fonts the programs set up.
        course::qtapp::InstallCourseFonts();
        QFont arial(QStringLiteral("Arial"));
        QCOMPARE(QFontInfo(arial).family(), QStringLiteral("Liberation Sans"));
    }

    void TextFitsItsBox_data() {
        QTest::addColumn<int>("topic");
        QTest::addColumn<QString>("block");
        for (int topic = 1; topic <= kTopicCount; ++topic) {
            const course::TResult<TTopicContent> result = LoadTopicContent(topic);
            QVERIFY2(result.Ok(), result.Ok() ? "" : result.ErrorMessage().c_str());
            for (const TTopicPage& page : result.Value().Pages) {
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
        const course::TResult<TTopicContent> result = LoadTopicContent(topic);
        QVERIFY2(result.Ok(), result.Ok() ? "" : result.ErrorMessage().c_str());
        const TPageBlock* found = result.Value().FindBlock(block.toStdString());
        QVERIFY(found != nullptr);
        QVERIFY2(!found->Lines.empty(), "no text for this block in the texts file");
        QCOMPARE(static_cast<int>(found->Lines.size()), found->LineCount);
        // Measured as the text block lays its paragraphs out when it paints them.
        const int height = LaidOutTextHeight(*found, found->Lines);
        QVERIFY2(height <= found->Box.Height,
                 qPrintable(QStringLiteral("%1 px of text in a box of %2 px")
                                .arg(height)
                                .arg(found->Box.Height)));
    }
};

QTEST_MAIN(TTopicTextFitTest)
#include "TopicTextFitTest.moc"
