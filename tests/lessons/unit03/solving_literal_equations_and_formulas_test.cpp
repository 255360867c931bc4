// "Solving Literal Equations and Formulas" played by the scripted student through the real lesson
// window: the concept screen, an example worked to its final answer, practice answered right and
// wrong with "Try problem again" and the explanation (of the same equation), a lesson test with
// its results and record; unit-test items of the three forms explained from their seeds, with
// nothing left behind by the slides; diagnostic item 29 from its fixed seed. The boxes are read
// from the screen and checked against the choices (the model test solves them).

#include "lessons/unit03/solving_literal_equations_and_formulas.h"
#include "lessons/unit03/solving_literal_equations_and_formulas_model.h"

#include "engine/flow/random.h"

#include "tests/lessons/unit03/unit03_play.h"

#include "platform/runtime.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

using namespace lessonplay;
using namespace solving_literal_equations;

using unit03::kUnit;
constexpr int kLesson = 7;

std::string blanked(std::string s)
{
    std::replace(s.begin(), s.end(), '\xFF', ' ');
    return s;
}

// The problem of the seed of the screen shown now, rebuilt with its choices.
Problem problemOfThisScreen()
{
    const std::uint32_t state = platform::random().state();
    UseRandomSeed(currentSeed());
    Problem p = generateProblem();
    makeChoices(p);
    platform::random().setState(state);
    return p;
}

// A seed whose problem passes `test`.
template <class Test>
int seedWhere(Test test)
{
    for (int seed = 1;; ++seed) {
        UseRandomSeed(seed);
        if (test(generateProblem()))
            return seed;
    }
}

std::string trimmed(const std::string &s)
{
    const std::size_t a = s.find_first_not_of(' '), b = s.find_last_not_of(' ');
    return a == std::string::npos ? std::string() : s.substr(a, b - a + 1);
}

// Texts as the student reads them: blanks for hard blanks, the blanks that centre a fraction's
// parts dropped, one blank between two texts.
std::string joined(const std::vector<platform::TextRecord> &texts)
{
    std::string s;
    for (const platform::TextRecord &r : texts) {
        const std::string t = trimmed(blanked(r.text));
        if (!t.empty())
            s += (s.empty() ? "" : " ") + t;
    }
    return s;
}

// The problem's rows 4 to 7 as printed: prompt and equation (form 3: with the numerator above
// and the denominator below), "|" between rows.
std::string shownProblem()
{
    std::string s;
    for (int row : {4, 5, 6, 7}) {
        std::vector<platform::TextRecord> texts;
        for (const platform::TextRecord &r : textsAtY(cellY(row)))
            if (r.x < cellX(40))
                texts.push_back(r);
        s += (row == 4 ? "" : "|") + joined(texts);
    }
    return s;
}

// The same rows as the lesson should print them.
std::string expectedProblem(const Problem &p)
{
    if (p.form == 3)
        return "|" + fractionNumerator(p) + "|" + prompt(p) + " " +
            trimmed(blanked(equationText(p))) + "|" + fractionDenominator(p);
    return "|" + prompt(p) + " " + blanked(equationText(p)) + "||";
}

// What a box shows of choice k: form 1 the choice; forms 2 and 3 "L1 =", then numerator and
// denominator (a denominator of 1 left out).
std::string expectedBox(const Problem &p, int k)
{
    const std::string t = blanked(p.choice[static_cast<std::size_t>(k)]);
    if (p.form == 1)
        return t;
    const std::size_t slash = t.find('/');
    const std::string num = t.substr(0, slash), den = t.substr(slash + 1);
    return p.l1 + " = " + num + (den == "1" ? "" : " " + den);
}

// Every box shows its choice whole inside it; returns the box of choice 1.
int rightBox()
{
    const Problem p = problemOfThisScreen();
    EXPECT_EQ(shownProblem(), expectedProblem(p));
    int right = 0;
    for (int k = 1; k <= 4; ++k) {
        const int choice = p.order[static_cast<std::size_t>(k)];
        const platform::Surface &box = frmPR().picAnswer(k).surface();
        EXPECT_EQ(joined(box.transcript()), expectedBox(p, choice)) << "box " << k;
        for (const platform::TextRecord &r : box.transcript())
            EXPECT_LE(r.x + 16 * static_cast<int>(r.text.size()), box.width()) << r.text;
        if (choice == p.rightChoice)
            right = k;
    }
    EXPECT_FALSE(frmPR().picAnswer(5).visible());
    return right;
}

// The last line of the worked solution as the panel shows it: its texts from the answer's
// "L1 = " on, in the order written.
std::string finalAnswer(const std::string &l1)
{
    const auto &texts = frmPR().pnlLesson.surface().transcript();
    for (std::size_t i = texts.size(); i-- > 0;)
        if (texts[i].text.rfind(l1 + " = ", 0) == 0)
            return joined({texts.begin() + static_cast<std::ptrdiff_t>(i), texts.end()});
    return {};
}

// The right answer as the explanation's last line writes it: choice 1, but form 2 prints its
// numerator without parentheses after a separate minus, and x = m - k for a - b = 1.
std::string expectedAnswer(const Problem &p)
{
    const int k = p.a - p.b;
    if (p.form != 2 || k == -1)
        return expectedBox(p, 1);
    const std::string difference = p.l3 + " - " + p.l2;
    if (k == 1)
        return p.l1 + " = " + difference;
    return p.l1 + " = " + (k < 0 ? "- " : "") + difference + " " + std::to_string(k < 0 ? -k : k);
}

bool finalSentenceShown()
{
    return frmPR().picWiperBox.surface().transcriptText().find("This is our final answer.") !=
        std::string::npos;
}

class LiteralEquationsLessonTest : public unit03::EquationLessonTest {
protected:
    void answer(int type, Answer a, std::string *shown, const std::string &what)
    {
        answerWhenAsked(type, a, [=] {
            if (shown)
                *shown = shownProblem();
            if (type == 2)
                testsupport::savePng(frmPR(), "u3c_l7_problem.png");
            return rightBox();
        }, what);
    }

    // CONTINUE through a worked example or explanation of screen `type` until `done`: the problem
    // it works into *shown and *problem at its first pause, its final answer into *final; a PNG
    // at its final sentence.
    void explainProblem(int type, std::function<bool()> done, std::string *shown, Problem *problem,
                        std::string *final, const std::string &png)
    {
        explainThrough(type, done, [=] {
            if (shown->empty()) {
                *shown = shownProblem();
                *problem = problemOfThisScreen();
            }
            *final = finalAnswer(problem->l1);
            if (finalSentenceShown())
                testsupport::savePng(frmPR(), QString::fromStdString(png));
        });
    }
};

TEST_F(LiteralEquationsLessonTest, PlaysConceptExamplesPracticeAndALessonTestEndToEnd)
{
    int pauses = 0;
    bool cyanTitle = false;
    continueThrough([] { return atPause() && gScreenType == 9; }, [] { return gScreenType != 9; },
                    20, "continue the concept screen", [&] {
                        if (++pauses == 1) {
                            EXPECT_EQ(frmPR().caption(), "Solving Literal Equations and Formulas");
                            for (const platform::TextRecord &r : textsAtY(cellY(3)))
                                cyanTitle |= r.text == "LITERAL EQUATION" &&
                                             r.color == platform::colors::Cyan;
                        }
                        if (pauses == 5)
                            testsupport::savePng(frmPR(), "u3c_l7_concept.png");
                    });

    std::string example, exampleAnswer;
    Problem exampleProblem;
    explainProblem(4, [this] { return !dialogs.requests().empty(); }, &example, &exampleProblem,
                   &exampleAnswer, "u3c_l7_example.png");
    dialogs.answerMessage(platform::MsgResult::No, "Would you like to see another example?");

    std::string p1, p1again, explained, explainedAnswer;
    Problem asked;
    PracticeRun run;
    scriptPracticeAndLessonTest(
        {.answer =
             [&](int type, Answer a, PracticeStep step, const std::string &what) {
                 answer(type, a, seenAt(step, &p1, &p1again), what);
             },
         .explain =
             [&] {
                 explainProblem(3, feedbackShown, &explained, &asked, &explainedAnswer,
                                "u3c_l7_explanation.png");
             }},
        &run);

    playRun(kUnit, kLesson, Solving_Literal_Equations_And_Formulas);

    EXPECT_EQ(pauses, 5);
    EXPECT_TRUE(cyanTitle) << "LITERAL EQUATION in cyan on row 3";
    ASSERT_FALSE(example.empty());
    EXPECT_EQ(exampleAnswer, expectedAnswer(exampleProblem));
    EXPECT_EQ(p1again, p1);
    EXPECT_EQ(explained, p1) << "the explanation explains the equation the student saw";
    EXPECT_EQ(explainedAnswer, expectedAnswer(asked));
    expectPracticeAndLessonTest(run, kUnit, kLesson);
}

// Unit-test items of every form and edge, asked and then explained from their seeds: the same
// equation, the final answer, and no pixel of the working left outside the rows it may use.
TEST_F(LiteralEquationsLessonTest, UnitTestItemsOfEachFormAreAskedThenExplained)
{
    const int seeds[] = {
        seedWhere([](const Problem &p) { return p.form == 1 && p.l3 == std::to_string(p.b); }),
        seedWhere([](const Problem &p) { return p.form == 1 && (p.a == 1 || p.a == -1); }),
        seedWhere([](const Problem &p) { return p.form == 2 && p.a - p.b == 1; }),
        seedWhere([](const Problem &p) { return p.form == 2 && p.a - p.b == -1; }),
        seedWhere([](const Problem &p) { return p.form == 2 && p.a - p.b <= -10; }),
        seedWhere([](const Problem &p) { return p.form == 2 && p.a - p.b >= 2 && p.a - p.b <= 9; }),
        seedWhere([](const Problem &p) { return p.form == 3 && p.a > 0; }),
        seedWhere([](const Problem &p) { return p.form == 3 && p.a < 0; }),
    };
    for (int seed : seeds) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        UseRandomSeed(seed);
        const Problem p = [] {
            Problem q = generateProblem();
            makeChoices(q);
            return q;
        }();
        std::string shown;
        startUnitTestItem(1, "Solving Literal Equations and Formulas", seed);
        answer(10, Answer::Right, &shown, "answer the unit-test item");
        playOneCall(Solving_Literal_Equations_And_Formulas);
        EXPECT_EQ(shown, expectedProblem(p));

        chooseUnitTestExplanation(1);
        std::string explained, solved;
        int leftOver = -1;
        explainThrough(12, [] { return gChapterTestReviewItem == 0; }, [&] {
            if (explained.empty())
                explained = shownProblem();
            solved = finalAnswer(p.l1);
            if (finalSentenceShown()) {
                // The copy's rows and the answer's rows hold ink; the rows between the working
                // and the wiper box were cleared by the slides, the left margin never used.
                leftOver = countPanelInk(cellsOfRow(17, 1, 40, 4, 25)) +
                           countPanelInk(cellsOfRow(18, 1, 40, 4, 25));
                // Form 3's lines slid up from rows 14 to 16 over rows 12 and 13, brackets and
                // all: nothing of them stays behind there.
                if (p.form == 3)
                    leftOver += countPanelInk(cellsOfRow(12, 1, 40, 4, 25)) +
                                countPanelInk(cellsOfRow(13, 1, 40, 4, 25));
                if (p.form == 3 && p.a < 0)
                    testsupport::savePng(frmPR(), "u3c_l7_form3.png");
                if (p.form == 2 && p.a - p.b <= -10)
                    testsupport::savePng(frmPR(), "u3c_l7_form2.png");
            }
        });
        playOneCall(Solving_Literal_Equations_And_Formulas);
        dropFinishedContinues();
        EXPECT_EQ(explained, shown);
        EXPECT_EQ(solved, expectedAnswer(p));
        EXPECT_EQ(leftOver, 0);
    }
}

TEST_F(LiteralEquationsLessonTest, DiagnosticItem29AsksTheSameProblemOfEveryStudent)
{
    UseRandomSeed(1);
    Problem p = generateProblem();
    makeChoices(p);
    for (int round = 0; round < 2; ++round) {
        startDiagnosticItem(29);
        std::string shown;
        answerWhenAsked(13, Answer::Wrong, [&] {
            shown = shownProblem();
            EXPECT_NE(panelText().find("Diagnostic Test Problem 29"), std::string::npos);
            return rightBox();
        }, "answer diagnostic item 29 wrong");
        playOneCall(Solving_Literal_Equations_And_Formulas);
        EXPECT_EQ(gDiagnosticItems(29, 2), "1");
        EXPECT_EQ(shown, expectedProblem(p));
        EXPECT_EQ(gRestartLesson, 1);
        EXPECT_EQ(gDiagnosticItem, 30);
        EXPECT_FALSE(gDiagnosticItems(29, 3).empty());
        EXPECT_NE(gDiagnosticItems(29, 3), gDiagnosticItems(29, 4));
    }
}

} // namespace
