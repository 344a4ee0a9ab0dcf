// Runs a fuzz target without libFuzzer (for compilers that have none): every seed
// file once, then the given number of inputs made from the seeds by random
// mutations, with the tokens of the target's dictionary. Takes libFuzzer's
// command line:
//   TARGET [-runs=N] [-seed=S] [-dict=FILE] DIR_OR_FILE...
// (flags it does not know are ignored; a directory stands for its files). The
// dictionary is in libFuzzer's form: one "token" a line (name="token" too), with
// the escapes \\, \" and \xAB; lines starting with # are comments.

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

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), {});
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

// The token between the first and the last double quote of a dictionary line.
std::string DictionaryToken(std::string_view line) {
    const std::size_t open = line.find('"');
    const std::size_t close = line.rfind('"');
    std::string token;
    if (open == std::string_view::npos || close <= open) {
        return token;
    }
    for (std::size_t i = open + 1; i < close; ++i) {
        if (line[i] != '\\' || i + 1 == close) {
            token += line[i];
        } else if (line[i + 1] == 'x' && i + 3 < close && HexValue(line[i + 2]) >= 0 &&
                   HexValue(line[i + 3]) >= 0) {
            token += static_cast<char>(HexValue(line[i + 2]) * 16 + HexValue(line[i + 3]));
            i += 3;
        } else {
            token += line[++i];
        }
    }
    return token;
}

std::vector<std::string> ReadDictionary(const std::filesystem::path& path) {
    std::vector<std::string> tokens;
    std::ifstream file(path, std::ios::binary);
    for (std::string line; std::getline(file, line);) {
        if (!line.empty() && line.front() != '#') {
            if (std::string token = DictionaryToken(line); !token.empty()) {
                tokens.push_back(std::move(token));
            }
        }
    }
    return tokens;
}

void Run(const std::string& input) {
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(input.data()), input.size());
}

std::string Mutate(std::string input, const std::vector<std::string>& tokens,
                   std::mt19937& random) {
    auto below = [&](std::size_t n) { return n == 0 ? 0 : std::size_t(random() % n); };
    const int steps = 1 + static_cast<int>(below(4));
    for (int step = 0; step < steps; ++step) {
        const std::size_t at = below(input.size() + 1);
        switch (below(5)) {
        case 0: // insert a token, or a random byte without a dictionary
            if (tokens.empty()) {
                input.insert(at, 1, static_cast<char>(random()));
            } else {
                input.insert(at, tokens[below(tokens.size())]);
            }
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

} // namespace

int main(int argc, char** argv) {
    long runs = 0;
    unsigned seed = 1;
    std::vector<std::string> seeds;
    std::vector<std::string> tokens;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg.starts_with("-runs=")) {
            runs = std::stol(std::string(arg.substr(6)));
        } else if (arg.starts_with("-seed=")) {
            seed = static_cast<unsigned>(std::stoul(std::string(arg.substr(6))));
        } else if (arg.starts_with("-dict=")) {
            tokens = ReadDictionary(std::filesystem::path(std::string(arg.substr(6))));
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
        Run(Mutate(seeds[random() % seeds.size()], tokens, random));
    }
    std::printf("%zu seed inputs and %ld mutated inputs read, %zu dictionary tokens\n",
                seeds.size(), runs, tokens.size());
    return 0;
}
