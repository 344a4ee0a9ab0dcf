// Runs the fuzz target without libFuzzer (for compilers that have none): every
// seed file once, then the given number of inputs made from the seeds by
// random mutations with RTF tokens. Takes libFuzzer's command line:
//   rtf_fuzz [-runs=N] [-seed=S] [-dict=file] DIR_OR_FILE...
// (flags it does not know are ignored; a directory stands for its files).

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <string_view>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

constexpr std::string_view kTokens[] = {
    "{",          "}",           "\\",      "\\'",           "\\'c",
    "\\'cf",      "\\u",         "\\u-",    "\\u1055?",      "\\u-10179?",
    "\\uc0",      "\\uc5",       "\\bin",   "\\bin9",        "\\par",
    "\\pard",     "\\line",      "\\tab",   "\\cell",        "\\row",
    "\\trowd",    "\\cellx",     "\\intbl", "\\*",           "\\fonttbl",
    "\\colortbl", "\\f",         "\\fs",    "\\cf",          "\\red",
    ";",          "\\pict",      "\\plain", "\\b",           "\\b0",
    "-",          "99999999999", "0",       "\\ansicpg1251", "\\fcharset204",
    "{{{{{{{{",   "}}}}}}}}",    " ",       "\r\n",          "\\~",
    "\\nestcell",
};

void Run(const std::string& input) {
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(input.data()), input.size());
}

std::string Mutate(std::string input, std::mt19937& random) {
    auto below = [&](std::size_t n) { return n == 0 ? 0 : std::size_t(random() % n); };
    const int steps = 1 + static_cast<int>(below(4));
    for (int step = 0; step < steps; ++step) {
        const std::size_t at = below(input.size() + 1);
        switch (below(5)) {
        case 0: // insert a token
            input.insert(at, kTokens[below(std::size(kTokens))]);
            break;
        case 1: // flip a byte
            if (!input.empty()) {
                input[below(input.size())] = static_cast<char>(random());
            }
            break;
        case 2: // cut a piece out
            input.erase(at, below(64));
            break;
        case 3: // repeat a piece
            input.insert(at, input.substr(below(input.size() + 1), below(256)));
            break;
        default: // end early
            input.resize(at);
            break;
        }
    }
    return input;
}

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), {});
}

} // namespace

int main(int argc, char** argv) {
    long runs = 0;
    unsigned seed = 1;
    std::vector<std::string> seeds;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg.starts_with("-runs=")) {
            runs = std::stol(std::string(arg.substr(6)));
        } else if (arg.starts_with("-seed=")) {
            seed = static_cast<unsigned>(std::stoul(std::string(arg.substr(6))));
        } else if (arg.starts_with("-")) {
            continue;
        } else if (std::filesystem::is_directory(arg)) {
            for (const auto& entry : std::filesystem::directory_iterator(arg)) {
                if (entry.is_regular_file()) {
                    seeds.push_back(ReadFile(entry.path()));
                }
            }
        } else {
            seeds.push_back(ReadFile(std::filesystem::path(arg)));
        }
    }
    for (const std::string& input : seeds) {
        Run(input);
    }
    if (seeds.empty()) {
        seeds.emplace_back();
    }
    std::mt19937 random(seed);
    for (long i = 0; i < runs; ++i) {
        Run(Mutate(seeds[random() % seeds.size()], random));
    }
    std::printf("%zu seed inputs and %ld mutated inputs read\n", seeds.size(), runs);
    return 0;
}
