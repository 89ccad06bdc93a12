// The page warmer makes every page of its range resident without changing a byte, goes over the
// range again after the process forks, and touches nothing once stopped.
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <fstream>
#include <string>
#include <utility>
#include <sys/mman.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include "platform/page_warmer.h"

namespace {

const std::size_t kPage = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));

struct Mapping {
    explicit Mapping(std::size_t pages) : size(pages * kPage) {
        void* p = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        bytes = p == MAP_FAILED ? nullptr : static_cast<unsigned char*>(p);
    }
    ~Mapping() {
        if (bytes) munmap(bytes, size);
    }
    std::size_t resident_pages() const {
        std::vector<unsigned char> in(size / kPage);
        if (mincore(bytes, size, in.data()) != 0) return 0;
        std::size_t n = 0;
        for (unsigned char c : in) n += c & 1;
        return n;
    }
    std::size_t size;
    unsigned char* bytes;
};

// Waits for the warmer's thread to finish the rounds asked of it; a stuck thread fails the test
// after a generous while instead of hanging it.
bool reaches(const PageWarmer& warmer, int rounds) {
    for (int i = 0; i < 3000 && warmer.rounds() < rounds; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return warmer.rounds() >= rounds;
}

bool kernel_populates() {
    Mapping probe(1);
    return probe.bytes && madvise(probe.bytes, probe.size, MADV_POPULATE_WRITE) == 0;
}

TEST(PageWarmer, MakesEveryPageResidentAndKeepsTheBytes) {
    if (!kernel_populates()) GTEST_SKIP() << "this kernel cannot populate pages ahead";
    // Pages written before (kept as they are) and pages never touched (made resident); the range
    // starts and ends inside a page, as a picture's pixels do. Large enough that a round counted
    // before its end would be stopped part-way.
    const std::size_t pages = 4096;
    Mapping m(pages);
    ASSERT_NE(m.bytes, nullptr);
    for (std::size_t i = 0; i < 50 * kPage; ++i) m.bytes[i] = static_cast<unsigned char>(i * 7 + 3);
    ASSERT_LT(m.resident_pages(), 60u);
    {
        PageWarmer warmer(m.bytes + 100, m.size - 200);
        ASSERT_TRUE(reaches(warmer, 1));
    }
    EXPECT_EQ(m.resident_pages(), pages);
    for (std::size_t i = 0; i < 50 * kPage; ++i)
        ASSERT_EQ(m.bytes[i], static_cast<unsigned char>(i * 7 + 3)) << i;
    for (std::size_t i = 50 * kPage; i < m.size; ++i) ASSERT_EQ(m.bytes[i], 0) << i;
}

TEST(PageWarmer, GoesOverTheRangeAgainAfterAFork) {
    if (!kernel_populates()) GTEST_SKIP() << "this kernel cannot populate pages ahead";
    Mapping m(64);
    ASSERT_NE(m.bytes, nullptr);
    PageWarmer warmer(m.bytes, m.size);
    ASSERT_TRUE(reaches(warmer, 1));
    const pid_t child = fork();
    if (child == 0) _exit(0);
    ASSERT_GT(child, 0);
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(reaches(warmer, 2));
    warmer.stop();
    EXPECT_EQ(warmer.rounds(), 2);
}

TEST(PageWarmer, TouchesNothingOnceStopped) {
    // A large range stopped at once: the memory can go the moment stop() returns.
    auto m = std::make_unique<Mapping>(16384);
    ASSERT_NE(m->bytes, nullptr);
    PageWarmer warmer(m->bytes, m->size);
    warmer.stop();
    m.reset();
    warmer.stop();
    SUCCEED();
}

TEST(PageWarmer, NothingToDoForAnEmptyRange) {
    PageWarmer none(nullptr, 0);
    EXPECT_EQ(none.rounds(), 0);
    none.stop();
}

// The process's heap as /proc/self/maps names it.
std::pair<std::uintptr_t, std::uintptr_t> heap_mapping() {
    std::ifstream maps("/proc/self/maps");
    for (std::string line; std::getline(maps, line);)
        if (line.size() > 6 && line.compare(line.size() - 6, 6, "[heap]") == 0)
            return {std::stoull(line.substr(0, line.find('-')), nullptr, 16),
                    std::stoull(line.substr(line.find('-') + 1), nullptr, 16)};
    return {0, 0};
}

TEST(StartUpHeap, TheRoomAndPictureSizedBlocksLieInTheHeap) {
    const HeapRoom room = grow_heap_for_start_up(2 << 20);
    if (!room.begin) GTEST_SKIP() << "the allocator is not glibc's heap here";
    EXPECT_GE(room.size, std::size_t{2} << 20);
    const auto [heap_begin, heap_end] = heap_mapping();
    const auto begin = reinterpret_cast<std::uintptr_t>(room.begin);
    EXPECT_TRUE(begin >= heap_begin && begin + room.size <= heap_end);
    // Blocks the size of pictures come from the heap, not from mappings of their own.
    for (std::size_t size : {std::size_t{300} << 10, std::size_t{4} << 20}) {
        void* volatile block = std::malloc(size);
        const auto p = reinterpret_cast<std::uintptr_t>(block);
        const auto [b, e] = heap_mapping();
        EXPECT_TRUE(p >= b && p + size <= e) << size;
        std::free(block);
    }
}

}  // namespace
