#include "content/stmcourse/pictures/TopicPictures.h"

#include <QGuiApplication>
#include <QImage>
#include <QSet>
#include <QTest>

#include <algorithm>

using namespace pictures;

// Every picture asset draws something at a typical block size. With the
// environment variable PICTURES_PNG_DIR set, each one is also saved there.
class TPicturesTest : public QObject {
    Q_OBJECT

private slots:
    void IdsAreUniqueAndFound() {
        QSet<QString> ids;
        for (const TPictureAsset& asset : TopicPictures()) {
            QVERIFY2(!ids.contains(QString::fromLatin1(asset.Id)), asset.Id);
            ids.insert(QString::fromLatin1(asset.Id));
            QCOMPARE(FindPicture(asset.Id), &asset);
        }
        QVERIFY(FindPicture("t1.nothing") == nullptr);
        for (int topic = 2; topic <= 9; ++topic) {
            QVERIFY(FindPicture(QStringLiteral("t%1.banner").arg(topic).toStdString()) != nullptr);
        }
    }

    void EveryPictureDrawsSomething() {
        const QString dir = qEnvironmentVariable("PICTURES_PNG_DIR");
        {
            for (const TPictureAsset& asset : TopicPictures()) {
                const QSize size = SizeHint(asset.Id);
                QImage image(size, QImage::Format_RGB32);
                image.fill(Qt::magenta);
                {
                    QPainter painter(&image);
                    asset.Draw(painter, size);
                }
                QVERIFY2(image.pixelColor(0, 0) != QColor(Qt::magenta), asset.Id);
                QSet<QRgb> colours;
                for (int y = 0; y < size.height(); y += 3) {
                    for (int x = 0; x < size.width(); x += 3) {
                        colours.insert(image.pixel(x, y));
                    }
                }
                QVERIFY2(colours.size() > 3, asset.Id);
                if (!dir.isEmpty()) {
                    image.save(dir + QLatin1Char('/') + QString::fromLatin1(asset.Id) +
                               QStringLiteral(".png"));
                }
            }
        }
    }

    // Topic 3 page 3: the bars (page x 108 ... 501, tops 157 + 95 k, 14 high, over the
    // picture at 16, 144) cover exactly the empty first row of each frame, with the
    // bytes of the frame right under it.
    void Topic3BarsCoverTheEmptyRows() {
        const QImage image = Render("t3.Image3", QSize(500, 400));
        for (int f = 0; f < 4; ++f) {
            const int top = 157 + 95 * f - 144;
            for (int y = top + 2; y < top + 13; ++y) {
                for (int x = 108 - 16 + 2; x < 501 - 16 - 2; ++x) {
                    QCOMPARE(image.pixelColor(x, y), QColor(Qt::white));
                }
            }
            QVERIFY(image.pixelColor(108 - 16 + 3, top + 14 + 3) != QColor(Qt::white));
        }
    }

    // Topic 4 page 2: the white boxes (page lefts 234 + 119 k, top 282, 29 x 17, over the
    // picture at 152, 216) lie on the V1 ... V4 bytes and hide them.
    void Topic4CoversLieOnTheVBytes() {
        const QImage image = Render("t4.Image3", QSize(665, 385));
        const QColor vbyte = image.pixelColor(234 - 152 + 2, 282 - 216 + 2);
        QVERIFY(vbyte != QColor(Qt::white));
        for (int f = 0; f < 4; ++f) {
            const int left = 234 + 119 * f - 152;
            const int top = 282 - 216;
            int ink = 0;
            for (int y = top + 1; y < top + 16; ++y) {
                for (int x = left + 1; x < left + 28; ++x) {
                    const QColor c = image.pixelColor(x, y);
                    ink += c != vbyte ? 1 : 0;
                }
            }
            // The cell has the V byte's fill and its caption, and nothing of the next cell.
            QCOMPARE(image.pixelColor(left + 2, top + 2), vbyte);
            QCOMPARE(image.pixelColor(left + 27, top + 15), vbyte);
            QVERIFY(ink > 10);
            QVERIFY(image.pixelColor(left + 31, top + 8) != vbyte);
        }
    }

private:
    static QImage Render(const char* id, QSize size) {
        const TPictureAsset* asset = FindPicture(id);
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::magenta);
        if (asset != nullptr) {
            QPainter painter(&image);
            asset->Draw(painter, size);
        }
        return image;
    }

    // The block size the picture is shown at, where it matters for the look.
    static QSize SizeHint(const char* id) {
        const QString name = QString::fromLatin1(id);
        static const QHash<QString, QSize> sizes = {
            {"t1.Image1", {881, 433}},  {"t1.Image2", {513, 121}},  {"t2.Image2", {697, 361}},
            {"t2.Image3", {692, 457}},  {"t2.Image4", {697, 400}},  {"t2.Image5", {697, 400}},
            {"t2.Image6", {500, 528}},  {"t2.Image7", {521, 521}},  {"t2.Image19", {697, 105}},
            {"t2.Image20", {697, 105}}, {"t2.Image21", {697, 105}}, {"t2.Image8", {500, 536}},
            {"t2.Image9", {516, 505}},  {"t3.Image2", {489, 400}},  {"t3.Image3", {500, 400}},
            {"t3.Image4", {505, 41}},   {"t3.Image5", {169, 161}},  {"t3.Image6", {505, 41}},
            {"t3.Image7", {169, 161}},  {"t3.Image8", {505, 41}},   {"t3.Image9", {153, 369}},
            {"t3.Image10", {729, 400}}, {"t4.Image3", {665, 385}},  {"t4.Image5", {729, 345}},
            {"t4.Image8", {497, 113}},  {"t4.Image10", {657, 105}}, {"t4.Image12", {713, 105}},
            {"t4.Image30", {625, 50}},  {"t4.Image31", {625, 50}},  {"t4.Image32", {625, 57}},
            {"t4.Image33", {625, 50}},  {"t4.Image14", {737, 329}}, {"t4.Image16", {625, 50}},
            {"t4.Image17", {625, 50}},  {"t4.Image18", {625, 57}},  {"t4.Image19", {625, 50}},
            {"t4.Image21", {673, 345}}, {"t4.Image27", {689, 369}}, {"t4.Image28", {721, 353}},
            {"t2.banner", {697, 57}},   {"t5.banner", {905, 73}},   {"t7.banner", {889, 49}},
        };
        if (sizes.contains(name)) {
            return sizes.value(name);
        }
        return name.endsWith(QLatin1String(".banner")) ? QSize(857, 57) : QSize(600, 400);
    }
};

QTEST_MAIN(TPicturesTest)
#include "TopicPicturesTest.moc"
