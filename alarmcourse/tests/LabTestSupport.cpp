#include "alarmcourse/tests/LabTestSupport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>

TModalScript::TModalScript() {
    Timer.setInterval(5);
    connect(&Timer, &QTimer::timeout, this, &TModalScript::Poll);
    Timer.start();
}

void TModalScript::Poll() {
    QWidget* dialog = QApplication::activeModalWidget();
    if (dialog == nullptr || !dialog->isVisible()) {
        return;
    }
    if (Steps.empty()) {
        ++UnexpectedCount;
        if (auto* box = qobject_cast<QMessageBox*>(dialog)) {
            qWarning("Unexpected message box: %s", qPrintable(box->text()));
        }
        dialog->close();
        return;
    }
    TStep step = std::move(Steps.front());
    Steps.pop_front();
    step(dialog);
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
