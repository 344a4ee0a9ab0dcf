// On Windows the rights of a shared folder are set where it is shared, by the
// server's administrator.

#include "tools/alarmcourse-results/ResultsFolder.h"

namespace quiz::results {

course::TResult<std::vector<std::string>> PrepareResultsFolder(const std::filesystem::path&,
                                                               const std::string&) {
    return course::TError{"на Windows права общей папки результатов задаёт администратор "
                          "сервера, где она открыта для доступа: студентам — только создание "
                          "файлов, преподавателям — чтение"};
}

} // namespace quiz::results
