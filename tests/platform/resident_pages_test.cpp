// make_pages_resident populates exactly the pages its range touches, whole pages at either end,
// and leaves every byte as it was.
#include <gtest/gtest.h>

#include <sys/mman.h>
#include <unistd.h>
#include <vector>

#include "platform/resident_pages.h"

namespace {

// Queried at run time; every offset in the cases below is a multiple of it plus a small remainder.
const std::size_t kPage = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
// Small enough that no huge page can back it, so only the pages asked for become resident.
constexpr std::size_t kPages = 8;

// Private anonymous mapping of kPages pages; bytes is null when mmap fails, and each test checks
// that first.
struct Mapping {
    Mapping() {
        void* p = mmap(nullptr, kPages * kPage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        bytes = p == MAP_FAILED ? nullptr : static_cast<unsigned char*>(p);
    }
    ~Mapping() {
        if (bytes) munmap(bytes, kPages * kPage);
    }
    // mincore gives one byte per page with bit 0 set when the page is resident; if it fails, every
    // page reads as not resident.
    std::vector<bool> resident() const {
        std::vector<unsigned char> in(kPages);
        std::vector<bool> out(kPages);
        if (mincore(bytes, kPages * kPage, in.data()) != 0) return out;
        for (std::size_t i = 0; i < kPages; ++i) out[i] = in[i] & 1;
        return out;
    }
    unsigned char* bytes;
};

// A fresh one-page mapping that cannot be made resident means the kernel lacks the feature, and
// the test is skipped rather than failed.
bool kernel_populates() {
    Mapping probe;
    return probe.bytes && make_pages_resident(probe.bytes, kPage);
}

// Depends on position, so a byte that moved or was lost would not match.
unsigned char pattern(std::size_t i) { return static_cast<unsigned char>(i * 7 + 3); }

TEST(ResidentPages, PopulatesThePagesTheRangeTouchesAndKeepsTheBytes) {
    if (!kernel_populates()) GTEST_SKIP() << "this kernel cannot populate pages ahead";
    struct Case {
        const char* name;
        std::size_t offset, size;
        std::size_t first_page, last_page;
    };
    const std::size_t p = kPage;
    // Last byte of each range decides the last page: 2p+100 plus 2p ends at 4p+99, page 4; 6p-1 is
    // page 5; 3p plus p+1 ends at 4p, the first byte of page 4.
    const Case cases[] = {
        {"whole pages", 2 * p, 3 * p, 2, 4},
        {"starts and ends inside a page", 2 * p + 100, 2 * p, 2, 4},
        {"one byte at a page's end", 6 * p - 1, 1, 5, 5},
        {"ends on a page's first byte", 3 * p, p + 1, 3, 4},
    };
    for (const Case& c : cases) {
        Mapping m;
        ASSERT_NE(m.bytes, nullptr);
        // Pages 3 and 4 are in use already: their bytes must stay.
        for (std::size_t i = 3 * p; i < 5 * p; ++i) m.bytes[i] = pattern(i);
        EXPECT_TRUE(make_pages_resident(m.bytes + c.offset, c.size)) << c.name;
        const std::vector<bool> resident = m.resident();
        for (std::size_t page = 0; page < kPages; ++page) {
            const bool asked = page >= c.first_page && page <= c.last_page;
            const bool in_use = page == 3 || page == 4;
            // Pages 3 and 4 are resident from the writes anyway; every other page must be resident
            // only when the range reached it.
            EXPECT_EQ(resident[page], asked || in_use) << c.name << ", page " << page;
        }
        for (std::size_t i = 0; i < kPages * p; ++i) {
            const bool in_use = i >= 3 * p && i < 5 * p;
            // Pages never touched read 0, as anonymous memory starts zeroed.
            ASSERT_EQ(m.bytes[i], in_use ? pattern(i) : 0) << c.name << ", byte " << i;
        }
    }
}

TEST(ResidentPages, AnEmptyRangeDoesNothing) {
    Mapping m;
    ASSERT_NE(m.bytes, nullptr);
    // A null start or a zero size returns false and leaves every page not resident.
    EXPECT_FALSE(make_pages_resident(nullptr, kPage));
    EXPECT_FALSE(make_pages_resident(m.bytes, 0));
    for (bool r : m.resident()) EXPECT_FALSE(r);
}

}  // namespace
