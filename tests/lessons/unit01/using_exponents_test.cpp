// Using Exponents played by the scripted student through the real lesson window: the six concept
// screens with their box, notes, arrows and comment boxes, examples with BEGIN EXAMPLE and END
// EXAMPLE, practice problems answered right and wrong with "Try problem again" and the
// explanation, a lesson test with its results and a reviewed problem, the records, and
// diagnostic items 19 and 21. The student reads the power from the screen and works out its value
// itself.

#include "lessons/unit01/using_exponents.h"
#include "lessons/unit01/using_exponents_model.h"

#include "engine/flow/random.h"
#include "engine/flow/utilities.h"

#include "platform/basic.h"

#include "tests/support/lesson_play.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <numeric>

namespace {

using namespace lessonplay;

// Colours counted in the pixel checks: cyan for the arrow from the BASE note, red for the fraction
// bar in the second comment box, grey for the box behind the product.
constexpr platform::Color kCyan = platform::rgb(0, 255, 255);
constexpr platform::Color kRed = platform::rgb(255, 0, 0);
constexpr platform::Color kGrey = platform::rgb(224, 224, 224);

// A power as read off the screen. The defaulted == lets the test compare what different screens
// showed. A zero base means nothing was read, because powerShown leaves both fields at 0 when the
// base or exponent text is missing.
struct Power {
    int b = 0;
    int e = 0;
    bool operator==(const Power &) const = default;
};

// The power of the prompt on row 6 from column 3: the base as written, then the characters of
// its exponent (set smaller at the top of their cells) up to " = ?".
Power powerShown()
{
    // The prompt's baseline. The base is the record at exactly this row and column 3, and a later
    // record at the same spot replaces an earlier one.
    const int y = cellY(6);
    std::string base;
    for (const platform::TextRecord &r : frmPR().pnlLesson.surface().transcript())
        if (r.y == y && r.x == cellX(3))
            base = r.text;
    // The exponent starts right after the base at 16 pixels per character, and the window is three
    // characters wide. For example, the base "(-3)" puts the exponent from cellX(3) + 64 up to
    // cellX(3) + 112.
    const int from = cellX(3) + 16 * platform::Len(base);
    std::vector<platform::TextRecord> raised;
    // Raised characters sit at or above row 6's baseline but below row 5's. Records whose text
    // starts with a blank are skipped, so erasing blanks are not read as digits.
    for (const platform::TextRecord &r : frmPR().pnlLesson.surface().transcript())
        if (r.y <= y && r.y > cellY(5) && r.x >= from && r.x < from + 16 * 3 && r.text[0] != ' ')
            raised.push_back(r);
    // The exponent may come as separate records, such as "-" and "2". Sorting by x joins them in
    // reading order into "-2".
    std::sort(raised.begin(), raised.end(), [](const auto &a, const auto &b) { return a.x < b.x; });
    std::string exponent;
    for (const auto &r : raised)
        exponent += r.text;
    Power p;
    // Returns the zero power, which callers compare against. The base is never parsed from a
    // half-read prompt.
    if (base.empty() || exponent.empty())
        return p;
    // A negative base is written in parentheses, so "(-3)" becomes "-3" before parsing. A positive
    // base is parsed as it stands.
    p.b = std::stoi(base[0] == '(' ? base.substr(1, base.size() - 2) : base);
    p.e = std::stoi(exponent);
    return p;
}

// The value of b^e as the lesson's boxes write it: "1024", "-8", "1/9", "-1/8".
std::string valueText(const Power &p)
{
    // Multiplies b by itself |e| times. For e = 0 the loop does not run and the value is 1. For
    // (-2)^-3, v = -8 and the result is "-1/8". For (-2)^-2, v = 4 and the result is "1/4".
    long long v = 1;
    for (int i = 0; i < std::abs(p.e); ++i)
        v *= p.b;
    if (p.e >= 0)
        return std::to_string(v);
    return std::string(v < 0 ? "-" : "") + "1/" + std::to_string(std::llabs(v));
}

// What answer box k shows: a whole number, or a sign, a numerator above and a denominator below.
std::string boxValue(int k)
{
    // Blank records are dropped, so only drawn characters decide which rows the box uses.
    std::vector<platform::TextRecord> parts;
    for (const platform::TextRecord &r : frmPR().picAnswer(k).surface().transcript())
        if (r.text.find_first_not_of(' ') != std::string::npos)
            parts.push_back(r);
    if (parts.empty())
        return {};
    // The highest and lowest rows of the drawn text. When they are equal, the box holds a whole
    // number.
    int top = parts.front().y, bottom = parts.front().y;
    for (const auto &r : parts) {
        top = std::min(top, r.y);
        bottom = std::max(bottom, r.y);
    }
    std::string sign, num, den, whole;
    // With more than one row, the top row is the numerator, the bottom row the denominator, and
    // any row between them the sign. A minus drawn beside the bar, with 1 above and 8 below, reads
    // as "-1/8", the same form valueText gives.
    for (const auto &r : parts) {
        if (top == bottom)
            whole += r.text;
        else if (r.y == top)
            num += r.text;
        else if (r.y == bottom)
            den += r.text;
        else
            sign += r.text;
    }
    return top == bottom ? whole : sign + num + "/" + den;
}

// The first of boxes 1 to 4 showing v, or 0 when none does. Box 5 is never searched.
int boxWithValue(const std::string &v)
{
    for (int k = 1; k <= 4; ++k)
        if (boxValue(k) == v)
            return k;
    return 0;
}

// Plays the lesson through the lesson-play helpers, reading each power from the screen and not
// from the model.
class UsingExponentsLessonTest : public LessonPlayTest {
protected:
    // When the boxes wait on a screen of `type`: read the power, check the boxes, answer.
    void answerWhenAsked(int type, bool right, Power *shown, const std::string &what,
                         std::function<void()> look = {})
    {
        // Wraps the base helper. The callback reads the power, checks the four boxes and returns
        // the box that holds the power's value, and Right or Wrong is passed along with it.
        LessonPlayTest::answerWhenAsked(
            type, right ? Answer::Right : Answer::Wrong,
            [=] {
                const Power p = powerShown();
                if (shown)
                    *shown = p;
                std::vector<std::string> values;
                for (int k = 1; k <= 4; ++k)
                    values.push_back(boxValue(k));
                // The value must appear in exactly one box. If it appeared twice, boxWithValue
                // would pick the first one and hide the duplicate.
                EXPECT_EQ(std::count(values.begin(), values.end(), valueText(p)), 1)
                    << "the value of " << p.b << "^" << p.e << " in exactly one box";
                // The lesson uses only four boxes for this topic, so box 5 stays hidden.
                EXPECT_FALSE(frmPR().picAnswer(5).visible());
                if (look)
                    look();
                // Looked up after look runs, so a screenshot taken in look shows the boxes before
                // any click.
                const int k = boxWithValue(valueText(p));
                EXPECT_NE(k, 0);
                return k;
            },
            what);
    }

    // Plays an explanation or example to its end and checks its last lines against the power.
    void explainThrough(int type, std::function<bool()> done, Power *explained,
                        const std::string &png)
    {
        // Continues at each pause on a screen of this type until done holds, for at most 40
        // pauses. The check runs at each pause.
        continueThrough(
            [type] { return atPause() && gScreenType == type; }, done, 40,
            "continue the explanation", [=] {
                const platform::PictureBox &box = frmPR().picWiperBox;
                // Acts only once the wiper box mentions "final". Earlier pauses return at once, so
                // the last lines are checked on the finished work.
                if (!box.visible() || box.surface().transcriptText().find("final") == std::string::npos)
                    return;
                const Power p = powerShown();
                *explained = p;
                // Column of the prompt's "=". The explanation places its later lines against it.
                // For 2^3 this is column 6, and the factors start at column 8.
                const int c = using_exponents::promptEqualsColumn({p.b, p.e});
                const std::string t = panelText();
                // Zero exponent: the answer "1" replaces the "?" two columns right of "=". For 7^0
                // that is column 8.
                if (p.e == 0) {
                    bool one = false;
                    for (const auto &r : textsAtY(cellY(6)))
                        one = one || (r.text == "1" && r.x == cellX(c + 2));
                    EXPECT_TRUE(one) << "1 over the question mark";
                } else if (p.e > 0) {
                    bool last = false;
                    for (const auto &r : textsAtY(cellY(8)))
                        last = last || (r.text == "= " + valueText(p) && r.x == cellX(c));
                    EXPECT_TRUE(last) << "= " << valueText(p) << " under the prompt's =";
                    int factors = 0;
                    for (const auto &r : textsAtY(cellY(6)))
                        if (r.x >= cellX(c + 2) && r.text == using_exponents::baseText(p.b))
                            ++factors;
                    EXPECT_EQ(factors, p.e) << "the product of factors";
                } else {
                    // Rows 6, 10 and 14: 1 over the power, over the factors, over the value.
                    const std::string v = valueText({p.b, -p.e});
                    // Negative exponent: the denominator is the value of b^|e|, found by flipping
                    // the exponent's sign. For (-2)^-2 it is "4", and it must appear on row 15.
                    bool denominator = false;
                    for (const auto &r : textsAtY(cellY(15)))
                        denominator = denominator || r.text == v;
                    EXPECT_TRUE(denominator) << "1/" << v << " on rows 13 to 15";
                    int equals = 0;
                    // Each of rows 10 and 14 must hold one "= " in column c, so the count is
                    // exactly 2.
                    for (int row : {10, 14})
                        for (const auto &r : textsAtY(cellY(row)))
                            equals += r.text == "= " && r.x == cellX(c);
                    EXPECT_EQ(equals, 2);
                }
                if (!png.empty())
                    testsupport::savePng(frmPR(), QString::fromStdString(png));
            });
    }
};

// One scripted run covers concept screens, examples, practice, a lesson test, a review and the
// records. Every handler is registered before playRun, and the recorded values are checked after
// it.
TEST_F(UsingExponentsLessonTest, PlaysConceptExamplesPracticeAndALessonTestEndToEnd)
{
    // ---- concept screens ----------------------------------------------------------------------
    continueConceptScreens(40, "Using Exponents", 6, [&](int k, int p) {
        FrmPR &f = frmPR();
        const platform::Surface &panel = f.pnlLesson.surface();
        if (k == 1 && p == 1) {
            EXPECT_EQ(gSmallArrowheads, -1);
        }
        if (k == 2 && p == 1) {
            // The product in black on the grey box, its first 7 in column 14.
            bool product = false;
            // The product line starts with 13 blanks and then "7 ", drawn in black at x 16. This
            // puts its first 7 in column 14.
            for (const auto &r : panel.transcript())
                product = product || (r.text.rfind("             7 ", 0) == 0 && r.x == 16 &&
                                      r.color == platform::rgb(0, 0, 0));
            EXPECT_TRUE(product);
            EXPECT_GT(countPixels(panel, {cellX(10), 59, cellX(13) + 1, 62 + 1}, kGrey), 0);
            EXPECT_GT(countPixels(panel, {cellX(14), 70, cellX(14) + 15 + 1, 90 + 1}, kGrey), 0)
                << "the box stays behind the 7";
        }
        if (k == 2 && p == 6) {
            // The BASE note and its cyan arrow pointing at the large 7 on row 14.
            EXPECT_TRUE(f.picNotes(1).visible());
            EXPECT_GT(countPixels(panel, {cellX(12), cellY(14) + 10, cellX(15) + 1, cellY(14) + 16 + 1}, kCyan),
                      0);
        }
        if (k == 2 && p == 9)
            testsupport::savePng(f, "ue_concept2.png");
        if (k == 4 && p == 12) {
            // Line 9 of the examples: s to the ninth is nine factors s.
            int s = 0;
            for (const auto &r : textsAtY(int(cellY(22.8))))
                s += int(std::count(r.text.begin(), r.text.end(), 's'));
            EXPECT_EQ(s, 10) << "s, then nine factors";
            testsupport::savePng(f, "ue_concept4.png");
        }
        if (k == 5 && p == 3) {
            EXPECT_TRUE(f.picCommentBox(1).visible());
            EXPECT_TRUE(f.picCommentBox(2).visible());
            // The fraction bar is drawn in the second box, and the target is reset after it.
            EXPECT_GT(countPixels(f.picCommentBox(2).surface(), {330, 91, 370 + 1, 93 + 1}, kRed), 0);
            EXPECT_EQ(gDrawIndx, 0);
            testsupport::savePng(f, "ue_concept5.png");
        }
        if (k == 6 && p == 5) {
            bool fourth = false;
            for (const auto &r : textsAtY(cellY(12)))
                fourth = fourth || (r.text == "fourth power\"" && r.x == cellX(16));
            EXPECT_TRUE(fourth);
        }
    });

    // ---- examples ---------------------------------------------------------------------------
    Power example, replayed, exampleEnd, second;
    // The first example: the power is recorded at the pause and button 8 is pressed. The replay
    // that follows must show the same power, which is checked later.
    student.when([] { return atPause() && gScreenType == 4; },
                 [&] {
                     example = powerShown();
                     clickButton(8);
                 },
                 "BEGIN EXAMPLE");
    student.when([] { return atPause() && gScreenType == 4; },
                 [&] {
                     replayed = powerShown();
                     clickButton(2);
                 },
                 "continue the replayed example");
    // The example plays until the lesson asks a question. It is answered Yes for a second example,
    // which END EXAMPLE (button 5) closes, and then No.
    explainThrough(4, [this] { return !dialogs.requests().empty(); }, &exampleEnd,
                   "ue_example.png");
    dialogs.answerMessage(platform::MsgResult::Yes, "Would you like to see another example?");
    student.when([] { return atPause() && gScreenType == 4; },
                 [&] {
                     second = powerShown();
                     clickButton(5);
                 },
                 "END EXAMPLE");
    dialogs.answerMessage(platform::MsgResult::No, "Would you like to see another example?");

    // ---- practice ---------------------------------------------------------------------------
    Power p1, p1again, explained, p2, p3;
    std::string v1, v2, v3, v4, optionsOnly;
    // The first problem is answered right, then tried again as a screen of type 1 and answered
    // wrong. Its explanation must show the same power, and the feedback after it offers only the
    // options.
    answerWhenAsked(2, true, &p1, "answer the first problem right",
                    [] { testsupport::savePng(frmPR(), "ue_problem.png"); });
    feedback(0, &v1, "try the problem again");
    answerWhenAsked(1, false, &p1again, "answer the second try wrong");
    feedback(2, &v2, "see the explanation");
    explainThrough(3, feedbackShown, &explained, "ue_explanation.png");
    feedback(1, &optionsOnly, "a different problem");
    answerWhenAsked(2, false, &p2, "answer the second problem wrong");
    feedback(1, &v3, "a different problem");
    answerWhenAsked(2, true, &p3, "answer the third problem right");
    feedback(1, &v4, "a different problem");
    // The lesson test starts from navigation button 4 once the answer boxes wait on a practice
    // screen.
    student.when([] { return atAnswerWait() && gScreenType == 2; },
                 [] { testsupport::click(frmPR().picNav(4)); }, "start the lesson test");

    // ---- lesson test --------------------------------------------------------------------------
    Power tests[6];
    // Odd-numbered problems are answered right. That gives 3 of 5 right, the 60% checked below,
    // and problem 4, one answered wrong, is the one reviewed.
    for (int i = 1; i <= 5; ++i)
        answerWhenAsked(6, i % 2 == 1, &tests[i], "lesson-test problem " + std::to_string(i),
                        [i] { expectTestHeading(i); });
    std::string percent;
    student.when(resultsShown,
                 [&] {
                     percent = frmLessonTestResults().lblPercent.caption();
                     testsupport::click(frmLessonTestResults().cmdReview(4));
                 },
                 "review problem 4");
    Power reviewed;
    student.when(reviewShown,
                 [&] {
                     reviewed = powerShown();
                     testsupport::click(frmTestProbReview().cmdExplanation);
                 },
                 "see the explanation of problem 4");
    Power testExplained;
    student.when([] { return atPause() && gScreenType == 8; },
                 [&] {
                     testExplained = powerShown();
                     EXPECT_NE(panelText().find("Explanation: Lesson Test Problem 4"),
                               std::string::npos);
                     clickButton(7);
                 },
                 "END EXPLANATION");
    leaveResultsAndReturnToMenu();

    // Drives the lesson through the queued handlers. Every Power and string checked below is
    // filled in during this call.
    playRun(1, 2, Using_Exponents);

    EXPECT_NE(example.b, 0);
    EXPECT_EQ(replayed, example);
    EXPECT_EQ(exampleEnd, example);
    EXPECT_NE(second.b, 0);
    EXPECT_EQ(v1, "Correct");
    EXPECT_EQ(p1again, p1);
    EXPECT_EQ(v2, "Incorrect");
    EXPECT_EQ(explained, p1);
    EXPECT_EQ(optionsOnly, "(options only)");
    EXPECT_EQ(v3, "Incorrect");
    EXPECT_EQ(v4, "Correct");
    EXPECT_EQ(percent, "Percent Correct: 60% (3 out of 5)");
    EXPECT_EQ(reviewed, tests[4]);
    EXPECT_EQ(testExplained, tests[4]);
    EXPECT_EQ(gProgressCode(1, 2), "C");

    // The practice (3 counted, 2 right), then the test: 3 of 5.
    expectLessonRecords(1, 2, 3, 2, 3);
}

TEST_F(UsingExponentsLessonTest, DiagnosticItems19And21AskTheProblemsOfTheirSeeds)
{
    for (int item : {19, 21}) {
        SCOPED_TRACE("item " + std::to_string(item));
        startDiagnosticItem(item);
        // Each item draws its problem from its own seed. The same seed is drawn here first, so the
        // power the screen shows can be compared with the model's problem.
        UseRandomSeed(item == 19 ? 15380 : 28024);
        const using_exponents::Problem expected = using_exponents::generateProblem();
        Power shown;
        // Item 19 is answered right and item 21 wrong.
        answerWhenAsked(13, item == 19, &shown, "answer the item", [item] {
            EXPECT_NE(panelText().find("Diagnostic Test Problem " + std::to_string(item)),
                      std::string::npos);
        });
        playOneCall(Using_Exponents);
        EXPECT_EQ(shown, (Power{expected.b, expected.e}));
        EXPECT_EQ(gRestartLesson, 1);
        EXPECT_EQ(gDiagnosticItem, item + 1);
        // Columns 3 and 4 of an item's record agree only for item 19, the one answered right.
        EXPECT_EQ(gDiagnosticItems(item, 3) == gDiagnosticItems(item, 4), item == 19);
    }
}


TEST_F(UsingExponentsLessonTest, TheExplanationWritesEachKindOfPowerUnderItsPrompt)
{
    struct Kind {
        const char *what;
        bool (*has)(const using_exponents::Problem &);
    };
    const Kind kinds[] = {
        {"a zero exponent", [](const using_exponents::Problem &p) { return p.e == 0; }},
        {"a positive base to a positive power", [](const using_exponents::Problem &p) { return p.b > 0 && p.e > 0; }},
        {"a negative base to a positive power", [](const using_exponents::Problem &p) { return p.b < 0 && p.e > 0; }},
        {"a positive base to a negative power", [](const using_exponents::Problem &p) { return p.b > 0 && p.e < 0; }},
        {"a negative base to a negative power", [](const using_exponents::Problem &p) { return p.b < 0 && p.e < 0; }},
    };
    for (const Kind &kind : kinds) {
        SCOPED_TRACE(kind.what);
        int seed = 0;
        using_exponents::Problem expected;
        // Finds the first seed below 32767 whose problem has this kind. The assertion stops the
        // test if no seed in that range has it.
        for (; seed < 32767; ++seed) {
            UseRandomSeed(seed);
            expected = using_exponents::generateProblem();
            if (kind.has(expected))
                break;
        }
        ASSERT_LT(seed, 32767);
        // With these globals set, the example the lesson plays must be this seed's problem, as the
        // last check asserts.
        gStartSection = 2;
        gReplayExample = 1;
        gRandomSeed = seed;
        Power explained;
        explainThrough(4, [this] { return !dialogs.requests().empty(); }, &explained,
                       "ue_kind_" + std::to_string(&kind - kinds) + ".png");
        dialogs.answerMessage(platform::MsgResult::No, "another example");
        playOneCall(Using_Exponents);
        // Finished continues and answered dialogs are cleared, so the next kind's run starts with
        // no leftover requests.
        dropFinishedContinues();
        dialogs.clear();
        EXPECT_EQ(explained, (Power{expected.b, expected.e}));
    }
}

} // namespace
