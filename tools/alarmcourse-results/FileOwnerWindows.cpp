// The owners of files on Windows: the results a teacher rolls up there come from
// copied folders, whose owner is whoever copied them, so none is told.

#include "tools/alarmcourse-results/FileOwner.h"

namespace quiz::results {

std::string FileOwner(const std::filesystem::path&) {
    return {};
}

} // namespace quiz::results
