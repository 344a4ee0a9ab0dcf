#pragma once
// A FAT or exFAT file system for one test: an image file formatted and mounted with
// FUSE (the kernel here has no vfat module), unmounted again at the end. Where FUSE,
// the tools or the rights to mount are missing, Mount says why and the test skips
// (always on Windows, which has FAT drives of its own but nothing to mount one here).

#include "tests/support/TempDir.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <thread>

namespace course::testing {

class TFuseImage {
public:
    enum class TKind { Fat16, Fat32, Exfat };

    static const char* Name(TKind kind) {
        switch (kind) {
        case TKind::Fat16:
            return "FAT16";
        case TKind::Fat32:
            return "FAT32";
        case TKind::Exfat:
            return "exFAT";
        }
        return "?";
    }

    // The mounted file system, or nullptr with the reason in whyNot.
    static std::unique_ptr<TFuseImage> Mount(TKind kind, std::string& whyNot) {
#if defined(_WIN32)
        (void)kind;
        whyNot = "FAT images are mounted with FUSE on Linux only";
        return nullptr;
#endif
        if (!std::filesystem::exists("/dev/fuse")) {
            whyNot = "no /dev/fuse here";
            return nullptr;
        }
        auto image = std::unique_ptr<TFuseImage>(new TFuseImage);
        const std::string file = Quote(image->Work_.Path() / "volume.img");
        const std::string root = Quote(image->Root());
        std::filesystem::create_directory(image->Root());
        const bool fat = kind != TKind::Exfat;
        const char* size = kind == TKind::Fat32 ? "64M" : "16M";
        const std::string format =
            std::string("truncate -s ") + size + " " + file + " && " +
            (fat ? std::string("mkfs.vfat ") + (kind == TKind::Fat32 ? "-F 32 " : "-F 16 ")
                 : std::string("mkfs.exfat ")) +
            file + " >/dev/null 2>&1";
        if (!Run(format)) {
            whyNot = std::string("cannot format an image (") + (fat ? "mkfs.vfat" : "mkfs.exfat") +
                     " missing?)";
            return nullptr;
        }
        if (fat) {
            if (!Run("fusefat -o rw+ " + file + " " + root + " >/dev/null 2>&1")) {
                whyNot = "fusefat cannot mount the image";
                return nullptr;
            }
        } else {
            // exfat-fuse mounts a block device: the image through a loop device.
            image->Loop_ = Output("losetup -f --show " + file + " 2>/dev/null");
            if (image->Loop_.empty()) {
                whyNot = "no loop device for the exFAT image";
                return nullptr;
            }
            if (!Run("mount.exfat-fuse " + image->Loop_ + " " + root + " >/dev/null 2>&1")) {
                whyNot = "mount.exfat-fuse cannot mount the image";
                return nullptr;
            }
        }
        // The FUSE daemon may still be starting when its command returns.
        for (int attempt = 0; attempt < 20 && !image->IsMountPoint(); ++attempt) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        if (!image->IsMountPoint()) {
            whyNot = "the image did not appear at its mount point";
            return nullptr;
        }
        image->Mounted_ = true;
        return image;
    }

    ~TFuseImage() {
        if (Mounted_) {
            const std::string root = Quote(Root());
            for (int attempt = 0;
                 attempt < 50 && IsMountPoint() && !Run("fusermount -u " + root + " 2>/dev/null");
                 ++attempt) {
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
            }
            if (IsMountPoint()) {
                Run("fusermount -uz " + root + " 2>/dev/null");
            }
        }
        if (!Loop_.empty()) {
            for (int attempt = 0; attempt < 50 && !Run("losetup -d " + Loop_ + " 2>/dev/null");
                 ++attempt) {
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
            }
        }
    }
    TFuseImage(const TFuseImage&) = delete;
    TFuseImage& operator=(const TFuseImage&) = delete;

    // The root folder of the mounted file system.
    std::filesystem::path Root() const { return Work_.Path() / "mnt"; }

private:
    TFuseImage() = default;

    bool IsMountPoint() const {
#if defined(_WIN32)
        return false;
#endif
        struct stat inner {};
        struct stat outer {};
        return ::stat(Root().string().c_str(), &inner) == 0 &&
               ::stat(Work_.Path().string().c_str(), &outer) == 0 &&
               inner.st_dev != outer.st_dev;
    }
    static std::string Quote(const std::filesystem::path& path) {
        return "'" + path.string() + "'";
    }
    static bool Run(const std::string& command) { return std::system(command.c_str()) == 0; }
    static std::string Output(const std::string& command) {
        std::string text;
        if (std::FILE* pipe = ::popen(command.c_str(), "r")) {
            char buffer[256];
            while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) {
                text += buffer;
            }
            ::pclose(pipe);
        }
        while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) {
            text.pop_back();
        }
        return text;
    }

    TTempDir Work_{"fuse-image"};
    std::string Loop_;
    bool Mounted_ = false;
};

} // namespace course::testing
