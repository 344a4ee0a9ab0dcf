#include "common/diagram/Diagram.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSet>
#include <QTest>

using namespace diagram;

class TDiagramTest : public QObject {
    Q_OBJECT

private slots:
    void GridCellsTileTheArea() {
        const TGrid grid(QRectF(10, 20, 400, 90), 4, 9);
        QCOMPARE(grid.Cell(0, 0), QRectF(10, 20, 100, 10));
        QCOMPARE(grid.Cell(3, 8).bottomRight(), QPointF(410, 110));
        QCOMPARE(grid.Cells(3, 8, 1, 2), QRectF(110, 40, 300, 70));
    }

    void FitFontShrinksUntilTheTextFits() {
        const QRectF rect(0, 0, 40, 20);
        const QString text = QStringLiteral("TUG-3");
        const QFont font = FitFont(Sans(30), text, rect);
        QVERIFY(font.pixelSize() < 30);
        QVERIFY(QFontMetricsF(font).horizontalAdvance(text) <= rect.width() + 0.5);
        QCOMPARE(FitFont(Sans(10), text, QRectF(0, 0, 200, 50)).pixelSize(), 10);
    }

    void TintMixesWithPaper() {
        QCOMPARE(Tint(colour::Backward, 0), colour::Paper);
        QCOMPARE(Tint(colour::Backward, 1), colour::Backward);
        QCOMPARE(Tint(QColor(0, 100, 200), 0.5), QColor(128, 178, 228));
    }

    // Hatching covers its rectangle with the empty fill and grey lines, and
    // nothing outside it.
    void HatchStaysInItsRectangle() {
        QImage image(40, 30, QImage::Format_RGB32);
        image.fill(Qt::magenta);
        {
            QPainter painter(&image);
            Hatch(painter, QRectF(10, 5, 20, 20));
        }
        QSet<QRgb> inside;
        for (int y = 0; y < 30; ++y) {
            for (int x = 0; x < 40; ++x) {
                const bool in = x >= 10 && x < 30 && y >= 5 && y < 25;
                if (!in) {
                    QCOMPARE(image.pixelColor(x, y), QColor(Qt::magenta));
                } else {
                    inside.insert(image.pixel(x, y));
                }
            }
        }
        QVERIFY(inside.contains(colour::Empty.rgb()));
        QVERIFY(inside.contains(colour::Hatching.rgb()));
        QVERIFY(!inside.contains(QColor(Qt::magenta).rgb()));
    }

    void FontsAreTheLiberationFamilies() {
        QCOMPARE(QFontInfo(Sans(12)).family(), QStringLiteral("Liberation Sans"));
        QCOMPARE(QFontInfo(Serif(12)).family(), QStringLiteral("Liberation Serif"));
    }

    // A picture for a screen of ratio 2 has twice the pixels each way and the finer
    // detail of them: it is no 1:1 picture enlarged.
    void RenderAtDrawsAtTheDevicePixelRatio() {
        const auto paint = [](QPainter& painter) {
            Clear(painter, {120, 40});
            Text(painter, QRectF(0, 0, 120, 40), QStringLiteral("STM-1"), Sans(20));
            Line(painter, {0, 39.5}, {120, 0.5});
        };
        const QImage single = RenderAt({120, 40}, 1, colour::Paper, paint);
        const QImage twice = RenderAt({120, 40}, 2, colour::Paper, paint);
        const QImage odd = RenderAt({120, 40}, 1.5, colour::Paper, paint);
        QCOMPARE(single.size(), QSize(120, 40));
        QCOMPARE(twice.size(), QSize(240, 80));
        QCOMPARE(odd.size(), QSize(180, 60));
        QCOMPARE(twice.devicePixelRatio(), 2.0);
        QCOMPARE(twice.deviceIndependentSize(), QSizeF(120, 40));
        const QImage enlarged = single.scaled(twice.size()).convertToFormat(twice.format());
        int differing = 0;
        for (int y = 0; y < twice.height(); ++y) {
            for (int x = 0; x < twice.width(); ++x) {
                differing += twice.pixel(x, y) != enlarged.pixel(x, y) ? 1 : 0;
            }
        }
        QVERIFY2(differing > 200, qPrintable(QString::number(differing)));
    }

    // A bit row paints its fills into its own cells and nothing outside its rectangle.
    void BitRowPaintsItsCells() {
        QImage image(200, 60, QImage::Format_RGB32);
        QPainter painter(&image);
        Clear(painter, image.size());
        const TBit bits[] = {{"B1", colour::Control}, {"B2", colour::Control}, {"REI"}, {"RDI"}};
        const TGrid grid = BitRow(painter, QRectF(0, 0, 200, 40), bits, Sans(12), true);
        painter.end();
        QCOMPARE(grid.Columns(), 4);
        QVERIFY(grid.Area().top() > 0);
        const QPoint inFirst = grid.Cell(0, 0).center().toPoint() + QPoint(0, 8);
        QCOMPARE(image.pixelColor(inFirst), colour::Control);
        QCOMPARE(image.pixelColor(100, 55), colour::Paper);
    }

    // A field covers its bits with its fill; a bit that no field covers stays paper.
    void FieldRowFillsItsFields() {
        QImage image(320, 60, QImage::Format_RGB32);
        QPainter painter(&image);
        Clear(painter, image.size());
        const TBitField fields[] = {{0, 3, "REI", colour::Control}, {5, 5, "RDI", colour::Alarm}};
        const TGrid grid = FieldRow(painter, QRectF(0, 0, 320, 60), 8, fields, Sans(12), true);
        painter.end();
        QCOMPARE(grid.Columns(), 8);
        const int y = static_cast<int>(grid.Area().bottom()) - 3;
        QCOMPARE(image.pixelColor(grid.Cell(2, 0).center().toPoint().x(), y), colour::Control);
        QCOMPARE(image.pixelColor(grid.Cell(5, 0).center().toPoint().x(), y), colour::Alarm);
        QCOMPARE(image.pixelColor(grid.Cell(4, 0).center().toPoint().x(), y), colour::Paper);
    }

    // A label hides the line under it around its text and stands centred on its point.
    void LabelClearsTheLineUnderIt() {
        QImage image(200, 40, QImage::Format_RGB32);
        QPainter painter(&image);
        Clear(painter, image.size());
        Line(painter, QPointF(0, 20), QPointF(200, 20), TLineStyle{colour::Ink, 3});
        const QRectF patch = Label(painter, QPointF(100, 20), QStringLiteral("MS"), Sans(13));
        painter.end();
        QCOMPARE(patch.center(), QPointF(100, 20));
        QVERIFY(patch.contains(QPointF(patch.left() + 2, 20)));
        QCOMPARE(image.pixelColor(QPoint(static_cast<int>(patch.left()) + 2, 20)), colour::Paper);
        QCOMPARE(image.pixelColor(QPoint(static_cast<int>(patch.left()) - 3, 20)), colour::Ink);
    }

    // The caption of a line key stands right of the sample, whichever way it points.
    void LegendArrowCaptionBesideTheSample() {
        QImage image(300, 30, QImage::Format_RGB32);
        QPainter painter(&image);
        Clear(painter, image.size());
        const QRectF caption = LegendArrow(painter, QPointF(60, 15), QPointF(10, 15),
                                           QStringLiteral("назад"), {}, Sans(12));
        painter.end();
        QVERIFY(caption.left() > 60);
        QCOMPARE(caption.center().y(), 15.0);
        QVERIFY(caption.width() >= QFontMetricsF(Sans(12)).horizontalAdvance("назад"));
    }

    // Headings of boxes in a row stand level however many lines their notes take.
    void HeadedBoxHeadingsStandLevel() {
        auto firstInkRow = [](const QString& note) {
            QImage image(140, 60, QImage::Format_RGB32);
            QPainter painter(&image);
            Clear(painter, image.size());
            HeadedBox(painter, QRectF(0, 0, 140, 60), QStringLiteral("LT"), note,
                      TBoxStyle{.Width = 0});
            painter.end();
            for (int y = 0; y < image.height(); ++y) {
                for (int x = 0; x < image.width(); ++x) {
                    if (image.pixelColor(x, y).lightness() < 128) {
                        return y;
                    }
                }
            }
            return -1;
        };
        const int oneLine = firstInkRow(QStringLiteral("линейный терминал"));
        QVERIFY(oneLine >= 0);
        QCOMPARE(firstInkRow(QStringLiteral("оборудование трактов высокого порядка")), oneLine);
    }
};

QTEST_MAIN(TDiagramTest)
#include "DiagramTest.moc"
