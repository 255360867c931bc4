#pragma once

// The first seed whose drawn problem fits each of a list of cases, for tests that explain one
// problem of every kind a lesson draws.

#include "engine/flow/random.h"

#include <functional>
#include <vector>

namespace caseseeds {

template <class Problem>
struct Case {
    const char *what;
    std::function<bool(const Problem &)> fits;
    int seed = -1; // the first seed that draws a fitting problem; -1 while none has
};

// Seeds from 0 up to the generator's last, each drawing one problem with `draw`, until every case
// has its seed; a case that no seed fits keeps -1.
template <class Problem, class Draw>
void findSeeds(std::vector<Case<Problem>> &cases, Draw draw)
{
    for (int seed = 0; seed < 32767; ++seed) {
        UseRandomSeed(seed);
        const Problem p = draw();
        bool open = false;
        for (Case<Problem> &c : cases) {
            if (c.seed < 0 && c.fits(p))
                c.seed = seed;
            open = open || c.seed < 0;
        }
        if (!open)
            break;
    }
}

} // namespace caseseeds
