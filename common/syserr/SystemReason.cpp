#include "common/syserr/SystemReason.h"

#include <cerrno>
#include <system_error>

namespace course {

std::string SystemReasonText(int errorNumber) {
    switch (errorNumber) {
    case 0:
    case EIO:
        return "ошибка ввода-вывода";
    case ENOENT:
        return "нет такого файла или каталога";
    case EACCES:
    case EPERM:
        return "отказано в доступе";
    case EISDIR:
        return "это каталог, а не файл";
    case ENOTDIR:
        return "часть пути не является каталогом";
    case ENOSPC:
        return "на диске нет свободного места";
#if defined(EDQUOT)
    case EDQUOT:
        return "превышена дисковая квота";
#endif
    case EFBIG:
        return "файл слишком велик";
    case EEXIST:
        return "файл уже существует";
    case EROFS:
        return "файловая система доступна только для чтения";
    case ENAMETOOLONG:
        return "слишком длинное имя файла";
    case EMFILE:
    case ENFILE:
        return "открыто слишком много файлов";
    case EINVAL:
        return "недопустимое имя файла";
    case kReasonFileInUse:
        return "файл занят другой программой";
    case kReasonNetworkGone:
        return "сетевая папка недоступна";
    case ELOOP:
        return "на этом месте символическая ссылка, или ссылки замыкаются в круг";
    default:
        // Rare reasons keep the system's own text and its number.
        return std::generic_category().message(errorNumber) + " (код " +
               std::to_string(errorNumber) + ")";
    }
}

} // namespace course
