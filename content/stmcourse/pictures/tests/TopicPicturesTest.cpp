#include "content/stmcourse/pictures/TopicPictures.h"

#include "stmcourse/topics/TopicContent.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QSet>
#include <QTest>

#include <vector>

using namespace pictures;
using namespace topics;

// Every picture block of every topic file is drawn at its own box. With the
// environment variable PICTURES_PNG_DIR set, each one is also saved there as
// t<topic>p<page>.<block>.png.
class TTopicPicturesTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        const QDir dir(QStringLiteral(TOPIC_DIR));
        const QStringList files =
            dir.entryList({QStringLiteral("t*.topic")}, QDir::Files, QDir::Name);
        QCOMPARE(files.size(), 9);
        for (const QString& name : files) {
            QFile file(dir.filePath(name));
            QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
            const QByteArray text = file.readAll();
            auto result = ParseTopicStructure(text.toStdString(), name.toStdString());
            QVERIFY2(result.Ok(), result.Ok() ? "" : result.ErrorMessage().c_str());
            topics_.push_back(std::move(result).Value());
        }
    }

    void IdsAreUniqueAndFound() {
        QSet<QString> ids;
        for (const TPictureAsset& asset : TopicPictures()) {
            QVERIFY2(!ids.contains(QString::fromLatin1(asset.Id)), asset.Id);
            ids.insert(QString::fromLatin1(asset.Id));
            QCOMPARE(FindPicture(asset.Id), &asset);
        }
        QVERIFY(FindPicture("t1.nothing") == nullptr);
    }

    // Each drawing paints its whole canvas at its block's box, with more than a
    // plain fill.
    void EveryPictureBlockIsDrawnAtItsBox() {
        const QStringList missing = MissingDrawings(topics_);
        QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("no drawing for: ") +
                                               missing.join(QStringLiteral(", "))));
        const QString dir = qEnvironmentVariable("PICTURES_PNG_DIR");
        int drawn = 0;
        ForEachPicture(topics_, [&](const QString& where, const TPageBlock& block) {
            const QImage image =
                Render(*FindPicture(block.PictureId), QSize(block.Box.Width, block.Box.Height));
            QVERIFY2(CoversTheCanvas(image), qPrintable(where));
            QVERIFY2(Colours(image) > 3, qPrintable(where));
            if (!dir.isEmpty()) {
                image.save(dir + QLatin1Char('/') + where + QStringLiteral(".png"));
            }
            ++drawn;
        });
        QVERIFY(drawn > 100);
    }

    // A picture or banner block whose asset has no drawing is named, with its page;
    // a drawing surface needs none.
    void ABlockWithoutADrawingIsNamed() {
        const auto fixture =
            ParseTopicStructure("topic 1\n"
                                "title 1. Тема\n"
                                "page 1\n"
                                "Image2 picture 0 0 513 121 \"уровни SDH\"\n"
                                "page 2\n"
                                "Image7 picture 0 0 100 100 \"нет рисунка\"\n"
                                "Image8 surface 0 0 100 100 \"поверхность анимации\"\n"
                                "Image9 banner 0 0 100 20 \"баннер\"\n",
                                "fixture.topic");
        QVERIFY2(fixture.Ok(), fixture.Ok() ? "" : fixture.ErrorMessage().c_str());
        QCOMPARE(MissingDrawings({fixture.Value()}),
                 QStringList({QStringLiteral("t1p2.Image7 (t1.Image7)"),
                              QStringLiteral("t1p2.Image9 (t1.banner)")}));
    }

    // No drawing is left that no block shows.
    void EveryDrawingIsShown() {
        QSet<QString> shown;
        for (const TTopicContent& topic : topics_) {
            for (const TTopicPage& page : topic.Pages) {
                for (const TPageBlock& block : page.Blocks) {
                    shown.insert(QString::fromStdString(block.PictureId));
                }
            }
        }
        for (const TPictureAsset& asset : TopicPictures()) {
            QVERIFY2(shown.contains(QString::fromLatin1(asset.Id)), asset.Id);
        }
    }

    // Topic 3 page 3: the bars (95 px apart, 393 px wide when finished) cover
    // exactly the empty first row of each frame, with the bytes of the frame right
    // under it.
    void Topic3BarsCoverTheEmptyRows() {
        const TTopicContent& topic = Topic(3);
        const TBox picture = topic.FindBlock("Image3")->Box;
        const QImage image =
            Render(*FindPicture("t3.Image3"), QSize(picture.Width, picture.Height));
        for (const char* name : {"Label5", "Label6", "Label7", "Label8"}) {
            const TBox bar = topic.FindBlock(name)->Box;
            const int left = bar.Left - picture.Left;
            const int top = bar.Top - picture.Top;
            for (int y = top + 2; y < top + bar.Height - 1; ++y) {
                for (int x = left + 2; x < left + 393 - 2; ++x) {
                    QCOMPARE(image.pixelColor(x, y), QColor(Qt::white));
                }
            }
            QVERIFY(image.pixelColor(left + 3, top + bar.Height + 3) != QColor(Qt::white));
        }
    }

    // Topic 4 page 2: the white boxes lie on the V1 ... V4 bytes and hide them.
    void Topic4CoversLieOnTheVBytes() {
        const TTopicContent& topic = Topic(4);
        const TBox picture = topic.FindBlock("Image3")->Box;
        const QImage image =
            Render(*FindPicture("t4.Image3"), QSize(picture.Width, picture.Height));
        const TBox first = topic.FindBlock("Label1")->Box;
        const QColor vbyte =
            image.pixelColor(first.Left - picture.Left + 2, first.Top - picture.Top + 2);
        QVERIFY(vbyte != QColor(Qt::white));
        for (const char* name : {"Label1", "Label2", "Label3", "Label4"}) {
            const TBox cover = topic.FindBlock(name)->Box;
            const int left = cover.Left - picture.Left;
            const int top = cover.Top - picture.Top;
            int ink = 0;
            for (int y = top + 1; y < top + cover.Height - 1; ++y) {
                for (int x = left + 1; x < left + cover.Width - 1; ++x) {
                    ink += image.pixelColor(x, y) != vbyte ? 1 : 0;
                }
            }
            // The cell has the V byte's fill and its caption, and nothing of the next cell.
            QCOMPARE(image.pixelColor(left + 2, top + 2), vbyte);
            QCOMPARE(image.pixelColor(left + cover.Width - 2, top + cover.Height - 2), vbyte);
            QVERIFY(ink > 10);
            QVERIFY(image.pixelColor(left + cover.Width + 2, top + cover.Height / 2) != vbyte);
        }
    }

private:
    // Calls visit(where, block) for every picture and banner block with a drawing;
    // `where` is "t<topic>p<page>.<block>".
    template <typename Visit>
    static void ForEachPicture(const std::vector<TTopicContent>& topics, Visit visit,
                               bool withDrawing = true) {
        for (const TTopicContent& topic : topics) {
            for (std::size_t p = 0; p < topic.Pages.size(); ++p) {
                for (const TPageBlock& block : topic.Pages[p].Blocks) {
                    const bool picture = block.Style == TBlockStyle::bsPicture ||
                                         block.Style == TBlockStyle::bsBanner;
                    if (picture && (FindPicture(block.PictureId) != nullptr) == withDrawing) {
                        visit(QStringLiteral("t%1p%2.%3")
                                  .arg(topic.Number)
                                  .arg(p + 1)
                                  .arg(QString::fromStdString(block.Name)),
                              block);
                    }
                }
            }
        }
    }

    static QStringList MissingDrawings(const std::vector<TTopicContent>& topics) {
        QStringList missing;
        ForEachPicture(
            topics,
            [&](const QString& where, const TPageBlock& block) {
                missing << where + QStringLiteral(" (") + QString::fromStdString(block.PictureId) +
                               QLatin1Char(')');
            },
            false);
        return missing;
    }

    const TTopicContent& Topic(int number) const {
        return topics_.at(static_cast<std::size_t>(number - 1));
    }

    static QImage Render(const TPictureAsset& asset, QSize size) {
        QImage image(size, QImage::Format_RGB32);
        image.fill(Unpainted);
        QPainter painter(&image);
        asset.Draw(painter, size);
        return image;
    }

    static bool CoversTheCanvas(const QImage& image) {
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (image.pixel(x, y) == Unpainted) {
                    return false;
                }
            }
        }
        return true;
    }

    static int Colours(const QImage& image) {
        QSet<QRgb> colours;
        for (int y = 0; y < image.height(); y += 3) {
            for (int x = 0; x < image.width(); x += 3) {
                colours.insert(image.pixel(x, y));
            }
        }
        return static_cast<int>(colours.size());
    }

    // A colour no picture uses, nor makes where black text is smoothed into a fill
    // (a near-black like 1,2,3 is what black gives over the light blue of the keys).
    static constexpr QRgb Unpainted = 0xff01fe03;
    std::vector<TTopicContent> topics_;
};

QTEST_MAIN(TTopicPicturesTest)
#include "TopicPicturesTest.moc"
