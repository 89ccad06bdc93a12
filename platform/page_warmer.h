#pragma once
// Memory the GUI thread is about to write for the first time, made resident beforehand on a
// thread of its own. A page's first touch costs a fault, and on a virtual machine with shadow
// page tables a fault costs about ten microseconds: start-up takes thousands of them, more time
// than its own work. Warming them while the GUI thread builds the window takes them off its
// path. Warming changes no byte: the kernel populates the pages and the thread only reads them.
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <thread>

class PageWarmer {
public:
    // Starts warming [begin, begin + size). The memory must stay mapped until stop() returns.
    PageWarmer(void* begin, std::size_t size);
    PageWarmer(const PageWarmer&) = delete;
    PageWarmer& operator=(const PageWarmer&) = delete;
    ~PageWarmer() { stop(); }
    // Stops at the next page and waits for the thread; what is left faults in when first used.
    void stop();
    // Rounds of warming finished over the whole range (a round more after each fork).
    int rounds() const;

private:
    void run(std::uintptr_t from, std::uintptr_t to);
    friend void warm_again_after_fork();

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    bool stop_ = false;
    int rounds_asked_ = 1;
    int rounds_started_ = 0;
    int rounds_done_ = 0;
    std::thread thread_;
};
