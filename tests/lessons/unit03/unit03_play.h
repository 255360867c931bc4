#pragma once

// What the play-through and model tests of unit 3's equation lessons share: the lesson player set
// to unit 3 with its explanation walk, the linear equations read off the lesson panel and solved
// here in exact fractions, the right box of the five-box lessons found from the screen's seed,
// and the checks of those five boxes over many seeds.

#include "lessons/unit03/linear_equation_text.h"

#include "engine/flow/random.h"

#include "tests/lessons/unit03/equation_read.h"
#include "tests/support/lesson_play.h"

#include "platform/runtime.h"

#include <array>
#include <functional>
#include <optional>
#include <set>
#include <vector>
#include <regex>
#include <string>

namespace unit03 {

using namespace lessonplay;

constexpr int kUnit = 3;

// ---- the equations of lessons 4 to 6 on the panel -----------------------------------------------

inline bool isEquationLetter(char ch)
{
    return std::string("mnrtxy").find(ch) != std::string::npos;
}

// The first equation on the panel, as printed: "x + 5 = 7", "-3m = 12", "5x + 7 = 3x + 11"; ""
// when none.
inline std::string shownEquation()
{
    static const std::regex form(
        R"(-?\d*[mnrtxy]( [+-] \d+)? = (-?\d+|-?\d*[mnrtxy]( [+-] \d+)?))");
    for (const platform::TextRecord &r : frmPR().pnlLesson.surface().transcript())
        if (std::regex_match(r.text, form))
            return r.text;
    return {};
}

// The solution of a printed equation worked out here: the whole number, or "?" when it is none.
inline std::string solve(const std::string &eq)
{
    const std::optional<eqread::Equation> e = eqread::read(eq);
    if (!e || !isEquationLetter(e->letter))
        return "?";
    const std::optional<eqread::Fraction> x = eqread::solve(*e);
    return x && x->den == 1 ? std::to_string(x->num) : "?";
}

// The last solved line "x = 2" on the panel; "" before one is written.
inline std::string solvedLine()
{
    static const std::regex form(R"([mnrtxy] = -?\d+)");
    std::string last;
    for (const platform::TextRecord &r : frmPR().pnlLesson.surface().transcript())
        if (std::regex_match(r.text, form))
            last = r.text;
    return last;
}

inline std::string letterOf(const std::string &eq)
{
    for (char ch : eq)
        if (isEquationLetter(ch))
            return std::string(1, ch);
    return "?";
}

// ---- the five boxes of lessons 5 and 6 ---------------------------------------------------------

// The value a choice text stands for, as the boxes print it (a whole or mixed number).
inline eqread::Fraction choiceValue(const std::string &choiceText)
{
    long n = 0, d = 1;
    linear_equation::ChoiceFraction(choiceText, n, d);
    return eqread::fraction(n, d);
}

// The box of the right answer: the choices rebuilt from the screen's seed with the lesson's own
// model (its model test checks them against exact fractions); the box shows the solution worked
// out here, or box E "None of the above" when no box A to D does.
template <class Problem>
int rightBox(const std::string &shown, Problem (*generate)(), void (*makeChoices)(Problem &),
             std::string (*leftSide)(const Problem &), std::string (*rightSide)(const Problem &))
{
    const std::uint32_t state = platform::random().state();
    UseRandomSeed(currentSeed());
    Problem p = generate();
    makeChoices(p);
    platform::random().setState(state);
    EXPECT_EQ(shown, leftSide(p) + " = " + rightSide(p));
    if (p.rightChoice == 5) {
        for (int k = 1; k <= 4; ++k)
            EXPECT_NE(boxText(k), solve(shown));
        return 5;
    }
    for (int k = 1; k <= 4; ++k)
        if (p.order[static_cast<std::size_t>(k)] == 1) {
            EXPECT_EQ(boxText(k), solve(shown));
            return k;
        }
    return 0;
}

// ---- the five choices of lessons 5 and 6 over many seeds --------------------------------------

// A model's printed sides read back as one equation (a failure when they are no such equation).
inline eqread::Equation readSides(const std::string &left, const std::string &right)
{
    const std::optional<eqread::Equation> e = eqread::read(left + " = " + right);
    if (!e) {
        ADD_FAILURE() << "not an equation: " << left << " = " << right;
        return {};
    }
    EXPECT_TRUE(isEquationLetter(e->letter)) << left;
    return *e;
}

// What the five boxes showed over the seeds.
struct BoxTally {
    int fractions = 0; // boxes A to D with a fraction part
    int boxE = 0;      // problems whose right box is E
};

// Boxes A to D as order gives them, box E for entry 5: the solution in exactly one box (E when
// no box A to D shows it), no two boxes A to D of the same value, boxes A to D a shuffle of
// choices 1 to 4.
inline void checkFiveBoxes(const std::array<std::string, 6> &choice,
                           const std::array<int, 6> &order, int rightChoice,
                           const eqread::Fraction &solution, BoxTally &tally)
{
    std::set<int> orderSeen;
    int right = 0;
    std::vector<eqread::Fraction> boxes;
    for (std::size_t k = 1; k <= 4; ++k) {
        orderSeen.insert(order[k]);
        const eqread::Fraction f = choiceValue(choice[static_cast<std::size_t>(order[k])]);
        tally.fractions += f.den != 1;
        for (const eqread::Fraction &g : boxes)
            EXPECT_FALSE(f == g) << "two boxes show the same value";
        boxes.push_back(f);
        if (f == solution)
            right = static_cast<int>(k);
    }
    EXPECT_EQ(orderSeen, (std::set<int>{1, 2, 3, 4}));
    EXPECT_EQ(order[5], 5);
    if (rightChoice == 5) {
        ++tally.boxE;
        EXPECT_EQ(right, 0) << "no box A to D holds the solution";
        EXPECT_TRUE(choiceValue(choice[5]) == solution);
    } else {
        ASSERT_NE(right, 0);
        EXPECT_EQ(order[static_cast<std::size_t>(right)], rightChoice);
    }
}

// ---- the fixture -------------------------------------------------------------------------------

class EquationLessonTest : public LessonPlayTest {
protected:
    void SetUp() override
    {
        LessonPlayTest::SetUp();
        setUnit(kUnit, 7);
    }

    // CONTINUE through an example or explanation of screen `type` until `done`; `look` sees
    // every pause first.
    void explainThrough(int type, std::function<bool()> done, std::function<void()> look)
    {
        continueThrough([type] { return atPause() && gScreenType == type; }, done, 90,
                        "continue the explanation", look);
    }

    // The same for lessons 4 to 6: the equation explained (the first of the screen) into *eq when
    // it is still empty, the last solved line into *solved; a PNG of the SOLUTION screen.
    void explainEquation(int type, std::function<bool()> done, std::string *eq, std::string *solved,
                         const char *png = nullptr)
    {
        explainThrough(type, done, [=] {
            if (eq && eq->empty())
                *eq = shownEquation();
            *solved = solvedLine();
            if (png && panelText().find("SOLUTION") != std::string::npos)
                testsupport::savePng(frmPR(), png);
        });
    }

    // At the answer boxes of screen `type`: the shown equation into *eq, the prompt
    // "Solve the following equation for x" followed by `promptEnd`, box E reading `boxE`, a PNG of
    // the first practice problem; the student clicks the box `box` finds (or another).
    void answerEquation(int type, Answer a, std::string *eq, const std::string &what,
                        const std::string &promptEnd, const std::string &boxE, const char *png,
                        std::function<int(const std::string &)> box)
    {
        answerWhenAsked(type, a, [=] {
            const std::string shown = shownEquation();
            if (eq)
                *eq = shown;
            if (type == 2 && png)
                testsupport::savePng(frmPR(), png);
            EXPECT_NE(panelText().find("Solve the following equation for " + letterOf(shown) +
                                       promptEnd),
                      std::string::npos);
            EXPECT_EQ(boxText(5), boxE);
            return box(shown);
        }, what);
    }
};

} // namespace unit03
