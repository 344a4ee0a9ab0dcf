#pragma once
// The account that owns a file, where the file system records one: the name of the
// student who wrote a result into a shared folder. One implementation per platform.

#include <filesystem>
#include <string>

namespace quiz::results {

// The owner's account name ("uid 1234" for an account without a name), or empty
// where the system records no owner or the file cannot be looked at. The file
// itself, not the target of a link.
std::string FileOwner(const std::filesystem::path& file);

#ifndef _WIN32
// The name of the account uid, as FileOwner gives it; each name is looked up once.
std::string OwnerName(unsigned int uid);
#endif

} // namespace quiz::results
