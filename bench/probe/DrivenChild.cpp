#include "bench/probe/DrivenChild.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

namespace bench {

TDrivenChild::TDrivenChild(const std::string& program, const std::vector<std::string>& args,
                           const std::string& directory) {
    int in[2], out[2], err[2];
    if (pipe(in) != 0 || pipe(out) != 0 || pipe(err) != 0) {
        Errors_ = "no pipe";
        return;
    }
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& arg : args) {
        argv.push_back(const_cast<char*>(arg.c_str()));
    }
    argv.push_back(nullptr);
    Pid_ = fork();
    if (Pid_ == 0) {
        dup2(in[0], STDIN_FILENO);
        dup2(out[1], STDOUT_FILENO);
        dup2(err[1], STDERR_FILENO);
        for (const int fd : {in[0], in[1], out[0], out[1], err[0], err[1]}) {
            close(fd);
        }
        if (!directory.empty() && chdir(directory.c_str()) != 0) {
            _exit(126);
        }
        execv(program.c_str(), argv.data());
        _exit(127);
    }
    close(in[0]);
    close(out[1]);
    close(err[1]);
    Input_ = in[1];
    Output_ = out[0];
    ErrorOutput_ = err[0];
    fcntl(Output_, F_SETFL, O_NONBLOCK);
    fcntl(ErrorOutput_, F_SETFL, O_NONBLOCK);
}

TDrivenChild::~TDrivenChild() {
    if (Input_ >= 0) {
        close(Input_);
    }
    if (Pid_ > 0) {
        int status = 0;
        const double start = ProbeNowMs();
        while (waitpid(Pid_, &status, WNOHANG) == 0) {
            if (ProbeNowMs() - start > 10000) {
                kill(Pid_, SIGKILL);
                waitpid(Pid_, &status, 0);
                break;
            }
            Read(20);
        }
    }
    for (const int fd : {Output_, ErrorOutput_}) {
        if (fd >= 0) {
            close(fd);
        }
    }
}

void TDrivenChild::Read(double timeoutMs) {
    pollfd fds[] = {{Output_, POLLIN, 0}, {ErrorOutput_, POLLIN, 0}};
    poll(fds, 2, static_cast<int>(timeoutMs));
    char buffer[4096];
    for (ssize_t n; (n = read(Output_, buffer, sizeof buffer)) > 0;) {
        Buffer_.append(buffer, static_cast<std::size_t>(n));
    }
    for (ssize_t n; (n = read(ErrorOutput_, buffer, sizeof buffer)) > 0;) {
        Errors_.append(buffer, static_cast<std::size_t>(n));
    }
}

std::string TDrivenChild::ReadLine(double timeoutMs) {
    const double start = ProbeNowMs();
    for (;;) {
        const std::size_t end = Buffer_.find('\n');
        if (end != std::string::npos) {
            std::string line = Buffer_.substr(0, end);
            Buffer_.erase(0, end + 1);
            if (!line.empty() && line.back() == '\r') {
                line.pop_back(); // a program for Windows ends its lines so
            }
            return line;
        }
        const double left = timeoutMs - (ProbeNowMs() - start);
        if (left <= 0 || Pid_ <= 0) {
            return {};
        }
        int status = 0;
        if (waitpid(Pid_, &status, WNOHANG) == Pid_) {
            Pid_ = -1;
            Read(0);
            continue;
        }
        Read(std::min(left, 20.0));
    }
}

bool TDrivenChild::WaitReady(double timeoutMs) {
    const double start = ProbeNowMs();
    while (ProbeNowMs() - start < timeoutMs) {
        const std::string line = ReadLine(timeoutMs - (ProbeNowMs() - start));
        if (line == "ready") {
            return true;
        }
        std::istringstream fields(line);
        std::string kind, name;
        TScreenRect rect;
        if (fields >> kind >> name >> rect.X >> rect.Y >> rect.Width >> rect.Height &&
            kind == "rect") {
            Rects_[name] = rect;
        }
        if (line.empty() && Pid_ <= 0) {
            return false;
        }
    }
    return false;
}

TScreenRect TDrivenChild::Rect(const std::string& name) const {
    const auto it = Rects_.find(name);
    return it == Rects_.end() ? TScreenRect{} : it->second;
}

} // namespace bench
