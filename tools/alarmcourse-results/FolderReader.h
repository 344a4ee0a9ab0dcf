#pragma once
// A folder of results open for the walk: its entries with their kinds, and the files
// in it read relative to the open folder, never through a link put in a file's place.
// One implementation per platform: on POSIX the folder is held by a descriptor (the
// entries' kinds come from the listing itself, a file is opened by its name in the
// folder and looked at through the same descriptor); elsewhere through paths.

#include <filesystem>
#include <string>
#include <vector>

namespace quiz::results {

using TNativeName = std::filesystem::path::string_type;

enum class TEntryKind { ekFile, ekFolder, ekLink, ekOther };

struct TFolderEntry {
    TNativeName Name;
    TEntryKind Kind = TEntryKind::ekOther;
};

class TOpenFolder {
public:
    TOpenFolder() = default;
    ~TOpenFolder();
    TOpenFolder(const TOpenFolder&) = delete;
    TOpenFolder& operator=(const TOpenFolder&) = delete;

    // The folder at path (links in the path followed: a folder the teacher named, or
    // the target of a link checked to lie inside the named folders). 0 or the
    // system's error number.
    int Open(const std::filesystem::path& path);
    // The folder `name` in parent, not through a link.
    int OpenIn(const TOpenFolder& parent, const TNativeName& name);
    // Every entry but "." and "..", in the order of the listing. 0 or the error.
    int List(std::vector<TFolderEntry>& entries) const;
    // The bytes of the regular file `name` of this folder, of at most maxBytes, not
    // through a link, and the account that owns it (empty where none is known).
    // False, with nothing read, when the file is not such a file or cannot be read:
    // the caller reads it again by its path to say why.
    bool ReadFile(const TNativeName& name, std::size_t maxBytes, std::string& bytes,
                  std::string& owner) const;

private:
#ifdef _WIN32
    std::filesystem::path path_;
#else
    int fd_ = -1;
#endif
};

} // namespace quiz::results
