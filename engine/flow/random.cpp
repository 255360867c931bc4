#include "engine/flow/random.h"

#include "engine/flow/state.h"

#include "platform/runtime.h"

#include <cmath>

void NewRandomSeed()
{
    platform::random().seedFromClock();
    gRandomSeed = static_cast<int>(std::floor(platform::random().next() * 32767.0));
}

void UseRandomSeed(int seed)
{
    // The platform's restart puts the generator into one fixed state before seeding, so the
    // sequence does not depend on anything drawn earlier.
    platform::random().restart(seed);
}

void MakeRandomSeeds()
{
    platform::random().seedFromClock();
    for (;;) {
        for (int i = 1; i <= 5; ++i)
            gRandomSeeds(i) = static_cast<int>(std::floor(platform::random().next() * 32767.0));
        bool allDiffer = true;
        for (int i = 1; i <= 5 && allDiffer; ++i)
            for (int j = i + 1; j <= 5; ++j)
                if (gRandomSeeds(i) == gRandomSeeds(j)) {
                    allDiffer = false;
                    break;
                }
        if (allDiffer)
            return;
    }
}

double Rand(double lo, double hi)
{
    if (std::floor(lo) != lo || std::floor(hi) != hi)
        platform::endProgram("Parameters for Rand() are not integers");
    long a = static_cast<long>(lo);
    long b = static_cast<long>(hi);
    if (a > b)
        std::swap(a, b);
    // The draw is exact in double, so the product never reaches the upper end.
    return std::floor(static_cast<double>(platform::random().next()) * double(b - a + 1)) +
        double(a);
}

void ShuffleInto(int m, int n, int *out)
{
    if (n > m || m > 41)
        platform::endProgram();
    int pool[41];
    for (int i = 1; i <= m; ++i)
        pool[i - 1] = i;
    for (int k = 1; k <= n; ++k) {
        const int left = m - k + 1;
        const int r = static_cast<int>(std::floor(double(platform::random().next()) * left)) + 1;
        out[k - 1] = pool[r - 1];
        for (int j = r; j <= left - 1; ++j)
            pool[j - 1] = pool[j];
    }
}

std::array<int, 6> ShuffledBoxOrder(int shuffled)
{
    if (shuffled < 1 || shuffled > 5)
        platform::endProgram();
    int picks[5];
    ShuffleInto(shuffled, shuffled, picks);
    std::array<int, 6> order{0, 1, 2, 3, 4, 5};
    for (int k = 1; k <= shuffled; ++k)
        order[static_cast<std::size_t>(k)] = picks[k - 1];
    return order;
}

void Delay(double &secs)
{
    if (!(secs >= 0.002))
        secs = 0.002;
    gDelayBusy = 1;
    // pause() sleeps in short slices and delivers the window events in between; a handler that
    // runs meanwhile sees gDelayBusy and ignores clicks.
    platform::pause(secs);
    gDelayBusy = 0;
}

void Delay(double &&secs)
{
    double s = secs;
    Delay(s);
}
