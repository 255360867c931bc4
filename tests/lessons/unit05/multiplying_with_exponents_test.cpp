// Multiplying with Exponents played by the scripted student through the real lesson window: the
// four concept screens (the factors sliding into one product, the rule card), an example worked
// in the wiper box, practice answered wrong and right with "Try problem again" and the
// explanation, a lesson test with a reviewed and explained problem, and diagnostic item 30 asked
// through the dispatcher. The student reads the product off the screen and adds the exponents
// itself.

#include "lessons/unit05/multiplying_with_exponents.h"
#include "lessons/unit05/multiplying_with_exponents_model.h"

#include "lessons/lessons.h"

#include "engine/flow/random.h"
#include "platform/recordfile.h"

#include "unit05_play.h"

#include <fstream>
#include <map>
#include <sstream>
#include <set>

namespace {

using namespace unit05play;

constexpr platform::Color kWhite = platform::rgb(255, 255, 255);
constexpr platform::Color kCyan = platform::rgb(0, 255, 255);

// The product on row 6 as the student reads it: base, first exponent, base, second exponent.
struct Shown {
    char base = ' ';
    int m = 0, n = 0;
    bool operator==(const Shown &) const = default;
    std::string answer() const { return std::string(1, base) + std::to_string(m + n); }
};

Shown shownProblem()
{
    Shown s;
    s.base = cellChar(6, 12);
    EXPECT_EQ(cellChar(6, 17), s.base) << "both terms have the same base";
    EXPECT_EQ(static_cast<unsigned char>(cellChar(6, 15)), 0xB7) << "the multiplication dot";
    const char m = cellChar(6, 13, true), n = cellChar(6, 18, true);
    if (m >= '0' && m <= '9' && n >= '0' && n <= '9') {
        s.m = m - '0';
        s.n = n - '0';
    }
    return s;
}

int count(const platform::Surface &s, int x1, int y1, int x2, int y2, platform::Color c)
{
    int k = 0;
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x)
            k += s.pixel(x, y) == c;
    return k;
}

std::vector<std::string> allBoxes()
{
    std::vector<std::string> v;
    for (int k = 1; k <= 5; ++k)
        v.push_back(boxText(k));
    return v;
}

class MultiplyingWithExponentsTest : public Unit5LessonTest {
protected:
    // When the boxes wait on a screen of `type`: read the problem, check the boxes, answer.
    void answerWhenAsked(int type, bool right, Shown *shown, std::vector<std::string> *boxes,
                         const std::string &what, std::function<void()> look = {})
    {
        student.when([type] { return atAnswerWait() && gScreenType == type; },
                     [=] {
                         const Shown s = shownProblem();
                         *shown = s;
                         if (boxes)
                             *boxes = allBoxes();
                         int rightBox = 0, same = 0;
                         std::set<std::string> distinct;
                         for (int k = 1; k <= 5; ++k) {
                             distinct.insert(boxText(k));
                             if (boxText(k) == s.answer()) {
                                 rightBox = k;
                                 ++same;
                             }
                         }
                         EXPECT_EQ(same, 1) << s.answer() << " in exactly one box";
                         EXPECT_EQ(distinct.size(), 5u);
                         if (look)
                             look();
                         ASSERT_NE(rightBox, 0);
                         testsupport::click(frmPR().picAnswer(right ? rightBox : rightBox % 5 + 1));
                     },
                     what);
    }

    // Plays an example or explanation to its end; *explained is the problem it explained, and
    // *answered is what it wrote as the answer on row 6 (the base and the sum).
    void explainThrough(int type, std::function<bool()> done, Shown *explained,
                        std::string *answered, const std::string &png)
    {
        continueThrough([type] { return atPause() && gScreenType == type; }, done, 20,
                        "continue the explanation", [=] {
                            // The wiper box of an earlier explanation may still hold its text.
                            if (!frmPR().picWiperBox.visible() ||
                                wiperText().find("Our final answer is:") == std::string::npos) {
                                *explained = shownProblem();
                                return;
                            }
                            *answered = std::string(1, cellChar(6, 30)) + cellChar(6, 31, true);
                            // The cyan frame around the answer.
                            EXPECT_GT(count(frmPR().pnlLesson.surface(), cellX(28), cellY(5),
                                            cellX(33), cellY(8), kCyan),
                                      100);
                            if (!png.empty())
                                testsupport::savePng(frmPR(), QString::fromStdString(png));
                        });
    }
};

TEST_F(MultiplyingWithExponentsTest, PlaysConceptExamplePracticeAndALessonTestEndToEnd)
{
    // ---- concept screens ----------------------------------------------------------------------
    int whiteBefore = -1, whiteAfter = -1;
    continueConceptScreens(40, "Multiplying with Exponents", 4, [&](int k, int p) {
        FrmPR &f = frmPR();
        const platform::Surface &panel = f.pnlLesson.surface();
        if (k == 2 && p == 9)
            testsupport::savePng(f, "mwe_concept2.png");
        // The factors of both expansions slide into row 14, columns 16 to 28.
        if (k == 3 && (p == 6 || p == 7)) {
            const int white = count(panel, cellX(16), cellY(14), cellX(29) - 1,
                                    cellY(14) + 24, kWhite);
            (p == 6 ? whiteBefore : whiteAfter) = white;
        }
        if (k == 3 && p == 9)
            testsupport::savePng(f, "mwe_concept3.png");
        if (k == 4 && p == 2) {
            EXPECT_TRUE(f.picCommentBox(1).visible());
            testsupport::savePng(f, "mwe_concept4.png");
        }
    });

    // ---- example ------------------------------------------------------------------------------
    Shown example;
    std::string exampleAnswer;
    explainThrough(4, [this] { return !dialogs.requests().empty(); }, &example, &exampleAnswer,
                   "mwe_example.png");
    dialogs.answerMessage(platform::MsgResult::No, "Would you like to see another example?");

    // ---- practice -----------------------------------------------------------------------------
    Shown p1, p1again, explained;
    std::vector<std::string> boxes1, boxes1again;
    std::string v1, v2, explainedAnswer, optionsOnly;
    answerWhenAsked(2, false, &p1, &boxes1, "answer the first problem wrong",
                    [] { testsupport::savePng(frmPR(), "mwe_problem.png"); });
    feedback(0, &v1, "try the problem again");
    answerWhenAsked(1, true, &p1again, &boxes1again, "answer the second try right");
    feedback(2, &v2, "see the explanation");
    explainThrough(3, feedbackShown, &explained, &explainedAnswer, "mwe_explanation.png");
    feedback(1, &optionsOnly, "a different problem");
    student.when([] { return atAnswerWait() && gScreenType == 2; },
                 [] { testsupport::click(frmPR().picNav(4)); }, "start the lesson test");

    // ---- lesson test --------------------------------------------------------------------------
    Shown tests[6];
    for (int i = 1; i <= 5; ++i)
        answerWhenAsked(6, i % 2 == 1, &tests[i], nullptr, "lesson-test problem " + std::to_string(i),
                        [i] { expectTestHeading(i); });
    std::string percent;
    student.when(resultsShown,
                 [&] {
                     percent = frmLessonTestResults().lblPercent.caption();
                     testsupport::click(frmLessonTestResults().cmdReview(2));
                 },
                 "review problem 2");
    Shown reviewed, testExplained;
    student.when(reviewShown,
                 [&] {
                     reviewed = shownProblem();
                     testsupport::click(frmTestProbReview().cmdExplanation);
                 },
                 "see the explanation of problem 2");
    student.when([] { return atPause() && gScreenType == 8; },
                 [&] {
                     testExplained = shownProblem();
                     clickButton(7);
                 },
                 "END EXPLANATION");
    leaveResultsAndReturnToMenu();

    playRun(5, 1, Multiplying_With_Exponents);

    EXPECT_EQ(whiteBefore, 0) << "nothing on row 14 before the move";
    EXPECT_GT(whiteAfter, 200) << "the factors after it";
    EXPECT_NE(example.m, 0);
    EXPECT_NE(example.m, example.n);
    EXPECT_EQ(exampleAnswer, std::string(1, example.base) + char('0' + example.m + example.n));
    EXPECT_EQ(v1, "Incorrect");
    EXPECT_EQ(p1again, p1);
    EXPECT_EQ(boxes1again, boxes1) << "the same boxes in the same order";
    EXPECT_EQ(v2, "Correct");
    EXPECT_EQ(explained, p1);
    EXPECT_EQ(explainedAnswer, std::string(1, p1.base) + char('0' + p1.m + p1.n));
    EXPECT_EQ(optionsOnly, "(options only)");
    EXPECT_EQ(percent, "Percent Correct: 60% (3 out of 5)");
    EXPECT_EQ(reviewed, tests[2]);
    EXPECT_EQ(testExplained, tests[2]);
}

TEST_F(MultiplyingWithExponentsTest, DiagnosticItem30AsksTheProblemOfSeedOneThroughTheDispatcher)
{
    const LessonMain main = FindLessonMain("MULTIPLYING WITH EXPONENTS");
    ASSERT_EQ(main, &Multiplying_With_Exponents);
    gStartSection = 6;
    gDiagnosticMode = 1;
    gDiagnosticItem = 30;
    gDiagnosticItems(30, 1) = "Multiplying with Exponents";
    gDiagnosticItems(30, 2) = "1";
    // Items 1 to 29 answered before, so that the test's record is written after this one.
    for (int i = 1; i <= 29; ++i) {
        gDiagnosticItems(i, 3) = "B";
        gDiagnosticItems(i, 4) = "C";
    }
    Shown shown;
    std::vector<std::string> boxes;
    answerWhenAsked(13, true, &shown, &boxes, "answer item 30", [] {
        EXPECT_NE(panelText().find("Diagnostic Test Problem 30"), std::string::npos);
        testsupport::savePng(frmPR(), "mwe_diagnostic30.png");
    });
    playOneCall(main);
    // Every student gets the problem of seed 1, with its boxes in the same order.
    UseRandomSeed(1);
    multiplying_with_exponents::Problem p = multiplying_with_exponents::generateProblem();
    multiplying_with_exponents::makeChoices(p);
    const auto order = multiplying_with_exponents::boxOrder();
    EXPECT_EQ(shown.base, p.base[0]);
    EXPECT_EQ(shown.m, p.m);
    EXPECT_EQ(shown.n, p.n);
    for (int k = 1; k <= 5; ++k)
        EXPECT_EQ(boxes[std::size_t(k - 1)], p.choice[std::size_t(order[std::size_t(k)])]);
    EXPECT_EQ(gRestartLesson, 1);
    EXPECT_EQ(gDiagnosticItem, 31);
    EXPECT_EQ(gDiagnosticItems(30, 3), gDiagnosticItems(30, 4));
    // The diagnostic record ends with the 30 letters chosen and the 30 right ones.
    const auto path = platform::findFile(gRecordsPath, "diag.dat");
    ASSERT_TRUE(path.has_value());
    std::ifstream in(*path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    const std::string letter = gDiagnosticItems(30, 3);
    EXPECT_NE(bytes.str().find(std::string(29, 'B') + letter + std::string(29, 'C') + letter),
              std::string::npos)
        << bytes.str();
}

} // namespace
