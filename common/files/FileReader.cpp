#include "common/files/FileReader.h"

#include "common/files/FileErrors.h"
#include "common/files/Platform.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>

namespace course::files {

namespace {

constexpr std::string_view kOpenFailed = "Не удаётся открыть файл";
constexpr std::string_view kReadFailed = "Не удаётся прочитать файл";

std::string SizeText(std::size_t bytes) {
    if (bytes % (std::size_t{1} << 20) == 0) {
        return std::to_string(bytes >> 20) + " МиБ";
    }
    return std::to_string(bytes) + " байт";
}

TFileError TooLarge(const std::filesystem::path& file, std::size_t limit) {
    return detail::MakeError(kReadFailed, file, TFileProblem::fpTooLarge, 0,
                             "файл больше " + SizeText(limit));
}

// Closes the file on every way out.
class TOpenFile {
public:
    explicit TOpenFile(platform::TFd fd) : Fd_(fd) {}
    ~TOpenFile() { platform::Close(Fd_); }
    TOpenFile(const TOpenFile&) = delete;
    TOpenFile& operator=(const TOpenFile&) = delete;
    platform::TFd Fd() const { return Fd_; }

private:
    platform::TFd Fd_;
};

// The file opened for reading, checked to be a regular file of at most limit bytes
// unless stopAtLimit; the error that says why it is not otherwise.
TFileResult<platform::TFileInfo> OpenContent(const std::filesystem::path& file, std::size_t limit,
                                             bool stopAtLimit, bool followLink, platform::TFd& fd) {
    platform::TFileInfo info;
    if (const int error = platform::OpenForReading(file, fd, info, followLink); error != 0) {
        fd = -1;
        return detail::SystemError(kOpenFailed, file, error);
    }
    if (info.Directory) {
        return detail::SystemError(kOpenFailed, file, EISDIR);
    }
    if (!info.Regular) {
        return detail::MakeError(kOpenFailed, file, TFileProblem::fpNotRegular, 0,
                                 "это не обычный файл");
    }
    if (!stopAtLimit && info.Size > limit) {
        return TooLarge(file, limit);
    }
    return info;
}

// Reads at most limit bytes; when stopAtLimit is false, a file that holds more is an
// error.
TFileResult<std::string> ReadUpTo(const std::filesystem::path& file, std::size_t limit,
                                  bool stopAtLimit, bool followLink = true) {
    platform::TFd fd = -1;
    const TFileResult<platform::TFileInfo> opened =
        OpenContent(file, limit, stopAtLimit, followLink, fd);
    if (fd < 0) {
        return opened.Error();
    }
    const TOpenFile open(fd);
    if (!opened) {
        return opened.Error();
    }
    const platform::TFileInfo& info = opened.Value();
    // One byte beyond the limit tells a file that grew past it from one that ends there.
    const std::size_t wanted = stopAtLimit || limit == SIZE_MAX ? limit : limit + 1;
    std::string bytes;
    bytes.resize(static_cast<std::size_t>(
        std::min<std::uint64_t>(wanted, info.Size > 0 ? info.Size + 1 : 65536)));
    std::size_t filled = 0;
    while (filled < wanted) {
        if (filled == bytes.size()) {
            bytes.resize(std::min(wanted, bytes.size() * 2));
        }
        std::size_t got = 0;
        if (const int error =
                platform::Read(open.Fd(), bytes.data() + filled, bytes.size() - filled, got);
            error != 0) {
            return detail::SystemError(kReadFailed, file, error);
        }
        if (got == 0) {
            break;
        }
        filled += got;
        // A regular file read to the size it had when opened: no further read needed
        // to find its end (one that grew meanwhile is read as it was).
        if (info.Size > 0 && filled == info.Size) {
            break;
        }
    }
    if (!stopAtLimit && filled > limit) {
        return TooLarge(file, limit);
    }
    bytes.resize(filled);
    return bytes;
}

} // namespace

TFileResult<std::string> ReadWholeFile(const std::filesystem::path& file, std::size_t maxBytes) {
    return ReadUpTo(file, maxBytes, false);
}

TFileResult<std::string> ReadWholeFileNotThroughLink(const std::filesystem::path& file,
                                                     std::size_t maxBytes) {
    return ReadUpTo(file, maxBytes, false, false);
}

TFileResult<std::uint64_t> CheckContentFile(const std::filesystem::path& file,
                                            std::size_t maxBytes) {
    platform::TFd fd = -1;
    const TFileResult<platform::TFileInfo> opened = OpenContent(file, maxBytes, false, true, fd);
    if (fd < 0) {
        return opened.Error();
    }
    const TOpenFile open(fd);
    if (!opened) {
        return opened.Error();
    }
    return opened.Value().Size;
}

TFileResult<std::string> ReadFileStart(const std::filesystem::path& file, std::size_t count) {
    return ReadUpTo(file, count, true);
}

} // namespace course::files
