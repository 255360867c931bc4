/*
 * Draws the numbers of a Variables and Expressions problem from the platform's random generator
 * and builds its text. generateProblem draws, in order, the coefficients, three distinct letters,
 * a variable pattern per term and a value per variable, and then derives each term's value and
 * text. generateAskedProblem repeats it until the value is large enough. makeChoices then fills
 * the wrong values and puts the right one in a random box, so it needs a finished problem.
 * termText and valueLine format a term and a variable's line for the screens.
 */
#include "lessons/unit01/variables_and_expressions_model.h"

#include "engine/flow/utilities.h"

#include "platform/runtime.h"

#include <cmath>
#include <cstdlib>

namespace variables_and_expressions {

namespace {

double Rnd()
{
    return platform::random().next();
}

// Takes the floor of a draw times n: for n = 19, a draw of 0.5 gives 9, so drawInt(19) - 9 gives
// 0, which the coefficient loop draws again.
int drawInt(double n)
{
    return static_cast<int>(std::floor(Rnd() * n));
}

} // namespace

int Problem::variableCount(int i) const
{
    int count = 0;
    // Counts the set bits, so pattern 5 (binary 101) gives 2 and pattern 0 gives 0.
    for (int bits = pattern[i]; bits != 0; bits >>= 1)
        count += bits & 1;
    return count;
}

std::string termText(const Problem &p, int i)
{
    std::string s;
    const int c = p.coefficient[i];
    // A positive first term gets no sign, so the expression starts with its coefficient or letter.
    if (c < 0)
        s += "- ";
    else if (i != 1)
        s += "+ ";
    // The coefficient is left out only when it is 1 or -1 and the term has a variable, so a
    // constant term of -1 still reads "- 1".
    if (std::abs(c) != 1 || p.pattern[i] == 0)
        s += NumStr(std::abs(c));
    // The letters from variable 3 down to variable 1, as the pattern holds them.
    int rest = p.pattern[i];
    for (int j = 3; j >= 1; --j) {
        const int bit = 1 << (j - 1);
        if (rest - bit >= 0) {
            rest -= bit;
            s += p.letter[j];
        }
    }
    return s;
}

Problem generateProblem()
{
    Problem p;
    for (int i = 1; i <= 3; ++i) {
        do
            p.coefficient[i] = drawInt(19) - 9;
        while (p.coefficient[i] == 0);
        p.termValue[i] = p.coefficient[i];
    }
    // Three different letters, drawn again as a group until they differ.
    static const char kLetters[] = "abcdekmnxz";
    std::array<int, 4> code{};
    do {
        // Each code is the letter's place in the alphabet (a is 1); adding 96 turns it back into
        // the letter.
        for (int j = 1; j <= 3; ++j)
            code[j] = kLetters[drawInt(10)] - 96;
    } while ((code[3] - code[1]) * (code[3] - code[2]) * (code[1] - code[2]) == 0);
    for (int j = 1; j <= 3; ++j)
        p.letter[j] = std::string(1, static_cast<char>(code[j] + 96));
    for (int i = 1; i <= 3; ++i)
        p.pattern[i] = drawInt(7);
    // The sign is drawn before the size.
    for (int j = 1; j <= 3; ++j) {
        const double s = Rnd();
        const int m = drawInt(9) + 1;
        // A first draw below 0.5 makes the value positive.
        p.value[j] = static_cast<int>(std::floor(2 * s)) == 0 ? m : -m;
    }
    for (int i = 1; i <= 3; ++i) {
        int rest = p.pattern[i];
        for (int j = 3; j >= 1; --j) {
            const int bit = 1 << (j - 1);
            if (rest - bit >= 0) {
                rest -= bit;
                // For coefficient 3, pattern 3 and values 2 and -4 for variables 1 and 2, the
                // term's value becomes 3 times 2 times -4, which is -24.
                p.termValue[i] *= p.value[j];
            }
        }
        p.text += termText(p, i) + " ";
    }
    return p;
}

Problem generateAskedProblem()
{
    Problem p;
    do
        p = generateProblem();
    while (std::abs(p.answer()) < 10);
    return p;
}

void makeChoices(Problem &p)
{
    const int answer = p.answer();
    auto &value = p.choiceValue;
    value[5] = answer;
    const int a = std::abs(answer);
    // Four wrong values from -2a to 2a, all different from each other and from the answer.
    for (;;) {
        // For answer -12, a is 12 and each wrong value lies from -24 to 24.
        for (int i = 1; i <= 4; ++i)
            value[i] = drawInt(4.0 * a + 1) - 2 * a;
        bool distinct = true;
        for (int i = 1; i <= 5 && distinct; ++i)
            for (int j = i + 1; j <= 5; ++j)
                if (value[i] == value[j])
                    distinct = false;
        if (distinct)
            break;
    }
    // When k is 5, all four drawn values stay wrong and only the fifth choice is right; otherwise
    // box k's wrong value gives way to the answer.
    const int k = drawInt(5) + 1;
    value[k] = answer;
    p.rightChoice = k;
    // A blank in place of the minus sign gives positive and negative values the same width.
    for (int i = 1; i <= 4; ++i)
        p.choice[i] = (value[i] < 0 ? "-" : " ") + NumStr(std::abs(value[i]));
}

std::string valueLine(const Problem &p, int j)
{
    return p.letter[j] + " =" + (p.value[j] >= 0 ? "  " : " ") + NumStr(p.value[j]);
}

} // namespace variables_and_expressions
