// The pictures drawn by the build and the compiled manual: each one is there, has its
// size, and shows something (many colours, no empty canvas).

#include <QFile>
#include <QImage>
#include <QSet>
#include <QTest>

class ArtTest : public QObject {
    Q_OBJECT
private slots:
    void pictures_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("minColours");
        const QString run = QStringLiteral(STM_RUN_DIR);
        QTest::newRow("splash") << run + "/zastavka.bmp" << QSize(640, 480) << 200;
        QTest::newRow("banner") << ":/art/banner.png" << QSize(1020, 71) << 100;
        QTest::newRow("tab background") << ":/art/tab_background.png" << QSize(640, 480) << 30;
        QTest::newRow("dialog background")
            << ":/art/dialog_background.png" << QSize(640, 480) << 30;
        QTest::newRow("canvas") << ":/art/canvas.png" << QSize(592, 386) << 10;
        QTest::newRow("aqua") << ":/art/aqua.png" << QSize(577, 380) << 10;
        QTest::newRow("exit picture") << ":/art/menu_exit.png" << QSize(16, 16) << 3;
        QTest::newRow("question picture") << ":/art/menu_question.png" << QSize(16, 16) << 3;
        QTest::newRow("info picture") << ":/art/menu_info.png" << QSize(16, 16) << 3;
        QTest::newRow("program icon") << ":/art/program_icon.png" << QSize(32, 32) << 3;
        QTest::newRow("banner, twice") << ":/art/banner@2x.png" << QSize(2040, 142) << 100;
        QTest::newRow("exit picture, twice") << ":/art/menu_exit@2x.png" << QSize(32, 32) << 3;
        QTest::newRow("question picture, twice")
            << ":/art/menu_question@2x.png" << QSize(32, 32) << 3;
        QTest::newRow("info picture, twice") << ":/art/menu_info@2x.png" << QSize(32, 32) << 3;
        QTest::newRow("program icon, twice") << ":/art/program_icon@2x.png" << QSize(64, 64) << 3;
    }

    void pictures() {
        QFETCH(QString, path);
        QFETCH(QSize, size);
        QFETCH(int, minColours);
        QImage image;
        QVERIFY2(image.load(path), qPrintable(path));
        QCOMPARE(image.size(), size);
        QSet<QRgb> colours;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                colours.insert(image.pixel(x, y));
            }
        }
        QVERIFY2(colours.size() >= minColours, qPrintable(QString::number(colours.size())));
    }

    void textureColours_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QColor>("average");
        QTest::newRow("canvas") << ":/art/canvas.png" << QColor(241, 233, 214);
        QTest::newRow("aqua") << ":/art/aqua.png" << QColor(220, 247, 245);
    }

    // The test windows' textures keep the colours their texts were chosen for.
    void textureColours() {
        QFETCH(QString, path);
        QFETCH(QColor, average);
        const QImage image = QImage(path).convertToFormat(QImage::Format_RGB32);
        double r = 0, g = 0, b = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QRgb p = image.pixel(x, y);
                r += qRed(p);
                g += qGreen(p);
                b += qBlue(p);
            }
        }
        const double n = double(image.width()) * image.height();
        QVERIFY(qAbs(r / n - average.red()) < 6);
        QVERIFY(qAbs(g / n - average.green()) < 6);
        QVERIFY(qAbs(b / n - average.blue()) < 6);
    }

    void manualIsACompiledHelpFile() {
        QFile manual(QStringLiteral(STM_RUN_DIR "/help.chm"));
        QVERIFY(manual.open(QIODevice::ReadOnly));
        QCOMPARE(manual.read(4), QByteArray("ITSF"));
        QVERIFY(manual.size() > 10000);
    }
};

QTEST_MAIN(ArtTest)
#include "ArtTest.moc"
