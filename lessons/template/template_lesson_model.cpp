/*
 * Draws a and b for the template lesson and builds its choices and texts from them, with no screen
 * output.
 */
#include "lessons/template/template_lesson_model.h"

#include "engine/flow/random.h"
#include "engine/flow/utilities.h"

namespace template_lesson {

Problem generateProblem()
{
    Problem p;
    p.a = static_cast<int>(Rand(2, 40));
    p.b = static_cast<int>(Rand(2, 40));
    return p;
}

void makeChoices(Problem &p)
{
    // The four texts (sum, sum+1, sum-1, sum+10) are distinct for any sum; a = 12 and b = 30 give
    // 42, 43, 41 and 52.
    const int sum = p.sum();
    p.choice[1] = NumStr(sum);
    p.choice[2] = NumStr(sum + 1);
    p.choice[3] = NumStr(sum - 1);
    p.choice[4] = NumStr(sum + 10);
    p.rightChoice = 1;
}

std::string question(const Problem &p)
{
    return "What is " + NumStr(p.a) + " + " + NumStr(p.b) + "?";
}

std::string countOnLine(const Problem &p)
{
    return "Start at " + NumStr(p.a) + " and count on " + NumStr(p.b) + ".";
}

std::string sumLine(const Problem &p)
{
    return NumStr(p.a) + " + " + NumStr(p.b) + " = " + NumStr(p.sum());
}

} // namespace template_lesson
