// Start-up as a process: the program and a bare Qt window (bench/bare_window) are started
// alternately in the same run, each timed from exec to its first frame. Both report that frame
// by writing a byte to the descriptor EL_FIRST_FRAME_FD names (app/first_frame.h); the clock
// stops when the byte arrives, then the process is killed and reaped outside the timing. Needs
// an X display (Xvfb with a window manager is enough). Counters: the medians of both, their
// ratio, the median processor time each used (user and system, up to being killed right after
// the frame: steadier than the wall clock on a loaded machine), the shared libraries each had
// mapped at its first frame, and the program's first start.
// EL_BENCH_OTHER_PROGRAM may name another build of the program (one that reports its first frame
// the same way, say the one before a change): it then runs in turn with the two, as other_ms.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <optional>
#include <poll.h>
#include <set>
#include <signal.h>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

constexpr int kReportFd = 3;
constexpr int kTimeoutMs = 30000;

struct Launch {
    double seconds = 0;
    double cpu_seconds = 0;
    int libraries = 0;
};

double seconds_of(const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) * 1e-6; }

int mapped_libraries(pid_t pid) {
    std::ifstream maps("/proc/" + std::to_string(pid) + "/maps");
    std::set<std::string> libs;
    for (std::string line; std::getline(maps, line);) {
        const auto slash = line.find('/');
        if (slash != std::string::npos && line.find(".so", slash) != std::string::npos) libs.insert(line.substr(slash));
    }
    return static_cast<int>(libs.size());
}

std::vector<char*> child_environment(std::vector<std::string>& own) {
    std::vector<char*> env;
    for (char** e = environ; *e; ++e)
        if (std::string(*e).rfind("EL_FIRST_FRAME_FD=", 0) != 0) env.push_back(*e);
    for (std::string& s : own) env.push_back(s.data());
    env.push_back(nullptr);
    return env;
}

// Starts the program, waits for its first frame and ends it; nothing when it did not report.
std::optional<Launch> launch(const char* program, const std::string& own_dir) {
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0) return std::nullopt;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], kReportFd);
    std::vector<std::string> own = {"EL_FIRST_FRAME_FD=" + std::to_string(kReportFd), "EL_SETTINGS_DIR=" + own_dir};
    std::vector<char*> env = child_environment(own);
    char* argv[] = {const_cast<char*>(program), nullptr};
    pid_t pid = 0;
    const auto start = std::chrono::steady_clock::now();
    const int spawned = posix_spawn(&pid, program, &actions, nullptr, argv, env.data());
    posix_spawn_file_actions_destroy(&actions);
    ::close(fds[1]);
    if (spawned != 0) {
        ::close(fds[0]);
        return std::nullopt;
    }
    pollfd p{fds[0], POLLIN, 0};
    char byte = 0;
    const bool reported = ::poll(&p, 1, kTimeoutMs) == 1 && ::read(fds[0], &byte, 1) == 1;
    const auto shown = std::chrono::steady_clock::now();
    std::optional<Launch> out;
    if (reported) out = Launch{std::chrono::duration<double>(shown - start).count(), 0, mapped_libraries(pid)};
    ::close(fds[0]);
    ::kill(pid, SIGKILL);
    rusage usage{};
    ::wait4(pid, nullptr, 0, &usage);
    if (out) out->cpu_seconds = seconds_of(usage.ru_utime) + seconds_of(usage.ru_stime);
    return out;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

void BM_ProcessStartUpBesideBareWindow(benchmark::State& state) {
    if (!std::getenv("DISPLAY")) {
        state.SkipWithError("needs an X display (DISPLAY)");
        return;
    }
    // Settings of their own, empty. The first start is timed apart: it may find the program's
    // files not yet in memory.
    QTemporaryDir own;
    const std::string own_dir = own.path().toStdString();
    const std::optional<Launch> first = launch(EL_PROGRAM_PATH, own_dir);
    if (!first) {
        state.SkipWithError("the program did not report its first frame");
        return;
    }
    const char* other_path = std::getenv("EL_BENCH_OTHER_PROGRAM");
    std::vector<double> program_times, bare_times, program_cpu, bare_cpu, other_times;
    int program_libs = 0, bare_libs = 0, other_libs = 0;
    bool program_first = false;
    for (auto _ : state) {
        // Alternate which starts first, so neither always finds the other's pages warm.
        program_first = !program_first;
        std::optional<Launch> program, bare, other;
        if (program_first) program = launch(EL_PROGRAM_PATH, own_dir);
        bare = launch(EL_BARE_WINDOW_PATH, own_dir);
        if (other_path) other = launch(other_path, own_dir);
        if (!program_first) program = launch(EL_PROGRAM_PATH, own_dir);
        if (!program || !bare || (other_path && !other)) {
            state.SkipWithError("a process did not report its first frame");
            return;
        }
        if (other) {
            other_times.push_back(other->seconds);
            other_libs = other->libraries;
        }
        program_times.push_back(program->seconds);
        bare_times.push_back(bare->seconds);
        program_cpu.push_back(program->cpu_seconds);
        bare_cpu.push_back(bare->cpu_seconds);
        program_libs = program->libraries;
        bare_libs = bare->libraries;
        state.SetIterationTime(program->seconds);
    }
    const double program_ms = median(program_times) * 1e3, bare_ms = median(bare_times) * 1e3;
    state.counters["program_ms"] = program_ms;
    state.counters["bare_ms"] = bare_ms;
    state.counters["ratio"] = program_ms / bare_ms;
    state.counters["program_cpu_ms"] = median(program_cpu) * 1e3;
    state.counters["bare_cpu_ms"] = median(bare_cpu) * 1e3;
    state.counters["first_start_ms"] = first->seconds * 1e3;
    if (!other_times.empty()) {
        state.counters["other_ms"] = median(other_times) * 1e3;
        state.counters["other_libs"] = other_libs;
    }
    state.counters["program_libs"] = program_libs;
    state.counters["bare_libs"] = bare_libs;
}
BENCHMARK(BM_ProcessStartUpBesideBareWindow)->UseManualTime()->Iterations(30)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
