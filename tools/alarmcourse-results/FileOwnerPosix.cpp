// The owners of files on Linux and other POSIX systems.

#include "tools/alarmcourse-results/FileOwner.h"

#include <map>
#include <pwd.h>
#include <sys/stat.h>
#include <vector>

namespace quiz::results {

std::string FileOwner(const std::filesystem::path& file) {
    struct stat status {};
    if (::lstat(file.c_str(), &status) != 0) {
        return {};
    }
    // A class holds a few accounts and many files: each name is looked up once.
    static std::map<uid_t, std::string> names;
    const auto known = names.find(status.st_uid);
    if (known != names.end()) {
        return known->second;
    }
    std::string name = "uid " + std::to_string(status.st_uid);
    std::vector<char> buffer(16384);
    struct passwd entry {};
    struct passwd* found = nullptr;
    if (::getpwuid_r(status.st_uid, &entry, buffer.data(), buffer.size(), &found) == 0 &&
        found != nullptr && found->pw_name != nullptr) {
        name = found->pw_name;
    }
    names.emplace(status.st_uid, name);
    return name;
}

} // namespace quiz::results
