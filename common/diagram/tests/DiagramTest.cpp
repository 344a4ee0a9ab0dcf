#include "common/diagram/Diagram.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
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

    void FontsAreTheLiberationFamilies() {
        QCOMPARE(QFontInfo(Sans(12)).family(), QStringLiteral("Liberation Sans"));
        QCOMPARE(QFontInfo(Serif(12)).family(), QStringLiteral("Liberation Serif"));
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
};

QTEST_MAIN(TDiagramTest)
#include "DiagramTest.moc"
