#include "stmcourse/topics/TopicWindow.h"

#include "stmcourse/topics/TopicContentStore.h"

#include <QCloseEvent>
#include <QFont>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Topics whose page control is 8 px wider.
bool IsWide(int topic) {
    return topic == 3 || topic == 7 || topic == 8 || topic == 9;
}

void SubstituteFonts() {
    QFont::insertSubstitution(QStringLiteral("Times New Roman"),
                              QStringLiteral("Liberation Serif"));
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
}

} // namespace

TTopicWindow::TTopicWindow(int topicNumber, QWidget* parent)
    : QWidget(parent), topicNumber_(topicNumber), content_(TopicContent(topicNumber)) {
    SubstituteFonts();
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
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroll_);

    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect workArea = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    setGeometry(workArea);
    if (topicNumber == 3) {
        setFixedSize(workArea.size());
    }
}

void TTopicWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!fitted_) {
        fitted_ = true;
        QTimer::singleShot(0, this, &TTopicWindow::FitToWorkArea);
    }
}

// The frame is known only once the window is on screen: shrink the window so
// that frame and all lie within the work area.
void TTopicWindow::FitToWorkArea() {
    const QScreen* screen = this->screen();
    if (screen == nullptr) {
        return;
    }
    const QRect workArea = screen->availableGeometry();
    const QMargins frame(geometry().left() - frameGeometry().left(),
                         geometry().top() - frameGeometry().top(),
                         frameGeometry().right() - geometry().right(),
                         frameGeometry().bottom() - geometry().bottom());
    const QRect client = workArea.marginsRemoved(frame);
    if (topicNumber_ == 3) {
        setFixedSize(client.size());
    }
    setGeometry(client);
}

void TTopicWindow::closeEvent(QCloseEvent* event) {
    FormClose();
    event->accept();
}

void TTopicWindow::FormClose() {
    emit mainWindowWanted();
    StopOnClose();
    PageControl1->SetActivePage(0);
}
