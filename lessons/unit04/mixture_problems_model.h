#pragma once

// The mathematics of "Mixture Problems": Q units of a mixture holding p1 percent of a substance
// receive x units of an additive (the pure substance, p2 = 100, or water, p2 = 0) and end at pf
// percent, so x = Q (p1 - pf) / (pf - p2). The generator draws until the problem is sound (pf
// strictly between p1 and p2, at least 10) and its text takes at most four lines; the five
// choices model the usual wrong steps, entry 5 holding the right answer before one entry (or
// "None of the above") is made right.

#include <array>
#include <string>

namespace mixture_problems {

struct Problem {
    int k = 0;   // 1 alloy, 2 acid, 3 salt, 4 alcohol
    int a = 0;   // the word of the person who adds (21 to 26)
    int s = 0;   // the word of the substance
    int d = 0;   // the draw that makes acid and alcohol problems add water
    int p1 = 0;  // percent of the substance in the original mixture
    int Q = 0;   // quantity of the original mixture
    int p2 = 0;  // percent of the substance in the additive: 0 water, 100 pure
    int pf = 0;  // the final percent
    std::string person, substance, mixture, addedName, letter, unit;
    std::string text; // the problem, with its leading blank

    // The answer texts (choices 1 to 5 with their unit, after makeChoices), the right choice
    // (5 means "None of the above") and the right amount, rounded to hundredths, as a text.
    std::array<std::string, 6> choice{};
    int correct = 0;
    std::string answer; // NumStr of the rounded amount, without unit

    bool water() const { return p2 == 0; }
    double x() const { return double(Q) * (p1 - pf) / (pf - p2); }
};

// Lines of at most 38 characters the problem text takes without its leading blank (broken
// after a blank).
int problemLines(const std::string &text);

// GenerateProblem: every draw of the problem, redrawn until its text fits four lines.
Problem generateProblem();
// MakeChoices: the five entries, repeats replaced, the right entry drawn.
void makeChoices(Problem &p);

// Int(100 v + 0.5) / 100 for v = num / den, computed exactly; the text as NumStr writes it.
std::string hundredthsText(long long num, long long den, bool absolute);

// The chart: cells 1 to 9 as the explanation fills them.
std::string cellText(const Problem &p, int cell);
// The equation lines E1 to E5 of the explanation.
std::string equationLine(const Problem &p, int line);
// A number in its shortest general form, with a leading zero (0.4, -3, 14.85).
std::string generalText(double v);

} // namespace mixture_problems
