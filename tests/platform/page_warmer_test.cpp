// The page warmer makes every page of its range resident without changing a byte, goes over the
// range again after the process forks, and touches nothing once stopped.
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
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

}  // namespace
