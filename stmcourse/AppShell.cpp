#include "stmcourse/AppShell.h"

#include "common/qtapp/ErrorBox.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <exception>

namespace shell {

namespace {

std::function<void()>& SoundPlayer() {
    static std::function<void()> player;
    return player;
}

} // namespace

void PlaySystemSound() {
    if (SoundPlayer()) {
        SoundPlayer()();
    } else {
        QApplication::beep();
    }
}

void SetSystemSoundPlayer(std::function<void()> player) {
    SoundPlayer() = std::move(player);
}

void ShowApplicationError(const QString& text) {
    course::qtapp::ShowErrorBox(nullptr, text);
}

void RunAction(const std::function<void()>& action) {
    course::qtapp::GuardAction(nullptr, action);
}

void ShowVerdict(const QString& text) {
    course::qtapp::ShowMessageBox(nullptr, text);
}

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
        : QObject(window), Window(window), FixedSize(fixedSize) {
        setObjectName(QStringLiteral("WorkAreaKeeper"));
        window->installEventFilter(this);
    }

    void Fit() {
        const QScreen* screen = Window->screen();
        if (screen == nullptr) {
            return;
        }
        Frame = FrameOf(Window);
        const QRect client = screen->availableGeometry().marginsRemoved(Frame);
        if (FixedSize) {
            Window->setFixedSize(client.size());
        }
        if (Window->geometry() != client) {
            Window->setGeometry(client);
        }
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == Window &&
            (event->type() == QEvent::Move || event->type() == QEvent::Resize ||
             event->type() == QEvent::WindowActivate)) {
            // The frame is read once the window system has delivered the whole change.
            QTimer::singleShot(0, this, [this] {
                if (Window->isVisible() && !Window->isMinimized() && FrameOf(Window) != Frame) {
                    Fit();
                }
            });
        }
        return false;
    }

private:
    QWidget* Window = nullptr;
    bool FixedSize = true;
    QMargins Frame;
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

namespace {

// Gives the on-top flag of every window of the program that stays on top by design to
// its window on screen, or takes it away; the design flags of the widgets stay as they are.
void SetTopMosts(bool onTop) {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        QWindow* handle = widget->windowHandle();
        if (handle == nullptr || !widget->windowFlags().testFlag(Qt::WindowStaysOnTopHint)) {
            continue;
        }
        const Qt::WindowFlags wanted = handle->flags().setFlag(Qt::WindowStaysOnTopHint, onTop);
        if (wanted != handle->flags()) {
            handle->setFlags(wanted);
        }
    }
}

} // namespace

void NormalizeTopMosts() {
    SetTopMosts(false);
}

void RestoreTopMosts() {
    SetTopMosts(true);
}

void FollowApplicationActivation() {
    QObject::connect(qApp, &QGuiApplication::applicationStateChanged, qApp,
                     [](Qt::ApplicationState state) {
                         if (state == Qt::ApplicationActive) {
                             RestoreTopMosts();
                         } else {
                             NormalizeTopMosts();
                         }
                     });
}

QFont CourseFont(const QString& family, int pixelHeight, int styles) {
    QFont font(family);
    font.setPixelSize(pixelHeight);
    font.setBold((styles & fsBold) != 0);
    font.setItalic((styles & fsItalic) != 0);
    font.setUnderline((styles & fsUnderline) != 0);
    return font;
}

void SetLook(QWidget* widget, const QFont& font, const QColor& color) {
    widget->setFont(font);
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, color);
    palette.setColor(QPalette::ButtonText, color);
    palette.setColor(QPalette::Text, color);
    widget->setPalette(palette);
}

QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& text, QPoint at,
                  const QFont& font, const QColor& color) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    SetLook(label, font, color);
    label->move(at);
    label->adjustSize();
    return label;
}

QPushButton* MakeButton(QWidget* parent, const QString& name, const QString& text,
                        const QRect& place, const QFont& font, const QColor& color) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    // Enter presses the button that has the focus, as Space does.
    button->setAutoDefault(true);
    SetLook(button, font, color);
    button->setGeometry(place);
    return button;
}

} // namespace shell
