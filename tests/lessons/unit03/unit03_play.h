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

// A model of lessons 5 and 6: its problem, its choices and its two printed sides.
template <class Problem>
struct FiveBoxModel {
    Problem (*generate)();
    void (*makeChoices)(Problem &);
    std::string (*leftSide)(const Problem &);
    std::string (*rightSide)(const Problem &);

    Problem next() const
    {
        Problem p = generate();
        makeChoices(p);
        return p;
    }
};

// Seeds 0 to 1999: each equation read back from its printed sides, `check` sees it first (the
// lesson's own bounds); its solution is whole and not 0; the five boxes pass checkFiveBoxes. Over
// all of them, wrong choices with a fraction part turn up and box E is right in 250 to 600.
template <class Problem>
void checkEquationsOverSeeds(const FiveBoxModel<Problem> &model,
                             const std::function<void(const eqread::Equation &)> &check)
{
    BoxTally tally;
    for (int seed = 0; seed < 2000; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        UseRandomSeed(seed);
        const Problem p = model.next();
        const eqread::Equation e = readSides(model.leftSide(p), model.rightSide(p));
        check(e);
        const std::optional<eqread::Fraction> solution = eqread::solve(e);
        ASSERT_TRUE(solution.has_value());
        ASSERT_EQ(solution->den, 1) << "a whole solution";
        EXPECT_NE(solution->num, 0);
        checkFiveBoxes(p.choice, p.order, p.rightChoice, *solution, tally);
    }
    EXPECT_GT(tally.fractions, 100) << "wrong choices with a fraction part turn up";
    EXPECT_GT(tally.boxE, 250);
    EXPECT_LT(tally.boxE, 600);
}

// The problem of the seed in use as one text, "8y + 3=5y + 12|3@3|...|1": the sides, each choice
// at its place in the order, the right choice.
template <class Problem>
std::string problemText(const FiveBoxModel<Problem> &model)
{
    const Problem p = model.next();
    std::string s = model.leftSide(p) + "=" + model.rightSide(p);
    for (std::size_t k = 1; k <= 5; ++k)
        s += "|" + p.choice[k] + "@" + std::to_string(p.order[k]);
    return s + "|" + std::to_string(p.rightChoice);
}

// ---- the fixtures ------------------------------------------------------------------------------

// What the wiper box says now.
inline std::string wiperText() { return frmPR().picWiperBox.surface().transcriptText(); }

// The lesson player set to unit 3 and its seven lessons.
class Unit3LessonTest : public UnitLessonTest {
protected:
    Unit3LessonTest() : UnitLessonTest(kUnit, 7) {}
};

class EquationLessonTest : public Unit3LessonTest {
protected:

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

    // One of lessons 4 to 6 as its play-through tests see it.
    struct EquationLesson {
        int number = 0;           // in the unit, 4 to 6
        std::string title;        // as the catalogue lists it
        std::string caption;      // as the lesson window shows it
        void (*main)() = nullptr; // the lesson's main procedure
        std::string promptEnd;    // after "Solve the following equation for x"
        std::string boxE;         // what box E reads
        std::function<int(const std::string &)> rightBox; // the right box of a shown equation
        // The equation of a seed, from the lesson's model.
        std::function<std::string(int)> equationOfSeed;
        int conceptPauses = 0;    // the pauses of all the concept screens
        std::string conceptPng;   // saved at the concept pause that conceptPngWhen accepts
        std::function<bool()> conceptPngWhen;
        std::string problemPng, examplePng;
    };

    // At the answer boxes of screen `type`: the shown equation into *eq, the prompt, box E and a
    // PNG of the first practice problem checked; the student clicks the right box (or another).
    void answer(const EquationLesson &l, int type, Answer a, std::string *eq,
                const std::string &what)
    {
        answerWhenAsked(type, a, [=, &l] {
            const std::string shown = shownEquation();
            if (eq)
                *eq = shown;
            if (type == 2)
                testsupport::savePng(frmPR(), QString::fromStdString(l.problemPng));
            EXPECT_NE(panelText().find("Solve the following equation for " + letterOf(shown) +
                                       l.promptEnd),
                      std::string::npos);
            EXPECT_EQ(boxText(5), l.boxE);
            return l.rightBox(shown);
        }, what);
    }

    // The concept screens, an example solved to "letter = value" and begun again, practice
    // answered right and wrong with "Try problem again" and the explanation (of the same
    // equation), a lesson test with its results and record.
    void playsConceptExamplesPracticeAndALessonTest(const EquationLesson &l)
    {
        int pauses = 0;
        continueThrough([] { return atPause() && gScreenType == 9; },
                        [] { return gScreenType != 9; }, 60, "continue the concept screens", [&] {
                            ++pauses;
                            if (pauses == 1) {
                                EXPECT_EQ(frmPR().caption(), l.caption);
                            }
                            if (l.conceptPngWhen())
                                testsupport::savePng(frmPR(), QString::fromStdString(l.conceptPng));
                        });

        std::string example, replayed, exampleSolved;
        student.when([] { return atPause() && gScreenType == 4; },
                     [&] {
                         example = shownEquation();
                         clickButton(8);
                     },
                     "BEGIN EXAMPLE");
        explainEquation(4, [this] { return !dialogs.requests().empty(); }, &replayed,
                        &exampleSolved, l.examplePng.c_str());
        dialogs.answerMessage(platform::MsgResult::No, "Would you like to see another example?");

        std::string p1, p1again, explained, explainedSolved;
        PracticeRun run;
        scriptPracticeAndLessonTest(
            {.answer =
                 [&](int type, Answer a, PracticeStep step, const std::string &what) {
                     answer(l, type, a, seenAt(step, &p1, &p1again), what);
                 },
             .explain =
                 [&] { explainEquation(3, feedbackShown, &explained, &explainedSolved); },
             .test = "RRRWW"},
            &run);

        playRun(kUnit, l.number, l.main);

        EXPECT_EQ(pauses, l.conceptPauses);
        ASSERT_FALSE(example.empty());
        EXPECT_EQ(replayed, example) << "BEGIN EXAMPLE shows the same equation";
        EXPECT_EQ(exampleSolved, letterOf(example) + " = " + solve(example));
        EXPECT_EQ(p1again, p1);
        EXPECT_EQ(explained, p1) << "the explanation explains the equation the student saw";
        EXPECT_EQ(explainedSolved, letterOf(p1) + " = " + solve(p1));
        expectPracticeAndLessonTest(run, kUnit, l.number);
    }

    // Unit-test items from their seeds, asked (the model's equation) and then explained to
    // "letter = value" and SOLUTION.
    void unitTestItemsAreAskedThenExplained(const EquationLesson &l, const std::vector<int> &seeds)
    {
        for (int seed : seeds) {
            SCOPED_TRACE("seed " + std::to_string(seed));
            std::string asked;
            startUnitTestItem(1, l.title, seed);
            answer(l, 10, Answer::Right, &asked, "answer the unit-test item");
            playOneCall(l.main);
            EXPECT_EQ(asked, l.equationOfSeed(seed));

            chooseUnitTestExplanation(1);
            std::string explained, solved;
            explainEquation(12, [] { return gChapterTestReviewItem == 0; }, &explained, &solved);
            playOneCall(l.main);
            dropFinishedContinues();
            EXPECT_EQ(explained, asked);
            EXPECT_EQ(solved, letterOf(asked) + " = " + solve(asked));
            EXPECT_NE(panelText().find("SOLUTION"), std::string::npos);
        }
    }
};

} // namespace unit03
