#pragma once
// A fresh folder for one test, removed with everything in it at the end, even where
// the test took write permissions away. Names are UTF-8. Standard library only.

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>

namespace course::testing {

class TTempDir {
public:
    explicit TTempDir(std::string_view prefix = "course-test") {
        std::random_device device;
        for (int attempt = 0; attempt < 100 && Path_.empty(); ++attempt) {
            const std::filesystem::path candidate =
                std::filesystem::temp_directory_path() /
                (std::string(prefix) + "-" + std::to_string(device()) + "-" +
                 std::to_string(device()));
            std::error_code ec;
            if (std::filesystem::create_directory(candidate, ec)) {
                Path_ = candidate;
            }
        }
        if (Path_.empty()) {
            throw std::runtime_error("cannot create a temporary folder");
        }
    }
    ~TTempDir() {
        std::error_code ec;
        for (auto it = std::filesystem::recursive_directory_iterator(Path_, ec);
             !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
            if (it->is_directory(ec)) {
                std::filesystem::permissions(it->path(), std::filesystem::perms::owner_all,
                                             std::filesystem::perm_options::add, ec);
            }
        }
        std::filesystem::remove_all(Path_, ec);
    }
    TTempDir(const TTempDir&) = delete;
    TTempDir& operator=(const TTempDir&) = delete;

    const std::filesystem::path& Path() const { return Path_; }
    std::filesystem::path operator/(std::string_view relativeUtf8) const {
        return Path_ / Utf8(relativeUtf8);
    }

    void Write(std::string_view relativeUtf8, std::string_view bytes) const {
        std::ofstream out(*this / relativeUtf8, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    std::string Read(std::string_view relativeUtf8) const {
        std::ifstream in(*this / relativeUtf8, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // The names in a folder of it (the folder itself by default), hidden ones included.
    std::set<std::string> Entries(std::string_view relativeUtf8 = {}) const {
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(*this / relativeUtf8)) {
            const std::u8string name = entry.path().filename().u8string();
            names.insert(std::string(name.begin(), name.end()));
        }
        return names;
    }
    std::size_t FileCount() const { return Entries().size(); }

    static std::filesystem::path Utf8(std::string_view text) {
        return std::filesystem::path(std::u8string(text.begin(), text.end()));
    }

private:
    std::filesystem::path Path_;
};

} // namespace course::testing
