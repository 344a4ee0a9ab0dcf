// Runs a fuzz target without libFuzzer (for compilers that have none): every seed
// file once, then inputs made from the seeds by random mutations, some of them with
// the tokens of a dictionary. Takes libFuzzer's command line:
//   target [-runs=N] [-max_total_time=S] [-seed=S] [-max_len=N] [-dict=file] DIR_OR_FILE...
// (flags it does not know are ignored; a directory stands for its files; the first
// directory, where libFuzzer writes what it finds, is only read). The dictionary has
// libFuzzer's form: one "token" a line, optionally name="token", with the escapes \\,
// \" and \xHH; lines starting with # are comments.

#include <charconv>
#include <chrono>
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

// The token between the first and the last double quote of a line, unescaped.
bool ParseToken(std::string_view line, std::string& token) {
    const std::size_t open = line.find('"');
    const std::size_t close = line.rfind('"');
    if (open == std::string_view::npos || close <= open) {
        return false;
    }
    const std::string_view quoted = line.substr(open + 1, close - open - 1);
    token.clear();
    for (std::size_t i = 0; i < quoted.size(); ++i) {
        if (quoted[i] != '\\' || i + 1 == quoted.size()) {
            token += quoted[i];
        } else if (unsigned byte = 0;
                   quoted[i + 1] == 'x' && i + 3 < quoted.size() &&
                   std::from_chars(quoted.data() + i + 2, quoted.data() + i + 4, byte, 16).ptr ==
                       quoted.data() + i + 4) {
            token += static_cast<char>(byte);
            i += 3;
        } else {
            token += quoted[i + 1];
            ++i;
        }
    }
    return true;
}

std::vector<std::string> ReadDictionary(const std::filesystem::path& path) {
    std::vector<std::string> tokens;
    std::ifstream file(path);
    std::string line;
    std::string token;
    while (std::getline(file, line)) {
        const std::size_t first = line.find_first_not_of(" \t");
        if (first != std::string::npos && line[first] != '#' && ParseToken(line, token)) {
            tokens.push_back(token);
        }
    }
    return tokens;
}

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), {});
}

class TMutator {
public:
    TMutator(unsigned seed, std::vector<std::string> tokens)
        : Random(seed), Tokens(std::move(tokens)) {}

    std::string Mutate(std::string input) {
        const int steps = 1 + static_cast<int>(Below(4));
        for (int step = 0; step < steps; ++step) {
            const std::size_t at = Below(input.size() + 1);
            switch (Below(7)) {
            case 0: // insert a token of the dictionary
                if (!Tokens.empty()) {
                    input.insert(at, Tokens[Below(Tokens.size())]);
                }
                break;
            case 1: // change a byte
                if (!input.empty()) {
                    input[Below(input.size())] = static_cast<char>(Random());
                }
                break;
            case 2: // a byte of a boundary value
                if (!input.empty()) {
                    constexpr char kValues[] = {'\0', '\x01', '\x7f', '\x80', '\xff', '0', '9'};
                    input[Below(input.size())] = kValues[Below(std::size(kValues))];
                }
                break;
            case 3: // cut a piece out
                input.erase(at, Below(64));
                break;
            case 4: // repeat a piece
                input.insert(at, input.substr(Below(input.size() + 1), Below(256)));
                break;
            case 5: // insert random bytes
                for (std::size_t n = Below(8); n > 0; --n) {
                    input.insert(input.begin() + static_cast<std::ptrdiff_t>(at),
                                 static_cast<char>(Random()));
                }
                break;
            default: // end early
                input.resize(at);
                break;
            }
        }
        return input;
    }

    std::size_t Below(std::size_t n) { return n == 0 ? 0 : std::size_t(Random() % n); }

private:
    std::mt19937 Random;
    std::vector<std::string> Tokens;
};

void Run(const std::string& input, std::size_t maxLength) {
    const std::size_t size = maxLength > 0 && input.size() > maxLength ? maxLength : input.size();
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(input.data()), size);
}

} // namespace

int main(int argc, char** argv) {
    long runs = 0;
    long seconds = 0;
    unsigned seed = 1;
    std::size_t maxLength = 0;
    std::vector<std::string> tokens;
    std::vector<std::string> seeds;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        auto value = [&](std::string_view flag) { return std::string(arg.substr(flag.size())); };
        if (arg.starts_with("-runs=")) {
            runs = std::stol(value("-runs="));
        } else if (arg.starts_with("-max_total_time=")) {
            seconds = std::stol(value("-max_total_time="));
        } else if (arg.starts_with("-seed=")) {
            seed = static_cast<unsigned>(std::stoul(value("-seed=")));
        } else if (arg.starts_with("-max_len=")) {
            maxLength = std::stoul(value("-max_len="));
        } else if (arg.starts_with("-dict=")) {
            tokens = ReadDictionary(value("-dict="));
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
        Run(input, maxLength);
    }
    const std::size_t seedCount = seeds.size();
    if (seeds.empty()) {
        seeds.emplace_back();
    }
    TMutator mutator(seed, std::move(tokens));
    const auto start = std::chrono::steady_clock::now();
    const auto deadline = start + std::chrono::seconds(seconds);
    long done = 0;
    for (; runs > 0 ? done < runs : std::chrono::steady_clock::now() < deadline; ++done) {
        Run(mutator.Mutate(seeds[mutator.Below(seeds.size())]), maxLength);
    }
    std::printf("Done %ld runs: %zu seed inputs and %ld mutated inputs\n", long(seedCount) + done,
                seedCount, done);
    return 0;
}
