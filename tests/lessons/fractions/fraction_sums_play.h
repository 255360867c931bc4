#pragma once

// How the scripted student reads "Adding Fractions" and "Subtracting Fractions": the problem line
// (numerators on row 5, the sign on row 6, denominators on row 7), the boxes as exact values, and
// the value the worked line of the explanation ends with (rows 9 to 11, a mixed number's whole
// part on row 10); and the three plays both lessons' tests make of them.

#include "tests/lessons/fractions/fractions_play.h"

#include "lessons/fractions/fraction_sums_model.h"

#include "engine/flow/random.h"

#include <string>

namespace fractionsplay {

// "5/6+3/4"; "" when no problem line is shown.
inline std::string sumProblem()
{
    const auto nums = rowRecords(5), signs = rowRecords(6), dens = rowRecords(7);
    if (nums.size() < 2 || dens.size() < 2 || signs.empty())
        return "";
    return platform::Trim(nums[0].text) + "/" + platform::Trim(dens[0].text) + platform::Trim(signs[0].text) +
        platform::Trim(nums[1].text) + "/" + platform::Trim(dens[1].text);
}

inline Rational sumValue(const std::string &problem)
{
    const auto op = problem.find_first_of("+-");
    const Rational a = Rational::parse(problem.substr(0, op)), b = Rational::parse(problem.substr(op + 1));
    return problem[op] == '+' ? a + b : a - b;
}

// The value the explanation's line ends with, as "n/d" in lowest terms; "" before it has one.
inline std::string workedResult()
{
    const auto nums = rowRecords(9), signs = rowRecords(10), dens = rowRecords(11);
    if (nums.empty() || dens.empty())
        return "";
    Rational v = Rational::parse(platform::Trim(nums.back().text) + "/" + platform::Trim(dens.back().text));
    if (!signs.empty()) {
        const std::string last = platform::Trim(signs.back().text);
        if (!last.empty() && std::isdigit(static_cast<unsigned char>(last[0])) && signs.back().x < nums.back().x)
            v = Rational(std::stoll(last)) + v;
    }
    return std::to_string(v.num) + "/" + std::to_string(v.den);
}

inline std::string lowest(Rational r)
{
    return std::to_string(r.num) + "/" + std::to_string(r.den);
}

// One of the two lessons as its tests play it.
struct SumLesson {
    std::string title;
    void (*main)() = nullptr;
    int opSign = 1;         // 1 adds, -1 subtracts
    int screens = 0;        // its concept screens
    int lesson = 0;         // its number in the unit the test gives it (its records)
    int diagnosticItem = 0; // the diagnostic item that asks it
    std::string png;        // the stem of its pictures' paths
};

class FractionSumsPlayTest : public FractionsPlayTest {
protected:
    static ScreenReader reader()
    {
        ScreenReader r;
        r.problem = sumProblem;
        r.box = boxReading;
        r.rightBox = [] { return boxOfValue(sumValue(sumProblem())); };
        r.wrongBox = [](int box) { return box % 5 + 1; };
        r.finalShown = workedResult;
        r.explanationPauses = 40;
        return r;
    }

    // The whole lesson through the real window: the example and the explanation each end in the
    // worked value, in lowest terms, of the problem they showed.
    void playWholeLesson(const SumLesson &l)
    {
        WholeLessonSteps steps = wholeLessonSteps(l.png, reader());
        steps.lookAtConcept = [] { EXPECT_EQ(overprintedTexts(), "") << "concept screen " << gScreenNum; };
        WholeLessonRun run;
        scriptWholeLesson(steps, &run);
        playRun(1, l.lesson, l.main);
        expectWholeLesson(run, l.title, l.screens, l.lesson);
        EXPECT_EQ(run.exampleFinal, lowest(sumValue(run.example)));
        EXPECT_EQ(run.explainedFinal, lowest(sumValue(run.p1)));
    }

    // Explanations of unit-test items from several seeds work the fractions the problem part drew
    // for the same seed to their worked value.
    void explainUnitTestItems(const SumLesson &l)
    {
        for (int seed : {1, 31000}) {
            SCOPED_TRACE("seed " + std::to_string(seed));
            UseRandomSeed(seed);
            const fraction_sums::Problem p = fraction_sums::drawProblem(l.opSign);
            const std::string asked = std::to_string(p.num1) + "/" + std::to_string(p.den1) +
                (l.opSign > 0 ? "+" : "-") + std::to_string(p.num2) + "/" + std::to_string(p.den2);
            startUnitTestExplanation(l.title, seed);
            std::string explained, final;
            explainThrough(reader(), 12, [] { return gChapterTestReviewItem == 0; }, &explained, &final,
                           seed == 1 ? l.png + "_seed1.png" : "");
            playOneCall(l.main);
            dropFinishedContinues();
            EXPECT_EQ(explained, asked);
            EXPECT_EQ(final, lowest(sumValue(asked)));
        }
    }

    // The lesson's diagnostic item, played twice, shows the same problem and boxes both times.
    using FractionsPlayTest::replayDiagnosticItem;
    void replayDiagnosticItem(const SumLesson &l)
    {
        replayDiagnosticItem(l.diagnosticItem, l.main, sumProblem, boxReading,
                             [](const std::string &shown) { return boxOfValue(sumValue(shown)); });
    }
};

} // namespace fractionsplay
