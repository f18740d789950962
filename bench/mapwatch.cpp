// mapwatch TITLE PROGRAM [ARGUMENT...]
//
// Starts PROGRAM and waits until a top-level window titled exactly TITLE is
// mapped on the X display. Then it stops the program where it stands, prints
//
//     ms=<time from start to the map> cpu_ms=<processor time used by then>
//     hwm_kib=<peak resident> rss_kib=<resident>
//     minflt=<minor page faults> user_ms=<in user mode> sys_ms=<in the kernel>
//
// on one line, and kills it. The processor time, of all the program's
// threads, is the figure a busy machine disturbs least. The split between
// user mode and the kernel comes in clock ticks (10 ms each, usually), so
// only a median over many starts says much.
//
// Without a window manager every top-level window is a child of the root, so
// the root's substructure events report the map the moment the server
// performs it; nothing is polled. Exit status 1 when the program ends or the
// time limit (MAPWATCH_TIMEOUT seconds, default 30) passes first.

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <memory>
#include <set>
#include <string>

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <xcb/xcb.h>

extern char **environ;

namespace {

double nowMs()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return double(ts.tv_sec) * 1000.0 + double(ts.tv_nsec) / 1.0e6;
}

struct FreeDeleter
{
    void operator()(void *p) const { std::free(p); }
};
template <typename T>
using Reply = std::unique_ptr<T, FreeDeleter>;

xcb_atom_t internAtom(xcb_connection_t *connection, const char *name)
{
    Reply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, uint16_t(std::strlen(name)), name), nullptr));
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

std::string textProperty(xcb_connection_t *connection, xcb_window_t window, xcb_atom_t property,
                         xcb_atom_t type)
{
    Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, property, type, 0, 1024), nullptr));
    if (!reply || reply->format != 8)
        return {};
    return std::string(static_cast<const char *>(xcb_get_property_value(reply.get())),
                       size_t(xcb_get_property_value_length(reply.get())));
}

// "VmHWM:    12345 kB" -> 12345
long statusField(pid_t pid, const char *field)
{
    char path[64];
    std::snprintf(path, sizeof path, "/proc/%d/status", int(pid));
    FILE *file = std::fopen(path, "r");
    if (!file)
        return -1;
    const size_t length = std::strlen(field);
    char line[256];
    long value = -1;
    while (std::fgets(line, sizeof line, file)) {
        if (std::strncmp(line, field, length) == 0 && line[length] == ':') {
            value = std::strtol(line + length + 1, nullptr, 10);
            break;
        }
    }
    std::fclose(file);
    return value;
}

// The processor time of the whole process, all its threads.
double cpuMs(pid_t pid)
{
    clockid_t clock = 0;
    timespec ts{};
    if (clock_getcpuclockid(pid, &clock) != 0 || clock_gettime(clock, &ts) != 0)
        return -1;
    return double(ts.tv_sec) * 1000.0 + double(ts.tv_nsec) / 1.0e6;
}

// Fields 10, 14 and 15 of /proc/PID/stat: minor page faults, and processor
// time in user and in kernel mode, in clock ticks.
struct StatFields
{
    long minorFaults = -1;
    long userTicks = -1;
    long systemTicks = -1;
};

StatFields statFields(pid_t pid)
{
    char path[64];
    std::snprintf(path, sizeof path, "/proc/%d/stat", int(pid));
    FILE *file = std::fopen(path, "r");
    StatFields fields;
    if (!file)
        return fields;
    char line[1024];
    const bool read = std::fgets(line, sizeof line, file) != nullptr;
    std::fclose(file);
    // The command name, field 2, may hold spaces; it ends at the last ')'.
    const char *rest = read ? std::strrchr(line, ')') : nullptr;
    if (!rest)
        return fields;
    // After it: the state (field 3), then fields 4 to 9, minflt, three more
    // counts, utime and stime.
    long faults = 0, user = 0, system = 0;
    if (std::sscanf(rest + 2, "%*c %*d %*d %*d %*d %*d %*u %ld %*u %*u %*u %ld %ld", &faults, &user, &system) == 3)
        fields = {faults, user, system};
    return fields;
}

void stopAndReap(pid_t pid)
{
    kill(pid, SIGKILL);
    while (waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
    }
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s TITLE PROGRAM [ARGUMENT...]\n", argv[0]);
        return 2;
    }
    const std::string title = argv[1];
    const char *limitText = std::getenv("MAPWATCH_TIMEOUT");
    const double limitMs = (limitText ? std::atof(limitText) : 30.0) * 1000.0;

    int screenNumber = 0;
    xcb_connection_t *connection = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "mapwatch: cannot open the display\n");
        return 2;
    }
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    for (int i = 0; i < screenNumber; ++i)
        xcb_screen_next(&screens);
    const xcb_window_t root = screens.data->root;

    const uint32_t rootMask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection, root, XCB_CW_EVENT_MASK, &rootMask);
    // The replies are a round trip, so the selection above is in force
    // before the program starts.
    const xcb_atom_t netWmName = internAtom(connection, "_NET_WM_NAME");
    const xcb_atom_t utf8 = internAtom(connection, "UTF8_STRING");

    auto titled = [&](xcb_window_t window) {
        std::string name = textProperty(connection, window, netWmName, utf8);
        if (name.empty())
            name = textProperty(connection, window, XCB_ATOM_WM_NAME, XCB_ATOM_STRING);
        return name == title;
    };

    const double started = nowMs();
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[2], nullptr, nullptr, argv + 2, environ) != 0) {
        std::fprintf(stderr, "mapwatch: cannot start %s\n", argv[2]);
        return 2;
    }

    // Windows mapped under another title: a title set after the map still
    // counts, from the moment it is set.
    std::set<xcb_window_t> mappedOthers;
    double shownAt = -1;
    pollfd descriptor{xcb_get_file_descriptor(connection), POLLIN, 0};
    while (shownAt < 0) {
        while (xcb_generic_event_t *raw = xcb_poll_for_event(connection)) {
            std::unique_ptr<xcb_generic_event_t, FreeDeleter> event(raw);
            const double at = nowMs();
            switch (event->response_type & 0x7f) {
            case XCB_MAP_NOTIFY: {
                const auto *map = reinterpret_cast<xcb_map_notify_event_t *>(raw);
                if (map->event != root || shownAt >= 0)
                    break;
                if (titled(map->window)) {
                    shownAt = at;
                } else {
                    const uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
                    xcb_change_window_attributes(connection, map->window, XCB_CW_EVENT_MASK, &mask);
                    mappedOthers.insert(map->window);
                    // The title may have come between the map and the mask.
                    if (titled(map->window))
                        shownAt = at;
                }
                break;
            }
            case XCB_UNMAP_NOTIFY: {
                const auto *unmap = reinterpret_cast<xcb_unmap_notify_event_t *>(raw);
                if (unmap->event == root)
                    mappedOthers.erase(unmap->window);
                break;
            }
            case XCB_PROPERTY_NOTIFY: {
                const auto *property = reinterpret_cast<xcb_property_notify_event_t *>(raw);
                if (shownAt < 0 && mappedOthers.count(property->window)
                    && (property->atom == netWmName || property->atom == XCB_ATOM_WM_NAME)
                    && titled(property->window))
                    shownAt = at;
                break;
            }
            default:
                break;
            }
        }
        if (shownAt >= 0)
            break;
        if (xcb_connection_has_error(connection)) {
            std::fprintf(stderr, "mapwatch: lost the display\n");
            stopAndReap(pid);
            return 2;
        }
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid) {
            std::fprintf(stderr, "mapwatch: %s ended before showing \"%s\"\n", argv[2], title.c_str());
            return 1;
        }
        const double left = started + limitMs - nowMs();
        if (left <= 0) {
            std::fprintf(stderr, "mapwatch: no window \"%s\" within %.0f s\n", title.c_str(),
                         limitMs / 1000.0);
            stopAndReap(pid);
            return 1;
        }
        // The short wake-up only serves to notice a program that ended.
        poll(&descriptor, 1, left < 50 ? int(left) + 1 : 50);
    }

    // Frozen where the window appeared, so the memory read is that moment's.
    kill(pid, SIGSTOP);
    int status = 0;
    while (waitpid(pid, &status, WUNTRACED) < 0 && errno == EINTR) {
    }
    const long peak = statusField(pid, "VmHWM");
    const long resident = statusField(pid, "VmRSS");
    const double processorMs = cpuMs(pid);
    const StatFields stat = statFields(pid);
    stopAndReap(pid);
    xcb_disconnect(connection);

    const double tickMs = 1000.0 / double(sysconf(_SC_CLK_TCK));
    std::printf("ms=%.2f cpu_ms=%.2f hwm_kib=%ld rss_kib=%ld minflt=%ld user_ms=%.0f sys_ms=%.0f\n",
                shownAt - started, processorMs, peak, resident, stat.minorFaults,
                double(stat.userTicks) * tickMs, double(stat.systemTicks) * tickMs);
    return peak < 0 ? 1 : 0;
}
