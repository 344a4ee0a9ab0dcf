#include "stmcourse/shell/CloseOnMinimise.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace {

class TCloseOnMinimise : public QObject {
public:
    explicit TCloseOnMinimise(QWidget* window) : QObject(window), Window(window) {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == Window && event->type() == QEvent::WindowStateChange &&
            Window->isMinimized()) {
            // Once the window system has delivered the whole change.
            QTimer::singleShot(0, this, [this] {
                if (Window->isMinimized()) {
                    Window->close();
                    Window->setWindowState(Window->windowState() & ~Qt::WindowMinimized);
                }
            });
        }
        return false;
    }

private:
    QWidget* Window = nullptr;
};

} // namespace

void CloseOnMinimise(QWidget* window) {
    new TCloseOnMinimise(window);
}
