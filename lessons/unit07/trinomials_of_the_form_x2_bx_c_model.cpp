/*
 * Draws the problems of the x²+bx+c lesson. generateTrinomial picks signed factor constants and
 * writes the trinomial's text, and makeChoices builds five factorization strings around it.
 * answerFontSize sizes the answer boxes from choices 1 to 4. generateProblem keeps a fixed order
 * of draws (trinomial, candidate A, candidate B, then the ten-percent draw), so any change to that
 * order changes every later problem.
 */
#include "lessons/unit07/trinomials_of_the_form_x2_bx_c_model.h"

#include "engine/flow/answer_boxes.h"
#include "engine/flow/utilities.h"

#include "platform/runtime.h"

#include <cmath>
#include <cstdlib>
#include <utility>

namespace trinomials_x2_bx_c {

namespace {

float Rnd()
{
    return platform::random().next();
}

int oneToTen()
{
    // Rnd is below 1, so floor(Rnd * 10) is 0 to 9 and the result is 1 to 10; for example, 0.37
    // gives 3 + 1 = 4.
    return static_cast<int>(std::floor(Rnd() * 10.0f)) + 1;
}

std::string sign(int v)
{
    return v < 0 ? "-" : "+";
}

bool sameTrinomial(const Trinomial &t, int b, int c)
{
    return t.b == b && t.c == c;
}

} // namespace

Trinomial generateTrinomial()
{
    Trinomial t;
    for (;;) {
        t.m = oneToTen();
        t.n = oneToTen();
        if (Rnd() < 0.5f)
            t.m = -t.m;
        if (Rnd() < 0.5f)
            t.n = -t.n;
        if (t.m == -t.n)
            continue;
        // The smaller magnitude is kept in m, so choice 1, written (x + n)(x + m), puts the larger
        // constant first.
        if (std::abs(t.m) > std::abs(t.n))
            std::swap(t.m, t.n);
        t.b = t.m + t.n;
        if (std::abs(t.b) == 1)
            continue;
        break;
    }
    t.c = t.m * t.n;
    t.text = "x\x91 " + sign(t.b) + " " + NumStr(std::abs(t.b)) + "x " + sign(t.c) + " " +
             NumStr(std::abs(t.c));
    return t;
}

std::string formatBinomialFactors(int p, int q)
{
    return "(x " + sign(p) + " " + NumStr(std::abs(p)) + ")(x " + sign(q) + " " +
           NumStr(std::abs(q)) + ")";
}

void makeChoices(Problem &p)
{
    const Trinomial &t = p.t;
    // For example, m = -2 and n = 5 give "(x + 5)(x - 2)" here and "(x - 5)(x + 2)" for choice 2.
    p.choice[1] = formatBinomialFactors(t.n, t.m);
    p.choice[2] = formatBinomialFactors(-t.n, -t.m);
    // A candidate is drawn again while it would factor the problem's trinomial, the sign-changed
    // one, or an earlier candidate's (either sign): otherwise two boxes could say the same, or a
    // box show the right answer when "None of the above" is scored right.
    auto clashes = [&t](const Trinomial &k) {
        return sameTrinomial(k, t.b, t.c) || sameTrinomial(k, -t.b, t.c);
    };
    do
        p.a = generateTrinomial();
    while (clashes(p.a));
    p.choice[3] = formatBinomialFactors(p.a.n, p.a.m);
    p.choice[4] = formatBinomialFactors(-p.a.n, -p.a.m);
    do
        p.b = generateTrinomial();
    while (clashes(p.b) || sameTrinomial(p.b, p.a.b, p.a.c) || sameTrinomial(p.b, -p.a.b, p.a.c));
    p.choice[5] = formatBinomialFactors(p.b.n, p.b.m);
    p.rightChoice = 1;
    // In about one problem in ten, box 1 shows candidate B, whose redraws keep it from factoring
    // the problem's trinomial, so only "None of the above" is right.
    if (Rnd() < 0.1f) {
        p.choice[1] = p.choice[5];
        p.rightChoice = 5;
    }
}

int answerFontSize(const Problem &p)
{
    for (int i = 1; i <= 4; ++i)
        if (!picAnswerTextFits(p.choice[static_cast<std::size_t>(i)], AnswerBoxColumns))
            return 19;
    return 20;
}

Problem generateProblem()
{
    Problem p;
    p.t = generateTrinomial();
    makeChoices(p);
    return p;
}

} // namespace trinomials_x2_bx_c
