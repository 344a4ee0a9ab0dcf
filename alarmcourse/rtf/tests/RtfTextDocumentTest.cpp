#include "alarmcourse/rtf/RtfTextDocument.h"

#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextTable>

namespace {

QTextCharFormat FormatAt(const QTextDocument& document, int position) {
    QTextCursor cursor(const_cast<QTextDocument*>(&document));
    cursor.setPosition(position + 1); // the format of the character before the cursor
    return cursor.charFormat();
}

QTextTable* FirstTable(QTextDocument& document) {
    for (QTextFrame* frame : document.rootFrame()->childFrames()) {
        if (auto* table = qobject_cast<QTextTable*>(frame)) {
            return table;
        }
    }
    return nullptr;
}

} // namespace

class TRtfTextDocumentTest : public QObject {
    Q_OBJECT

private slots:
    void Text_data() {
        QTest::addColumn<QByteArray>("rtf");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("blocks");
        QTest::newRow("paragraphs")
            << QByteArray(R"({\rtf1 One\par Two\par Three})") << QString("One\nTwo\nThree") << 3;
        QTest::newRow("line break stays in the block")
            << QByteArray(R"({\rtf1 a\line b\tab c})") << QString("a\nb\tc") << 1;
        QTest::newRow("cyrillic by hex")
            << QByteArray(R"({\rtf1\ansi\ansicpg1251 \'c0\'c8\'d1})") << QString("АИС") << 1;
        QTest::newRow("cyrillic by unicode")
            << QByteArray(R"({\rtf1 \u1051?\u1054?\u1060?})") << QString("ЛОФ") << 1;
        QTest::newRow("broken") << QByteArray("{\\rtf1 {{{\\b A\\'") << QString("A") << 1;
        QTest::newRow("empty") << QByteArray() << QString() << 1;
    }

    void Text() {
        QFETCH(QByteArray, rtf);
        QFETCH(QString, text);
        QFETCH(int, blocks);
        QTextDocument document;
        FillTextDocumentFromRtf(document, std::string_view(rtf.constData(), rtf.size()));
        QCOMPARE(document.toPlainText(), text);
        QCOMPARE(document.blockCount(), blocks);
    }

    void CharacterFormats() {
        QTextDocument document;
        FillTextDocumentFromRtf(
            document,
            R"({\rtf1{\fonttbl{\f0 Arial;}{\f1 Times New Roman;}}{\colortbl;\red200\green0\blue0;})"
            R"(\f1\fs28 a\b b\b0\i c\i0\ul d\ulnone\strike e\strike0\cf1 f\cf0\highlight1 g)"
            R"(\highlight0\super h\nosupersub})");
        QCOMPARE(document.toPlainText(), QString("abcdefgh"));
        const QTextCharFormat plain = FormatAt(document, 0);
        QCOMPARE(plain.fontPointSize(), 14.0);
        QCOMPARE(plain.fontFamilies().toStringList(), QStringList{"Times New Roman"});
        QCOMPARE(plain.fontWeight(), int(QFont::Normal));
        QVERIFY(!plain.fontItalic() && !plain.fontUnderline() && !plain.fontStrikeOut());
        QCOMPARE(FormatAt(document, 1).fontWeight(), int(QFont::Bold));
        QVERIFY(FormatAt(document, 2).fontItalic());
        QVERIFY(FormatAt(document, 3).fontUnderline());
        QVERIFY(FormatAt(document, 4).fontStrikeOut());
        QCOMPARE(FormatAt(document, 5).foreground().color(), QColor(200, 0, 0));
        QVERIFY(!FormatAt(document, 6).hasProperty(QTextFormat::ForegroundBrush));
        QCOMPARE(FormatAt(document, 6).background().color(), QColor(200, 0, 0));
        QCOMPARE(FormatAt(document, 7).verticalAlignment(), QTextCharFormat::AlignSuperScript);
        QCOMPARE(plain.verticalAlignment(), QTextCharFormat::AlignNormal);
    }

    void BlockFormats() {
        QTextDocument document;
        FillTextDocumentFromRtf(document, R"({\rtf1\qc\li1500\ri300\fi-150\sb150\sa450 A\par)"
                                          R"(\pard\qr B\par\pard\qj C})");
        const QTextBlock first = document.firstBlock();
        QCOMPARE(first.blockFormat().alignment(), Qt::AlignHCenter);
        QCOMPARE(first.blockFormat().leftMargin(), 100.0);
        QCOMPARE(first.blockFormat().rightMargin(), 20.0);
        QCOMPARE(first.blockFormat().textIndent(), -10.0);
        QCOMPARE(first.blockFormat().topMargin(), 10.0);
        QCOMPARE(first.blockFormat().bottomMargin(), 30.0);
        QCOMPARE(first.next().blockFormat().alignment(), Qt::AlignRight);
        QCOMPARE(first.next().blockFormat().leftMargin(), 0.0);
        QCOMPARE(first.next().next().blockFormat().alignment(), Qt::AlignJustify);
    }

    void Table() {
        QTextDocument document;
        FillTextDocumentFromRtf(
            document,
            R"({\rtf1{\colortbl;\red223\green233\blue243;}Before\par\trowd\trqc\trleft-150)"
            R"(\clcbpat1\cellx1500\cellx4500\pard\intbl\b TIM\b0\cell)"
            R"(\pard\intbl J0, J1, J2\cell\row\trowd\cellx1500\cellx4500\pard\intbl)"
            R"( PLM\cell C2\par V5\cell\row\pard After\par})");
        QTextTable* table = FirstTable(document);
        QVERIFY(table != nullptr);
        QCOMPARE(table->rows(), 2);
        QCOMPARE(table->columns(), 2);
        auto cellText = [&](int row, int column) {
            QTextCursor cursor = table->cellAt(row, column).firstCursorPosition();
            cursor.setPosition(table->cellAt(row, column).lastCursorPosition().position(),
                               QTextCursor::KeepAnchor);
            return cursor.selectedText();
        };
        QCOMPARE(cellText(0, 0), QString("TIM"));
        QCOMPARE(cellText(0, 1), QString("J0, J1, J2"));
        QCOMPARE(cellText(1, 1), QString("C2\u2029V5"));
        QVERIFY(table->cellAt(0, 0).firstCursorPosition().charFormat().fontWeight() == QFont::Bold);
        const auto widths = table->format().columnWidthConstraints();
        QCOMPARE(widths.size(), 2);
        QCOMPARE(widths[0].rawValue(), 110.0);
        QCOMPARE(widths[1].rawValue(), 200.0);
        QCOMPARE(table->format().alignment(), Qt::AlignHCenter); // \trqc of the first row
        QCOMPARE(table->cellAt(0, 0).format().background().color(), QColor(223, 233, 243));
        QVERIFY(!table->cellAt(0, 1).format().hasProperty(QTextFormat::BackgroundBrush));
        QCOMPARE(document.firstBlock().text(), QString("Before"));
        QCOMPARE(document.lastBlock().text(), QString("After"));
    }

    void FillingAgainReplacesTheContent() {
        QTextDocument document;
        FillTextDocumentFromRtf(document, R"({\rtf1 \trowd\cellx100\intbl old\cell\row old})");
        FillTextDocumentFromRtf(document, R"({\rtf1 new})");
        QCOMPARE(document.toPlainText(), QString("new"));
        QVERIFY(FirstTable(document) == nullptr);
    }
};

QTEST_MAIN(TRtfTextDocumentTest)
#include "RtfTextDocumentTest.moc"
