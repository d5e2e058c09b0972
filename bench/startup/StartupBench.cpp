// Times the program's start: from launching it to its main window being mapped on the display,
// with the peak memory the process had reached by then. Run it under a display (a virtual one:
// xvfb-run -a OndrelStartupBench ...), several runs after a warm-up, and quote the median.
//
//     OndrelStartupBench [--runs N] [--warmup N] PROGRAM [ARGUMENT...]
//
// Each run starts PROGRAM with a settings folder of its own (kept across the runs of one call, so
// only the warm-up meets a first start), waits for the first top-level window the process maps
// (its _NET_WM_PID names the process; menus and tips are override-redirect and are skipped), reads
// the process's peak resident set (VmHWM) at that moment, and ends it. A run that maps nothing
// within a minute counts as failed.
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <poll.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kMapTimeoutMs = 60000;

struct RunResult
{
    bool mapped = false;
    double milliseconds = 0.0;
    long peakKiB = 0;
};

xcb_atom_t internAtom(xcb_connection_t* connection, const char* name)
{
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, uint16_t(std::strlen(name)), name), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    free(reply);
    return atom;
}

// The process id a window names as its owner, or -1.
long windowPid(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t pidAtom)
{
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, pidAtom, XCB_ATOM_CARDINAL, 0, 1),
        nullptr);
    long pid = -1;
    if (reply && reply->format == 32 && xcb_get_property_value_length(reply) >= 4)
        pid = long(*static_cast<const uint32_t*>(xcb_get_property_value(reply)));
    free(reply);
    return pid;
}

long peakResidentKiB(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0)
            return std::strtol(line.c_str() + 6, nullptr, 10);
    }
    return 0;
}

void endProcess(pid_t pid)
{
    kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
}

RunResult runOnce(xcb_connection_t* connection, xcb_atom_t pidAtom, char** arguments,
                  char** environment)
{
    RunResult result;
    const Clock::time_point start = Clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, arguments[0], nullptr, nullptr, arguments, environment) != 0) {
        std::perror("posix_spawn");
        return result;
    }
    pollfd descriptor{xcb_get_file_descriptor(connection), POLLIN, 0};
    while (!result.mapped) {
        const auto waited =
            std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
        if (waited >= kMapTimeoutMs)
            break;
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection)) {
            if ((event->response_type & 0x7f) == XCB_MAP_NOTIFY) {
                const auto* map = reinterpret_cast<xcb_map_notify_event_t*>(event);
                if (!map->override_redirect && windowPid(connection, map->window, pidAtom) == pid) {
                    result.milliseconds =
                        std::chrono::duration<double, std::milli>(Clock::now() - start).count();
                    result.peakKiB = peakResidentKiB(pid);
                    result.mapped = true;
                }
            }
            free(event);
            if (result.mapped)
                break;
        }
        if (!result.mapped && xcb_connection_has_error(connection) == 0)
            poll(&descriptor, 1, int(std::min<long long>(100, kMapTimeoutMs - waited)));
        if (xcb_connection_has_error(connection))
            break;
    }
    endProcess(pid);
    return result;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2.0;
}

int usage()
{
    std::fprintf(stderr,
                 "usage: OndrelStartupBench [--runs N] [--warmup N] PROGRAM [ARGUMENT...]\n");
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    int runs = 11;
    int warmup = 1;
    int first = 1;
    while (first + 1 < argc && argv[first][0] == '-') {
        const std::string option = argv[first];
        const int value = std::atoi(argv[first + 1]);
        if (option == "--runs" && value >= 1 && value <= 1000)
            runs = value;
        else if (option == "--warmup" && value >= 0 && value <= 100)
            warmup = value;
        else
            return usage();
        first += 2;
    }
    if (first >= argc)
        return usage();

    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "no display to connect to (run under xvfb-run -a)\n");
        return 2;
    }
    xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection, screen->root, XCB_CW_EVENT_MASK, &mask);
    const xcb_atom_t pidAtom = internAtom(connection, "_NET_WM_PID");
    xcb_flush(connection);

    // The program's settings go to a folder of this call's own, not the user's.
    char folderTemplate[] = "/tmp/ondrel-startup-XXXXXX";
    const char* folder = mkdtemp(folderTemplate);
    if (!folder) {
        std::perror("mkdtemp");
        return 1;
    }
    std::vector<std::string> environmentTexts;
    for (char** entry = environ; *entry; ++entry) {
        if (std::strncmp(*entry, "XDG_CONFIG_HOME=", 16) != 0 && std::strncmp(*entry, "HOME=", 5))
            environmentTexts.emplace_back(*entry);
    }
    environmentTexts.push_back(std::string("XDG_CONFIG_HOME=") + folder + "/config");
    environmentTexts.push_back(std::string("HOME=") + folder);
    std::vector<char*> environment;
    for (std::string& text : environmentTexts)
        environment.push_back(text.data());
    environment.push_back(nullptr);

    std::vector<double> times;
    std::vector<double> peaks;
    int failed = 0;
    for (int run = 0; run < warmup + runs; ++run) {
        const RunResult result = runOnce(connection, pidAtom, argv + first, environment.data());
        if (run < warmup)
            continue;
        if (!result.mapped) {
            ++failed;
            continue;
        }
        times.push_back(result.milliseconds);
        peaks.push_back(double(result.peakKiB) / 1024.0);
        std::printf("run %d: %.1f ms to the main window, peak resident %.1f MB\n", run - warmup + 1,
                    result.milliseconds, peaks.back());
    }
    xcb_disconnect(connection);
    std::error_code removeError;
    std::filesystem::remove_all(folder, removeError);
    if (times.empty()) {
        std::fprintf(stderr, "no run mapped a window\n");
        return 1;
    }
    std::printf("launch to main window mapped: median %.1f ms (min %.1f, max %.1f) over %zu runs\n",
                median(times), *std::min_element(times.begin(), times.end()),
                *std::max_element(times.begin(), times.end()), times.size());
    std::printf("peak resident set at mapping: median %.1f MB (min %.1f, max %.1f)\n",
                median(peaks), *std::min_element(peaks.begin(), peaks.end()),
                *std::max_element(peaks.begin(), peaks.end()));
    if (failed)
        std::printf("%d runs mapped no window within a minute\n", failed);
    return failed ? 1 : 0;
}
