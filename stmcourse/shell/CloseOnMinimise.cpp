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
                    // The minimised state is taken back first: taking it back from a
                    // closed window that the window system still has would map that
                    // window again, left on screen behind the main window where the
                    // student cannot see it, and still taking the keys.
                    Window->setWindowState(Window->windowState() & ~Qt::WindowMinimized);
                    Window->close();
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
