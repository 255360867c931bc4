/*
 * Turns three random draws into a ray on the number line, then builds from it the four answer
 * texts, the sign and the sentences of the worked example. generateProblem must run first. Every
 * other function reads only the Problem it fills, and gets n and open or closed back from endPoint
 * through n() and closed().
 */
#include "lessons/unit10/simple_inequalities_model.h"

#include "engine/flow/utilities.h"

#include "platform/chars.h"
#include "platform/runtime.h"

#include <cmath>

namespace simple_inequalities {

namespace {

// The draws are single precision, as the lesson has always made them.
float Rnd()
{
    return platform::random().next();
}

std::string side(const Problem &p)
{
    return p.toTheRight() ? "right" : "left";
}

std::string comparison(const Problem &p)
{
    return p.toTheRight() ? "greater" : "less";
}

} // namespace

int Problem::n() const
{
    // Floor rather than truncation, so an open negative end keeps its number: -3 stored as -2.9
    // floors to -3.
    return static_cast<int>(std::floor(endPoint));
}

bool Problem::closed() const
{
    return endPoint == std::floor(endPoint);
}

bool Problem::toTheRight() const
{
    return arrowEnd != -8;
}

Problem generateProblem()
{
    Problem p;
    // For draws from 0 to below 1, floor gives 0 to 12, so the endpoint runs from -6 to 6.
    p.endPoint = std::floor(Rnd() * 13.0f) - 6.0f;
    // floor(2 * draw) is 0 or 1, so the factor is -1 or 1 and arrowEnd is -8 or 8.
    p.arrowEnd = (2.0f * std::floor(2.0f * Rnd()) - 1.0f) * 8.0f;
    if (Rnd() < 0.5f)
        p.endPoint += 0.1f;
    return p;
}

void makeChoices(Problem &p)
{
    p.choice[1] = "x " + platform::chars::LessOrEqual;
    p.choice[2] = "x " + platform::chars::GreaterOrEqual;
    p.choice[3] = "x <";
    p.choice[4] = "x >";
    for (std::size_t i = 1; i <= 4; ++i)
        p.choice[i] += " " + NumStr(p.n());
    p.choice[5].clear();
    // An open end moves the answer two boxes on, to the strict signs, and a ray to the right moves
    // it one more: closed and right gives 2 (>=), open and left gives 3 (<).
    p.rightChoice = p.closed() ? 1 : 3;
    if (p.arrowEnd == 8)
        ++p.rightChoice;
}

std::string sign(const Problem &p)
{
    if (p.closed())
        return p.toTheRight() ? platform::chars::GreaterOrEqual : platform::chars::LessOrEqual;
    return p.toTheRight() ? ">" : "<";
}

std::string inequality(const Problem &p)
{
    return "x " + sign(p) + " " + NumStr(p.n());
}

std::string directionSentence(const Problem &p)
{
    return "We can see that the arrow contains points to the " + side(p) + " of " + NumStr(p.n()) +
        ".";
}

std::string comparisonSentence(const Problem &p)
{
    return "We know from studying the number line that points to the " + side(p) + " of a given "
           "point are " + comparison(p) + " than the point.  So the arrow covers points " +
        (p.toTheRight() ? "GREATER" : "LESS") + " THAN " + NumStr(p.n()) + ".";
}

std::string includeQuestion(const Problem &p)
{
    return "Does the arrow include " + NumStr(p.n()) + "?";
}

std::string includeAnswer(const Problem &p)
{
    return p.closed() ? "Yes, because the beginning point is covered."
                      : "No, because there is an open circle over the number.";
}

std::string rangeSentence(const Problem &p)
{
    // Only a closed ray names n itself.
    return "The arrow's range includes " + (p.closed() ? NumStr(p.n()) + " and " : std::string()) +
        "all numbers " + comparison(p) + " than " + NumStr(p.n()) + ".";
}

} // namespace simple_inequalities
