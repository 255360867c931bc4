// "Properties of Equations" played by the scripted student through the real lesson window: the
// seven concept screens (the trial of 3 and 4 in 2x = 8 with the comment note, the rules, the two
// worked pairs), an example walking through all five choices, practice answered right and wrong
// with "Try problem again" and the explanation (of the same equation and boxes), a lesson test
// with its results and the records, and a unit-test item explained from its seed.

#include "lessons/lessons.h"
#include "lessons/unit03/properties_of_equations.h"

#include "engine/text/textgrid.h"

#include "tests/lessons/unit03/equation_read.h"
#include "tests/lessons/unit03/unit03_play.h"
#include "tests/support/lesson_play.h"

#include <array>
#include <string>

namespace {

using namespace lessonplay;

using unit03::kUnit;
using unit03::wiperText;
constexpr int kLesson = 3;

std::string trimmed(const std::string &s)
{
    const auto a = s.find_first_not_of(' ');
    if (a == std::string::npos)
        return "";
    return s.substr(a, s.find_last_not_of(' ') - a + 1);
}

bool negatedShown() { return panelText().find("Decide which equation below is not") != std::string::npos; }

// The given equation of the problem screen (row 7) or of an example ("equivalent to ... .").
std::string givenShown()
{
    for (const platform::TextRecord &r : frmPR().pnlLesson.surface().transcript()) {
        if (r.text.rfind("equivalent to ", 0) == 0 && r.text.back() == '.')
            return r.text.substr(14, r.text.size() - 15);
        if (r.y == cellY(7) && eqread::read(trimmed(r.text)))
            return trimmed(r.text);
    }
    return "";
}

// The one box among `texts` that answers the question: the only equivalent equation, or in the
// negated form the only one that is not; 0 when there is not exactly one.
int answerAmong(const std::string &given, bool negated, const std::array<std::string, 6> &texts,
                int count)
{
    const auto g = eqread::read(given);
    if (!g)
        return 0;
    const auto solution = eqread::solve(*g);
    int found = 0, hits = 0;
    for (int n = 1; n <= count; ++n) {
        const auto e = eqread::read(texts[std::size_t(n)]);
        if (!e)
            continue;
        const bool same = eqread::solve(*e) == solution;
        if (same != negated) {
            found = n;
            ++hits;
        }
    }
    return hits == 1 ? found : 0;
}

struct Shown {
    std::string given;
    std::array<std::string, 6> boxes{};
    bool negated = false;
    bool operator==(const Shown &) const = default;
};

// The example lists the boxes as lines "A) ..." on rows 8 to 12.
std::array<std::string, 6> listedBoxes()
{
    std::array<std::string, 6> t{};
    for (const platform::TextRecord &r : frmPR().pnlLesson.surface().transcript())
        for (int row = 8; row <= 12; ++row)
            if (r.y == cellY(row) && r.text.size() > 3 && r.text[1] == ')')
                t[std::size_t(row - 7)] = r.text.substr(3);
    return t;
}

class PropertiesOfEquationsLessonTest : public unit03::Unit3LessonTest {
protected:
    void answer(int type, Answer a, Shown *shown, const std::string &what)
    {
        answerWhenAsked(type, a, [=] {
            Shown s;
            s.given = givenShown();
            s.negated = negatedShown();
            for (int n = 1; n <= 5; ++n)
                s.boxes[std::size_t(n)] = boxText(n);
            if (shown)
                *shown = s;
            EXPECT_EQ(boxText(5), "None of the above");
            const int box = answerAmong(s.given, s.negated, s.boxes, 4);
            EXPECT_NE(box, 0) << s.given;
            return box;
        }, what);
    }

    // CONTINUE through an example or explanation: what it lists, and the letter its last message
    // names as the correct answer.
    void explainThrough(int type, std::function<bool()> done, Shown *listed, char *named,
                        int *pauses)
    {
        continueThrough([type] { return atPause() && gScreenType == type; }, done, 40,
                        "continue the explanation", [=] {
                            ++*pauses;
                            if (listed->given.empty()) {
                                listed->given = givenShown();
                                listed->boxes = listedBoxes();
                                listed->negated = negatedShown();
                            }
                            const std::string w = wiperText();
                            const auto at = w.find("The correct answer is choice ");
                            if (at != std::string::npos) {
                                *named = w[at + 29];
                                if (type == 3)
                                    testsupport::savePng(frmPR(), "properties_explanation.png");
                            }
                        });
    }
};

TEST_F(PropertiesOfEquationsLessonTest, PlaysConceptExamplesPracticeAndALessonTestEndToEnd)
{
    int pauses = 0;
    bool noteShown = false, noteHiddenAfter = false, nonZeroRule = false;
    continueThrough([] { return atPause() && gScreenType == 9; }, [] { return gScreenType != 9; },
                    80, "continue the concept screens", [&] {
                        ++pauses;
                        if (pauses == 1) {
                            EXPECT_EQ(frmPR().caption(), "Properties of Equations");
                            EXPECT_EQ(frmPR().lblScreenNumber.caption(),
                                      "Lesson\rConcept\rScreen\r1 of 7");
                        }
                        const bool note = frmPR().picCommentBox(1).visible();
                        if (gScreenNum == 2 && note && !noteShown) {
                            noteShown = true;
                            testsupport::savePng(frmPR(), "properties_concept2.png");
                        }
                        if (gScreenNum == 2 && noteShown && !note &&
                            wiperText().find("Let's try x = 4") != std::string::npos)
                            noteHiddenAfter = true;
                        if (gScreenNum == 4 &&
                            panelText().find("multiplied by the same non-zero value") != std::string::npos)
                            nonZeroRule = true;
                        if (gScreenNum == 6 && panelText().find("IDENTICAL") != std::string::npos &&
                            panelText().find("35w") != std::string::npos)
                            testsupport::savePng(frmPR(), "properties_concept6.png");
                    });

    Shown example;
    char exampleNamed = 0;
    int examplePauses = 0;
    explainThrough(4, [this] { return !dialogs.requests().empty(); }, &example, &exampleNamed,
                   &examplePauses);
    dialogs.answerMessage(platform::MsgResult::No, "Would you like to see another example?");

    Shown p1, p1again, explained;
    char explainedNamed = 0;
    int explainedPauses = 0;
    PracticeRun run;
    scriptPracticeAndLessonTest(
        {.answer =
             [&](int type, Answer a, PracticeStep step, const std::string &what) {
                 answer(type, a, seenAt(step, &p1, &p1again), what);
             },
         .explain =
             [&] {
                 explainThrough(3, feedbackShown, &explained, &explainedNamed, &explainedPauses);
             },
         .problemPng = "properties_problem.png",
         .problemPngAt = PracticeStep::SecondTry},
        &run);

    playRun(kUnit, kLesson, Properties_of_Equations);

    EXPECT_EQ(pauses, 71);
    EXPECT_TRUE(noteShown);
    EXPECT_TRUE(noteHiddenAfter);
    EXPECT_TRUE(nonZeroRule);

    // The example walks all five boxes: a first pause, three per box, the last one.
    EXPECT_EQ(examplePauses, 1 + 3 * 5 + 1);
    const int exampleRight = answerAmong(example.given, example.negated, example.boxes, 5);
    ASSERT_NE(exampleRight, 0) << example.given;
    EXPECT_EQ(exampleNamed, 'A' + exampleRight - 1);

    EXPECT_EQ(p1again, p1);
    EXPECT_EQ(explained, p1) << "the explanation lists the boxes the student saw";
    EXPECT_EQ(explainedPauses, 1 + 3 * 4 + 1 + 1);
    EXPECT_EQ(explainedNamed, 'A' + answerAmong(p1.given, p1.negated, p1.boxes, 4) - 1);
    expectPracticeAndLessonTest(run, kUnit, kLesson);
}

TEST_F(PropertiesOfEquationsLessonTest, AUnitTestItemIsAskedThenExplainedFromItsSeed)
{
    ASSERT_EQ(FindLessonMain("PROPERTIES OF EQUATIONS"), Properties_of_Equations);
    Shown asked;
    startUnitTestItem(1, "Properties of Equations", 4321);
    answer(10, Answer::Wrong, &asked, "answer unit-test item 1 wrong");
    playOneCall(Properties_of_Equations);
    EXPECT_EQ(gChapterTestItem, 2);
    EXPECT_NE(gChapterTestItems(1, 3), gChapterTestItems(1, 4)) << "a wrong answer is kept";

    chooseUnitTestExplanation(1);
    Shown explained;
    char named = 0;
    int pauses = 0;
    explainThrough(12, [] { return gChapterTestReviewItem == 0; }, &explained, &named, &pauses);
    playOneCall(Properties_of_Equations);
    dropFinishedContinues();
    EXPECT_EQ(explained, asked);
    EXPECT_EQ(gRestartLesson, 1);
}

} // namespace
