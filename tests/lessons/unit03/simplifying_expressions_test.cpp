// "Simplifying Expressions" played by the scripted student through the real lesson window: the
// two concept screens with their notes, arrows and rule picture, an example simplified step by
// step down the panel, practice answered right and wrong with "Try problem again" and the
// explanation (of the same expression), a lesson test with its results and the records;
// diagnostic item 27 through the dispatcher with its fixed seed, and a unit-test item explained.

#include "lessons/lessons.h"
#include "lessons/unit03/simplifying_expressions.h"

#include "engine/flow/random.h"
#include "engine/text/textgrid.h"

#include "tests/lessons/unit03/simplifying_expressions_read.h"
#include "tests/lessons/unit03/unit03_play.h"
#include "tests/support/lesson_play.h"

#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace lessonplay;

using unit03::kUnit;
constexpr int kLesson = 2;

// The expression the screen asks to simplify (the text at row 5.5).
std::string shownExpression()
{
    for (const platform::TextRecord &r : frmPR().pnlLesson.surface().transcript())
        if (r.y == cellY(5.5) && simpread::read(r.text))
            return r.text;
    return "";
}

// The simplified form of an expression, worked out from its text.
std::string simplifiedText(const std::string &expression)
{
    const auto e = simpread::read(expression);
    if (!e)
        return "?";
    std::string s = e->k < 0 ? "-" : "";
    if (std::abs(e->k) > 1)
        s += std::to_string(std::abs(e->k));
    s += e->letter;
    return s + (e->m < 0 ? " - " : " + ") + std::to_string(std::abs(e->m));
}

// The ink of lesson row `row` per pixel column, over a band a little taller than the row, so that
// a line moved by a fraction of a row still counts the same.
std::vector<int> inkByColumn(double row)
{
    std::vector<int> ink;
    for (int x = cellX(1); x < cellX(41); ++x)
        ink.push_back(countPanelInk({x, cellY(row) - 3, x + 1, cellY(row) + 25}));
    return ink;
}

// The first column of row `row` with ink in it; 0 for an empty row.
int firstInkColumn(double row)
{
    const std::vector<int> ink = inkByColumn(row);
    for (std::size_t x = 0; x < ink.size(); ++x)
        if (ink[x] > 0)
            return int(x) / 16 + 1;
    return 0;
}

// Whether lesson row `row` shows `text` (wherever it starts): the text is printed on the spare
// row `spare` from the same column and the two rows' ink compared column by column.
bool rowShows(double row, const std::string &text, double spare)
{
    const int col = firstInkColumn(row);
    if (col == 0)
        return false;
    Locate(spare, col);
    ovPrint(text);
    // Only the columns of the text (an arrow may point at the line from further right), and
    // cell by cell whether it has ink: a glyph's topmost pixel rows lie above the block a move
    // carries, so a moved line may differ from a printed one by a few pixels of its glyphs.
    const std::vector<int> shown = inkByColumn(row), printed = inkByColumn(spare);
    for (int c = 1; c < col + int(text.size()); ++c) {
        int a = 0, b = 0;
        for (int x = (c - 1) * 16; x < c * 16; ++x) {
            a += shown[std::size_t(x)];
            b += printed[std::size_t(x)];
        }
        if ((a > 0) != (b > 0)) {
            std::printf("row %g column %d: %d vs %d\n", row, c, a, b);
            return false;
        }
    }
    return true;
}

// The rearranged line: the two variable terms, then the two constants, signs as in the text.
std::string rearranged(const std::string &expression)
{
    std::istringstream in(expression);
    std::vector<std::string> w;
    for (std::string t; in >> t;)
        w.push_back(t); // A-term, sign, C, sign, B-term, sign, D
    return w[0] + " " + w[3] + " " + w[4] + " " + w[1] + " " + w[2] + " " + w[5] + " " + w[6];
}

// The factored line: "(2 + 4)x + 5 - 2" from "2x + 5 + 4x - 2".
std::string factored(const std::string &expression)
{
    std::istringstream in(expression);
    std::vector<std::string> w;
    for (std::string t; in >> t;)
        w.push_back(t);
    const std::string letter = w[0].substr(w[0].size() - 1);
    return "(" + w[0].substr(0, w[0].size() - 1) + " " + w[3] + " " +
        w[4].substr(0, w[4].size() - 1) + ")" + letter + " " + w[1] + " " + w[2] + " " + w[5] +
        " " + w[6];
}

class SimplifyingExpressionsLessonTest : public unit03::Unit3LessonTest {
protected:
    void answer(int type, Answer a, std::string *shown, const std::string &what)
    {
        answerWhenAsked(type, a, [=] {
            const std::string e = shownExpression();
            if (shown)
                *shown = e;
            EXPECT_EQ(boxText(5), "None of the above");
            const int box = boxShowing(simplifiedText(e));
            return box == 0 ? 5 : box;
        }, what);
    }

    // CONTINUE through a worked example of `type` until `done`: the expression it works and the
    // wiper box's last message.
    void explainThrough(int type, std::function<bool()> done, std::string *expression,
                        std::string *last, const char *png = nullptr)
    {
        continueThrough([type] { return atPause() && gScreenType == type; }, done, 30,
                        "continue the explanation", [=] {
                            if (expression->empty())
                                *expression = shownExpression();
                            *last = unit03::wiperText();
                            if (png && last->find("no parentheses") != std::string::npos)
                                testsupport::savePng(frmPR(), png);
                        });
    }
};

TEST_F(SimplifyingExpressionsLessonTest, PlaysConceptExamplesPracticeAndALessonTestEndToEnd)
{
    int pauses = 0;
    bool picture = false, notes = false;
    continueThrough([] { return atPause() && gScreenType == 9; }, [] { return gScreenType != 9; },
                    20, "continue the concept screens", [&] {
                        ++pauses;
                        if (pauses == 1) {
                            EXPECT_EQ(frmPR().caption(), "Simplifying Expressions");
                        }
                        if (pauses == 6) {
                            notes = frmPR().lblNotes(1).caption() == " NOT SIMPLIFIED " &&
                                frmPR().lblNotes(2).caption() == " SIMPLIFIED ";
                            testsupport::savePng(frmPR(), "simplifying_concept1.png");
                        }
                        if (pauses == 8) {
                            picture = frmPR().picGalleryImage(1).visible();
                            testsupport::savePng(frmPR(), "simplifying_concept2.png");
                        }
                    });

    std::string example, exampleLast;
    bool lines[3] = {false, false, false};
    continueThrough([] { return atPause() && gScreenType == 4; },
                    [this] { return !dialogs.requests().empty(); }, 30, "continue the example",
                    [&] {
                        if (example.empty())
                            example = shownExpression();
                        exampleLast = unit03::wiperText();
                        if (exampleLast.find("no parentheses") != std::string::npos) {
                            testsupport::savePng(frmPR(), "simplifying_example.png");
                            lines[0] = rowShows(7, rearranged(example), 19);
                            lines[1] = rowShows(9, factored(example), 21);
                            lines[2] = rowShows(11, simplifiedText(example), 23);
                        }
                    });
    dialogs.answerMessage(platform::MsgResult::No, "Would you like to see another example?");

    std::string p1, p1again, explained, explainedLast;
    PracticeRun run;
    scriptPracticeAndLessonTest(
        {.answer =
             [&](int type, Answer a, PracticeStep step, const std::string &what) {
                 answer(type, a, seenAt(step, &p1, &p1again), what);
             },
         .explain = [&] { explainThrough(3, feedbackShown, &explained, &explainedLast); },
         .problemPng = "simplifying_problem.png",
         .problemPngAt = PracticeStep::SecondTry},
        &run);

    playRun(kUnit, kLesson, Simplifying_Expressions);

    EXPECT_EQ(pauses, 9);
    EXPECT_TRUE(notes);
    EXPECT_TRUE(picture);
    ASSERT_FALSE(example.empty());
    // Four lines of the same expression: given, rearranged, factored, simplified.
    EXPECT_TRUE(lines[0]) << "rearranged: " << rearranged(example);
    EXPECT_TRUE(lines[1]) << "factored: " << factored(example);
    EXPECT_TRUE(lines[2]) << "simplified: " << simplifiedText(example);
    EXPECT_NE(exampleLast.find("no like terms"), std::string::npos);
    EXPECT_EQ(p1again, p1);
    EXPECT_EQ(explained, p1) << "the explanation explains the problem the student saw";
    expectPracticeAndLessonTest(run, kUnit, kLesson);
}

TEST_F(SimplifyingExpressionsLessonTest, DiagnosticItem27AsksTheSameProblemOfEveryStudent)
{
    const LessonMain main = FindLessonMain("SIMPLIFYING EXPRESSIONS");
    ASSERT_EQ(main, Simplifying_Expressions);
    std::string first, second;
    for (std::string *s : {&first, &second}) {
        startDiagnosticItem(27);
        answer(13, Answer::Right, s, "answer diagnostic item 27");
        playOneCall(main);
        EXPECT_EQ(gRestartLesson, 1) << "the dispatcher moves on to the next item";
        EXPECT_EQ(gDiagnosticItem, 28);
        EXPECT_EQ(gDiagnosticItems(27, 3), gDiagnosticItems(27, 4));
    }
    EXPECT_FALSE(first.empty());
    EXPECT_EQ(first, second);
    EXPECT_EQ(gDiagnosticItems(27, 2), "1");
}

TEST_F(SimplifyingExpressionsLessonTest, AUnitTestItemIsAskedThenExplainedFromItsSeed)
{
    std::string asked;
    startUnitTestItem(1, "Simplifying Expressions", 4321);
    answer(10, Answer::Wrong, &asked, "answer unit-test item 1 wrong");
    playOneCall(Simplifying_Expressions);
    EXPECT_EQ(gChapterTestItem, 2);
    EXPECT_NE(gChapterTestItems(1, 3), gChapterTestItems(1, 4)) << "a wrong answer is kept";

    chooseUnitTestExplanation(1);
    std::string explained, last;
    explainThrough(12, [] { return gChapterTestReviewItem == 0; }, &explained, &last,
                   "simplifying_explanation.png");
    playOneCall(Simplifying_Expressions);
    dropFinishedContinues();
    EXPECT_EQ(explained, asked);
    EXPECT_NE(last.find("no parentheses"), std::string::npos);
    EXPECT_EQ(gRestartLesson, 1);
}

} // namespace
