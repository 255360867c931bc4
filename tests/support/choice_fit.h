#pragma once

// Every choice text a lesson's model gives, over many seeds, fits whole inside its answer box.

#include "engine/flow/answer_boxes.h"
#include "engine/flow/random.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>

namespace testsupport {

// Over seeds 0 to 1999: choices 1 to `boxes` of what `choicesOfSeed` gives for the seed in use
// each fit whole inside an answer box `columns` wide. Returns the longest choice seen.
inline std::string expectChoicesFit(int boxes,
                                    const std::function<std::array<std::string, 6>()> &choicesOfSeed,
                                    double columns = 16)
{
    std::string longest;
    for (int seed = 0; seed < 2000; ++seed) {
        UseRandomSeed(seed);
        const std::array<std::string, 6> choice = choicesOfSeed();
        for (int k = 1; k <= boxes; ++k) {
            const std::string &t = choice[static_cast<std::size_t>(k)];
            EXPECT_TRUE(picAnswerTextFits(t, columns)) << "seed " << seed << ": " << t;
            if (t.size() > longest.size())
                longest = t;
        }
    }
    return longest;
}

} // namespace testsupport
