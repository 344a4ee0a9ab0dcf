#pragma once
// The few file operations of the system that the reader and the writer are built on,
// one implementation per platform. Each returns 0 or the errno value of the failure.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace course::files::platform {

using TFd = int;

struct TFileInfo {
    bool Regular = false;
    bool Directory = false;
    std::uint64_t Size = 0;
};

// Opens for reading without waiting for a pipe's writer or a device, and tells what
// was opened. Without followLink a symbolic link under the name is refused (ELOOP).
int OpenForReading(const std::filesystem::path& file, TFd& fd, TFileInfo& info,
                   bool followLink = true);
// Reads up to size bytes; got is 0 at the end of the file.
int Read(TFd fd, char* buffer, std::size_t size, std::size_t& got);
// Creates a file that did not exist, for writing.
int CreateExclusive(const std::filesystem::path& file, TFd& fd);
// Opens an existing empty regular file for writing, never through a symbolic link:
// EEXIST when the name holds anything else.
int OpenReservation(const std::filesystem::path& file, TFd& fd);
int WriteAll(TFd fd, std::string_view bytes);
// Flushes the file to the disk; 0 also where the file system offers no flush.
int Sync(TFd fd);
int Close(TFd fd);

// Renames, failing with EEXIST when to exists.
int RenameNoReplace(const std::filesystem::path& from, const std::filesystem::path& to);
int HardLink(const std::filesystem::path& from, const std::filesystem::path& to);
// Renames, replacing to.
int Rename(const std::filesystem::path& from, const std::filesystem::path& to);
int Remove(const std::filesystem::path& file);
// Flushes the folder's entries to the disk where the system can.
void SyncFolder(const std::filesystem::path& folder);

// The computer's name (empty when the system does not tell), this process's number,
// and whether a process of that number runs on this computer.
std::string HostName();
std::uint64_t ProcessId();
bool ProcessAlive(std::uint64_t process);

// Whether an error says that the file system does not offer an operation (FAT has
// no hard links, FUSE file systems no rename flags), rather than that it failed.
bool NotOffered(int error);

} // namespace course::files::platform
