#include "stmcourse/topics/TopicContentStore.h"

#include <QFont>
#include <QFontInfo>
#include <QGuiApplication>
#include <QTest>
#include <QTextDocument>

#include <cmath>

namespace {

// The height the paragraphs take when wrapped at `width` in `font`, as a text
// block lays them out (one paragraph per line, no document margin).
double WrappedHeight(const std::vector<std::string>& lines, const QFont& font, double width) {
    QStringList paragraphs;
    for (const std::string& line : lines) {
        paragraphs << QString::fromStdString(line);
    }
    QTextDocument document;
    document.setDefaultFont(font);
    document.setDocumentMargin(0);
    document.setTextWidth(width);
    document.setPlainText(paragraphs.join(QLatin1Char('\n')));
    return document.size().height();
}

} // namespace

// Every text block of the nine topics: as many paragraphs as its box is laid
// out for, and no line below the bottom edge of its box.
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
        QCOMPARE(static_cast<int>(found->Lines.size()), found->LineCount);
        QFont font(QString::fromStdString(found->Look.FontFamily));
        font.setPixelSize(found->Look.FontPx);
        font.setBold(found->Look.Bold);
        const int margin = found->Look.Margin;
        const double height = WrappedHeight(found->Lines, font, found->Box.Width - 2 * margin);
        const double room = found->Box.Height - 2 * margin;
        QVERIFY2(height <= room + 0.5,
                 qPrintable(QStringLiteral("%1 px of text in a box of %2 px")
                                .arg(std::ceil(height))
                                .arg(room)));
    }
};

QTEST_MAIN(TTopicTextFitTest)
#include "TopicTextFitTest.moc"
