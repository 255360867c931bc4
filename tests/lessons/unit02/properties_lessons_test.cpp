// Properties of Addition and Properties of Multiplication played by the scripted student through
// the real lesson window: the concept screens with their moving digits and parentheses and the
// rule boxes; an example worked to its end, its working row ending as the right side of the
// equation; practice answered right and wrong with "Try problem again" and the explanation of the
// same equation; a lesson test with its results and the records. The student works the answer
// out from the equation on the screen with this folder's own tree rewriting.

#include "lessons/unit02/properties_of_addition.h"
#include "lessons/unit02/properties_of_multiplication.h"

#include "property_tree.h"
#include "unit2_play.h"

#include <functional>
#include <map>
#include <ostream>

namespace {

using namespace unit2play;

struct LessonCase {
    std::string title;
    int lesson;
    void (*main)();
    char sign;
    int identity;
    std::string identityName;
    int screens;
    std::string png;
};

// The case by its lesson's title in the test log (not the bytes of the structure).
void PrintTo(const LessonCase &c, std::ostream *os)
{
    *os << c.title;
}

class PropertiesLessonTest : public Unit2PlayTest, public ::testing::WithParamInterface<LessonCase> {
protected:
    // The equation at column 10 of `row`.
    static std::string equationOn(double row) { return textAt(row, 10); }

    // The box a student picks for the equation on the screen: the one showing the only answer
    // text the equation admits, or box 5 when none of boxes 1 to 4 shows it.
    static int rightBoxFor(const std::string &equation)
    {
        const LessonCase &c = GetParam();
        const auto admitted = proptree::admittedTexts(equation, c.sign, c.identity, c.identityName);
        EXPECT_EQ(admitted.size(), 1u) << equation;
        if (admitted.size() != 1)
            return 0;
        int holding = 0, box = 5;
        for (int k = 1; k <= 4; ++k)
            if (boxText(k) == *admitted.begin()) {
                ++holding;
                box = k;
            }
        EXPECT_LE(holding, 1) << equation;
        EXPECT_EQ(boxText(5), "None of the above");
        return box;
    }

    // Reads the equation and the boxes off the screen (`look` sees them too); the box that
    // holds the right answer.
    static std::function<int()> readProblem(std::string *shown, std::function<void()> look = {})
    {
        return [=] {
            const std::string eq = equationOn(7);
            if (shown)
                *shown = eq;
            std::set<std::string> texts;
            for (int k = 1; k <= 5; ++k)
                texts.insert(boxText(k));
            EXPECT_EQ(texts.size(), 5u) << "five different boxes";
            if (look)
                look();
            return rightBoxFor(eq);
        };
    }

    // True when the working row holds the right side of the equation on row 5, cell for cell,
    // and the rows above and below it are clear.
    static bool workingRowIsRightSide()
    {
        const std::string eq = equationOn(5);
        const auto at = eq.find(" = ");
        if (at == std::string::npos)
            return false;
        const int L = static_cast<int>(eq.size() - at - 3);
        // A shorter right side keeps the columns it had in the left side: right-aligned in the
        // 11 columns when the group was on the right, from the first column when on the left.
        const auto standsAt = [L](int b) {
            for (int j = 0; j < 11; ++j) {
                const bool inside = j >= b && j < b + L;
                if (inside ? cell(8, 15 + j) != cell(5, 24 + j - b) : !blankCell(8, 15 + j))
                    return false;
            }
            return true;
        };
        if (!standsAt(11 - L) && !standsAt(0))
            return false;
        // Rows 7 and 9 clear, but for the tops of the working row's parentheses, which reach
        // into the last pixel rows of row 7.
        for (int col = 12; col <= 28; ++col)
            if (!blankCell(7, col, 22) || !blankCell(9, col))
                return false;
        return true;
    }

    // Plays an example or explanation of `type` to its end; the equation it shows, whether its
    // working row ended as the right side, and the texts of the step rows.
    void explainThrough(int type, std::function<bool()> done, std::string *equation, bool *ended,
                        std::string *steps, const std::string &png)
    {
        continueThrough([type] { return atPause() && gScreenType == type; }, done, 12,
                        "continue the worked example", [=] {
                            if (equation->empty())
                                *equation = equationOn(5);
                            *ended = workingRowIsRightSide();
                            *steps = textAt(18, 1) + "|" + textAt(21, 1);
                            if (!png.empty())
                                testsupport::savePng(frmPR(), QString::fromStdString(png));
                        });
    }
};

TEST_P(PropertiesLessonTest, PlaysConceptExamplesPracticeAndALessonTestEndToEnd)
{
    const LessonCase &c = GetParam();
    // ---- concept screens ----------------------------------------------------------------------
    std::map<int, int> pauses;
    std::map<int, std::vector<platform::Color>> before;
    bool swapped = false, regrouped = false, box1 = false, box2 = false;
    continueThrough(
        [] { return atPause() && gScreenType == 9; }, [] { return gScreenType != 9; }, 30,
        "continue the concept screens", [&] {
            const int k = gScreenNum;
            const int p = ++pauses[k];
            FrmPR &f = frmPR();
            if (k == 1 && p == 1) {
                EXPECT_EQ(f.caption(), c.title);
                before[16] = cell(5, 16);
                before[20] = cell(5, 20);
            }
            if (k == 1 && p == 3)
                swapped = cell(5, 16) == before[20] && cell(5, 20) == before[16] &&
                    blankCell(4, 16) && blankCell(6, 20) && blankCell(4, 20) && blankCell(6, 16);
            if (k == 1 && p == 5) {
                box1 = f.picCommentBox(1).visible() &&
                    f.picCommentBox(1).surface().transcriptText().find(
                        c.sign == '+' ? "Commutative Property of Addition"
                                      : "Commutative Property of Multiplication") !=
                        std::string::npos;
                testsupport::savePng(f, QString::fromStdString(c.png + "_concept1.png"));
            }
            if (k == 2 && p == 1) {
                EXPECT_FALSE(f.picCommentBox(1).visible()) << "no trace of screen 1";
                for (int col = 15; col <= 31; ++col)
                    before[col] = cell(5, col);
            }
            if (k == 2 && p == 3) {
                // (x o y) o z = n has become x o (y o z) = n; from the equals sign on unmoved.
                regrouped = cell(5, 15) == before[16] && cell(5, 17) == before[18] &&
                    cell(5, 19) == before[15] && cell(5, 20) == before[20] &&
                    cell(5, 22) == before[23] && cell(5, 24) == before[25] &&
                    cell(5, 25) == before[21] && cell(5, 27) == before[27] &&
                    cell(5, 29) == before[29] && blankCell(4, 19, 22) && blankCell(4, 25, 22);
                testsupport::savePng(f, QString::fromStdString(c.png + "_concept2.png"));
            }
            if (k == 2 && p == 5)
                box2 = f.picCommentBox(1).surface().transcriptText().find("Associative Property") !=
                    std::string::npos;
        });

    // ---- examples -------------------------------------------------------------------------------
    std::string example, steps, second;
    bool exampleEnded = false;
    explainThrough(4, [this] { return !dialogs.requests().empty(); }, &example, &exampleEnded,
                   &steps, c.png + "_example.png");
    dialogs.answerMessage(platform::MsgResult::Yes, "Would you like to see another example?");
    student.when([] { return atPause() && gScreenType == 4; },
                 [&] {
                     second = equationOn(5);
                     clickButton(5);
                 },
                 "END EXAMPLE");
    dialogs.answerMessage(platform::MsgResult::No, "Would you like to see another example?");

    // ---- practice and a lesson test ---------------------------------------------------------------
    std::string p1, p1again, explained, explainedSteps;
    bool explanationEnded = false;
    PracticeRun run;
    scriptPracticeAndLessonTest(
        {.answer =
             [&](int type, Answer a, PracticeStep step, const std::string &what) {
                 std::function<void()> look;
                 if (step == PracticeStep::First)
                     look = [&] {
                         testsupport::savePng(
                             frmPR(), QString::fromStdString(c.png + "_problem.png"));
                     };
                 answerWhenAsked(type, a, readProblem(seenAt(step, &p1, &p1again), look), what);
             },
         .explain =
             [&] {
                 explainThrough(3, feedbackShown, &explained, &explanationEnded, &explainedSteps,
                                c.png + "_explanation.png");
             },
         .test = "WWRRR",
         .lookAtTestProblem = expectTestHeading},
        &run);

    playRun(2, c.lesson, c.main);

    EXPECT_EQ(pauses.size(), std::size_t(c.screens));
    EXPECT_TRUE(swapped);
    EXPECT_TRUE(regrouped);
    EXPECT_TRUE(box1);
    EXPECT_TRUE(box2);
    EXPECT_FALSE(example.empty());
    EXPECT_TRUE(exampleEnded) << example;
    EXPECT_EQ(steps.rfind("By using the ", 0), 0u) << steps;
    EXPECT_FALSE(second.empty());
    EXPECT_EQ(p1again, p1);
    EXPECT_EQ(explained, p1);
    EXPECT_TRUE(explanationEnded) << explained;
    EXPECT_EQ(gProgressCode(2, c.lesson), "C");
    expectPracticeAndLessonTest(run, 2, c.lesson);
}

INSTANTIATE_TEST_SUITE_P(
    Unit2, PropertiesLessonTest,
    ::testing::Values(LessonCase{"Properties of Addition", 1, Properties_of_Addition, '+', 0,
                                 "Additive Identity", 4, "add"},
                      LessonCase{"Properties of Multiplication", 2, Properties_of_Multiplication,
                                 '\xF8', 1, "Multip. Identity", 5, "mul"}),
    [](const ::testing::TestParamInfo<LessonCase> &info) { return info.param.png; });

} // namespace
