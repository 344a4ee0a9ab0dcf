// The lab window's pages and commands: what each command brings forward and
// which document it hands to the browser, the centring of the inner panels,
// the RTF page and the failures of its commands.

#include "alarmcourse/AppTitle.h"
#include "alarmcourse/ClickLabel.h"
#include "alarmcourse/LabLook.h"
#include "alarmcourse/ReadingColumn.h"
#include "alarmcourse/Unit1.h"
#include "alarmcourse/tests/LabTestSupport.h"
#include "tests/support/PipesAndSizeLimits.h"

#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>

#include <memory>

namespace {

void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// Puts what a document's name may hold instead of a document at path: "folder", a
// "pipe" that no program writes into, a "huge" file of 1 GiB (sparse); nothing for "".
// Whether it could (a system may have no named pipes).
bool PutInPlace(const QString& path, const QString& replacement) {
    if (replacement == QStringLiteral("folder")) {
        return QDir().mkpath(path);
    }
    if (replacement == QStringLiteral("pipe")) {
        return course::testing::MakeFifo(QFile::encodeName(path).toStdString());
    }
    if (replacement == QStringLiteral("huge")) {
        QFile huge(path);
        return huge.open(QIODevice::WriteOnly) && huge.resize(qint64{1} << 30);
    }
    return true;
}

} // namespace

class TLabWindowTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        PrepareLabApplication();
        SetApplicationTitle(QStringLiteral("Alarmcourse"));
        QVERIFY(Scratch.isValid());
        QVERIFY(QDir(Scratch.path()).mkpath(QStringLiteral("Теория")));
    }

    void applicationTitle_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("title");
        // The first character stays as it is; only the others are made small.
        QTest::newRow("plain") << "/opt/lab/alarmcourse"
                               << "alarmcourse";
        QTest::newRow("mixed case") << "AlarmCourse"
                                    << "Alarmcourse";
        QTest::newRow("first full stop") << "/x/ALARM.course.exe"
                                         << "Alarm";
        QTest::newRow("Cyrillic") << "/x/лаба.bin"
                                  << "лаба";
        QTest::newRow("Cyrillic capitals") << "/x/ЛАБА"
                                           << "Лаба";
    }
    void applicationTitle() {
        QFETCH(QString, file);
        QFETCH(QString, title);
        QCOMPARE(ApplicationTitleFromPath(file), title);
    }

    // The title page is in front and theory document 1 is loaded, without the
    // document page in front; the contents label then shows it without loading.
    void startUp() {
        TLabWindow window(Scratch.path());
        QCOMPARE(window.Form->FrontPage(), window.Form->Panel1);
        QCOMPARE(window.Urls->size(), std::size_t{1});
        QCOMPARE(window.Urls->front(),
                 QUrl::fromLocalFile(Scratch.path() + QStringLiteral("/Теория/1.html")));
        QVERIFY(window.Urls->front().isLocalFile());
        QVERIFY(QDir::isAbsolutePath(window.Urls->front().toLocalFile()));
        window.Form->Label4Click();
        QCOMPARE(window.Form->FrontPage(), window.Form->WebBrowser1);
        QCOMPARE(window.Urls->size(), std::size_t{1});
    }

    // Each command, triggered as the student does: the page it brings forward
    // and the document it loads ("" for none).
    void commands_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("front");
        QTest::addColumn<QString>("document");
        QTest::newRow("title text") << "Label1"
                                    << "Panel2"
                                    << "";
        QTest::newRow("goal label") << "Label3"
                                    << "Panel4"
                                    << "";
        QTest::newRow("contents Далее") << "Button1"
                                        << "Panel4"
                                        << "";
        QTest::newRow("menu goal") << "N5"
                                   << "Panel4"
                                   << "";
        QTest::newRow("goal Далее") << "Button2"
                                    << "WebBrowser1"
                                    << "/Теория/1.html";
        QTest::newRow("theory 1") << "N21"
                                  << "WebBrowser1"
                                  << "/Теория/1.html";
        QTest::newRow("theory 2") << "N22"
                                  << "WebBrowser1"
                                  << "/Теория/2.html";
        QTest::newRow("theory 3") << "N23"
                                  << "WebBrowser1"
                                  << "/Теория/3.html";
        QTest::newRow("theory 4") << "N24"
                                  << "WebBrowser1"
                                  << "/Теория/4.html";
        QTest::newRow("theory 5") << "N25"
                                  << "WebBrowser1"
                                  << "/Теория/5.html";
        QTest::newRow("theory 6") << "N26"
                                  << "WebBrowser1"
                                  << "/Теория/6.html";
        QTest::newRow("theory 7") << "N7LOP1"
                                  << "WebBrowser1"
                                  << "/Теория/7.html";
        QTest::newRow("menu example 1") << "REI1"
                                        << "WebBrowser1"
                                        << "/Примеры/1.html";
        QTest::newRow("examples label") << "Label5"
                                        << "WebBrowser1"
                                        << "/Примеры/1.html";
        QTest::newRow("example 3") << "N6"
                                   << "WebBrowser1"
                                   << "/Примеры/3.html";
        QTest::newRow("example 4") << "N7"
                                   << "WebBrowser1"
                                   << "/Примеры/4.html";
        QTest::newRow("scheme") << "N8"
                                << "ScrollBox1"
                                << "";
    }
    void commands() {
        QFETCH(QString, control);
        QFETCH(QString, front);
        QFETCH(QString, document);
        TLabWindow window(Scratch.path());
        TForm1& form = *window.Form;
        form.resize(1000, 700);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // A label or button is clicked with its page in front.
        if (auto* widget = form.findChild<QWidget*>(control)) {
            if (form.Panel2->isAncestorOf(widget)) {
                form.Label1Click();
            }
            if (form.Panel4->isAncestorOf(widget)) {
                form.Label3Click();
            }
        }
        window.Urls->clear();
        if (auto* action = form.findChild<QAction*>(control)) {
            action->trigger();
        } else if (auto* button = form.findChild<QPushButton*>(control)) {
            QTest::mouseClick(button, Qt::LeftButton);
        } else {
            auto* label = form.findChild<TClickLabel*>(control);
            QVERIFY2(label != nullptr, qPrintable(control));
            QTest::mouseClick(label, Qt::LeftButton);
        }
        QCOMPARE(form.FrontPage()->objectName(), front);
        if (document.isEmpty()) {
            QVERIFY(window.Urls->empty());
        } else {
            QCOMPARE(window.Urls->size(), std::size_t{1});
            QCOMPARE(window.Urls->front(), QUrl::fromLocalFile(Scratch.path() + document));
        }
    }

    // The contents label shows the document loaded last, not theory document 1.
    void theoryLabelShowsLastDocument() {
        TLabWindow window(Scratch.path());
        window.Form->Label5Click();
        window.Form->Label1Click();
        window.Form->Label4Click();
        QCOMPARE(window.Form->FrontPage(), window.Form->WebBrowser1);
        QCOMPARE(window.Urls->back(),
                 QUrl::fromLocalFile(Scratch.path() + QStringLiteral("/Примеры/1.html")));
        QCOMPARE(window.Urls->size(), std::size_t{2});
    }

    // Documents are found in the current directory, whatever the program's folder.
    void documentsFollowCurrentDirectory() {
        QString directory = Scratch.path();
        auto browser = std::make_unique<TRecordingBrowser>();
        auto urls = browser->Urls;
        TLabEnvironment environment;
        environment.CurrentDirectory = [&directory] { return directory; };
        TForm1 form(std::move(browser), environment);
        directory = QStringLiteral("/elsewhere/lab");
        form.N23Click();
        QCOMPARE(urls->back(), QUrl::fromLocalFile(QStringLiteral("/elsewhere/lab/Теория/3.html")));
        // The root folder as the current directory: no doubled separator (which
        // a file URL would read as a host name).
        directory = QStringLiteral("/");
        form.N26Click();
        QCOMPARE(urls->back(), QUrl(QStringLiteral("file:///Теория/6.html")));
        QCOMPARE(urls->back().host(), QString());
    }

    // A navigate call that fails shows its reason; the page in front stays.
    void navigateFailure() {
        TLabWindow window(Scratch.path());
        window.Form->Label1Click();
        window.Browser->Failure = QStringLiteral("Браузер недоступен");
        TModalDriver script(QMessageBox::Ok, TUnscripted::Unexpected);
        QString shown;
        script.Then([&](QWidget* dialog) { shown = CloseMessageBox(dialog); });
        window.Form->N22Click();
        QCOMPARE(shown, QStringLiteral("Браузер недоступен."));
        QCOMPARE(window.Form->FrontPage(), window.Form->Panel2);
        QCOMPARE(script.Unexpected(), 0);
    }

    void menu() {
        TLabWindow window(Scratch.path());
        TForm1& form = *window.Form;
        const auto captions = [](QMenu* menu) {
            QStringList list;
            for (QAction* action : menu->actions()) {
                list << action->text();
            }
            return list;
        };
        QCOMPARE(form.N1->title(), QStringLiteral("&Цель"));
        QCOMPARE(captions(form.N1), QStringList{QStringLiteral("&Цель работы")});
        QCOMPARE(form.N2->title(), QStringLiteral("&Теория"));
        QCOMPARE(captions(form.N2),
                 (QStringList{QStringLiteral("&1 Процедура проверки на  чётность BIP"),
                              QStringLiteral("&2 Ошибка на дальнем конце REI"),
                              QStringLiteral("&3 Сигнал индикации неисправности AIS"),
                              QStringLiteral("&4 Сигнал индикации дефекта на удалённом конце RDI"),
                              QStringLiteral("&5 Потрея цикловой синхронизации LOF"),
                              QStringLiteral("&6 Потеря сигнала LOS"),
                              QStringLiteral("&7 Потеря указателя LOP"),
                              QStringLiteral("&Дополнительные сигналы аварий")}));
        QCOMPARE(form.N3->title(), QStringLiteral("&Примеры"));
        QCOMPARE(captions(form.N3),
                 (QStringList{QStringLiteral("&Сигнал ошибки на дальнем конце REI"),
                              QStringLiteral("&Примеры трансляции ошибок и повреждений"),
                              QStringLiteral("Пример &контроля битовых ошибок")}));
        QStringList bar;
        for (QAction* action : form.menuBar()->actions()) {
            bar << action->text();
        }
        QCOMPARE(
            bar,
            (QStringList{
                QStringLiteral("&Цель"), QStringLiteral("&Теория"), QStringLiteral("&Примеры"),
                QStringLiteral("Т&ест"),
                QStringLiteral("&Схематическое изображение логических связей между сигналами")}));
        QVERIFY(form.N4->menu() == nullptr && form.N8->menu() == nullptr);
    }

    // Inner panels centred with truncating halving; negative when the page is
    // narrower (or lower) than the panel.
    void centring_data() {
        QTest::addColumn<QSize>("size");
        QTest::newRow("designed") << QSize(931, 508);
        QTest::newRow("large, odd") << QSize(1281, 1023);
        QTest::newRow("narrower than every panel") << QSize(400, 250);
        QTest::newRow("one pixel narrower") << QSize(568, 600);
    }
    void centring() {
        QFETCH(QSize, size);
        TLabWindow window(Scratch.path());
        TForm1& form = *window.Form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        form.resize(size);
        QTRY_COMPARE(form.size(), size);
        const std::pair<QWidget*, QWidget*> pairs[] = {{form.Panel6, form.Panel1},
                                                       {form.Panel3, form.Panel2},
                                                       {form.Panel5, form.Panel4},
                                                       {form.Panel8, form.Panel7}};
        const QSize client = form.FrontPage()->size();
        for (const auto& [inner, outer] : pairs) {
            QCOMPARE(outer->size(), client);
            const int dx = outer->width() - inner->width();
            const int dy = outer->height() - inner->height();
            QCOMPARE(inner->pos(), QPoint(dx / 2, dy / 2));
            if (dx <= -2) {
                QVERIFY(inner->x() < 0);
            }
            if (dx == -1) {
                QCOMPARE(inner->x(), 0); // halving truncates toward zero
            }
        }
    }

    // The RTF page reads the file afresh every time it is chosen.
    void rtfReload() {
        const QString rtf = Scratch.path() + QStringLiteral("/Теория/8.rtf");
        WriteFile(rtf, "{\\rtf1\\ansi First text\\par}");
        TLabWindow window(Scratch.path());
        TForm1& form = *window.Form;
        form.N9->trigger();
        QCOMPARE(form.FrontPage(), form.RichEdit1);
        QVERIFY(form.RichEdit1->toPlainText().contains(QStringLiteral("First text")));
        QVERIFY(form.RichEdit1->isReadOnly());
        form.Label1Click();
        WriteFile(rtf, "{\\rtf1\\ansi Second text\\par}");
        form.N9->trigger();
        QCOMPARE(form.FrontPage(), form.RichEdit1);
        QVERIFY(form.RichEdit1->toPlainText().contains(QStringLiteral("Second text")));
        QVERIFY(!form.RichEdit1->toPlainText().contains(QStringLiteral("First text")));
        QCOMPARE(form.RichEdit1->textCursor().position(), 0);
    }

    // The RTF page keeps its text in a centred column no wider than the HTML
    // pages' one, on a wide and on a narrow window and for a file loaded afresh.
    void rtfReadingColumn() {
        const QString rtf = Scratch.path() + QStringLiteral("/Теория/8.rtf");
        QByteArray words;
        for (int i = 0; i < 200; ++i) {
            words += "word ";
        }
        WriteFile(rtf, "{\\rtf1\\ansi " + words + "\\par}");
        TLabWindow window(Scratch.path());
        TForm1& form = *window.Form;
        form.show();
        for (const int width : {1600, 931, 1280}) {
            form.resize(width, 700);
            form.N9->trigger();
            QTRY_COMPARE(form.RichEdit1->viewport()->width() > 0, true);
            QTextDocument* document = form.RichEdit1->document();
            const QRectF text =
                document->documentLayout()->blockBoundingRect(document->firstBlock());
            const int viewport = form.RichEdit1->viewport()->width();
            QVERIFY2(text.width() <= kReadingColumnWidth,
                     qPrintable(QString::number(text.width())));
            QVERIFY(text.left() >= kReadingColumnMinMargin);
            QVERIFY2(qAbs(text.left() - (viewport - text.right())) <= 1,
                     qPrintable(QStringLiteral("%1 | %2 | %3")
                                    .arg(text.left())
                                    .arg(text.width())
                                    .arg(viewport)));
            if (viewport >= kReadingColumnWidth + 2 * kReadingColumnMinMargin) {
                QCOMPARE(text.width(), qreal(kReadingColumnWidth));
            }
        }
    }

    // A file that cannot be opened: the box names it and gives the reason; the
    // view keeps what it held and does not come forward.
    void rtfCannotBeOpened_data() {
        QTest::addColumn<QString>("replacement");
        QTest::addColumn<QString>("failure");
        QTest::addColumn<QString>("reason");
        const QString open = QStringLiteral("открыть");
        QTest::newRow("missing") << "" << open << "нет такого файла или каталога";
        QTest::newRow("a folder of that name") << "folder" << open << "это каталог, а не файл";
        // Never waited for: no program writes into the pipe.
        QTest::newRow("a pipe of that name") << "pipe" << open << "это не обычный файл";
        QTest::newRow("larger than 16 MiB") << "huge"
                                            << "прочитать"
                                            << "файл больше 16 МиБ";
    }
    void rtfCannotBeOpened() {
        QFETCH(QString, replacement);
        QFETCH(QString, failure);
        QFETCH(QString, reason);
        QTemporaryDir other;
        QVERIFY(QDir(other.path()).mkpath(QStringLiteral("Теория")));
        const QString rtf = other.path() + QStringLiteral("/Теория/8.rtf");
        WriteFile(rtf, "{\\rtf1 Kept text\\par}");
        TLabWindow window(other.path());
        TForm1& form = *window.Form;
        form.N9Click();
        form.Label1Click();
        QVERIFY(QFile::remove(rtf));
        const bool put = PutInPlace(rtf, replacement);
        if (!put && replacement == QStringLiteral("pipe")) {
            QSKIP("no named pipes on this system");
        }
        QVERIFY(put);
        TModalDriver script(QMessageBox::Ok, TUnscripted::Unexpected);
        QString shown;
        script.Then([&](QWidget* dialog) { shown = CloseMessageBox(dialog); });
        form.N9->trigger();
        QCOMPARE(shown, QStringLiteral("Не удаётся %1 файл \"%2\": %3.").arg(failure, rtf, reason));
        QCOMPARE(form.FrontPage(), form.Panel2);
        QVERIFY(form.RichEdit1->toPlainText().contains(QStringLiteral("Kept text")));
        QCOMPARE(script.Unexpected(), 0);
    }

    // A page that is no regular file or too large for a content file is refused with
    // the same box; nothing is handed to the browser and the page in front stays.
    void htmlCannotBeOpened_data() {
        QTest::addColumn<QString>("replacement");
        QTest::addColumn<QString>("shown");
        QTest::newRow("a pipe of that name") << "pipe"
                                             << "открыть файл \"%1\": это не обычный файл";
        QTest::newRow("a folder of that name") << "folder"
                                               << "открыть файл \"%1\": это каталог, а не файл";
        QTest::newRow("larger than 16 MiB") << "huge"
                                            << "прочитать файл \"%1\": файл больше 16 МиБ";
    }
    void htmlCannotBeOpened() {
        QFETCH(QString, replacement);
        QFETCH(QString, shown);
        QTemporaryDir other;
        QVERIFY(QDir(other.path()).mkpath(QStringLiteral("Теория")));
        const QString page = other.path() + QStringLiteral("/Теория/2.html");
        const bool put = PutInPlace(page, replacement);
        if (!put && replacement == QStringLiteral("pipe")) {
            QSKIP("no named pipes on this system");
        }
        QVERIFY(put);
        TLabWindow window(other.path());
        TForm1& form = *window.Form;
        form.Label1Click();
        window.Urls->clear();
        TModalDriver script(QMessageBox::Ok, TUnscripted::Unexpected);
        QString box;
        script.Then([&](QWidget* dialog) { box = CloseMessageBox(dialog); });
        form.N22->trigger();
        QCOMPARE(box, QStringLiteral("Не удаётся ") + shown.arg(page) + u'.');
        QVERIFY(window.Urls->empty());
        QCOMPARE(form.FrontPage(), form.Panel2);
        QCOMPARE(script.Unexpected(), 0);
    }

    // The scheme sits at its natural size in the scroll box, so it scrolls.
    void schemeAtNaturalSize() {
        TLabWindow window(Scratch.path());
        QVERIFY(window.Show());
        TForm1& form = *window.Form;
        form.N8->trigger();
        QCOMPARE(form.Image3->size(), QSize(1160, 1072));
        QCOMPARE(form.Image3->pos(), QPoint(0, 0));
        QVERIFY(form.ScrollBox1->verticalScrollBar()->maximum() > 0);
        QVERIFY(form.ScrollBox1->horizontalScrollBar()->maximum() > 0);
    }

private:
    QTemporaryDir Scratch;
};

QTEST_MAIN(TLabWindowTest)
#include "LabWindowTest.moc"
