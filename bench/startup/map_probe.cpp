// Starts a program and reports how long it takes until its first top-level window is mapped
// on the X server named by DISPLAY. Prints "<milliseconds> <pid>" and leaves the program
// running, so that the caller can go on measuring it.
// With --end, kills the program at once instead and prints "<milliseconds> <cpu milliseconds>":
// the CPU time all its threads used until then, which the load of the moment changes far less
// than the time on the clock.
// With --unmanaged, a window mapped past the window manager counts too: Wine maps a frameless
// window so, such as the start-up window; its own hidden helper windows of one pixel do not.
#include <X11/Xlib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>

namespace {

double Milliseconds(const timeval& time) {
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_usec) / 1e3;
}

// Kills the program and returns the CPU time it used, in milliseconds.
double EndAndTakeCpu(pid_t pid) {
    kill(pid, SIGKILL);
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    return Milliseconds(usage.ru_utime) + Milliseconds(usage.ru_stime);
}

// A window larger than a pixel square, as a window meant to be seen is.
bool IsShown(Display* display, Window window) {
    XWindowAttributes attributes{};
    return XGetWindowAttributes(display, window, &attributes) != 0 &&
           (attributes.width > 1 || attributes.height > 1);
}

}  // namespace

int main(int argc, char* argv[]) {
    bool end = false;
    bool unmanaged = false;
    for (; argc > 1 && argv[1][0] == '-'; --argc, ++argv) {
        if (std::strcmp(argv[1], "--end") == 0) {
            end = true;
        } else if (std::strcmp(argv[1], "--unmanaged") == 0) {
            unmanaged = true;
        } else {
            break;
        }
    }
    if (argc < 2) {
        std::fprintf(stderr, "usage: map_probe [--end] [--unmanaged] PROGRAM [ARGS...]\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "map_probe: cannot open the X display\n");
        return 2;
    }
    // Listen before the program starts, so that no map can be missed.
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);

    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        // The program's output must not hold the caller's pipe open: it goes to stderr.
        dup2(STDERR_FILENO, STDOUT_FILENO);
        execvp(argv[1], argv + 1);
        _exit(127);
    }
    for (;;) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == MapNotify &&
            (!event.xmap.override_redirect || (unmanaged && IsShown(display, event.xmap.window)))) {
            break;
        }
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid) {
            std::fprintf(stderr, "map_probe: the program ended before mapping a window\n");
            return 1;
        }
    }
    const std::chrono::duration<double, std::milli> elapsed =
        std::chrono::steady_clock::now() - start;
    if (end) {
        std::printf("%.1f %.1f\n", elapsed.count(), EndAndTakeCpu(pid));
    } else {
        std::printf("%.1f %d\n", elapsed.count(), static_cast<int>(pid));
    }
    XCloseDisplay(display);
    return 0;
}
