// On a screen of two device pixels per pixel (the test runs with QT_SCALE_FACTOR=2) the
// pictures drawn by code are drawn at that ratio, not enlarged from one pixel per pixel.
#include "common/diagram/Diagram.h"
#include "content/stmcourse/pictures/Pictures.h"
#include "stmcourse/Pictures.h"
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
        QCOMPARE(banner.pixmap().size(), QSize(2040, 142));
        QCOMPARE(banner.pixmap().devicePixelRatio(), 2.0);
    }
};

QTEST_MAIN(HiDpiTest)
#include "HiDpiTest.moc"
