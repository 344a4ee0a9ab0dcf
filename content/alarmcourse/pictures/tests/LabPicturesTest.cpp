// The pictures of the lab window: each one is drawn (not an empty canvas), and
// the scheme names every column, overhead byte, signal, span and legend entry
// that it must show.

#include "content/alarmcourse/pictures/LabPictures.h"

#include <QPaintEngine>
#include <QSet>
#include <QTest>

#include <cmath>

namespace {

// A paint device that keeps every text drawn on it and draws nothing.
class TTextRecorder : public QPaintDevice {
public:
    QPaintEngine* paintEngine() const override { return &Engine; }
    QStringList Texts() const { return Engine.Texts; }

protected:
    int metric(PaintDeviceMetric metric) const override {
        switch (metric) {
        case PdmWidth:
            return labpictures::SchemeSize.width();
        case PdmHeight:
            return labpictures::SchemeSize.height();
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmDevicePixelRatioScaled:
            return static_cast<int>(devicePixelRatioFScale());
        case PdmDepth:
            return 32;
        default:
            return 1;
        }
    }

private:
    class TEngine : public QPaintEngine {
    public:
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState&) override {}
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
        void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
        // A text of several scripts arrives in runs, one after the other on one
        // baseline: they are joined back into the text drawn.
        void drawTextItem(const QPointF& at, const QTextItem& item) override {
            const QPointF position = painter()->transform().map(at);
            if (!Texts.isEmpty() && qAbs(position.y() - End.y()) < 0.5 &&
                qAbs(position.x() - End.x()) < 1.0) {
                Texts.back() += item.text();
            } else {
                Texts << item.text();
            }
            End = position + QPointF(item.width(), 0);
        }
        Type type() const override { return User; }
        QStringList Texts;
        QPointF End;
    };
    mutable TEngine Engine;
};

int DistinctColours(const QImage& image) {
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); y += 2) {
        for (int x = 0; x < image.width(); x += 2) {
            colours.insert(image.pixel(x, y));
        }
    }
    return colours.size();
}

} // namespace

class TLabPicturesTest : public QObject {
    Q_OBJECT
private slots:
    void drawn() {
        QVERIFY(DistinctColours(labpictures::SteelNut({129, 113})) > 50);
        QVERIFY(DistinctColours(labpictures::WrenchOutline({145, 145})) > 10);
        const QImage scheme = labpictures::Scheme();
        QCOMPARE(scheme.size(), QSize(1160, 1072));
        QVERIFY(DistinctColours(scheme) > 50);
    }

    // The open jaw of the wrench is open: the middle of its mouth and the slot
    // towards the jaw's end show the background, not the wrench's fill.
    void wrenchJawIsOpen() {
        const QImage wrench = labpictures::WrenchOutline({290, 290});
        const QColor background = wrench.pixelColor(2, 2);
        // Drawn along the x axis in a 100-unit square, turned by 45 degrees: the
        // mouth is centred at x 34 and runs out to x 54.
        for (double along : {34.0, 40.0, 46.0}) {
            const double d = along * 2.9 / std::sqrt(2.0);
            const QPoint at(static_cast<int>(145 + d), static_cast<int>(145 - d));
            QCOMPARE(wrench.pixelColor(at), background);
        }
    }

    void schemeNamesEverything_data() {
        QTest::addColumn<QString>("text");
        const char* required[] = {
            // columns
            "LOVC", "HOVC", "LT", "Регенератор",
            // overhead boxes and their bytes
            "RSOH", "A1 A2 J0 B1", "MSOH", "K2 B2 M1", "Указатель AU-4", "H1 H2 H3", "POH VC-4",
            "J1 B3 C2 G1 H4", "POH VC-12", "V5 J2",
            // signals
            "LOS", "LOF (A1, A2)", "RS-TIM (J0)", "BIP Err (B1)", "MS-AIS", "MS-AIS (K2)",
            "BIP Err (B2)", "MS-RDI (K2)", "MS-REI (M1)", "AU-AIS (H1, H2)", "AU-LOP (H1, H2)",
            "AU-AIS", "HP-UNEQ (C2)", "HP-PLM (C2)", "HP-TIM (J1)", "BIP Err (B3)", "LOM (H4)",
            "HP-RDI (G1)", "HP-REI (G1)", "TU-AIS", "TU-AIS (V1, V2)", "TU-LOP (V1, V2)",
            "LP-UNEQ (V5)", "LP-PLM (V5)", "LP-TIM (J2)", "BIP Err (V5)", "LP-RDI (V5)",
            "LP-REI (V5)", "AIS",
            // spans
            "HOP", "LOP",
            // legend
            "MS", "RS", "— мультиплексная секция", "— регенерационная секция",
            "— заголовок мультиплексной секции", "— заголовок регенерационной секции"};
        for (const char* text : required) {
            QTest::newRow(text) << QString::fromUtf8(text);
        }
    }
    void schemeNamesEverything() {
        QFETCH(QString, text);
        TTextRecorder recorder;
        QPainter painter(&recorder);
        labpictures::PaintScheme(painter);
        painter.end();
        QVERIFY2(recorder.Texts().contains(text), qPrintable(text));
    }
};

QTEST_MAIN(TLabPicturesTest)
#include "LabPicturesTest.moc"
