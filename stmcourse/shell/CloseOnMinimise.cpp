#include "stmcourse/shell/CloseOnMinimise.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace {

class TCloseOnMinimise : public QObject {
public:
    explicit TCloseOnMinimise(QWidget* window) : QObject(window), Window_(window) {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == Window_ && event->type() == QEvent::WindowStateChange &&
            Window_->isMinimized()) {
            // Once the window system has delivered the whole change.
            QTimer::singleShot(0, this, [this] {
                if (Window_->isMinimized()) {
                    // The minimised state is taken back first: taking it back from a
                    // closed window that the window system still has would map that
                    // window again, left on screen behind the main window where the
                    // student cannot see it, and still taking the keys.
                    Window_->setWindowState(Window_->windowState() & ~Qt::WindowMinimized);
                    Window_->close();
                }
            });
        }
        return false;
    }

private:
    QWidget* Window_ = nullptr;
};

} // namespace

void CloseOnMinimise(QWidget* window) {
    new TCloseOnMinimise(window);
}
