#pragma once

// The mathematics of "Simplifying Radicals": the square root of a perfect square built from the
// primes 2, 3, 5 and 7 (each drawn an even number of times), times at most two variable powers
// a^2 or a^4 and b^2 or b^4, its simplified form (the square root of a^2 is |a|), and the
// answer choices: the simplified forms of four other radicals of the same generator. Everything
// is drawn from the shared random generator in a fixed order, so that a retry, a review, an
// explanation and a test item of the same seed see the same radical. No drawing here.

#include <array>
#include <string>
#include <vector>

namespace simplifying_radicals {

// One radical of the generator.
struct Radical {
    std::array<int, 6> factorCount{}; // 1 to 5: how often 1, 2, 3, 5, 7 was drawn
    std::vector<int> factorList;      // the first prime and the factors other than 1 after it
    long long radicand = 0;           // a perfect square, 4 to 5,764,801
    long long outsideFactor = 0;      // its square root
    long long insideFactor = 0;       // what stays under the radical: always 1 here
    int expA = 0, expB = 0;           // 0, 2 or 4
    // The problem as the lesson font writes it: the radical sign, the digits, "a" and a raised
    // digit, "b" and a raised digit.
    std::string radicalText;
};

// The draws of one radical, redrawn while a factor came up an odd number of times.
Radical generateRadical();

// The simplified form of the square root of c^2 a^ea b^eb: c, then |a| or a^2, then |b| or b^2,
// joined by multiplication dots; a dot may be left at the end (as the lesson builds it).
std::string formatAnswer(long long c, int ea, int eb);
// The same without a dot at its end, as the boxes and the explanation show it.
std::string shownAnswer(long long c, int ea, int eb);
// The simplified form of a radical, as shown.
std::string shownAnswer(const Radical &r);

struct Problem {
    // The five radicals of a problem: drawn[5] first, drawn[1] last; drawn[1] is the one asked,
    // the simplified forms of drawn[2] to drawn[5] are the wrong choices.
    std::array<Radical, 6> drawn{};
    const Radical &asked() const { return drawn[1]; }

    // Filled by makeChoices.
    std::array<std::string, 6> choice{}; // pairs 1 to 5 as shown
    int rightChoice = 1;                 // 1, or 5 for "None of the above"
    std::array<int, 6> order{};          // order[i]: the choice shown in box i; order[5] = 5
};

// The five radicals of a problem, in the order the lesson draws them (the examples and
// explanations draw only these).
Problem generateProblem();

// The choices after generateProblem: each radical's simplified form; a choice that reads like an
// earlier one becomes a whole number from 2 to 201 (compared again with all the others); the
// "None of the above" draw; the order of boxes A to D.
void makeChoices(Problem &p);

// The prime factors of the asked radical, sorted, joined by multiplication dots: "2.2.3.3".
std::string primeText(const Radical &r);

} // namespace simplifying_radicals
