#include "common/qtapp/ErrorBox.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>
#include <QStyle>
#include <QTimer>

#include <exception>

namespace course::qtapp {

namespace {

struct TBoxSettings {
    QString Title;
    bool OnTop = false;
};

TBoxSettings& Settings() {
    static TBoxSettings settings;
    return settings;
}

void ShowBox(QWidget* parent, QMessageBox::Icon icon, const QString& text) {
    QMessageBox box(icon, Settings().Title, text, QMessageBox::Ok, parent);
    if (Settings().OnTop) {
        box.setWindowFlag(Qt::WindowStaysOnTopHint, true);
    }
    box.setDefaultButton(QMessageBox::Ok);
    box.setEscapeButton(QMessageBox::Ok);
    MakeCaptionFit(box);
    KeepFromMinimising(&box);
    box.exec();
}

} // namespace

const QString& ApplicationTitle() {
    return Settings().Title;
}

void SetApplicationTitle(const QString& title) {
    Settings().Title = title;
}

void SetBoxesStayOnTop(bool onTop) {
    Settings().OnTop = onTop;
}

QString ErrorBoxText(const QString& reason) {
    if (reason.endsWith(u'.')) {
        return reason;
    }
    return reason + u'.';
}

void ShowErrorBox(QWidget* parent, const QString& reason) {
    ShowBox(parent, QMessageBox::Critical, ErrorBoxText(reason));
}

void ShowMessageBox(QWidget* parent, const QString& text) {
    ShowBox(parent, QMessageBox::NoIcon, text);
}

void MakeCaptionFit(QMessageBox& box) {
    // Window managers draw the caption in a bold face of about the desktop's font,
    // with the window's icon and up to three buttons of the title bar's height beside it.
    QFont captionFont = QApplication::font();
    captionFont.setBold(true);
    const QFontMetrics caption(captionFont);
    const int titleBarHeight =
        qMax(caption.height() + 8, box.style()->pixelMetric(QStyle::PM_TitleBarHeight));
    const int needed = caption.horizontalAdvance(box.windowTitle()) + 4 * titleBarHeight + 16;
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
        grid->addItem(new QSpacerItem(needed, 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                      grid->rowCount(), 0, 1, grid->columnCount());
    }
}

namespace {

class TKeepFromMinimising : public QObject {
public:
    explicit TKeepFromMinimising(QWidget* dialog) : QObject(dialog), Dialog_(dialog) {
        dialog->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == Dialog_ && event->type() == QEvent::WindowStateChange &&
            Dialog_->isMinimized()) {
            // Once the window system has delivered the whole change.
            QTimer::singleShot(0, this, [this] {
                if (Dialog_->isMinimized() && Dialog_->isVisible()) {
                    Dialog_->setWindowState(Dialog_->windowState() & ~Qt::WindowMinimized);
                    Dialog_->raise();
                    Dialog_->activateWindow();
                }
            });
        }
        return false;
    }

private:
    QWidget* Dialog_;
};

} // namespace

void KeepFromMinimising(QWidget* dialog) {
    new TKeepFromMinimising(dialog);
}

QString CurrentExceptionReason() {
    try {
        throw;
    } catch (const std::exception& error) {
        return QString::fromUtf8(error.what());
    } catch (...) {
        return QStringLiteral("Непредвиденная ошибка программы");
    }
}

} // namespace course::qtapp
