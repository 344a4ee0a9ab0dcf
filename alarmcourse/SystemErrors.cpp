#include "alarmcourse/SystemErrors.h"

#include "common/syserr/SystemReason.h"

#include <QDir>

QString SystemReason(int errorNumber) {
    return QString::fromStdString(course::SystemReasonText(errorNumber));
}

QString OpenFileError(const QString& path, int errorNumber) {
    return QStringLiteral("Не удаётся открыть файл \"%1\": %2")
        .arg(QDir::toNativeSeparators(path), SystemReason(errorNumber));
}
