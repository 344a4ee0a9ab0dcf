#pragma once
// What the tests of file handling make that only some systems offer: a named pipe
// under a file's name, and a limit on the size of the files the process writes
// (a disk that fills up midway). Where the system has none, the test skips the case.

#include <filesystem>

#if defined(_WIN32)
#include <cstdint>
#else
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#endif

namespace course::testing {

// A named pipe at path; false where the system has no such files (Windows).
inline bool MakeFifo(const std::filesystem::path& path) {
#if defined(_WIN32)
    (void)path;
    return false;
#else
    return ::mkfifo(path.c_str(), 0644) == 0;
#endif
}

// While it lives, every write of a file beyond `bytes` fails as on a full disk
// (Active() is false where the system cannot limit it).
class TFileSizeLimit {
public:
#if defined(_WIN32)
    explicit TFileSizeLimit(std::uint64_t) {}
    static bool Active() { return false; }
#else
    explicit TFileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &Saved_);
        OldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = Saved_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~TFileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &Saved_);
        std::signal(SIGXFSZ, OldHandler_);
    }
    static bool Active() { return true; }

private:
    rlimit Saved_{};
    void (*OldHandler_)(int) = nullptr;
#endif
    TFileSizeLimit(const TFileSizeLimit&) = delete;
    TFileSizeLimit& operator=(const TFileSizeLimit&) = delete;
};

} // namespace course::testing
