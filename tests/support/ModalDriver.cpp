#include "tests/support/ModalDriver.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPushButton>

TModalDriver::TModalDriver(QMessageBox::StandardButton answer, TUnscripted unscripted)
    : Button_(answer), Unscripted_(unscripted) {
    Timer_.setInterval(5);
    connect(&Timer_, &QTimer::timeout, this, &TModalDriver::Poll);
    Timer_.start();
}

QStringList TModalDriver::Texts() const {
    QStringList texts;
    for (const TSeenBox& box : Seen) {
        texts << box.Text;
    }
    return texts;
}

void TModalDriver::Poll() {
    QWidget* dialog = QApplication::activeModalWidget();
    if (dialog == nullptr || !dialog->isVisible()) {
        return;
    }
    if (!Steps_.empty()) {
        TStep step = std::move(Steps_.front());
        Steps_.pop_front();
        step(dialog);
        return;
    }
    auto* box = qobject_cast<QMessageBox*>(dialog);
    if (box != nullptr && Unscripted_ == TUnscripted::Answered) {
        Answer(box);
        return;
    }
    ++UnexpectedCount_;
    if (box != nullptr) {
        qWarning("Unexpected message box: %s", qPrintable(box->text()));
        Answer(box);
    } else {
        dialog->close();
    }
}

void TModalDriver::Answer(QMessageBox* box) {
    Seen << TSeenBox{box->windowTitle(),
                     box->text(),
                     box->icon(),
                     box->standardButtons(),
                     box->standardButton(box->defaultButton()),
                     box->standardButton(box->escapeButton()),
                     box->width(),
                     box->windowFlags().testFlag(Qt::WindowStaysOnTopHint)};
    if (OnBox) {
        OnBox();
    }
    if (PressEscape) {
        box->reject();
        return;
    }
    if (QAbstractButton* button = box->button(Button_)) {
        button->click();
    } else {
        box->reject();
    }
}

QString CloseMessageBox(QWidget* dialog) {
    auto* box = qobject_cast<QMessageBox*>(dialog);
    if (box == nullptr) {
        return QStringLiteral("<not a message box>");
    }
    const QString text = box->text();
    box->button(QMessageBox::Ok)->click();
    return text;
}
