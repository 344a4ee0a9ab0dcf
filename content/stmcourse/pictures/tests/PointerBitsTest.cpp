#include "content/stmcourse/pictures/topics5to9/Parts.h"

#include <QTest>

using namespace pictures::parts;

// The H1 H2 words drawn in the worked examples of the AU-4 pointer.
class TPointerBitsTest : public QObject {
    Q_OBJECT

private slots:
    void Words_data() {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("expected");
        const QString p43 = PointerWord(QStringLiteral("0110"), 43);
        QTest::newRow("layout") << PointerNames() << QStringLiteral("NNNNSSIDIDIDIDID");
        QTest::newRow("123, normal flag") << PointerWord(QStringLiteral("0110"), 123)
                                          << QStringLiteral("0110"
                                                            "10"
                                                            "0001111011");
        QTest::newRow("170, new data") << PointerWord(QStringLiteral("1001"), 170)
                                       << QStringLiteral("1001"
                                                         "10"
                                                         "0010101010");
        QTest::newRow("43") << p43
                            << QStringLiteral("0110"
                                              "10"
                                              "0000101011");
        QTest::newRow("43, D inverted") << Inverted(p43, TPointerBit::Decrement)
                                        << QStringLiteral("0110"
                                                          "10"
                                                          "0101111110");
        QTest::newRow("43, I inverted") << Inverted(p43, TPointerBit::Increment)
                                        << QStringLiteral("0110"
                                                          "10"
                                                          "1010000001");
        QTest::newRow("42") << PointerWord(QStringLiteral("0110"), 42)
                            << QStringLiteral("0110"
                                              "10"
                                              "0000101010");
        QTest::newRow("44") << PointerWord(QStringLiteral("0110"), 44)
                            << QStringLiteral("0110"
                                              "10"
                                              "0000101100");
        QTest::newRow("782") << PointerWord(QStringLiteral("0110"), 782)
                             << QStringLiteral("0110"
                                               "10"
                                               "1100001110");
    }

    void Words() {
        QFETCH(QString, word);
        QFETCH(QString, expected);
        QCOMPARE(word, expected);
    }

    void MasksCoverTheirBits() {
        QCOMPARE(PointerMask(TPointerBit::Ndf), 0x000Fu);
        QCOMPARE(PointerMask(TPointerBit::Size), 0x0030u);
        QCOMPARE(PointerMask(TPointerBit::Increment), 0x5540u);
        QCOMPARE(PointerMask(TPointerBit::Decrement), 0xAA80u);
    }
};

QTEST_APPLESS_MAIN(TPointerBitsTest)
#include "PointerBitsTest.moc"
