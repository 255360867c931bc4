// Simple Word Problems played whole by the scripted student: the student reads the two sentences
// off the screen, works out P1's age itself and picks its box (or "None of the above" when no
// box holds it); the explanation ends on P1's initial and the same age.

#include "lessons/unit04/simple_word_problems.h"

#include "engine/graphics/plotgrid.h"

#include "age_reader.h"
#include "unit04_play.h"

namespace {

using namespace unit04play;
using unit04test::answerOf;

// The problem's two lines as the lesson wrote them, each with its leading blank.
std::string problemOnScreen()
{
    const std::string lines = panelLines(6, 7, 1, "\r ");
    return lines.empty() ? lines : " " + lines;
}

LessonPlay lessonPlay()
{
    LessonPlay s;
    s.main = Simple_Word_Problems;
    s.lesson = 2;
    s.title = "Simple Word Problems";
    s.screens = 1;
    s.png = "u4_simple";
    s.problem = problemOnScreen;
    s.isRight = [](const std::string &problem, const std::string &box) {
        return box == answerOf(problem);
    };
    s.finalShown = [] { return lastTextWith(9, "  =  "); };
    s.finalRight = [](const std::string &problem, const std::string &final) {
        return final == problem.substr(1, 1) + "  =  " + answerOf(problem);
    };
    return s;
}

class SimpleWordProblemsTest : public Unit4LessonTest {};

TEST_F(SimpleWordProblemsTest, PlaysConceptExamplePracticeAndALessonTestEndToEnd)
{
    playWholeLesson(lessonPlay());
}

} // namespace

namespace {

// How much of the rule at plot height y stands on the lesson panel: the share of its pixels
// (across the middle of its width) that differ from the panel's back colour.
double ruleShown(double y)
{
    const platform::Surface &s = frmPR().pnlLesson.surface();
    const int row = PlotY(y);
    int ink = 0, all = 0;
    for (int x = PlotX(10); x <= PlotX(270); ++x, ++all)
        ink += s.pixel(x, row) != s.backColor();
    return all == 0 ? 0 : double(ink) / all;
}

TEST_F(SimpleWordProblemsTest, TheRulesAroundTheWorkAreaStayThroughEveryWipe)
{
    // Once the example has drawn its two rules, every later pause still shows both.
    int pauses = 0, withRules = 0, lost = 0;
    continueThrough([] { return atPause() && gScreenType == 4; },
                    [this] { return !dialogs.requests().empty(); }, 80, "continue the example",
                    [&] {
                        ++pauses;
                        const bool both = ruleShown(31) > 0.95 && ruleShown(120) > 0.95;
                        if (both)
                            ++withRules;
                        else if (withRules > 0)
                            ++lost;
                        if (lost == 1 && !both)
                            testsupport::savePng(frmPR(), "u4_simple_rules_lost.png");
                    });
    dialogs.answerMessage(platform::MsgResult::No, "Would you like to see another example?");
    student.when([] { return atAnswerWait(); }, [this] { clickButton(3); }, "Return to Menu");
    playRun(4, 2, Simple_Word_Problems, 2);
    EXPECT_GT(withRules, 5);
    EXPECT_EQ(lost, 0) << "pauses after a wipe without the rules";
    EXPECT_GT(pauses, withRules);
}

} // namespace
