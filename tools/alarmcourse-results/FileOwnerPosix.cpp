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
    return OwnerName(status.st_uid);
}

std::string OwnerName(unsigned int uid) {
    // A class holds a few accounts and many files: each name is looked up once.
    static std::map<uid_t, std::string> names;
    const auto known = names.find(uid);
    if (known != names.end()) {
        return known->second;
    }
    std::string name = "uid " + std::to_string(uid);
    std::vector<char> buffer(16384);
    struct passwd entry {};
    struct passwd* found = nullptr;
    if (::getpwuid_r(uid, &entry, buffer.data(), buffer.size(), &found) == 0 && found != nullptr &&
        found->pw_name != nullptr) {
        name = found->pw_name;
    }
    names.emplace(uid, name);
    return name;
}

} // namespace quiz::results
