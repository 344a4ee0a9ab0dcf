#include "bench/probe/ScreenProbe.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <X11/extensions/XTest.h>
#include <sys/ipc.h>
#include <sys/shm.h>
#include <time.h>

#include <vector>

namespace bench {

double ProbeNowMs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec) * 1000.0 + static_cast<double>(now.tv_nsec) / 1e6;
}

struct TScreenProbe::TState {
    Display* Connection = nullptr;
    Window Root = 0;
    // One shared image, made again when a larger rectangle is asked for.
    XImage* Image = nullptr;
    XShmSegmentInfo Segment{};
    int Width = 0;
    int Height = 0;

    void FreeImage() {
        if (Image == nullptr) {
            return;
        }
        XShmDetach(Connection, &Segment);
        XDestroyImage(Image);
        shmdt(Segment.shmaddr);
        Image = nullptr;
    }

    bool EnsureImage(int width, int height) {
        if (Image != nullptr && width <= Width && height <= Height) {
            return true;
        }
        FreeImage();
        const int screen = DefaultScreen(Connection);
        Image = XShmCreateImage(Connection, DefaultVisual(Connection, screen),
                                static_cast<unsigned>(DefaultDepth(Connection, screen)), ZPixmap,
                                nullptr, &Segment, static_cast<unsigned>(width),
                                static_cast<unsigned>(height));
        if (Image == nullptr) {
            return false;
        }
        Segment.shmid =
            shmget(IPC_PRIVATE, static_cast<std::size_t>(Image->bytes_per_line) * height,
                   IPC_CREAT | 0600);
        Segment.shmaddr = Image->data = static_cast<char*>(shmat(Segment.shmid, nullptr, 0));
        Segment.readOnly = False;
        XShmAttach(Connection, &Segment);
        XSync(Connection, False);
        shmctl(Segment.shmid, IPC_RMID, nullptr); // freed once both sides let go
        Width = width;
        Height = height;
        return true;
    }
};

TScreenProbe::TScreenProbe() : State_(std::make_unique<TState>()) {
    State_->Connection = XOpenDisplay(nullptr);
    if (State_->Connection == nullptr) {
        Error_ = "cannot open the X display (DISPLAY)";
        return;
    }
    int event = 0, error = 0, major = 0, minor = 0;
    if (!XTestQueryExtension(State_->Connection, &event, &error, &major, &minor)) {
        Error_ = "the X server has no XTest extension";
    } else if (!XShmQueryExtension(State_->Connection)) {
        Error_ = "the X server has no shared-memory extension";
    }
    State_->Root = DefaultRootWindow(State_->Connection);
}

TScreenProbe::~TScreenProbe() {
    if (State_->Connection != nullptr) {
        State_->FreeImage();
        XCloseDisplay(State_->Connection);
    }
}

std::uint64_t TScreenProbe::Grab(const TScreenRect& rect) {
    if (!Error_.empty() || !State_->EnsureImage(rect.Width, rect.Height)) {
        return 0;
    }
    XImage* image = State_->Image;
    // The image may be larger than rect: only rect's rows and columns are read.
    const int savedWidth = image->width;
    const int savedHeight = image->height;
    image->width = rect.Width;
    image->height = rect.Height;
    XShmGetImage(State_->Connection, State_->Root, image, rect.X, rect.Y, AllPlanes);
    image->width = savedWidth;
    image->height = savedHeight;
    std::uint64_t hash = 1469598103934665603ull; // FNV-1a over 64-bit words
    for (int row = 0; row < rect.Height; ++row) {
        const auto* pixels =
            reinterpret_cast<const std::uint64_t*>(image->data + row * image->bytes_per_line);
        for (int i = 0; i < rect.Width / 2; ++i) {
            hash = (hash ^ pixels[i]) * 1099511628211ull;
        }
    }
    return hash;
}

void TScreenProbe::MovePointer(int x, int y) {
    if (!Error_.empty()) {
        return;
    }
    XTestFakeMotionEvent(State_->Connection, -1, x, y, CurrentTime);
    XSync(State_->Connection, False);
}

double TScreenProbe::Click() {
    if (!Error_.empty()) {
        return ProbeNowMs();
    }
    const double at = ProbeNowMs();
    XTestFakeButtonEvent(State_->Connection, 1, True, CurrentTime);
    XTestFakeButtonEvent(State_->Connection, 1, False, CurrentTime);
    XFlush(State_->Connection);
    return at;
}

double TScreenProbe::Key(const std::string& keysym) {
    if (!Error_.empty()) {
        return ProbeNowMs();
    }
    const KeyCode code = XKeysymToKeycode(State_->Connection, XStringToKeysym(keysym.c_str()));
    const double at = ProbeNowMs();
    XTestFakeKeyEvent(State_->Connection, code, True, CurrentTime);
    XTestFakeKeyEvent(State_->Connection, code, False, CurrentTime);
    XFlush(State_->Connection);
    return at;
}

double TScreenProbe::UntilSettled(const TScreenRect& rect, std::uint64_t before, double since,
                                  double settleMs, double limitMs) {
    std::uint64_t last = before;
    double lastChange = -1; // the first poll that showed `last`
    for (;;) {
        const std::uint64_t now = Grab(rect);
        const double at = ProbeNowMs();
        if (now != last) {
            last = now;
            lastChange = at;
        }
        if (lastChange >= 0 && at - lastChange >= settleMs) {
            return lastChange - since;
        }
        if (at - since >= limitMs) {
            return lastChange >= 0 ? lastChange - since : -1;
        }
        const timespec pause{0, 200'000};
        nanosleep(&pause, nullptr);
    }
}

} // namespace bench
