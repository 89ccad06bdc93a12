#include "platform/page_warmer.h"

#include <algorithm>
#include <cstdint>
#include <pthread.h>
#include <sys/mman.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr std::size_t kPagesPerStep = 64;

// The warmers at work, told when the process forks.
std::mutex& live_mutex() {
    static std::mutex m;
    return m;
}
std::vector<PageWarmer*>& live_warmers() {
    static std::vector<PageWarmer*> v;
    return v;
}

// One read per page: a page the kernel has just populated still takes a fault on its first
// access where the host keeps page tables of its own; reading it here takes that one too.
__attribute__((no_sanitize("address", "thread"))) void read_each_page(std::uintptr_t from, std::uintptr_t to,
                                                                       std::uintptr_t first, std::size_t page) {
    for (std::uintptr_t p = first; p < to; p += page) (void)*reinterpret_cast<const volatile char*>(std::max(p, from));
}

}  // namespace

// A fork write-protects every private page of the process, warm or not (the session bus's
// autolaunch forks a helper while the window is built), so the first write after it faults
// again: every warmer goes over its range once more.
void warm_again_after_fork() {
    std::lock_guard lock(live_mutex());
    for (PageWarmer* w : live_warmers()) {
        std::lock_guard own(w->mutex_);
        // A round under way may have passed pages the fork has just protected: one more after it.
        w->rounds_asked_ = w->rounds_started_ + 1;
        w->wake_.notify_one();
    }
}

PageWarmer::PageWarmer(void* begin, std::size_t size) {
    if (!begin || size == 0) return;
    static const bool told_of_forks = pthread_atfork(nullptr, warm_again_after_fork, nullptr) == 0;
    (void)told_of_forks;
    {
        std::lock_guard lock(live_mutex());
        live_warmers().push_back(this);
    }
    const auto from = reinterpret_cast<std::uintptr_t>(begin);
    thread_ = std::thread([this, from, size] { run(from, from + size); });
}

void PageWarmer::run(std::uintptr_t from, std::uintptr_t to) {
    const auto page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    for (;;) {
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stop_ || rounds_started_ < rounds_asked_; });
            if (stop_) return;
            ++rounds_started_;
        }
        for (std::uintptr_t step = from & ~(page - 1); step < to; step += kPagesPerStep * page) {
            {
                std::lock_guard lock(mutex_);
                if (stop_) return;
            }
            const std::uintptr_t end = std::min(step + kPagesPerStep * page, to);
            // Populating writable leaves the bytes as they are, so the pages may already be in
            // use. A kernel without it gains nothing from reads alone: stop.
            if (madvise(reinterpret_cast<void*>(step), end - step, MADV_POPULATE_WRITE) != 0) return;
            read_each_page(from, end, step, page);
        }
        std::lock_guard lock(mutex_);
        ++rounds_done_;
    }
}

int PageWarmer::rounds() const {
    std::lock_guard lock(mutex_);
    return rounds_done_;
}

void PageWarmer::stop() {
    {
        std::lock_guard lock(live_mutex());
        auto& v = live_warmers();
        v.erase(std::remove(v.begin(), v.end(), this), v.end());
    }
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
        wake_.notify_one();
    }
    if (thread_.joinable()) thread_.join();
}
