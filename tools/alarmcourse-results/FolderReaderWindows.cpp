// The walk's folders on Windows: through their paths, each entry's kind looked up
// without following it; a file is left to the reader of paths.

#include "tools/alarmcourse-results/FolderReader.h"

namespace quiz::results {

namespace fs = std::filesystem;

TOpenFolder::~TOpenFolder() = default;

int TOpenFolder::Open(const fs::path& path) {
    path_ = path;
    return 0;
}

int TOpenFolder::OpenIn(const TOpenFolder& parent, const TNativeName& name) {
    path_ = parent.path_ / name;
    return 0;
}

int TOpenFolder::List(std::vector<TFolderEntry>& entries) const {
    std::error_code ec;
    fs::directory_iterator it(path_, ec);
    for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
        std::error_code statusError;
        const fs::file_status status = fs::symlink_status(it->path(), statusError);
        const TEntryKind kind = fs::is_symlink(status)        ? TEntryKind::ekLink
                                : fs::is_directory(status)    ? TEntryKind::ekFolder
                                : fs::is_regular_file(status) ? TEntryKind::ekFile
                                                              : TEntryKind::ekOther;
        entries.push_back({it->path().filename().native(), kind});
    }
    return ec ? ec.value() : 0;
}

bool TOpenFolder::ReadFile(const TNativeName&, std::size_t, std::string&, std::string&) const {
    return false;
}

} // namespace quiz::results
