// The Distributive Property played by the scripted student through the real lesson window: the
// two concept screens (the rectangle, the rule box), an example examined choice by choice in the
// wiper box with the false choice highlighted, practice answered right and wrong with "Try
// problem again" and the explanation of the same choices, a lesson test with its results and the
// records. The student finds the false identity by evaluating each box itself.

#include "lessons/unit02/distributive_property.h"

#include "engine/panels/panels.h"

#include "identity_eval.h"
#include "unit2_play.h"

#include <functional>
#include <map>

namespace {

using namespace unit2play;

constexpr platform::Color kWhite = platform::rgb(255, 255, 255);

// A box's identity without the letter's blank lead: the text written at x 55.
std::string identityIn(int k)
{
    return boxCodes(k);
}

// The box a student picks: the false identity, or E when all four hold.
int falseBox()
{
    int box = 5, falseOnes = 0;
    for (int k = 1; k <= 4; ++k)
        if (!identityeval::holds(identityIn(k))) {
            box = k;
            ++falseOnes;
        }
    EXPECT_LE(falseOnes, 1);
    EXPECT_EQ(identityIn(5), "All are correct.");
    return box;
}

// The four choices listed on rows 7 to 10 of an example.
std::string listed()
{
    std::string s;
    for (int r = 7; r <= 10; ++r)
        s += textAt(r, 1) + "\n";
    return s;
}

std::string wiperText()
{
    return frmPR().picWiperBox.surface().transcriptText();
}

class DistributivePropertyLessonTest : public Unit2PlayTest {
protected:
    // Reads the boxes off the screen (`look` sees them too); the box of the false identity, or
    // E when all four hold.
    static std::function<int()> readProblem(std::string *shown, std::function<void()> look = {})
    {
        return [=] {
            std::string boxes;
            for (int k = 1; k <= 5; ++k)
                boxes += identityIn(k) + "\n";
            if (shown)
                *shown = boxes;
            EXPECT_NE(panelText().find("Which of the following \nDOES NOT\n"), std::string::npos);
            if (look)
                look();
            return falseBox();
        };
    }

    // Plays an explanation of `type` to its end: the four listed choices as "A) ..." lines, and
    // the verdict at the end (the highlighted row, or 0 when all hold).
    void explainThrough(int type, std::function<bool()> done, std::string *choices, int *marked,
                        std::string *lastWords, const std::string &png)
    {
        continueThrough([type] { return atPause() && gScreenType == type; }, done, 20,
                        "continue the explanation", [=] {
                            if (choices->empty())
                                *choices = listed();
                            *lastWords = wiperText();
                            *marked = 0;
                            // A highlighted row shows its blue cells inverted (white).
                            for (int r = 7; r <= 10; ++r)
                                if (frmPR().pnlLesson.surface().pixel(gridPixelX(39) + 8,
                                                                      gridPixelY(r) + 10) == kWhite)
                                    *marked = r - 6;
                            if (!png.empty())
                                testsupport::savePng(frmPR(), QString::fromStdString(png));
                        });
    }
};

// "A) t = u" lines as the boxes show them, with E.
std::string asBoxes(const std::string &lines)
{
    std::string out;
    std::size_t at = 0;
    while (at < lines.size()) {
        const auto end = lines.find('\n', at);
        out += lines.substr(at + 3, end - at - 3) + "\n";
        at = end + 1;
    }
    return out + "All are correct.\n";
}

TEST_F(DistributivePropertyLessonTest, PlaysConceptExamplesPracticeAndALessonTestEndToEnd)
{
    // ---- concept screens ----------------------------------------------------------------------
    std::map<int, int> pauses;
    bool rectangle = false, rule = false, named = false;
    continueThrough(
        [] { return atPause() && gScreenType == 9; }, [] { return gScreenType != 9; }, 20,
        "continue the concept screens", [&] {
            const int k = gScreenNum;
            const int p = ++pauses[k];
            FrmPR &f = frmPR();
            const platform::Surface &s = f.pnlLesson.surface();
            if (k == 1 && p == 1) {
                EXPECT_EQ(f.caption(), "The Distributive Property");
                // The rectangle's left edge and the line that splits it, in white.
                rectangle = s.pixel(gridPixelX(4.2) + 1, gridPixelY(11)) == kWhite &&
                    s.pixel(gridPixelX(6), gridPixelY(9.3) + 13) == kWhite &&
                    s.pixel(gridPixelX(6), gridPixelY(12)) != kWhite;
            }
            if (k == 1 && p == 5) {
                named = panelText().find("DISTRIBUTIVE PROPERTY") != std::string::npos &&
                    textAt(15, 12) == "Area = ab + ac";
                testsupport::savePng(f, "dist_concept1.png");
            }
            if (k == 2 && p == 1) {
                rule = f.picCommentBox(1).visible() &&
                    f.picCommentBox(1).surface().transcriptText().find("Distributive Property") !=
                        std::string::npos;
                testsupport::savePng(f, "dist_concept2.png");
            }
        });

    // ---- examples -------------------------------------------------------------------------------
    std::string example, exampleWords;
    int exampleMarked = -1;
    explainThrough(4, [this] { return !dialogs.requests().empty(); }, &example, &exampleMarked,
                   &exampleWords, "dist_example.png");
    dialogs.answerMessage(platform::MsgResult::No, "Would you like to see another example?");

    // ---- practice and a lesson test ---------------------------------------------------------------
    std::string p1, p1again, explained, words;
    int marked = -1, rightInP1 = 0;
    PracticeRun run;
    scriptPracticeAndLessonTest(
        {.answer =
             [&](int type, Answer a, PracticeStep step, const std::string &what) {
                 std::function<void()> look;
                 if (step == PracticeStep::First)
                     look = [&] {
                         rightInP1 = falseBox();
                         testsupport::savePng(frmPR(), "dist_problem.png");
                     };
                 answerWhenAsked(type, a, readProblem(seenAt(step, &p1, &p1again), look), what);
             },
         .explain =
             [&] {
                 explainThrough(3, feedbackShown, &explained, &marked, &words,
                                "dist_explanation.png");
             },
         .test = "WWRRR"},
        &run);

    playRun(2, 3, Distributive_Property);

    EXPECT_EQ(pauses[1], 5);
    EXPECT_EQ(pauses[2], 2);
    EXPECT_TRUE(rectangle);
    EXPECT_TRUE(named);
    EXPECT_TRUE(rule);
    EXPECT_FALSE(example.empty());
    EXPECT_NE(exampleWords.find(exampleMarked == 0 ? "All of the answer choices obey"
                                                   : "Thus the answer that \nDOES NOT\n"),
              std::string::npos)
        << exampleWords;
    EXPECT_EQ(p1again, p1);
    // The explanation lists the problem's boxes A to D and marks the false one.
    EXPECT_EQ(asBoxes(explained), p1);
    EXPECT_EQ(marked, rightInP1 == 5 ? 0 : rightInP1);
    expectPracticeAndLessonTest(run, 2, 3);
}

} // namespace
