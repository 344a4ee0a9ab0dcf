/* Asks an X client whether it still answers: sends the window manager's ping
 * (_NET_WM_PING) to one of its windows and waits for the reply on the root window.
 *   xping WINDOW TIMEOUT_MS
 * Exit status 0: answered; 1: no answer within the time; 2: wrong use or no display. */

#include <X11/Xlib.h>

#include <stdio.h>
#include <stdlib.h>
#include <sys/select.h>
#include <time.h>

static long Milliseconds(void) {
    struct timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1000L + now.tv_nsec / 1000000L;
}

int main(int argc, char** argv) {
    if (argc != 3) {
        fprintf(stderr, "usage: xping WINDOW TIMEOUT_MS\n");
        return 2;
    }
    const Window window = (Window)strtoul(argv[1], NULL, 0);
    const long timeout = strtol(argv[2], NULL, 10);
    Display* display = XOpenDisplay(NULL);
    if (display == NULL) {
        fprintf(stderr, "xping: cannot open the display\n");
        return 2;
    }
    const Window root = DefaultRootWindow(display);
    const Atom protocols = XInternAtom(display, "WM_PROTOCOLS", False);
    const Atom ping = XInternAtom(display, "_NET_WM_PING", False);
    /* Qt answers to the root window for StructureNotify and SubstructureRedirect. */
    XSelectInput(display, root, StructureNotifyMask | SubstructureNotifyMask);

    /* The time field carries a cookie of our own, so that only our ping's reply counts. */
    const long cookie = (Milliseconds() & 0x3fffffffL) | 1;
    XEvent event = {0};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = protocols;
    event.xclient.format = 32;
    event.xclient.data.l[0] = (long)ping;
    event.xclient.data.l[1] = cookie;
    event.xclient.data.l[2] = (long)window;
    XSendEvent(display, window, False, NoEventMask, &event);
    XFlush(display);

    const long deadline = Milliseconds() + timeout;
    const int fd = ConnectionNumber(display);
    for (;;) {
        while (XPending(display) > 0) {
            XEvent reply;
            XNextEvent(display, &reply);
            if (reply.type == ClientMessage && reply.xclient.message_type == protocols &&
                (Atom)reply.xclient.data.l[0] == ping && reply.xclient.data.l[1] == cookie &&
                (Window)reply.xclient.data.l[2] == window) {
                XCloseDisplay(display);
                return 0;
            }
        }
        const long left = deadline - Milliseconds();
        if (left <= 0) {
            XCloseDisplay(display);
            return 1;
        }
        fd_set readable;
        FD_ZERO(&readable);
        FD_SET(fd, &readable);
        struct timeval wait = {left / 1000, (left % 1000) * 1000};
        select(fd + 1, &readable, NULL, NULL, &wait);
    }
}
