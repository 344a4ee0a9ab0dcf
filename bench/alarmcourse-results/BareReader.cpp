// The baseline of the roll-up of result files: a bare C++ program that walks the
// folders it is given and reads every regular file whole, without parsing. It
// prints the number of files and bytes read.
//   bare_results_reader FOLDER...

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace fs = std::filesystem;

int main(int argc, char** argv) {
    std::size_t files = 0;
    std::size_t bytes = 0;
    for (int i = 1; i < argc; ++i) {
        for (const auto& entry : fs::recursive_directory_iterator(argv[i])) {
            if (entry.is_regular_file()) {
                std::ifstream in(entry.path(), std::ios::binary);
                const std::string content(std::istreambuf_iterator<char>(in), {});
                bytes += content.size();
                ++files;
            }
        }
    }
    std::printf("%zu files, %zu bytes\n", files, bytes);
    return files > 0 ? 0 : 1;
}
