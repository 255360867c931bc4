// Block copies run at every animation step: they must not allocate (and zero-fill) a buffer of
// the copied size each time. This test program counts the large allocations of the whole
// process through its own operator new.

#include "platform/surface.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<long> g_largeAllocations{0};
constexpr std::size_t LargeAllocation = 16 * 1024;
} // namespace

void *operator new(std::size_t size)
{
    if (size >= LargeAllocation)
        ++g_largeAllocations;
    if (void *p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}
void operator delete(void *p) noexcept { std::free(p); }
void operator delete(void *p, std::size_t) noexcept { std::free(p); }

namespace {

using platform::Surface;

TEST(BlockCopy, CopiesWithoutABufferPerCopy)
{
    Surface panel(672, 589, platform::colors::Blue);
    Surface picture(128, 128, platform::colors::White);
    picture.fillRect(10, 10, 100, 100, platform::colors::Red);
    // The first overlapping copy may size the scratch buffer once.
    panel.bitBlt(20, 21, 128, 128, panel, 20, 20);

    const long before = g_largeAllocations;
    for (int i = 0; i < 20; ++i) {
        panel.bitBlt(20, 21 + i, 128, 128, panel, 20, 20 + i);      // overlapping, one pixel down
        panel.bitBlt(300, 300, 128, 128, picture, 0, 0);            // from another surface
        panel.transparentBlt(400, 100, 128, 128, picture, 0, 0);    // white stays out
        panel.bitBlt(100, 400, 128, 128, panel, 300, 300);          // within, apart
    }
    EXPECT_EQ(g_largeAllocations - before, 0);

    // And the copies are right: the red square went everywhere it was copied, white was
    // skipped by the transparent copy, and the overlapping copy moved the band down.
    EXPECT_EQ(panel.pixel(300 + 50, 300 + 50), platform::colors::Red);
    EXPECT_EQ(panel.pixel(300 + 5, 300 + 5), platform::colors::White);
    EXPECT_EQ(panel.pixel(100 + 50, 400 + 50), platform::colors::Red);
    EXPECT_EQ(panel.pixel(400 + 50, 100 + 50), platform::colors::Red);
    EXPECT_EQ(panel.pixel(400 + 5, 100 + 5), platform::colors::Blue);
}

TEST(BlockCopy, OverlappingCopiesReadTheWholeSourceFirst)
{
    // A column of distinct colours copied onto itself shifted down, up, right and left.
    struct Shift {
        int dx, dy;
    };
    for (const Shift shift : {Shift{0, 3}, Shift{0, -3}, Shift{3, 0}, Shift{-3, 0}, Shift{2, 2}}) {
        Surface s(40, 40, platform::colors::Black);
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 40; ++x)
                s.pset(x, y, platform::rgb(x * 6, y * 6, 77));
        Surface copy(40, 40, platform::colors::Black);
        copy.bitBlt(0, 0, 40, 40, s, 0, 0);
        s.bitBlt(10 + shift.dx, 10 + shift.dy, 20, 20, s, 10, 10);
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 20; ++x)
                ASSERT_EQ(s.pixel(10 + shift.dx + x, 10 + shift.dy + y), copy.pixel(10 + x, 10 + y))
                    << shift.dx << "," << shift.dy << " at " << x << "," << y;
    }
}

} // namespace
