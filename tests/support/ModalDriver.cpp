#include "tests/support/ModalDriver.h"

#include <QAbstractButton>
#include <QPushButton>
#include <QApplication>

TModalDriver::TModalDriver(QMessageBox::StandardButton answer, TUnscripted unscripted)
    : Answered(answer), Unscripted(unscripted) {
    Timer.setInterval(5);
    connect(&Timer, &QTimer::timeout, this, &TModalDriver::Poll);
    Timer.start();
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
    if (!Steps.empty()) {
        TStep step = std::move(Steps.front());
        Steps.pop_front();
        step(dialog);
        return;
    }
    auto* box = qobject_cast<QMessageBox*>(dialog);
    if (box != nullptr && Unscripted == TUnscripted::Answered) {
        Answer(box);
        return;
    }
    ++UnexpectedCount;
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
    if (QAbstractButton* button = box->button(Answered)) {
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
