#pragma once
// A shared results folder that keeps the students' results private: every student
// can put a result into it, none can see, read, rename, delete or overwrite another
// one's, and the teachers' group reads them all. One implementation per platform.

#include "common/result/Result.h"

#include <filesystem>
#include <string>
#include <vector>

namespace quiz::results {

// Makes `folder` (created when missing) such a folder for the teachers' group
// `group`: owner root, group `group`, setgid and sticky with write and search only
// for others (3773), and a default ACL that gives each new file to its owner (read
// and write), the group (read) and no one else. Files already in it keep their
// owners, get the group and lose every right beyond rw-r-----. Needs root. Refuses a
// folder it cannot make safe: a link, a folder below one that others may change, a
// file system that keeps no owners, rights or ACLs. Returns what it did, a line each
// (Russian), or why it refused.
course::TResult<std::vector<std::string>> PrepareResultsFolder(const std::filesystem::path& folder,
                                                               const std::string& group);

} // namespace quiz::results
