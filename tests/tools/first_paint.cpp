// Start-up yardstick: starts a program and prints how long it took until its
// window, found by title, was mapped and painted, and the program's resident
// memory at that moment. "Painted" means most of a grid of sample pixels
// across the window is no longer black, so the X server must start with a
// black root window (Xvfb -br) and the program must not paint its window
// mostly black. The program is killed afterwards.
//
//   first_paint TITLE TIMEOUT_MS PROGRAM [ARGUMENTS...]
//
// Prints "milliseconds kilobytes" on success, exits 1 on a time-out or when
// the program ends first.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

long long nowNs()
{
    timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return ts.tv_sec * 1000000000LL + ts.tv_nsec;
}

std::string windowName(Display *dpy, Window w)
{
    static const Atom netName = XInternAtom(dpy, "_NET_WM_NAME", False);
    for (Atom property : {netName, Atom(XA_WM_NAME)}) {
        Atom type;
        int format;
        unsigned long count, after;
        unsigned char *data = nullptr;
        if (XGetWindowProperty(dpy, w, property, 0, 256, False, AnyPropertyType, &type, &format, &count,
                               &after, &data) == Success && data) {
            std::string name(reinterpret_cast<char *>(data), format == 8 ? count : 0);
            XFree(data);
            if (!name.empty())
                return name;
        }
    }
    return std::string();
}

// A mapped top-level window with this title, or 0.
Window findViewable(Display *dpy, const std::string &title)
{
    Window root, parent, *children = nullptr;
    unsigned int count = 0;
    Window found = 0;
    if (!XQueryTree(dpy, DefaultRootWindow(dpy), &root, &parent, &children, &count))
        return 0;
    for (unsigned int i = count; i-- > 0 && !found;) {
        XWindowAttributes a;
        if (XGetWindowAttributes(dpy, children[i], &a) && a.map_state == IsViewable
            && windowName(dpy, children[i]) == title)
            found = children[i];
    }
    if (children)
        XFree(children);
    return found;
}

// True when more than half of a 9 x 9 grid of pixels is not black.
bool painted(Display *dpy, Window w)
{
    XWindowAttributes a;
    if (!XGetWindowAttributes(dpy, w, &a) || a.width < 10 || a.height < 10)
        return false;
    int lit = 0;
    const int n = 9;
    for (int row = 1; row <= n; ++row) {
        const int y = a.height * row / (n + 1);
        XImage *line = XGetImage(dpy, w, 0, y, unsigned(a.width), 1, AllPlanes, ZPixmap);
        if (!line)
            return false;
        for (int col = 1; col <= n; ++col)
            lit += (XGetPixel(line, a.width * col / (n + 1), 0) & 0xffffff) != 0;
        XDestroyImage(line);
    }
    return lit * 2 > n * n;
}

long residentKb(pid_t pid)
{
    const std::string path = "/proc/" + std::to_string(pid) + "/status";
    FILE *f = std::fopen(path.c_str(), "r");
    if (!f)
        return -1;
    char line[256];
    long kb = -1;
    while (std::fgets(line, sizeof line, f)) {
        if (std::strncmp(line, "VmRSS:", 6) == 0)
            kb = std::atol(line + 6);
    }
    std::fclose(f);
    return kb;
}

int ignoreXErrors(Display *, XErrorEvent *)
{
    return 0; // a window may go away between the query and the look
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: first_paint TITLE TIMEOUT_MS PROGRAM [ARGUMENTS...]\n");
        return 2;
    }
    const std::string title = argv[1];
    const long long timeoutNs = std::atoll(argv[2]) * 1000000LL;
    Display *dpy = XOpenDisplay(nullptr);
    if (!dpy) {
        std::fprintf(stderr, "no X display\n");
        return 2;
    }
    XSetErrorHandler(ignoreXErrors);
    // The program must not inherit this connection.
    fcntl(ConnectionNumber(dpy), F_SETFD, FD_CLOEXEC);

    const long long start = nowNs();
    const pid_t pid = fork();
    if (pid < 0)
        return 2;
    if (pid == 0) {
        execvp(argv[3], argv + 3);
        _exit(127);
    }

    int result = 1;
    Window w = 0;
    while (nowNs() - start < timeoutNs) {
        int status;
        if (waitpid(pid, &status, WNOHANG) == pid) {
            std::fprintf(stderr, "the program ended before its window was painted\n");
            return 1;
        }
        if (!w)
            w = findViewable(dpy, title);
        if (w && painted(dpy, w)) {
            const long long end = nowNs();
            std::printf("%lld %ld\n", (end - start) / 1000000, residentKb(pid));
            result = 0;
            break;
        }
        usleep(1000);
    }
    if (result != 0)
        std::fprintf(stderr, "no painted window titled \"%s\"\n", title.c_str());
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    XCloseDisplay(dpy);
    return result;
}
