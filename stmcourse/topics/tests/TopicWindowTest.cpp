// The topic windows as the student meets them: their frame, their pages, the page
// notifications and the animations they start and stop.
#include "common/qtapp/Fonts.h"
#include "stmcourse/topics/PageBlocks.h"
#include "stmcourse/topics/Razdel1.h"
#include "stmcourse/topics/Razdel2.h"
#include "stmcourse/topics/Razdel3.h"
#include "stmcourse/topics/Razdel4.h"
#include "stmcourse/topics/Razdel5.h"
#include "stmcourse/topics/Razdel6.h"
#include "stmcourse/topics/Razdel7.h"
#include "stmcourse/topics/Razdel8.h"
#include "stmcourse/topics/Razdel9.h"
#include "stmcourse/topics/TabButtonRow.h"
#include "stmcourse/topics/TickPeriod.h"
#include "stmcourse/topics/TopicList.h"

#include <QAccessible>
#include <QApplication>
#include <QFontMetrics>
#include <QHash>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <memory>

using namespace topics;

namespace {

std::unique_ptr<TTopicWindow> CreateTopic(int topic) {
    switch (topic) {
    case 1:
        return std::make_unique<TTema1>();
    case 2:
        return std::make_unique<TTema2>();
    case 3:
        return std::make_unique<TTema3>();
    case 4:
        return std::make_unique<TTema4>();
    case 5:
        return std::make_unique<TTema5>();
    case 6:
        return std::make_unique<TTema6>();
    case 7:
        return std::make_unique<TTema7>();
    case 8:
        return std::make_unique<TTema8>();
    default:
        return std::make_unique<TTema9>();
    }
}

// Clicks the tab of page `number` (from 1), as the student does.
void ClickTab(TTopicWindow& window, int number) {
    QTest::mouseClick(window.PageControl1->Tabs()->Button(number - 1), Qt::LeftButton);
}

void Invoke(QObject* window, const char* slot, int times = 1) {
    for (int i = 0; i < times; ++i) {
        QVERIFY(QMetaObject::invokeMethod(window, slot));
    }
}

int LabelWidth(const TTopicWindow& window, const char* name) {
    return window.Block(QString::fromLatin1(name))->width();
}

// "shown 3", "hidden 1", ... in the order the pages raised them.
QStringList* RecordNotifications(TTopicWindow& window, QObject* context) {
    auto* log = new QStringList;
    QObject::connect(context, &QObject::destroyed, [log] { delete log; });
    for (int page = 1; page <= window.PageControl1->PageCount(); ++page) {
        QObject::connect(window.TabSheet(page), &TTabSheet::shown, context,
                         [log, page] { log->append(QStringLiteral("shown %1").arg(page)); });
        QObject::connect(window.TabSheet(page), &TTabSheet::hidden, context,
                         [log, page] { log->append(QStringLiteral("hidden %1").arg(page)); });
    }
    return log;
}

QColor SurfacePixel(const TTopicWindow& window, int x, int y) {
    return window.Block<TSurfaceBlock>(QStringLiteral("Image4"))
        ->Surface()
        .toImage()
        .pixelColor(x, y);
}

// Counts the paint events of the widgets it watches.
class TPaintCounter : public QObject {
public:
    int Count(QObject* widget) const { return counts_.value(widget); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            ++counts_[watched];
        }
        return false;
    }

private:
    QHash<QObject*, int> counts_;
};

} // namespace

class TopicWindowTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { course::qtapp::InstallCourseFonts(); }
    void frameAndPages_data();
    void frameAndPages();
    void oneLineCaptionsFitTheirLabels();
    void notifiesOnlyOnAChangeOfPage();
    void closingShowsMainWindowAndReturnsToPageOne();
    void keysMovePagesAndEscapeCloses();
    void minimisingClosesTheWindow();
    void screenReaderReadsThePagesInOrder();
    void topic3BarsRunWhilePageIsSelected();
    void topic3CloseDuringBarsStopsThem();
    void topic4BoxesShrinkAndRestart();
    void topic5InterleavingRunsOneTimerAtATime();
    void blockControlsAreMadeWhenFirstNeeded();
    void picturesAreDrawnWhenTheirPageIsFirstShown();
    void onlyTheOpenTopicKeepsItsPictures();
    void aTickRepaintsOnlyTheMovingBar();
};

void TopicWindowTest::frameAndPages_data() {
    QTest::addColumn<int>("topic");
    QTest::addColumn<QRect>("pageControl");
    const QRect narrow(8, 8, 1001, 721);
    const QRect wide(8, 8, 1009, 721);
    const QRect rows[] = {narrow, narrow, wide, QRect(8, 0, 1001, 721), narrow, narrow,
                          wide,   wide,   wide};
    for (int topic = 1; topic <= topics::kTopicCount; ++topic) {
        QTest::addRow("t%d", topic) << topic << rows[topic - 1];
    }
}

void TopicWindowTest::frameAndPages() {
    QFETCH(int, topic);
    QFETCH(QRect, pageControl);
    std::unique_ptr<TTopicWindow> window = CreateTopic(topic);
    QCOMPARE(window->windowTitle().toStdString(), window->Content().Title);
    const Qt::WindowFlags flags = window->windowFlags();
    QVERIFY(flags.testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    QCOMPARE(window->minimumSize() == window->maximumSize(), topic == 3);
    QCOMPARE(window->palette().color(QPalette::Window), QColor(166, 202, 240));
    QCOMPARE(window->PageControl1->geometry(), pageControl);
    QCOMPARE(window->PageControl1->ActivePageIndex(), 0);

    const int pages = static_cast<int>(window->Content().Pages.size());
    QCOMPARE(window->PageControl1->PageCount(), pages);
    const QRect area(QPoint(0, 0), window->PageControl1->PageArea().size());
    const TTabButtonRow* tabs = window->PageControl1->Tabs();
    for (int page = 1; page <= pages; ++page) {
        QCOMPARE(tabs->Button(page - 1)->text(), QStringLiteral("Страница %1").arg(page));
        QCOMPARE(window->TabSheet(page)->isVisibleTo(window.get()), page == 1);
        for (const TPageBlock& block : window->Content().Pages[page - 1].Blocks) {
            const QRect box(block.Box.Left, block.Box.Top, block.Box.Width, block.Box.Height);
            QVERIFY2(area.contains(box), qPrintable(QStringLiteral("page %1 %2 outside %3x%4")
                                                        .arg(page)
                                                        .arg(QString::fromStdString(block.Name))
                                                        .arg(area.width())
                                                        .arg(area.height())));
            QWidget* control = window->Block(QString::fromStdString(block.Name));
            QVERIFY(control);
            QCOMPARE(control->parentWidget(), window->TabSheet(page));
            QCOMPARE(control->pos(), box.topLeft());
        }
    }
    // Topic 1's rows keep their natural width, the others fill the whole row.
    const QPushButton* first = tabs->Button(0);
    const QPushButton* last = tabs->Button(pages - 1);
    const bool stretched = last->geometry().right() >= tabs->width() - 4;
    QCOMPARE(stretched, topic != 1);
    QVERIFY(first->font().bold());
    QCOMPARE(first->font().pixelSize(), 16);
}

// A heading, label or key (topics 4 and 6) is as large as its one-line caption,
// also where the stand-in font runs wider than the original; only the bars and
// topic 7's fixed keys, whose captions are centred, cut them.
void TopicWindowTest::oneLineCaptionsFitTheirLabels() {
    for (int topic = 1; topic <= topics::kTopicCount; ++topic) {
        std::unique_ptr<TTopicWindow> window = CreateTopic(topic);
        for (const TTopicPage& page : window->Content().Pages) {
            for (const TPageBlock& block : page.Blocks) {
                if (block.Kind != TBlockKind::bkLabel || block.Look.WordWrap ||
                    block.Look.HAlign != THAlign::haLeft || block.Caption.empty()) {
                    continue;
                }
                QFont font(QString::fromStdString(block.Look.FontFamily));
                font.setPixelSize(block.Look.FontPx);
                font.setBold(block.Look.Bold);
                const int advance =
                    QFontMetrics(font).horizontalAdvance(QString::fromStdString(block.Caption));
                const QWidget* label = window->Block(QString::fromStdString(block.Name));
                QVERIFY2(label->width() >= advance,
                         qPrintable(QStringLiteral("topic %1 %2: %3 px for a %4 px caption")
                                        .arg(topic)
                                        .arg(QString::fromStdString(block.Name))
                                        .arg(label->width())
                                        .arg(advance)));
            }
        }
    }
}

void TopicWindowTest::notifiesOnlyOnAChangeOfPage() {
    TTema2 window;
    QObject context;
    QStringList* log = RecordNotifications(window, &context);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    ClickTab(window, 5);
    QCOMPARE(*log, QStringList({"shown 5", "hidden 1"}));
    QVERIFY(window.TabSheet(5)->isVisible());
    QVERIFY(!window.TabSheet(1)->isVisible());
    log->clear();
    ClickTab(window, 5);
    QVERIFY(log->isEmpty());
    QVERIFY(window.PageControl1->Tabs()->Button(4)->isChecked());
    window.hide();
    window.show();
    QVERIFY(log->isEmpty());
    ClickTab(window, 2);
    QCOMPARE(*log, QStringList({"shown 2", "hidden 5"}));
}

void TopicWindowTest::closingShowsMainWindowAndReturnsToPageOne() {
    TTema2 window;
    QObject context;
    QStringList* log = RecordNotifications(window, &context);
    QSignalSpy mainWanted(&window, &TTopicWindow::mainWindowWanted);
    window.show();
    ClickTab(window, 5);
    log->clear();
    // The main window is asked for before the page changes.
    QObject::connect(&window, &TTopicWindow::mainWindowWanted, &context,
                     [log] { log->append(QStringLiteral("main window")); });
    QVERIFY(window.close());
    QCOMPARE(*log, QStringList({"main window", "shown 1", "hidden 5"}));
    QCOMPARE(mainWanted.count(), 1);
    QVERIFY(window.isHidden());
    window.show();
    QCOMPARE(window.PageControl1->ActivePageIndex(), 0);
    QVERIFY(window.PageControl1->Tabs()->Button(0)->isChecked());
    QVERIFY(window.TabSheet(1)->isVisible());
}

// The keys choose pages as the tabs do (with the same notifications), wrapping around
// at both ends; Escape closes as the close box does.
void TopicWindowTest::keysMovePagesAndEscapeCloses() {
    TTema2 window;
    QObject context;
    QStringList* log = RecordNotifications(window, &context);
    QSignalSpy mainWanted(&window, &TTopicWindow::mainWindowWanted);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    const struct {
        Qt::Key Key;
        Qt::KeyboardModifiers Modifiers;
        int Page;
    } steps[] = {
        {Qt::Key_Tab, Qt::ControlModifier, 2},
        {Qt::Key_PageDown, Qt::ControlModifier, 3},
        {Qt::Key_PageUp, Qt::ControlModifier, 2},
        {Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, 1},
        {Qt::Key_Tab, Qt::ControlModifier | Qt::ShiftModifier, 11},
        {Qt::Key_PageDown, Qt::ControlModifier, 1},
    };
    for (const auto& step : steps) {
        QTest::keyClick(&window, step.Key, step.Modifiers);
        QCOMPARE(window.PageControl1->ActivePageIndex() + 1, step.Page);
        QVERIFY(window.PageControl1->Tabs()->Button(step.Page - 1)->isChecked());
        QCOMPARE(QApplication::focusWidget(), window.PageControl1->Tabs()->Button(step.Page - 1));
    }
    QCOMPARE(log->first(), QStringLiteral("shown 2"));
    QCOMPARE(log->size(), 12);
    QTest::keyClick(&window, Qt::Key_PageDown, Qt::ControlModifier);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QCOMPARE(mainWanted.count(), 1);
    QVERIFY(window.isHidden());
    QCOMPARE(window.PageControl1->ActivePageIndex(), 0);
}

// A window manager's minimise button closes the window (back to the main window) and
// leaves it to open normally next time.
void TopicWindowTest::minimisingClosesTheWindow() {
    TTema2 window;
    QSignalSpy mainWanted(&window, &TTopicWindow::mainWindowWanted);
    window.show();
    ClickTab(window, 4);
    window.setWindowState(Qt::WindowMinimized);
    QTRY_VERIFY(window.isHidden());
    QCOMPARE(mainWanted.count(), 1);
    QVERIFY(!window.isMinimized());
    QCOMPARE(window.PageControl1->ActivePageIndex(), 0);
}

namespace {

QAccessibleInterface* Accessible(QObject* object) {
    return QAccessible::queryAccessibleInterface(object);
}

// What a screen reader says of a block from the topic's content: a picture's subject,
// a text block's lines without their indent, one per line.
QString SpokenBlock(const TTopicWindow& window, const char* name) {
    const TPageBlock* block = window.Content().FindBlock(name);
    if (block->Kind != TBlockKind::bkText) {
        return QString::fromStdString(block->Subject);
    }
    QStringList lines;
    for (const std::string& line : block->Lines) {
        lines << QString::fromStdString(line).trimmed();
    }
    return lines.join(u'\n');
}

} // namespace

// The window is a window with its caption, the tabs page tabs with the chosen one
// selected, and a page gives its blocks top to bottom: every text whole, every picture
// by its subject (page 9 of topic 2 lists its pictures before its captions).
void TopicWindowTest::screenReaderReadsThePagesInOrder() {
    TTema2 window;
    window.show();
    QAccessibleInterface* frame = Accessible(&window);
    QCOMPARE(frame->role(), QAccessible::Window);
    QCOMPARE(frame->text(QAccessible::Name), window.windowTitle());

    QAccessibleInterface* tab9 = Accessible(window.PageControl1->Tabs()->Button(8));
    QCOMPARE(tab9->role(), QAccessible::PageTab);
    QCOMPARE(tab9->text(QAccessible::Name), QStringLiteral("Страница 9"));
    QCOMPARE(tab9->parent()->role(), QAccessible::PageTabList);
    QVERIFY(!tab9->state().selected);
    QVERIFY(Accessible(window.PageControl1->Tabs()->Button(0))->state().selected);
    tab9->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(window.PageControl1->ActivePageIndex(), 8);
    QVERIFY(tab9->state().selected);
    // The scroll area, a focus stop, names the page it shows.
    QCOMPARE(Accessible(window.findChild<QScrollArea*>())->text(QAccessible::Name),
             QStringLiteral("Страница 9"));
    QVERIFY(!Accessible(window.PageControl1->Tabs()->Button(0))->state().selected);

    QAccessibleInterface* page = Accessible(window.TabSheet(9));
    QCOMPARE(page->text(QAccessible::Name), QStringLiteral("Страница 9"));
    const struct {
        const char* Name;
        QAccessible::Role Role;
    } order[] = {{"Image22", QAccessible::Graphic}, {"RichEdit12", QAccessible::StaticText},
                 {"Image19", QAccessible::Graphic}, {"RichEdit13", QAccessible::StaticText},
                 {"Image20", QAccessible::Graphic}, {"RichEdit1", QAccessible::StaticText},
                 {"Image21", QAccessible::Graphic}};
    QCOMPARE(page->childCount(), 7);
    for (int i = 0; i < page->childCount(); ++i) {
        QAccessibleInterface* block = page->child(i);
        QCOMPARE(block->object()->objectName(), QString::fromLatin1(order[i].Name));
        QCOMPARE(block->role(), order[i].Role);
        QCOMPARE(block->text(QAccessible::Name), SpokenBlock(window, order[i].Name));
        QCOMPARE(page->indexOfChild(block), i);
        QCOMPARE(block->parent()->object(), window.TabSheet(9));
    }

    // A long text block: its whole text through the text interface, readable, not
    // unavailable although the control takes no input.
    QAccessibleInterface* text = Accessible(window.Block(QStringLiteral("RichEdit8")));
    const QString whole = SpokenBlock(window, "RichEdit8");
    QCOMPARE(whole.count(u'\n'), 16);
    QCOMPARE(text->textInterface()->characterCount(), whole.size());
    QCOMPARE(text->textInterface()->text(0, static_cast<int>(whole.size())), whole);
    QVERIFY(!text->state().disabled);
    QVERIFY(text->state().readOnly);
    // A heading is read by its caption, without the blanks it is indented with.
    QCOMPARE(Accessible(window.Block(QStringLiteral("Label2")))->text(QAccessible::Name),
             QString::fromStdString(window.Content().FindBlock("Label2")->Caption).trimmed());
}

void TopicWindowTest::topic3BarsRunWhilePageIsSelected() {
    TTema3 window;
    window.show();
    QTest::qWait(3 * kAnimationTickMs);
    QVERIFY2(!window.Timer1->isActive(), "no ticks before the page is shown");
    QCOMPARE(window.Bars().Counter(), 0);
    ClickTab(window, 3);
    QVERIFY(window.Timer1->isActive());
    QCOMPARE(window.Timer1->interval(), kAnimationTickMs);
    for (const char* bar : {"Label5", "Label6", "Label7", "Label8"}) {
        QCOMPARE(LabelWidth(window, bar), 0);
    }
    QTRY_VERIFY(LabelWidth(window, "Label5") > 0);
    window.Timer1->stop();
    const int grown = LabelWidth(window, "Label5");
    Invoke(&window, "Timer1Timer", 10);
    QCOMPARE(LabelWidth(window, "Label5"), grown + 10);
    window.Timer1->start();
    ClickTab(window, 3);
    QVERIFY2(LabelWidth(window, "Label5") >= grown + 10, "the selected tab does not restart");
    QVERIFY(window.Timer1->isActive());
    ClickTab(window, 4);
    QVERIFY(!window.Timer1->isActive());
    ClickTab(window, 3);
    QCOMPARE(LabelWidth(window, "Label5"), 0);
    QCOMPARE(window.Bars().Counter(), 0);
    window.Timer1->stop();
    Invoke(&window, "Timer1Timer", 394);
    QCOMPARE(LabelWidth(window, "Label5"), 393);
    QCOMPARE(LabelWidth(window, "Label6"), 1);
    QCOMPARE(window.Block(QStringLiteral("Label6"))->height(), 14);
    window.Timer1->start();
    Invoke(&window, "Timer1Timer", 1572 - 394);
    QVERIFY(window.Timer1->isActive());
    Invoke(&window, "Timer1Timer");
    QVERIFY2(!window.Timer1->isActive(), "the tick after the last step stops the timer");
    QCOMPARE(LabelWidth(window, "Label8"), 393);
}

void TopicWindowTest::topic3CloseDuringBarsStopsThem() {
    TTema3 window;
    window.show();
    ClickTab(window, 3);
    Invoke(&window, "Timer1Timer", 500);
    QVERIFY(window.Timer1->isActive());
    QVERIFY(window.close());
    QVERIFY(!window.Timer1->isActive());
    QCOMPARE(window.PageControl1->ActivePageIndex(), 0);
    window.show();
    QTest::qWait(3 * kAnimationTickMs);
    QCOMPARE(window.PageControl1->ActivePageIndex(), 0);
    QVERIFY(!window.Timer1->isActive());
    QVERIFY(!window.Bars().Running());
    ClickTab(window, 3);
    QVERIFY(window.Timer1->isActive());
    QCOMPARE(LabelWidth(window, "Label5"), 0);
    QCOMPARE(LabelWidth(window, "Label6"), 0);
}

void TopicWindowTest::topic4BoxesShrinkAndRestart() {
    TTema4 window;
    window.show();
    QVERIFY(!window.Timer1->isActive());
    ClickTab(window, 2);
    QVERIFY(window.Timer1->isActive());
    window.Timer1->stop();
    for (const char* box : {"Label1", "Label2", "Label3", "Label4"}) {
        QCOMPARE(LabelWidth(window, box), 29);
    }
    const QPoint left = window.Block(QStringLiteral("Label2"))->pos();
    Invoke(&window, "Timer1Timer", 30);
    QCOMPARE(LabelWidth(window, "Label1"), 0);
    QCOMPARE(LabelWidth(window, "Label2"), 28);
    QCOMPARE(window.Block(QStringLiteral("Label2"))->pos(), left);
    ClickTab(window, 1);
    ClickTab(window, 2);
    QCOMPARE(LabelWidth(window, "Label1"), 29);
    QCOMPARE(LabelWidth(window, "Label2"), 29);
    Invoke(&window, "Timer1Timer", 117);
    QVERIFY(!window.Timer1->isActive());
    QCOMPARE(LabelWidth(window, "Label4"), 0);
}

void TopicWindowTest::topic5InterleavingRunsOneTimerAtATime() {
    TTema5 window;
    auto running = [&] {
        return int(window.Timer1->isActive()) + int(window.Timer2->isActive()) +
               int(window.Timer3->isActive());
    };
    auto visible = [&](int label) {
        return !window.Block(QStringLiteral("Label%1").arg(label))->isHidden();
    };
    const QColor yellow(255, 255, 0);
    const QColor sky(166, 202, 240);
    window.show();
    QCOMPARE(running(), 0);
    QCOMPARE(window.Timer1->interval(), TTema5::kFirstPickDelayMs);
    ClickTab(window, 3);
    QVERIFY(window.Timer1->isActive());
    QCOMPARE(running(), 1);
    QCOMPARE(window.Timer1->interval(), TTema5::kFirstPickDelayMs);
    QCOMPARE(SurfacePixel(window, 105, 15), yellow);
    QVERIFY(visible(5) && visible(11) && !visible(8) && !visible(23));

    Invoke(&window, "Timer1Timer");
    QCOMPARE(window.Timer1->interval(), kAnimationTickMs);
    QVERIFY(window.Timer2->isActive());
    QCOMPARE(running(), 1);
    QVERIFY(!visible(5));
    QCOMPARE(SurfacePixel(window, 105, 15), sky);
    QCOMPARE(SurfacePixel(window, 15, 15), yellow);
    Invoke(&window, "Timer2Timer", 10);
    QVERIFY(window.Timer3->isActive());
    QCOMPARE(running(), 1);
    Invoke(&window, "Timer3Timer", 10);
    QVERIFY(window.Timer1->isActive());
    QCOMPARE(running(), 1);
    QVERIFY(visible(8));
    QCOMPARE(SurfacePixel(window, 55, 255), yellow);

    // Leave the page during the next descent.
    Invoke(&window, "Timer1Timer");
    Invoke(&window, "Timer2Timer", 3);
    ClickTab(window, 4);
    QCOMPARE(running(), 0);
    QVERIFY(visible(5) && !visible(8));
    ClickTab(window, 3);
    QVERIFY(window.Timer1->isActive());
    QCOMPARE(window.Timer1->interval(), kAnimationTickMs);
    QCOMPARE(SurfacePixel(window, 55, 255), sky);
    QCOMPARE(SurfacePixel(window, 105, 15), yellow);
    QCOMPARE(window.Interleave().Placed(), 0);
}

// A topic window not yet opened holds its pages but not their controls; they are
// made when it is first shown, or when a block is asked for, and the animations that
// find their controls late still run.
void TopicWindowTest::blockControlsAreMadeWhenFirstNeeded() {
    const auto blocks = [](const TTopicWindow& window) {
        return window.PageControl1->findChildren<QWidget*>(Qt::FindChildrenRecursively).size() -
               window.PageControl1->Tabs()->findChildren<QWidget*>().size() - 1 -
               window.PageControl1->PageCount();
    };
    TTema2 shown;
    QCOMPARE(shown.PageControl1->PageCount(), static_cast<int>(shown.Content().Pages.size()));
    QCOMPARE(blocks(shown), 0);
    shown.show();
    QVERIFY(QTest::qWaitForWindowExposed(&shown));
    QVERIFY(blocks(shown) > 0);
    QVERIFY(shown.Block(QStringLiteral("Image2"))->isVisibleTo(shown.TabSheet(2)));

    TTema7 asked;
    QCOMPARE(blocks(asked), 0);
    QVERIFY(asked.Block(QStringLiteral("Label1")) != nullptr);
    QVERIFY(blocks(asked) > 0);

    // Choosing a page of a window never shown makes the controls too, and topic 3's
    // bars find their labels when their page is first selected.
    TTema3 bars;
    QCOMPARE(blocks(bars), 0);
    bars.PageControl1->SetActivePage(2);
    QVERIFY(bars.Timer1->isActive());
    QCOMPARE(LabelWidth(bars, "Label5"), 0);
}

void TopicWindowTest::picturesAreDrawnWhenTheirPageIsFirstShown() {
    TTema2 window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto* picture = window.Block<TPictureBlock>(QStringLiteral("Image2"));
    QVERIFY(picture);
    QVERIFY(!picture->IsRendered());
    ClickTab(window, 2);
    QTest::qWait(20);
    picture->grab();
    QCOMPARE(picture->IsRendered(), picture->HasAsset());
}

void TopicWindowTest::onlyTheOpenTopicKeepsItsPictures() {
    TTema2 window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto* banner = window.Block<TPictureBlock>(QStringLiteral("Image1"));
    auto* picture = window.Block<TPictureBlock>(QStringLiteral("Image2"));
    QVERIFY(banner && picture && banner->HasAsset() && picture->HasAsset());
    QTRY_VERIFY(banner->IsRendered());
    ClickTab(window, 2);
    QTRY_VERIFY(picture->IsRendered());
    ClickTab(window, 3);
    QTest::qWait(20);
    QVERIFY(banner->IsRendered() && picture->IsRendered()); // kept while the topic is open
    const QImage before = window.grab().toImage();

    window.close();
    QVERIFY(!banner->IsRendered() && !picture->IsRendered());
    QTest::qWait(20); // the closed window gives its buffers back
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_VERIFY(banner->IsRendered());
    QVERIFY(!picture->IsRendered());
    ClickTab(window, 3);
    QTest::qWait(20);
    QCOMPARE(window.grab().toImage(), before); // drawn again, the same
}

void TopicWindowTest::aTickRepaintsOnlyTheMovingBar() {
    TTema3 window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    ClickTab(window, 3);
    window.Timer1->stop();
    QTest::qWait(50);
    TPaintCounter counter;
    QWidget* bar = window.Block(QStringLiteral("Label5"));
    QWidget* text = window.Block(QStringLiteral("RichEdit3"));
    QWidget* banner = window.Block(QStringLiteral("Image12"));
    QWidget* nextBar = window.Block(QStringLiteral("Label6"));
    for (QWidget* widget : {bar, text, banner, nextBar}) {
        widget->installEventFilter(&counter);
    }
    for (int tick = 0; tick < 5; ++tick) {
        Invoke(&window, "Timer1Timer");
        QCoreApplication::processEvents();
    }
    QVERIFY(counter.Count(bar) > 0);
    QCOMPARE(counter.Count(text), 0);
    QCOMPARE(counter.Count(banner), 0);
    QCOMPARE(counter.Count(nextBar), 0);
}

QTEST_MAIN(TopicWindowTest)
#include "TopicWindowTest.moc"
