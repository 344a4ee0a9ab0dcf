// On a screen of two device pixels per pixel (the test runs with QT_SCALE_FACTOR=2) the
// pictures drawn by code are drawn at that ratio, not enlarged from one pixel per pixel,
// and the splash picture, which is enlarged, keeps its outline clean.
#include "common/diagram/Diagram.h"
#include "content/stmcourse/pictures/TopicPictures.h"
#include "stmcourse/SplashPicture.h"
#include "stmcourse/framemap/FrameOverview.h"
#include "stmcourse/framemap/FrameStrip.h"
#include "stmcourse/shell/WindowPictures.h"
#include "stmcourse/topics/PageBlocks.h"
#include "stmcourse/topics/Razdel2.h"

#include <QTest>

class HiDpiTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QCOMPARE(qApp->devicePixelRatio(), 2.0); }

    // The picture of a topic page on screen is the picture drawn at twice its size.
    void topicPicturesAreDrawnAtTheScreensRatio() {
        TTema2 window;
        window.show();
        window.PageControl1->SetActivePage(5);
        auto* block = window.Block<TPictureBlock>(QStringLiteral("Image6"));
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_VERIFY(block->IsRendered());
        const QImage shown = block->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(shown.size(), block->size() * 2);
        const QImage drawn =
            diagram::RenderAt(block->size(), 2, QColor(166, 202, 240), [&](QPainter& painter) {
                painter.setRenderHint(QPainter::Antialiasing);
                pictures::FindPicture("t2.Image6")->Draw(painter, block->size());
            }).convertToFormat(QImage::Format_RGB32);
        QCOMPARE(shown, drawn);
    }

    // A window picture the build drew at twice its size is shown from that drawing.
    void windowPicturesUseTheirDoubleSizeDrawing() {
        shell::TPictureLabel banner(shell::BannerPicture, nullptr);
        banner.resize(1020, 71);
        banner.show();
        QVERIFY(QTest::qWaitForWindowExposed(&banner));
        QCOMPARE(banner.Shown().size(), QSize(2040, 142));
        QCOMPARE(banner.Shown().devicePixelRatio(), 2.0);
        // An icon holds both drawings: asked for at twice its size, it is not enlarged.
        const QIcon icon = shell::PictureIcon(shell::ProgramIconPicture);
        QCOMPARE(icon.pixmap(QSize(32, 32), 1.0).size(), QSize(32, 32));
        QCOMPARE(icon.pixmap(QSize(32, 32), 2.0).size(), QSize(64, 64));
    }

    // The map of the frame paints at the screen's pixels: what it shows is not its drawing
    // at one pixel per pixel enlarged.
    void frameMapIsDrawnAtTheScreensRatio() {
        TFrameStrip strip;
        TFrameOverview overview;
        for (QWidget* map : {static_cast<QWidget*>(&strip), static_cast<QWidget*>(&overview)}) {
            map->show();
            QVERIFY(QTest::qWaitForWindowExposed(map));
            const QImage shown = map->grab().toImage().convertToFormat(QImage::Format_RGB32);
            QCOMPARE(shown.size(), map->size() * 2);
            QImage single(map->size(), QImage::Format_RGB32);
            single.setDevicePixelRatio(1);
            map->render(&single);
            const QImage enlarged =
                single.scaled(shown.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
            QVERIFY(shown != enlarged);
        }
    }

    // Enlarged by 1.5 or 2, the splash keeps the key colour out of its outline: every
    // device pixel of an opaque picture pixel stays free of the key's red and blue.
    void splashOutlineTakesNoKeyColour_data() {
        QTest::addColumn<qreal>("ratio");
        QTest::newRow("1.5") << 1.5;
        QTest::newRow("2") << 2.0;
    }
    void splashOutlineTakesNoKeyColour() {
        QFETCH(qreal, ratio);
        QImage picture(60, 40, QImage::Format_RGB32);
        picture.fill(QColor(255, 0, 255));
        for (int y = 0; y < 40; ++y) {
            for (int x = 0; x < 60; ++x) {
                if ((x - 30) * (x - 30) + (y - 20) * (y - 20) < 15 * 15) {
                    picture.setPixel(x, y, qRgb(0, 160, 0));
                }
            }
        }
        const QImage shown = SplashPictureForScreen(picture, ratio);
        QCOMPARE(shown.size(), (QSizeF(picture.size()) * ratio).toSize());
        QCOMPARE(shown.devicePixelRatio(), ratio);
        for (int y = 0; y < shown.height(); ++y) {
            for (int x = 0; x < shown.width(); ++x) {
                const QPoint source(int(x / ratio), int(y / ratio));
                if (picture.pixel(source) == qRgb(0, 160, 0)) {
                    QVERIFY2(qRed(shown.pixel(x, y)) < 20 && qBlue(shown.pixel(x, y)) < 20,
                             qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
                }
            }
        }
        QCOMPARE(SplashPictureForScreen(picture, 1), picture);
    }
};

QTEST_MAIN(HiDpiTest)
#include "HiDpiTest.moc"
