#include "alarmcourse/TerminationSignals.h"

#ifndef _WIN32
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>
#endif

#ifndef _WIN32

namespace {

constexpr int kEndingSignals[] = {SIGTERM, SIGHUP, SIGINT};

// The write end of the pipe, for the handler: writing to a pipe is one of the few
// things a signal handler may do.
volatile std::sig_atomic_t WriteEnd = -1;

void OnSignal(int signalNumber) {
    const int saved = errno;
    const unsigned char number = static_cast<unsigned char>(signalNumber);
    if (WriteEnd >= 0) {
        // A full pipe drops the byte: the signals before it are still unread.
        static_cast<void>(::write(WriteEnd, &number, 1));
    }
    errno = saved;
}

} // namespace

TTerminationSignals::TTerminationSignals(QObject* parent) : QObject(parent) {
    std::signal(SIGXFSZ, SIG_IGN);
    if (::pipe(Pipe_) != 0) {
        Pipe_[0] = Pipe_[1] = -1;
        return;
    }
    for (const int fd : Pipe_) {
        ::fcntl(fd, F_SETFD, FD_CLOEXEC);
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
    }
    WriteEnd = Pipe_[1];
    Notifier_ = new QSocketNotifier(Pipe_[0], QSocketNotifier::Read, this);
    connect(Notifier_, &QSocketNotifier::activated, this, &TTerminationSignals::ReadPipe);
    struct sigaction action {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signalNumber : kEndingSignals) {
        ::sigaction(signalNumber, &action, nullptr);
    }
}

TTerminationSignals::~TTerminationSignals() {
    if (Pipe_[0] < 0) {
        return;
    }
    for (const int signalNumber : kEndingSignals) {
        std::signal(signalNumber, SIG_DFL);
    }
    WriteEnd = -1;
    ::close(Pipe_[0]);
    ::close(Pipe_[1]);
}

void TTerminationSignals::ReadPipe() {
    unsigned char numbers[16];
    for (;;) {
        const ssize_t got = ::read(Pipe_[0], numbers, sizeof numbers);
        if (got <= 0) {
            return;
        }
        for (ssize_t i = 0; i < got; ++i) {
            emit Received(numbers[i]);
        }
    }
}

#else

TTerminationSignals::TTerminationSignals(QObject* parent) : QObject(parent) {}
TTerminationSignals::~TTerminationSignals() = default;
void TTerminationSignals::ReadPipe() {}

#endif
