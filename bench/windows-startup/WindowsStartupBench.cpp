// The Windows build under Wine beside a bare Qt window built for Windows, run under
// the same Wine on the same display: from starting the program to its first window
// on screen (the screen's pixels polled every 0.2 ms until they stand still), and the
// resident memory of the program's process once it is on screen. Absolute times under
// Wine mean little; the ratios to the bare program do. Each program in a fresh
// process, turn by turn; medians.
//   build/bench/windows_startup_bench DIST BARE_EXE [rounds]
// DIST is the unpacked Windows folder (build-windows/dist/sdhcourse-*-windows-x64),
// BARE_EXE the bare window built for Windows (build-windows/bench/bare_window.exe);
// WINEPREFIX as the Windows tests set it.

#include "bench/probe/Children.h"
#include "bench/probe/ScreenProbe.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <fstream>
#include <map>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

// The resident memory in kB of the process whose name is `name` (a Windows program
// under Wine is a process of its own name); 0 when there is none.
long ResidentKb(const std::string& name) {
    DIR* proc = opendir("/proc");
    long kb = 0;
    for (dirent* entry; proc != nullptr && (entry = readdir(proc)) != nullptr;) {
        std::ifstream status(std::string("/proc/") + entry->d_name + "/status");
        std::string line, comm;
        long rss = 0;
        while (std::getline(status, line)) {
            if (line.rfind("Name:", 0) == 0) {
                comm = line.substr(line.find_first_not_of(" \t", 5));
            } else if (line.rfind("VmRSS:", 0) == 0) {
                rss = std::stol(line.substr(6));
            }
        }
        if (!comm.empty() && name.rfind(comm, 0) == 0) { // the name is cut at 15 bytes
            kb = std::max(kb, rss);
        }
    }
    if (proc != nullptr) {
        closedir(proc);
    }
    return kb;
}

struct TRun {
    double OnScreenMs = -1;
    long Kb = 0;
};

TRun Start(bench::TScreenProbe& probe, const std::string& folder, const std::string& exe,
           const std::vector<std::string>& args, int settleMs, int memoryAfterMs) {
    const bench::TScreenRect screen{0, 0, 1024, 768};
    const std::uint64_t before = probe.Grab(screen);
    const double started = bench::ProbeNowMs();
    const pid_t pid = fork();
    if (pid == 0) {
        if (chdir(folder.c_str()) != 0) {
            _exit(126);
        }
        // What the programs report on their output is read from the screen here.
        const int quiet = open("/dev/null", O_WRONLY);
        dup2(quiet, STDOUT_FILENO);
        std::vector<char*> argv{const_cast<char*>("wine"), const_cast<char*>(exe.c_str())};
        for (const std::string& arg : args) {
            argv.push_back(const_cast<char*>(arg.c_str()));
        }
        argv.push_back(nullptr);
        execvp("wine", argv.data());
        _exit(127);
    }
    TRun run;
    run.OnScreenMs = probe.UntilSettled(screen, before, started, settleMs, 60000);
    usleep(static_cast<useconds_t>(memoryAfterMs) * 1000);
    run.Kb = ResidentKb(exe);
    kill(pid, SIGTERM);
    std::system("wineserver -k >/dev/null 2>&1"); // ends the program and its Wine helpers
    waitpid(pid, nullptr, 0);
    usleep(300 * 1000);
    return run;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s DIST BARE_EXE [rounds]\n", argv[0]);
        return 2;
    }
    const std::string dist = argv[1];
    const std::string bare = argv[2];
    const int rounds = argc > 3 ? std::max(1, std::atoi(argv[3])) : 5;
    bench::TScreenProbe probe;
    if (!probe.Error().empty()) {
        std::fprintf(stderr, "%s\n", probe.Error().c_str());
        return 1;
    }
    // The bare program beside the course's, so that it finds the same Qt.
    const std::string stm = dist + "/stmcourse";
    if (std::system(("cp '" + bare + "' '" + stm + "/bare_window.exe'").c_str()) != 0) {
        return 1;
    }
    std::map<std::string, std::vector<double>> ms, mb;
    for (int round = 0; round < rounds; ++round) {
        const struct {
            const char* Name;
            std::string Folder;
            std::string Exe;
            std::vector<std::string> Args;
            int MemoryAfterMs;
        } programs[] = {
            {"bare", stm, "bare_window.exe", {"--stay"}, 500},
            {"bare-full", stm, "bare_window.exe", {"--full-screen", "--stay"}, 500},
            {"stmcourse", stm, "stmcourse.exe", {}, 500},
            {"stmcourse-main", stm, "stmcourse.exe", {}, 11000},
            {"alarmcourse", dist + "/alarmcourse", "alarmcourse.exe", {}, 500},
        };
        for (const auto& program : programs) {
            const TRun run =
                Start(probe, program.Folder, program.Exe, program.Args, 300, program.MemoryAfterMs);
            ms[program.Name].push_back(run.OnScreenMs);
            mb[program.Name].push_back(run.Kb / 1024.0);
        }
    }
    std::remove((stm + "/bare_window.exe").c_str());
    std::printf("the Windows build under Wine, median of %d rounds, each in a fresh process\n",
                rounds);
    std::printf("%-38s %12s %12s\n", "", "bare window", "program");
    bench::PrintRatio("stmcourse splash on screen", bench::Median(ms["bare"]),
                      bench::Median(ms["stmcourse"]), "ms", 1.2);
    bench::PrintRatio("alarmcourse title page on screen", bench::Median(ms["bare-full"]),
                      bench::Median(ms["alarmcourse"]), "ms", 1.2);
    bench::PrintRatio("stmcourse memory, main window", bench::Median(mb["bare-full"]),
                      bench::Median(mb["stmcourse-main"]), "MB", 1.35);
    bench::PrintRatio("alarmcourse memory, title page", bench::Median(mb["bare-full"]),
                      bench::Median(mb["alarmcourse"]), "MB", 0);
    return 0;
}
