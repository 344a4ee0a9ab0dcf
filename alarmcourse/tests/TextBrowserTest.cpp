// The text browser of the lab (the one without a web engine) on the shipped
// documents and on small fixtures: every page opens with its title, tables and
// pictures, a click on a link opens the document it names, a missing document
// gives a Russian page that names it, and a picture comes at twice the size on a
// screen of twice the resolution (the test runs once at scale 1 and once at 2).

#include "alarmcourse/DocumentBrowser.h"
#include "alarmcourse/DocumentHtml.h"
#include "alarmcourse/ReadingColumn.h"
#include "alarmcourse/Unit1.h"
#include "alarmcourse/Unit2.h"

#include <QAccessible>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

namespace {

const QString kRunDir = QStringLiteral(ALARM_RUN_DIR);

struct TOpenBrowser {
    std::unique_ptr<TDocumentBrowser> Browser = CreateTextBrowser();
    QTextBrowser* View = qobject_cast<QTextBrowser*>(Browser->Widget());

    TOpenBrowser() {
        View->resize(1200, 700);
        View->show();
    }
    void Open(const QString& path) {
        QVERIFY(!Browser->Navigate(QUrl::fromLocalFile(path)).has_value());
    }
    QString Title() const {
        return View->document()->metaInformation(QTextDocument::DocumentTitle);
    }
    QString Text() const { return View->document()->toPlainText(); }
};

// The links of the document in the view, in the order they stand.
QStringList Links(const QTextDocument* document) {
    QStringList links;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            if (format.isAnchor() && !format.anchorHref().isEmpty() &&
                (links.isEmpty() || links.last() != format.anchorHref())) {
                links << format.anchorHref();
            }
        }
    }
    return links;
}

// Where the first link to href lies in the view's viewport.
QPoint LinkPoint(QTextBrowser* view, const QString& href) {
    const QTextDocument* document = view->document();
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            if (it.fragment().charFormat().anchorHref() == href) {
                QTextCursor cursor(view->document());
                cursor.setPosition(it.fragment().position() + 1);
                view->setTextCursor(cursor);
                view->ensureCursorVisible();
                return view->cursorRect(cursor).center();
            }
        }
    }
    return {-1, -1};
}

int CountTables(const QTextFrame* frame) {
    int count = 0;
    for (QTextFrame* child : frame->childFrames()) {
        count += qobject_cast<QTextTable*>(child) != nullptr;
        count += CountTables(child);
    }
    return count;
}

void WriteFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

} // namespace

class TextBrowserTest : public QObject {
    Q_OBJECT
private slots:
    void shippedPage_data() {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("title");
        for (const QString& folder : {QStringLiteral("Теория"), QStringLiteral("Примеры")}) {
            const QDir dir(kRunDir + u'/' + folder);
            for (const QString& name : dir.entryList({QStringLiteral("*.html")}, QDir::Files)) {
                QFile file(dir.filePath(name));
                QVERIFY(file.open(QIODevice::ReadOnly));
                static const QRegularExpression title(QStringLiteral("<title>([^<]*)</title>"));
                const QString html = QString::fromUtf8(file.readAll());
                QTest::newRow(qPrintable(folder + u'/' + name))
                    << dir.filePath(name) << title.match(html).captured(1);
            }
        }
    }

    // Every shipped page opens with its title and heading, its pictures (none
    // is the rich text's stand-in for a missing picture) and the navigation bar,
    // and every link in it leads to a document that opens.
    void shippedPage() {
        QFETCH(QString, page);
        QFETCH(QString, title);
        TOpenBrowser browser;
        browser.Open(page);
        QVERIFY(!title.isEmpty());
        QCOMPARE(browser.Title(), title);
        QVERIFY(!browser.Text().contains(QStringLiteral("Документ не найден")));
        QVERIFY(browser.Text().startsWith(QStringLiteral("Теория:")));

        const QTextDocument* document = browser.View->document();
        int pictures = 0;
        for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
            for (auto it = block.begin(); !it.atEnd(); ++it) {
                const QTextCharFormat format = it.fragment().charFormat();
                if (!format.isImageFormat()) {
                    continue;
                }
                ++pictures;
                const QUrl url = browser.View->source().resolved(format.toImageFormat().name());
                const QVariant picture =
                    browser.View->document()->resource(QTextDocument::ImageResource, url);
                QVERIFY2(!picture.value<QImage>().isNull() || !picture.value<QPixmap>().isNull(),
                         qPrintable(url.toString()));
            }
        }
        QVERIFY(pictures > 0);

        const QStringList links = Links(document);
        QVERIFY(links.size() >= 10);
        const QUrl here = browser.View->source();
        for (const QString& link : links) {
            TOpenBrowser other;
            other.Open(here.resolved(QUrl(link)).toLocalFile());
            QVERIFY2(!other.Title().isEmpty() &&
                         other.Title() != QStringLiteral("Документ не найден"),
                     qPrintable(link));
        }
    }

    // The tables of the pages stay tables, and the text sits in the reading column.
    void tablesAndColumn() {
        TOpenBrowser browser;
        browser.Open(kRunDir + QStringLiteral("/Примеры/4.html"));
        QVERIFY(CountTables(browser.View->document()->rootFrame()) >= 2);
        const QTextFrameFormat root = browser.View->document()->rootFrame()->frameFormat();
        const qreal margin = (browser.View->viewport()->width() - kReadingColumnWidth) / 2.0;
        QCOMPARE(root.leftMargin(), margin);
        QCOMPARE(root.rightMargin(), margin);
    }

    // For a screen reader: the page is named by its title, and the arrows move a caret
    // line by line over the text it reads, without changing the text.
    void readByCaret() {
        TOpenBrowser browser;
        browser.Open(kRunDir + QStringLiteral("/Теория/1.html"));
        QCOMPARE(QAccessible::queryAccessibleInterface(browser.View)->text(QAccessible::Name),
                 browser.Title());
        browser.View->setFocus();
        const QString text = browser.Text();
        const int start = browser.View->textCursor().position();
        QTest::keyClick(browser.View, Qt::Key_Down);
        QTest::keyClick(browser.View, Qt::Key_Down);
        QVERIFY(browser.View->textCursor().position() > start);
        QTest::keyClick(browser.View, Qt::Key_Delete);
        QCOMPARE(browser.Text(), text);
    }

    // A click on a link opens the document it names, and the back key returns.
    void clickOnLinkOpensDocument() {
        TOpenBrowser browser;
        browser.Open(kRunDir + QStringLiteral("/Теория/1.html"));
        const QPoint point = LinkPoint(browser.View, QStringLiteral("../Примеры/4.html"));
        QVERIFY(point.x() >= 0);
        QTest::mouseClick(browser.View->viewport(), Qt::LeftButton, {}, point);
        QCOMPARE(browser.Title(), QStringLiteral("Пример контроля битовых ошибок"));
        QTest::keyClick(browser.View, Qt::Key_Left, Qt::AltModifier);
        QVERIFY(browser.Title().startsWith(QStringLiteral("1. ")));
    }

    // A missing document, given by the window or by a link, is a Russian page
    // that names it with its reason, not an empty view.
    void missingDocument() {
        QTemporaryDir dir;
        WriteFile(dir.filePath(QStringLiteral("Теория/1.html")),
                  "<html><head><meta charset=\"utf-8\"><title>Один</title></head><body>"
                  "<p><a href=\"9.html\">девять</a></p></body></html>");
        TOpenBrowser browser;
        browser.Open(dir.filePath(QStringLiteral("Теория/2.html")));
        QCOMPARE(browser.Title(), QStringLiteral("Документ не найден"));
        QVERIFY(browser.Text().contains(
            QDir::toNativeSeparators(dir.filePath(QStringLiteral("Теория/2.html")))));
        QVERIFY2(browser.Text().contains(QStringLiteral("Причина: нет такого файла")),
                 qPrintable(browser.Text()));

        browser.Open(dir.filePath(QStringLiteral("Теория/1.html")));
        QCOMPARE(browser.Title(), QStringLiteral("Один"));
        QTest::mouseClick(browser.View->viewport(), Qt::LeftButton, {},
                          LinkPoint(browser.View, QStringLiteral("9.html")));
        QCOMPARE(browser.Title(), QStringLiteral("Документ не найден"));
        QVERIFY(browser.Text().contains(QStringLiteral("9.html")));

        // An address that is no local file is refused by the window's call.
        QVERIFY(browser.Browser->Navigate(QUrl(QStringLiteral("https://example.org/"))));
    }

    // "img/p.png" comes as "img/p@2x.png" on a screen of twice the resolution, at
    // the same size on the page.
    void sharpPictureOnSharpScreen() {
        QTemporaryDir dir;
        QImage plain(10, 10, QImage::Format_RGB32);
        plain.fill(Qt::red);
        QImage sharp(20, 20, QImage::Format_RGB32);
        sharp.fill(Qt::blue);
        QVERIFY(plain.save(dir.filePath(QStringLiteral("img/p.png"))) ||
                (QDir(dir.path()).mkdir(QStringLiteral("img")) &&
                 plain.save(dir.filePath(QStringLiteral("img/p.png")))));
        QVERIFY(sharp.save(dir.filePath(QStringLiteral("img/p@2x.png"))));
        WriteFile(
            dir.filePath(QStringLiteral("page.html")),
            "<html><body><p><img src=\"img/p.png\" srcset=\"img/p@2x.png 2x\"></p></body></html>");
        TOpenBrowser browser;
        browser.Open(dir.filePath(QStringLiteral("page.html")));
        const bool sharpScreen = browser.View->devicePixelRatioF() > 1.0;
        const QVariant resource = browser.View->document()->resource(
            QTextDocument::ImageResource, QUrl::fromLocalFile(dir.filePath("img/p.png")));
        const QImage shown = resource.value<QImage>();
        QVERIFY(!shown.isNull());
        QCOMPARE(shown.pixelColor(0, 0), sharpScreen ? QColor(Qt::blue) : QColor(Qt::red));
        QCOMPARE(shown.deviceIndependentSize(), QSizeF(10, 10));
    }

    // The lab window with the text browser: the theory menu opens its page in it.
    void labWindowOpensDocuments() {
        TLabEnvironment environment;
        environment.CurrentDirectory = [] { return kRunDir; };
        TForm1 form(CreateTextBrowser(), environment);
        Form1 = &form;
        TForm2 dialog;
        Form2 = &dialog;
        form.show();
        form.N22Click();
        QCOMPARE(form.FrontPage(), form.WebBrowser1);
        auto* view = qobject_cast<QTextBrowser*>(form.WebBrowser1);
        QVERIFY(view != nullptr);
        QCOMPARE(view->document()->metaInformation(QTextDocument::DocumentTitle),
                 QStringLiteral("2. Ошибка на дальнем конце REI"));
        Form1 = nullptr;
        Form2 = nullptr;
    }

    // The rewriting for the rich text, element by element.
    void htmlForRichText_data() {
        QTest::addColumn<QString>("html");
        QTest::addColumn<QString>("expected");
        QTest::newRow("element with a class")
            << "<nav class=\"docnav\"><a href=\"1.html\">1</a><a href=\"2.html\">2</a></nav>"
            << "<div class=\"nav docnav\"><a href=\"1.html\">1</a>&nbsp;&nbsp; <a "
               "href=\"2.html\">2</a></div>";
        QTest::newRow("element without attributes")
            << "<figure><img src=\"a.png\"><figcaption>Рис. 1</figcaption></figure>"
            << "<div class=\"figure\"><img src=\"a.png\"><div class=\"figcaption\">Рис. "
               "1</div></div>";
        QTest::newRow("known elements stay") << "<main><p class=\"note\">x</p></main>"
                                             << "<div class=\"main\"><p class=\"note\">x</p></div>";
    }
    void htmlForRichText() {
        QFETCH(QString, html);
        QFETCH(QString, expected);
        QCOMPARE(TextBrowserHtml(html), expected);
    }

    void styleSheetForRichText() {
        const QString css = TextBrowserStyleSheet(QStringLiteral(
            "/* a { } */ nav.docnav a { color: #fff; }\nfigure img, figcaption { margin: 0; }\n"
            "td.num, main a { color: red; }"));
        QVERIFY2(css.startsWith(QStringLiteral(
                     " div.nav.docnav a { color: #fff; }\ndiv.figure img, div.figcaption { margin: "
                     "0; }\ntd.num, div.main a { color: red; }")),
                 qPrintable(css));
    }
};

QTEST_MAIN(TextBrowserTest)
#include "TextBrowserTest.moc"
