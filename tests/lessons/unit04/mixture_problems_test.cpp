// Mixture Problems played whole by the scripted student: the student reads the quantity and the
// three percents off the screen, works out the amount added itself and finds it in the boxes (or
// takes "None of the above"); the explanation fills the chart and ends on the same amount.

#include "lessons/unit04/mixture_problems.h"
#include "lessons/unit04/mixture_problems_model.h"

#include "engine/flow/random.h"

#include "exact_amounts.h"
#include "unit04_play.h"

#include <algorithm>
#include <map>
#include <regex>

namespace {

using namespace unit04play;

struct Read {
    bool ok = false;
    std::string added, unit;
    long long Q = 0, p1 = 0, pf = 0, p2 = 0;
};

Read read(const std::string &problem)
{
    static const std::regex re("A scientist adds (\\w+) to (\\d+) (g|mL) of an? [a-z ]+ that is "
                               "(\\d+)% \\w+\\. How much \\w+ was added if the final \\w+ is "
                               "(\\d+)% \\w+\\?");
    Read r;
    std::smatch m;
    if (!std::regex_match(problem, m, re))
        return r;
    r.ok = true;
    r.added = m[1];
    r.Q = std::stoll(m[2]);
    r.unit = m[3];
    r.p1 = std::stoll(m[4]);
    r.pf = std::stoll(m[5]);
    r.p2 = r.added == "water" ? 0 : 100;
    return r;
}

std::string amount(const std::string &problem)
{
    const Read r = read(problem);
    if (!r.ok)
        return "?";
    return unit04test::roundedAmount(r.Q * (r.p1 - r.pf), r.pf - r.p2);
}

LessonPlay lessonPlay()
{
    LessonPlay s;
    s.main = Mixture_Problems;
    s.lesson = 4;
    s.title = "Mixture Problems";
    s.png = "mix";
    s.problem = [] {
        // The example shows the problem from row 2, a problem below its heading.
        const bool example = gScreenType == 3 || gScreenType == 4 || gScreenType == 8 ||
                             gScreenType == 12;
        return example ? panelWords(2, 5.5) : panelWords(4.5, 8);
    };
    s.box = boxWords;
    s.isRight = [](const std::string &problem, const std::string &box) {
        return box == amount(problem) + " " + read(problem).unit;
    };
    s.finalShown = [] { return panelWords(18.5, 18.5) + " | " + wiperLines(); };
    s.finalRight = [](const std::string &problem, const std::string &final) {
        const Read r = read(problem);
        return final.find(r.added.substr(0, 1) + " = " + amount(problem) + " | ") !=
               std::string::npos;
    };
    return s;
}

class MixtureProblemsTest : public Unit4LessonTest {};

TEST_F(MixtureProblemsTest, PlaysConceptExamplePracticeAndALessonTestEndToEnd)
{
    playWholeLesson(lessonPlay());
}

// The chart of an explanation: its labels name the substance, its cells hold the numbers of
// the problem, and the last wiper text names the amount.
TEST_F(MixtureProblemsTest, TheExplanationFillsTheChartFromTheProblem)
{
    std::string problem, labels, cells[10], last;
    continueThrough([] { return atPause() && gScreenType == 4; },
                    [this] { return !dialogs.requests().empty(); }, 80, "continue the example",
                    [&] {
                        if (problem.empty())
                            problem = panelWords(2, 5.5);
                        if (frmPR().picPrintCellBox.visible())
                            labels = frmPR().lblPrintCell(1).caption() + "|" +
                                     frmPR().lblPrintCell(3).caption();
                        for (int k = 1; k <= 9; ++k)
                            cells[k] = cellWords(k);
                        last = wiperLines();
                        std::replace(last.begin(), last.end(), '\n', ' ');
                    });
    dialogs.answerMessage(platform::MsgResult::No, "Would you like to see another example?");
    student.when([] { return atAnswerWait(); }, [this] { clickButton(3); }, "Return to Menu");
    playRun(4, 4, Mixture_Problems, 2);

    const Read r = read(problem);
    ASSERT_TRUE(r.ok) << problem;
    std::smatch m;
    ASSERT_TRUE(std::regex_search(problem, m, std::regex("% (\\w+)\\.")));
    const std::string substance = m[1];
    const std::string v = r.added.substr(0, 1);
    EXPECT_EQ(labels, "Percent\rof " + substance + "|Amount\rof " + substance);
    EXPECT_EQ(cells[1], std::to_string(r.p1) + "%");
    EXPECT_EQ(cells[2], std::to_string(r.Q));
    EXPECT_EQ(cells[4], std::to_string(r.p2) + "%");
    EXPECT_EQ(cells[5], v);
    EXPECT_EQ(cells[6], r.p2 == 0 ? "0" : v);
    EXPECT_EQ(cells[7], std::to_string(r.pf) + "%");
    EXPECT_EQ(cells[8], std::to_string(r.Q) + "+" + v);
    EXPECT_EQ(cells[9], "." + std::to_string(r.pf) + "(" + std::to_string(r.Q) + "+" + v + ")");
    EXPECT_NE(last.find("added " + amount(problem)), std::string::npos) << last;
}

} // namespace

// Every wiper text stands whole inside the wiper box, for every kind of problem with and
// without water, each with the longest names and amount its kind draws (a text too long for
// the box goes in two wipes rather than losing its last line under the box's edge).
TEST_F(MixtureProblemsTest, EveryWiperTextFitsItsBoxForEveryKind)
{
    std::map<std::pair<int, bool>, std::pair<std::size_t, int>> longest; // kind -> length, seed
    for (int seed = 0; seed < 32768; ++seed) {
        UseRandomSeed(seed);
        mixture_problems::Problem p = mixture_problems::generateProblem();
        mixture_problems::makeChoices(p);
        const std::size_t length = 3 * p.substance.size() + p.mixture.size() + 2 * p.addedName.size() +
                                   p.answer.size() + p.unit.size();
        auto &best = longest[{p.k, p.water()}];
        if (length > best.first)
            best = {length, seed};
    }
    ASSERT_EQ(longest.size(), 6u) << "alloy and salt only take the pure substance";
    for (const auto &[kind, best] : longest) {
        const int seed = best.second;
        SCOPED_TRACE("kind " + std::to_string(kind.first) + (kind.second ? " water" : " pure") +
                     ", seed " + std::to_string(seed));
        int pauses = 0, lowest = 0, height = 0;
        startUnitTestExplanation("Mixture Problems", seed);
        continueThrough([] { return atPause() && gScreenType == 12; },
                        [] { return gChapterTestReviewItem == 0; }, 80, "continue the explanation",
                        [&] {
                            ++pauses;
                            const platform::Surface &box = frmPR().picWiperBox.surface();
                            height = box.height();
                            for (const platform::TextRecord &r : box.transcript())
                                lowest = std::max(lowest, r.y + 25);
                        });
        playOneCall(Mixture_Problems);
        dropFinishedContinues();
        EXPECT_GT(pauses, 20);
        EXPECT_LE(lowest, height) << "a wiper line passes the box's lower edge";
    }
}
