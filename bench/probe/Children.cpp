#include "bench/probe/Children.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sstream>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

namespace bench {

namespace {

double NowMs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec) * 1000.0 + static_cast<double>(now.tv_nsec) / 1e6;
}

void Parse(const std::string& text, double startMs, TChildReport& report) {
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream fields(line);
        std::string kind, name;
        double value = 0;
        if (!(fields >> kind >> name >> value)) {
            continue;
        }
        if (kind == "t") {
            report.Values[name] = value - startMs;
        } else if (kind == "m" || kind == "n") {
            report.Values[name] = value;
        }
    }
}

// Reads what is there without waiting.
void Drain(int fd, std::string& text) {
    char buffer[4096];
    for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) > 0;) {
        text.append(buffer, static_cast<std::size_t>(n));
    }
}

} // namespace

double TChildReport::Value(const std::string& name) const {
    const auto it = Values.find(name);
    return it == Values.end() ? 0 : it->second;
}

TChildReport RunChild(const std::string& program, const std::vector<std::string>& args,
                      const std::string& directory, int timeoutSeconds) {
    TChildReport report;
    int out[2];
    int err[2];
    if (pipe(out) != 0 || pipe(err) != 0) {
        report.Error = std::strerror(errno);
        return report;
    }
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& arg : args) {
        argv.push_back(const_cast<char*>(arg.c_str()));
    }
    argv.push_back(nullptr);
    const double start = NowMs();
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(out[1], STDOUT_FILENO);
        dup2(err[1], STDERR_FILENO);
        for (const int fd : {out[0], out[1], err[0], err[1]}) {
            close(fd);
        }
        if (!directory.empty() && chdir(directory.c_str()) != 0) {
            _exit(126);
        }
        execv(program.c_str(), argv.data());
        _exit(127);
    }
    close(out[1]);
    close(err[1]);
    if (pid < 0) {
        close(out[0]);
        close(err[0]);
        report.Error = std::strerror(errno);
        return report;
    }
    fcntl(out[0], F_SETFL, O_NONBLOCK);
    fcntl(err[0], F_SETFL, O_NONBLOCK);
    std::string text;
    std::string errors; // shown only when the program fails
    int status = 0;
    // The program's own end counts, not the end of its output: helper processes
    // of the web engine may hold the pipe open after it.
    for (;;) {
        pollfd fds[] = {{out[0], POLLIN, 0}, {err[0], POLLIN, 0}};
        poll(fds, 2, 20);
        Drain(out[0], text);
        Drain(err[0], errors);
        if (waitpid(pid, &status, WNOHANG) == pid) {
            break;
        }
        if (NowMs() - start > timeoutSeconds * 1000.0) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            report.Error = "no end within " + std::to_string(timeoutSeconds) + " s";
            break;
        }
    }
    Drain(out[0], text);
    Drain(err[0], errors);
    close(out[0]);
    close(err[0]);
    Parse(text, start, report);
    if (report.Error.empty() && !(WIFEXITED(status) && WEXITSTATUS(status) == 0)) {
        report.Error = "status " + std::to_string(status);
    }
    report.Ok = report.Error.empty();
    if (!report.Ok) {
        std::fprintf(stderr, "%s: %s\n%s", program.c_str(), report.Error.c_str(), errors.c_str());
    }
    return report;
}

std::string ProgramFolder() {
    char self[4096] = {};
    if (readlink("/proc/self/exe", self, sizeof self - 1) <= 0) {
        return ".";
    }
    std::string path(self);
    return path.substr(0, path.rfind('/'));
}

double Median(std::vector<double> values) {
    if (values.empty()) {
        return 0;
    }
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

double Median(const std::vector<TChildReport>& reports, const std::string& name) {
    std::vector<double> values;
    for (const TChildReport& report : reports) {
        if (report.Has(name)) {
            values.push_back(report.Value(name));
        }
    }
    return Median(values);
}

std::string WindowManager() {
    if (std::getenv("DISPLAY") == nullptr) {
        return {};
    }
    // The window manager names itself on its check window (EWMH).
    FILE* check = popen("id=$(xprop -root -notype _NET_SUPPORTING_WM_CHECK 2>/dev/null"
                        " | sed -n 's/.*window id # //p'); [ -n \"$id\" ] &&"
                        " xprop -id \"$id\" -notype _NET_WM_NAME 2>/dev/null"
                        " | sed -n 's/.*= \"\\(.*\\)\"/\\1/p'",
                        "r");
    if (check == nullptr) {
        return {};
    }
    char name[256] = {};
    const bool read = std::fgets(name, sizeof name, check) != nullptr;
    pclose(check);
    std::string result = read ? name : "";
    while (!result.empty() && (result.back() == '\n' || result.back() == '\r')) {
        result.pop_back();
    }
    return result;
}

void PrintRatio(const char* name, double baseline, double measured, const char* unit, double goal) {
    const double ratio = baseline > 0 ? measured / baseline : 0;
    std::printf("%-38s %9.1f %-2s %9.1f %-2s %7.2f x", name, baseline, unit, measured, unit, ratio);
    if (goal > 0) {
        std::printf("   goal <= %g x  %s", goal, ratio <= goal ? "met" : "NOT MET");
    }
    std::printf("\n");
}

} // namespace bench
