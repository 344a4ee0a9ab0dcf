#include "common/qtapp/HighContrast.h"

#include <QFile>
#include <QProcessEnvironment>
#include <QStandardPaths>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <memory>
#include <poll.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

extern char** environ;

namespace course::qtapp {

namespace {

double NowMs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec) * 1000.0 + static_cast<double>(now.tv_nsec) / 1e6;
}

// gsettings running, its output read through a pipe. The answer is awaited a second
// at most; a question never answered (or no longer wanted) ends the program asked.
class TDesktopQuery {
public:
    explicit TDesktopQuery(const std::string& gsettings) {
        int pipe[2];
        if (pipe2(pipe, O_CLOEXEC) != 0) {
            return;
        }
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
        posix_spawn_file_actions_adddup2(&actions, pipe[1], STDOUT_FILENO);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        const char* argv[] = {gsettings.c_str(), "get", "org.gnome.desktop.a11y.interface",
                              "high-contrast", nullptr};
        if (posix_spawn(&Pid, gsettings.c_str(), &actions, nullptr, const_cast<char**>(argv),
                        environ) != 0) {
            Pid = -1;
        }
        posix_spawn_file_actions_destroy(&actions);
        close(pipe[1]);
        Output = pipe[0];
        if (Pid < 0) {
            close(Output);
            Output = -1;
        }
    }

    ~TDesktopQuery() {
        if (Output >= 0) {
            close(Output);
        }
        if (Pid > 0) {
            kill(Pid, SIGKILL);
            waitpid(Pid, nullptr, 0);
        }
    }

    TDesktopQuery(const TDesktopQuery&) = delete;
    TDesktopQuery& operator=(const TDesktopQuery&) = delete;

    bool Answer() {
        if (Pid <= 0) {
            return false;
        }
        const double deadline = NowMs() + 1000;
        std::string text;
        for (;;) {
            const double left = deadline - NowMs();
            if (left <= 0) {
                return false; // the destructor ends it
            }
            pollfd fd{Output, POLLIN, 0};
            const int ready = poll(&fd, 1, static_cast<int>(left) + 1);
            if (ready < 0 && errno == EINTR) {
                continue;
            }
            if (ready <= 0) {
                continue;
            }
            char buffer[256];
            const ssize_t n = read(Output, buffer, sizeof buffer);
            if (n < 0 && errno == EINTR) {
                continue;
            }
            if (n <= 0) {
                break; // its output closed: it is ending
            }
            text.append(buffer, static_cast<std::size_t>(n));
        }
        int status = 0;
        while (waitpid(Pid, &status, WNOHANG) == 0) {
            if (NowMs() >= deadline) {
                return false;
            }
            const timespec pause{0, 200'000};
            nanosleep(&pause, nullptr);
        }
        Pid = -1;
        while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) {
            text.pop_back();
        }
        return WIFEXITED(status) && WEXITSTATUS(status) == 0 && text == "true";
    }

private:
    pid_t Pid = -1;
    int Output = -1;
};

} // namespace

// The desktop's switch for high contrast (GNOME's, which the desktops of Debian share),
// or a high-contrast theme chosen for the toolkit. gsettings answers for the desktop:
// it is started here and waited for when the answer is wanted. Neither needs the
// application object, so that a program can ask before it makes one.
std::function<bool()> AskDesktopForHighContrast() {
    const QString theme =
        QProcessEnvironment::systemEnvironment().value(QStringLiteral("GTK_THEME"));
    if (theme.contains(QStringLiteral("HighContrast"), Qt::CaseInsensitive)) {
        return [] { return true; };
    }
    const QString gsettings = QStandardPaths::findExecutable(QStringLiteral("gsettings"));
    if (gsettings.isEmpty()) {
        return [] { return false; };
    }
    auto query = std::make_shared<TDesktopQuery>(QFile::encodeName(gsettings).toStdString());
    return [query] { return query->Answer(); };
}

} // namespace course::qtapp
