#include "alarmcourse/ErrorBox.h"

#include "alarmcourse/AppTitle.h"

#include <QMessageBox>

QString ErrorBoxText(const QString& reason) {
    if (reason.endsWith(u'.'))
        return reason;
    return reason + u'.';
}

void ShowErrorBox(QWidget* parent, const QString& reason) {
    QMessageBox box(QMessageBox::Critical, ApplicationTitle(), ErrorBoxText(reason),
                    QMessageBox::Ok, parent);
    box.exec();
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

bool TLabApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        ShowErrorBox(activeWindow(), CurrentExceptionReason());
        return true;
    }
}
