#pragma once

// What the model tests of unit 5 check alike: a seed that draws the same problem and boxes again,
// and (the three power lessons) the five choices read back as monomials against the power the
// test raised itself.

#include "engine/flow/random.h"

#include "monomial_reader.h"

#include <gtest/gtest.h>

#include <array>
#include <initializer_list>
#include <set>
#include <string>
#include <vector>

namespace unit05test {

// Every choice reads as a monomial, the first is right and no other is, and no two read alike.
// A choice that does not read is a fatal failure (ASSERT_NO_FATAL_FAILURE stops the caller).
inline void expectRightFirstAndAlone(const std::array<std::string, 6> &choice, const Monomial &right)
{
    std::set<std::string> texts;
    int rightCount = 0;
    for (int k = 1; k <= 5; ++k) {
        const auto m = readMonomial(choice[static_cast<std::size_t>(k)]);
        ASSERT_TRUE(m.has_value()) << k;
        rightCount += *m == right;
        texts.insert(choice[static_cast<std::size_t>(k)]);
    }
    EXPECT_EQ(*readMonomial(choice[1]), right);
    EXPECT_EQ(rightCount, 1);
    EXPECT_EQ(texts.size(), 5u);
}

// Each seed, used twice, gives the same choices and the same box order (generate: the problem with
// its choices); returns the box order of each seed.
template <class Generate, class BoxOrder>
auto expectSeedsReplay(std::initializer_list<int> seeds, Generate generate, BoxOrder boxOrder)
{
    std::vector<decltype(boxOrder())> orders;
    for (int seed : seeds) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        UseRandomSeed(seed);
        const auto a = generate();
        const auto oa = boxOrder();
        UseRandomSeed(seed);
        const auto b = generate();
        EXPECT_EQ(a.choice, b.choice);
        EXPECT_EQ(oa, boxOrder());
        orders.push_back(oa);
    }
    return orders;
}

} // namespace unit05test
