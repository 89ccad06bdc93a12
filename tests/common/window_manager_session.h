#pragma once
// Runs a widget test under a real X server and window manager (Xvfb and openbox), where frames,
// captions, stacking and focus are the window manager's, not the offscreen plugin's guesses.
// The platform plugin is chosen when the application starts, so the test program starts the
// server and the manager, then runs the same test again in a child process on that display:
//
//     TEST(Suite, Name) {
//         if (!inside_window_manager()) return run_under_window_manager({1024, 768});
//         ... the checks, under the window manager ...
//     }
//
// Where the machine has no Xvfb or openbox the test is skipped with the reason.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace wm_session {

struct ScreenSize {
    int width = 1600;
    int height = 1000;
};

inline bool on_path(const std::string& program) {
    const char* path = std::getenv("PATH");
    std::string rest = path ? path : "/usr/bin:/bin";
    size_t start = 0;
    while (start <= rest.size()) {
        const size_t end = rest.find(':', start);
        const std::string dir = rest.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (!dir.empty() && access((dir + "/" + program).c_str(), X_OK) == 0) return true;
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return false;
}

// Starts a program with extra environment entries; -1 when it could not be started.
inline pid_t spawn(const std::vector<std::string>& args, const std::vector<std::string>& extra_env,
                   posix_spawn_file_actions_t* actions = nullptr) {
    std::vector<std::string> env_text;
    for (char** e = environ; *e; ++e) {
        const std::string entry = *e;
        bool replaced = false;
        for (const std::string& x : extra_env)
            replaced = replaced || entry.compare(0, x.find('=') + 1, x, 0, x.find('=') + 1) == 0;
        if (!replaced) env_text.push_back(entry);
    }
    env_text.insert(env_text.end(), extra_env.begin(), extra_env.end());
    std::vector<char*> argv, envp;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    for (const std::string& e : env_text) envp.push_back(const_cast<char*>(e.c_str()));
    envp.push_back(nullptr);
    pid_t pid = -1;
    if (posix_spawnp(&pid, args[0].c_str(), actions, nullptr, argv.data(), envp.data()) != 0) return -1;
    return pid;
}

inline void stop(pid_t pid) {
    if (pid <= 0) return;
    kill(pid, SIGTERM);
    for (int i = 0; i < 50; ++i) {
        if (waitpid(pid, nullptr, WNOHANG) == pid) return;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

// Xvfb picks a free display itself and writes its number to the pipe once it listens.
inline pid_t start_server(ScreenSize size, int& display) {
    int fds[2];
    if (pipe(fds) != 0) return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    const std::string screen = std::to_string(size.width) + "x" + std::to_string(size.height) + "x24";
    const pid_t pid = spawn({"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0", screen, "-nolisten", "tcp"},
                            {}, &actions);
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    std::string number;
    pollfd p{fds[0], POLLIN, 0};
    while (pid > 0 && poll(&p, 1, 20000) > 0) {
        char c = 0;
        if (read(fds[0], &c, 1) != 1 || c == '\n') break;
        number += c;
    }
    close(fds[0]);
    if (number.empty()) {
        stop(pid);
        return -1;
    }
    display = std::atoi(number.c_str());
    return pid;
}

// openbox runs its start-up command once it manages the screen.
inline pid_t start_window_manager(int display, const std::filesystem::path& ready) {
    const pid_t pid = spawn({"openbox", "--startup", "touch " + ready.string()}, {"DISPLAY=:" + std::to_string(display)});
    for (int i = 0; pid > 0 && i < 1000; ++i) {
        if (std::filesystem::exists(ready)) return pid;
        if (waitpid(pid, nullptr, WNOHANG) == pid) return -1;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    stop(pid);
    return -1;
}

inline int wait_for_child(pid_t pid, int seconds) {
    for (int i = 0; i < seconds * 50; ++i) {
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    return -2;
}

}  // namespace wm_session

// True in the child process that runs on the window manager's display.
inline bool inside_window_manager() { return std::getenv("EL_UNDER_WINDOW_MANAGER") != nullptr; }

// Runs the current test again in a child process under Xvfb and openbox on a screen of that
// size, and fails when the child fails; skips where the machine lacks either program.
inline void run_under_window_manager(wm_session::ScreenSize size = {}) {
    using namespace wm_session;
    for (const char* program : {"Xvfb", "openbox"})
        if (!on_path(program)) GTEST_SKIP() << program << " is not installed: no window manager to test under";
    int display = -1;
    const pid_t server = start_server(size, display);
    if (server <= 0) GTEST_SKIP() << "Xvfb did not start";
    const std::filesystem::path ready =
        std::filesystem::temp_directory_path() / ("el_wm_ready_" + std::to_string(getpid()) + "_" + std::to_string(display));
    std::filesystem::remove(ready);
    const pid_t manager = start_window_manager(display, ready);
    if (manager <= 0) {
        stop(server);
        GTEST_SKIP() << "openbox did not start";
    }
    const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
    const std::string filter = std::string("--gtest_filter=") + info->test_suite_name() + "." + info->name();
    const pid_t child = spawn({"/proc/self/exe", filter},
                              {"DISPLAY=:" + std::to_string(display), "QT_QPA_PLATFORM=xcb", "EL_UNDER_WINDOW_MANAGER=1"});
    const int result = child > 0 ? wait_for_child(child, 240) : -3;
    stop(manager);
    stop(server);
    std::filesystem::remove(ready);
    EXPECT_EQ(result, 0) << "the test under the window manager failed (its output is above); -2 means it hung";
}
