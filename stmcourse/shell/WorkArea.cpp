#include "stmcourse/shell/WorkArea.h"

#include <QEvent>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace shell {

void ShowWindow(QWidget* window) {
    window->show();
    window->raise();
    window->activateWindow();
}

namespace {

// The frame the window manager has put around a window, as far as it is known yet.
QMargins FrameOf(const QWidget* window) {
    if (const QWindow* handle = window->windowHandle()) {
        return handle->frameMargins();
    }
    const QRect frame = window->frameGeometry();
    const QRect client = window->geometry();
    return {client.left() - frame.left(), client.top() - frame.top(),
            frame.right() - client.right(), frame.bottom() - client.bottom()};
}

// Keeps a window, frame included, on the desktop's work area. The window manager frames
// a window only after it is mapped, and then moves or activates it; each time the frame
// turns out different from the one the window was last fitted with, the window is fitted
// again. A window the student resizes keeps its frame, so it is left alone.
class TWorkAreaKeeper : public QObject {
public:
    TWorkAreaKeeper(QWidget* window, bool fixedSize)
        : QObject(window), Window_(window), FixedSize_(fixedSize) {
        setObjectName(QStringLiteral("WorkAreaKeeper"));
        window->installEventFilter(this);
    }

    void Fit() {
        const QScreen* screen = Window_->screen();
        if (screen == nullptr) {
            return;
        }
        Frame_ = FrameOf(Window_);
        const QRect client = screen->availableGeometry().marginsRemoved(Frame_);
        if (FixedSize_) {
            Window_->setFixedSize(client.size());
        }
        if (Window_->geometry() != client) {
            Window_->setGeometry(client);
        }
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == Window_ &&
            (event->type() == QEvent::Move || event->type() == QEvent::Resize ||
             event->type() == QEvent::WindowActivate)) {
            // The frame is read once the window system has delivered the whole change.
            QTimer::singleShot(0, this, [this] {
                if (Window_->isVisible() && !Window_->isMinimized() && FrameOf(Window_) != Frame_) {
                    Fit();
                }
            });
        }
        return false;
    }

private:
    QWidget* Window_ = nullptr;
    bool FixedSize_ = true;
    QMargins Frame_;
};

TWorkAreaKeeper* KeeperOf(QWidget* window, bool fixedSize) {
    auto* keeper = window->findChild<TWorkAreaKeeper*>(QStringLiteral("WorkAreaKeeper"),
                                                       Qt::FindDirectChildrenOnly);
    return keeper != nullptr ? keeper : new TWorkAreaKeeper(window, fixedSize);
}

} // namespace

void KeepInWorkArea(QWidget* window, bool fixedSize) {
    KeeperOf(window, fixedSize);
}

void FitToWorkArea(QWidget* window, bool fixedSize) {
    KeeperOf(window, fixedSize)->Fit();
}

} // namespace shell
