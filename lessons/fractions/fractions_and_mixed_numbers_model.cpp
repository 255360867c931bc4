/*
 * Draws the pie problem and its choices from the shared generator through draw, which scales one
 * draw to 0 .. n-1. Choices are compared by their reduced text from FractionText. makeChoices
 * reads eaten and pieces, so generateProblem fills the problem first. storyLines reads the
 * finished problem's name, food and pronoun.
 */
#include "lessons/fractions/fractions_and_mixed_numbers_model.h"

#include "engine/flow/random.h"
#include "engine/flow/utilities.h"

#include "platform/runtime.h"

#include <cmath>
#include <numeric>

namespace fractions_and_mixed_numbers {

const std::array<std::string, 10> kStoryWords = {
    "", "Billy", "George", "Andy", "Sue", "Cindy", "Jenny", "pie", "pizza", "cake"};

namespace {

// Int(R * n): one draw of the generator scaled to 0 .. n-1.
int draw(int n)
{
    // Example: a draw of 0.83 with n = 5 gives floor(4.15) = 4.
    return static_cast<int>(std::floor(double(platform::random().next()) * n));
}

// The value of a choice as a reduced text, so that 2/4 and 1/2 count as one choice.
std::string valueOf(const Problem &p, int k)
{
    // The texts are turned into numbers before FractionText, so "2"/"4" and "1"/"2" give the same
    // text.
    return FractionText(std::stod(p.num[std::size_t(k)]), std::stod(p.den[std::size_t(k)]));
}

} // namespace

Problem generateProblem()
{
    Problem p;
    for (;;) {
        // pieces is 3 to 7; eaten is then 1 to pieces - 1, so some slices are left and some are
        // eaten.
        p.pieces = draw(5) + 3;
        p.eaten = draw(p.pieces - 1) + 1;
        // Rejects one half, which occurs only for an even pieces. Example: 2 of 4.
        if (p.eaten == p.pieces - p.eaten)
            continue;
        // Rejects reducible fractions such as 2/6. With 4 pieces, only 1 or 3 eaten survive both
        // tests.
        if (std::gcd(p.eaten, p.pieces) > 1)
            continue;
        break;
    }
    p.person = draw(6) + 1;
    p.food = draw(3) + 1;
    return p;
}

void makeChoices(Problem &p)
{
    for (;;) {
        ShuffleInto(4, 4, &p.boxOrder[1]);
        p.boxOrder[5] = 5;
        p.num[1] = NumStr(p.eaten);
        p.den[1] = NumStr(p.pieces);
        // Choice 2 is the reciprocal and choice 3 the part not eaten.
        p.num[2] = NumStr(p.pieces);
        p.den[2] = NumStr(p.eaten);
        p.num[3] = NumStr(p.pieces - p.eaten);
        p.den[3] = NumStr(p.pieces);
        const int r = draw(9) + 1;
        p.num[4] = NumStr(r);
        // The random choice is r over r + 0 to 4, so it can equal 1, as 3/3.
        p.den[4] = NumStr(r + draw(5));
        p.rightChoice = 1;
        if (platform::random().next() <= 0.1f) {
            p.rightChoice = 5;
            const int a = draw(9) + 1;
            p.num[1] = NumStr(a);
            p.den[1] = NumStr(a + draw(5));
        }
        bool clash = false;
        for (int i = 1; i <= 4 && !clash; ++i)
            for (int j = i + 1; j <= 4 && !clash; ++j)
                clash = valueOf(p, i) == valueOf(p, j);
        // With "None of the above" right, no box may show the fraction eaten, or that box would
        // also be right.
        if (!clash && p.rightChoice == 5)
            for (int i = 1; i <= 4 && !clash; ++i)
                clash = valueOf(p, i) == FractionText(p.eaten, p.pieces);
        // Any clash redraws the whole set, taking further draws from the generator.
        if (!clash)
            return;
    }
}

std::array<std::string, 4> storyLines(const Problem &p)
{
    return {"If " + p.name() + " ate " + NumStr(p.eaten), "of the " + NumStr(p.pieces) + " pieces,",
            "what fraction of the", p.foodName() + " did " + p.pronoun() + " eat?"};
}

} // namespace fractions_and_mixed_numbers
