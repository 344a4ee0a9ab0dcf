#include "stmcourse/topics/TopicWindow.h"

#include "stmcourse/shell/CloseOnMinimise.h"
#include "stmcourse/topics/PageAccessibility.h"
#include "stmcourse/topics/TabButtonRow.h"
#include "stmcourse/topics/TopicContentStore.h"

#include <QCloseEvent>
#include <QFont>
#include <QGuiApplication>
#include <QHideEvent>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>

using namespace topics;

namespace {

// Topics whose page control is 8 px wider.
bool IsWide(int topic) {
    return topic == 3 || topic == 7 || topic == 8 || topic == 9;
}

} // namespace

TTopicWindow::TTopicWindow(int topicNumber, QWidget* parent)
    : QWidget(parent), topicNumber_(topicNumber), content_(TopicContent(topicNumber)) {
    InstallTopicAccessibility();
    setWindowFlags(Qt::Window | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint |
                   Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setWindowTitle(QString::fromStdString(content_.Title));
    QPalette colours = palette();
    colours.setColor(QPalette::Window, QColor(kSkyBlue.R, kSkyBlue.G, kSkyBlue.B));
    setPalette(colours);
    setAutoFillBackground(true);

    const QPoint origin(8, topicNumber == 4 ? 0 : 8);
    const QSize size(IsWide(topicNumber) ? 1009 : 1001, 721);
    auto* canvas = new QWidget;
    canvas->setMinimumSize(origin.x() + size.width(), origin.y() + size.height());
    const QColor tabText = topicNumber == 5 ? QColor(128, 0, 0) : QColor(0, 0, 0);
    PageControl1 = new TPageControl(content_, size, topicNumber != 1, tabText, canvas);
    PageControl1->move(origin);

    scroll_ = new QScrollArea(this);
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setWidgetResizable(true);
    scroll_->setWidget(canvas);
    // The scroll area is a focus stop of its own; it says which page it shows.
    const auto namePage = [this](int page) {
        scroll_->setAccessibleName(QStringLiteral("Страница %1").arg(page + 1));
    };
    namePage(0);
    for (int page = 0; page < PageControl1->PageCount(); ++page) {
        connect(PageControl1->Page(page), &TTabSheet::shown, this,
                [namePage, page] { namePage(page); });
    }
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroll_);

    // The window fills the work area; once a window manager has framed it, the shell
    // fits it again so that the frame lies within the work area too.
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect workArea = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    setGeometry(workArea);
    if (topicNumber == 3) {
        setFixedSize(workArea.size());
    }

    const auto addKeys = [this](std::initializer_list<QKeyCombination> keys, auto action) {
        for (const QKeyCombination key : keys) {
            auto* shortcut = new QShortcut(QKeySequence(key), this);
            connect(shortcut, &QShortcut::activated, this, action);
        }
    };
    // Shift+Tab comes from the keyboard as Backtab.
    addKeys({Qt::CTRL | Qt::Key_Tab, Qt::CTRL | Qt::Key_PageDown}, &TTopicWindow::NextPage);
    addKeys({Qt::CTRL | Qt::SHIFT | Qt::Key_Tab, Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab,
             Qt::CTRL | Qt::Key_PageUp},
            &TTopicWindow::PreviousPage);
    addKeys({QKeyCombination(Qt::Key_Escape)}, &QWidget::close);
    CloseOnMinimise(this);
}

void TTopicWindow::setVisible(bool visible) {
    if (visible) {
        PageControl1->BuildPages();
    }
    QWidget::setVisible(visible);
}

void TTopicWindow::NextPage() {
    MovePage(1);
}

void TTopicWindow::PreviousPage() {
    MovePage(-1);
}

// The page's tab takes the focus, so that a screen reader names the page chosen.
void TTopicWindow::MovePage(int step) {
    const int count = PageControl1->PageCount();
    const int page = (PageControl1->ActivePageIndex() + step + count) % count;
    PageControl1->SetActivePage(page);
    if (isActiveWindow()) {
        PageControl1->Tabs()->Button(page)->setFocus(Qt::TabFocusReason);
    }
}

void TTopicWindow::closeEvent(QCloseEvent* event) {
    FormClose();
    event->accept();
}

void TTopicWindow::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    if (!event->spontaneous()) {
        QTimer::singleShot(0, this, [this] {
            if (isHidden()) {
                destroy();
            }
        });
    }
}

void TTopicWindow::FormClose() {
    emit mainWindowWanted();
    StopOnClose();
    PageControl1->SetActivePage(0);
}
