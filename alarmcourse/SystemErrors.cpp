#include "alarmcourse/SystemErrors.h"

#include <QDir>

#include <cerrno>
#include <cstring>

QString SystemReason(int errorNumber) {
    switch (errorNumber) {
    case ENOENT:
        return QStringLiteral("нет такого файла или каталога");
    case EACCES:
    case EPERM:
        return QStringLiteral("отказано в доступе");
    case EISDIR:
        return QStringLiteral("это каталог, а не файл");
    case ENOTDIR:
        return QStringLiteral("часть пути не является каталогом");
    case ENOSPC:
        return QStringLiteral("на диске нет свободного места");
    case EROFS:
        return QStringLiteral("файловая система доступна только для чтения");
    case ENAMETOOLONG:
        return QStringLiteral("слишком длинное имя файла");
    case EMFILE:
    case ENFILE:
        return QStringLiteral("открыто слишком много файлов");
    case EIO:
        return QStringLiteral("ошибка ввода-вывода");
    default:
        return QString::fromLocal8Bit(std::strerror(errorNumber));
    }
}

QString OpenFileError(const QString& path, int errorNumber) {
    return QStringLiteral("Не удаётся открыть файл \"%1\": %2")
        .arg(QDir::toNativeSeparators(path), SystemReason(errorNumber));
}
