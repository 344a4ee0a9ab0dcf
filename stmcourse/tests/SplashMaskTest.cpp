// The splash window on a real X server: its mask is exactly the union of the opaque
// runs of its picture, and the desktop shows through where the key colour was.

#include "stmcourse/SplashShape.h"
#include "stmcourse/zastavka.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include <cstdlib>
#include <sys/stat.h>

namespace {

// The shape as the slow, obvious union of one rectangle per run.
QRegion UnionOfRuns(const QImage& picture) {
    const QImage pixels = picture.convertToFormat(QImage::Format_RGB32);
    const splash::TPixelGrid grid{pixels.width(), pixels.height(),
                                  reinterpret_cast<const std::uint32_t*>(pixels.constBits()),
                                  pixels.bytesPerLine() / 4};
    QRegion region;
    for (const splash::TRunRect& run : splash::ScanOpaqueRuns(grid)) {
        region |= QRect(run.Left, run.Top, run.Right - run.Left, run.Bottom - run.Top);
    }
    return region;
}

// Regions may cut the same point set into different rectangles.
bool SamePoints(const QRegion& a, const QRegion& b) {
    return !a.isEmpty() && (a ^ b).isEmpty();
}

// 200 x 150: a key-coloured background, a green disc with a key-coloured hole, and
// a blue bar that touches the right edge.
QImage CraftedPicture() {
    QImage image(200, 150, QImage::Format_RGB32);
    image.fill(QColor(255, 0, 255));
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const int dx = x - 80;
            const int dy = y - 75;
            const int r2 = dx * dx + dy * dy;
            if (r2 < 60 * 60 && r2 >= 15 * 15) {
                image.setPixel(x, y, qRgb(0, 160, 0));
            }
            if (y >= 20 && y < 30 && x >= 150) {
                image.setPixel(x, y, qRgb(0, 0, 200));
            }
        }
    }
    return image;
}

} // namespace

class SplashMaskTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        QVERIFY(Folder.isValid());
        QVERIFY(QDir::setCurrent(Folder.path()));
    }

    void maskIsTheUnionOfTheRuns() {
        const QImage picture = CraftedPicture();
        QVERIFY(picture.save(QStringLiteral("zastavka.bmp"), "BMP"));
        QWidget desktop;
        desktop.setAutoFillBackground(true);
        QPalette red;
        red.setColor(QPalette::Window, QColor(255, 0, 0));
        desktop.setPalette(red);
        desktop.setGeometry(QGuiApplication::primaryScreen()->geometry());
        desktop.show();
        QVERIFY(QTest::qWaitForWindowExposed(&desktop));

        TFzastavka splash(1000000);
        QVERIFY(splash.PictureError().isEmpty());
        QCOMPARE(splash.size(), QSize(200, 150));
        QVERIFY(SamePoints(splash.mask(), UnionOfRuns(picture)));
        splash.show();
        QVERIFY(QTest::qWaitForWindowExposed(&splash));
        QTest::qWait(200);

        const QPoint at = splash.geometry().topLeft();
        const QImage screen = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
        auto shown = [&](int x, int y) { return QColor(screen.pixel(at + QPoint(x, y))); };
        QCOMPARE(shown(0, 0), QColor(255, 0, 0));    // the key corner
        QCOMPARE(shown(80, 75), QColor(255, 0, 0));  // the hole of the disc
        QCOMPARE(shown(80, 40), QColor(0, 160, 0));  // the disc
        QCOMPARE(shown(199, 25), QColor(0, 0, 200)); // the bar at the right edge
        QCOMPARE(shown(160, 35), QColor(255, 0, 0)); // below the bar
    }

    void shippedPictureHasItsOutline() {
        QImage picture;
        QVERIFY(picture.load(QStringLiteral(STM_RUN_DIR "/zastavka.bmp")));
        QCOMPARE(picture.depth() >= 24, true);
        const QRegion shape = UnionOfRuns(picture);
        QVERIFY(!shape.isEmpty());
        QVERIFY(shape != QRegion(picture.rect()));
        QVERIFY(!shape.contains(QPoint(0, 0)));
        QVERIFY(shape.contains(picture.rect().center()));
        QVERIFY(QFile::copy(QStringLiteral(STM_RUN_DIR "/zastavka.bmp"),
                            QStringLiteral("zastavka.bmp")) ||
                (QFile::remove(QStringLiteral("zastavka.bmp")) &&
                 QFile::copy(QStringLiteral(STM_RUN_DIR "/zastavka.bmp"),
                             QStringLiteral("zastavka.bmp"))));
        TFzastavka splash(1000000);
        QVERIFY(SamePoints(splash.mask(), shape));
        QCOMPARE(splash.size(), picture.size());
    }

    void brokenPictureLeavesTheRectangle() {
        QFile::remove(QStringLiteral("zastavka.bmp"));
        QFile broken(QStringLiteral("zastavka.bmp"));
        QVERIFY(broken.open(QIODevice::WriteOnly));
        broken.write("BM this is no bitmap");
        broken.close();
        TFzastavka splash(1000000);
        QCOMPARE(splash.PictureError(), QStringLiteral("Bitmap image is not valid"));
        QCOMPARE(splash.size(), QSize(640, 480));
        QVERIFY(splash.mask().isEmpty());
    }

    void truncatedPictureIsBroken() {
        // The shipped picture cut off after 400000 bytes: its lower rows are missing.
        QFile shipped(QStringLiteral(STM_RUN_DIR "/zastavka.bmp"));
        QVERIFY(shipped.open(QIODevice::ReadOnly));
        const QByteArray whole = shipped.readAll();
        QVERIFY(whole.size() > 400000);
        QFile::remove(QStringLiteral("zastavka.bmp"));
        QFile cut(QStringLiteral("zastavka.bmp"));
        QVERIFY(cut.open(QIODevice::WriteOnly));
        cut.write(whole.left(400000));
        cut.close();
        TFzastavka splash(1000000);
        QCOMPARE(splash.PictureError(), QStringLiteral("Bitmap image is not valid"));
        QCOMPARE(splash.size(), QSize(640, 480));
        QVERIFY(splash.mask().isEmpty());
    }

    void noRunsKeepTheWholeWindow() {
        QWidget window;
        window.resize(50, 40);
        window.setMask(QRegion(0, 0, 10, 10));
        ApplySplashShape(&window, {});
        QVERIFY(window.mask().isEmpty());
    }

    // A pipe never waited for and a huge file never read whole: the error names the file.
    void unreadablePictureLeavesTheRectangle_data() {
        QTest::addColumn<bool>("pipe");
        QTest::addColumn<QString>("reason");
        QTest::newRow("a pipe") << true << "Это не обычный файл";
        QTest::newRow("larger than 16 MiB") << false << "Файл больше 16 МиБ";
    }
    void unreadablePictureLeavesTheRectangle() {
        QFETCH(bool, pipe);
        QFETCH(QString, reason);
        QFile::remove(QStringLiteral("zastavka.bmp"));
        if (pipe) {
            QCOMPARE(::mkfifo("zastavka.bmp", 0644), 0);
        } else {
            QFile huge(QStringLiteral("zastavka.bmp"));
            QVERIFY(huge.open(QIODevice::WriteOnly));
            huge.write("BM");
            QVERIFY(huge.resize(qint64{17} << 20));
        }
        TFzastavka splash(1000000);
        QCOMPARE(
            splash.PictureError(),
            QStringLiteral("Cannot open file \"%1\". %2")
                .arg(QDir::current().absoluteFilePath(QStringLiteral("zastavka.bmp")), reason));
        QCOMPARE(splash.size(), QSize(640, 480));
        QFile::remove(QStringLiteral("zastavka.bmp"));
    }

private:
    QTemporaryDir Folder;
};

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        return 77; // needs a real X server
    }
    QApplication app(argc, argv);
    SplashMaskTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "SplashMaskTest.moc"
