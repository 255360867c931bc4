/*
 * Builds a number-line problem from the shared generator: a spacing for the labelled marks, a
 * question kind, and five nonzero values placed under the letters A to E. generateProblem shuffles
 * the values under the letters and records where the asked value landed. It redraws until
 * letterPosition gives every letter its own spot. makeChoices and question only read the finished
 * Problem, so they must come after generateProblem.
 */
#include "lessons/unit01/number_line_and_absolute_value_model.h"

#include "engine/flow/random.h"
#include "engine/flow/utilities.h"

#include "platform/runtime.h"

#include <cmath>

namespace number_line_and_absolute_value {

namespace {

double Rnd()
{
    return platform::random().next();
}

// Int(markStep * (Rnd * 3)) + 1: 1 to 3 markStep.
int drawMagnitude(int markStep)
{
    return static_cast<int>(std::floor(markStep * (Rnd() * 3))) + 1;
}

} // namespace

int letterPosition(int value, int markStep)
{
    // Rounds value / markStep × 6 to the nearest whole number, with halves going up. Example: with
    // markStep 8, the value 2 gives floor(1.5 + 0.5) = 2 and the value 3 gives floor(2.25 + 0.5) =
    // 2, so those two would overlap.
    return static_cast<int>(std::floor(6.0 * value / markStep + 0.5));
}

Problem generateProblem()
{
    Problem p;
    p.markStep = 2 * static_cast<int>(std::floor(Rnd() * 4)) + 2;
    p.kind = static_cast<int>(std::floor(Rnd() * 2)) + 1;
    for (int k = 1; k <= 5; ++k)
        p.letter[static_cast<std::size_t>(k)] = std::string(1, static_cast<char>('A' + k - 1));
    if (p.kind == 2)
        p.letter[1] = std::string(1, static_cast<char>(65 + static_cast<int>(std::floor(Rnd() * 26))));
    auto &v = p.value;
    // Elements 5 and 1 start as a magnitude and its opposite. Elements 3 and 2 are a second pair
    // with a different magnitude. Element 4's magnitude differs from both, and about half the
    // draws make it negative.
    v[5] = drawMagnitude(p.markStep);
    v[1] = -v[5];
    // A rejected arrangement repeats the draws of elements 2 to 4, the sign and the shuffle, but
    // keeps markStep, kind and the letters.
    for (;;) {
        do {
            v[3] = drawMagnitude(p.markStep);
            v[2] = -v[3];
        } while (v[3] == v[5]);
        do
            v[4] = drawMagnitude(p.markStep);
        while (v[4] == v[3] || v[4] == v[5]);
        const double r = Rnd();
        if (static_cast<int>(std::floor(r * 2)) == 1)
            v[4] = -v[4];
        p.askedPoint = 0;
        // The values go under the fixed letters in a random order; the one in element 5 is the
        // value the question asks for.
        const std::array<int, 6> before = v;
        int order[5];
        ShuffleInto(5, 5, order);
        for (int k = 1; k <= 5; ++k) {
            v[static_cast<std::size_t>(k)] = before[static_cast<std::size_t>(order[k - 1])];
            if (order[k - 1] == 5)
                p.askedPoint = k;
        }
        // Equal values share a letterPosition, so an accepted problem also has five different
        // values.
        bool overlap = false;
        for (int a = 1; a <= 5 && !overlap; ++a)
            for (int b = a + 1; b <= 5; ++b)
                if (letterPosition(v[static_cast<std::size_t>(a)], p.markStep) ==
                    letterPosition(v[static_cast<std::size_t>(b)], p.markStep))
                    overlap = true;
        if (!overlap)
            return p;
    }
}

void makeChoices(Problem &p)
{
    if (p.kind == 2) {
        for (int k = 1; k <= 5; ++k) {
            const int v = p.value[static_cast<std::size_t>(k)];
            p.choice[static_cast<std::size_t>(k)] = (v > 0 ? " " : "") + NumStr(v);
        }
        // In kind 2 the question names letter[1], so its value is the right answer in choice 1,
        // and mode 3 shuffles it among the others.
        p.rightChoice = 1;
        p.answerMode = 3;
    } else {
        for (int k = 1; k <= 5; ++k)
            p.choice[static_cast<std::size_t>(k)] = p.letter[static_cast<std::size_t>(k)];
        p.rightChoice = p.askedPoint;
        p.answerMode = -3;
    }
}

std::string question(const Problem &p)
{
    if (p.kind == 1)
        return "Which letter represents " + NumStr(p.value[static_cast<std::size_t>(p.askedPoint)]) +
            "?";
    return "Which number does " + p.letter[1] + " represent?";
}

} // namespace number_line_and_absolute_value
