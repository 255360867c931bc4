#pragma once

// One number for the problems a lesson's model draws from a run of seeds: each seed's problem is
// written as a line of text (what the student would see: the problem, the choices, the right
// box) and the lines are hashed. A model test pins the number, so that a change of the model
// that gives any seed another problem fails, while a reshaping that keeps them passes; a retry,
// a review and the diagnostic items depend on seeds keeping their problems.

#include "engine/flow/random.h"

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>

namespace testsupport {

// FNV-1a over the lines problem() writes for seeds 0 to seeds - 1 (the generator restarted from
// each seed first).
inline std::uint64_t seedFingerprint(int seeds, const std::function<std::string()> &problem)
{
    std::uint64_t h = 14695981039346656037ull;
    for (int seed = 0; seed < seeds; ++seed) {
        UseRandomSeed(seed);
        for (unsigned char c : problem() + "\n") {
            h ^= c;
            h *= 1099511628211ull;
        }
    }
    return h;
}

// Each of `seeds` draws the same problem again (a second try, an explanation or a review shows
// what the student saw): `draw` runs twice from the seed and `expectSame` compares the two.
template <class Draw, class Same>
void expectSeedsRedraw(std::initializer_list<int> seeds, Draw draw, Same expectSame)
{
    for (int seed : seeds) {
        UseRandomSeed(seed);
        const auto a = draw();
        UseRandomSeed(seed);
        const auto b = draw();
        expectSame(a, b);
    }
}

// The same for a problem drawn by `generate` and then given its choices by `choose`.
template <class Problem, class Same>
void expectSeedsRedraw(std::initializer_list<int> seeds, Problem (*generate)(),
                       void (*choose)(Problem &), Same expectSame)
{
    expectSeedsRedraw(
        seeds,
        [&] {
            Problem p = generate();
            choose(p);
            return p;
        },
        expectSame);
}

} // namespace testsupport
