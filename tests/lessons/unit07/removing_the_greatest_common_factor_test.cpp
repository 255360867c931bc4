// "Removing the Greatest Common Factor" played by the scripted student through the real lesson
// window: the concept screen, an example worked to its answer, practice answered right, again
// wrong, explained (the same binomial) and a new problem, a lesson test with its results and
// records; and explanations of unit-test items from many seeds, whose working row and answer row
// are read back cell by cell after the animations and compared with the factoring the test works
// out itself.

#include "lessons/unit07/removing_the_greatest_common_factor.h"

#include "lessons/unit07/removing_the_greatest_common_factor_model.h"

#include "engine/flow/random.h"
#include "lessons/lessons.h"

#include "tests/lessons/unit06/screen_reading.h"
#include "tests/support/lesson_play.h"
#include "tests/support/polynomial.h"

#include <algorithm>
#include <numeric>
#include <string>

namespace {

using namespace lessonplay;
using screenread::readRow;

constexpr int kUnit = 7;
constexpr int kLesson = 2;

const std::string Dot = "\xF8";

std::string trimmed(std::string s)
{
    const auto from = s.find_first_not_of(' ');
    if (from == std::string::npos)
        return {};
    s = s.substr(from);
    while (!s.empty() && s.back() == ' ')
        s.pop_back();
    return s;
}

// The binomial c1 a^e1 s c2 a^e2 as the screen shows it.
struct Binomial {
    int c1 = 0, e1 = 0, c2 = 0, e2 = 0;
    char sign = 0;
    bool operator==(const Binomial &) const = default;
    polytest::Poly poly() const
    {
        return polytest::Poly::term({{'a', e1}}, c1) +
               polytest::Poly::term({{'a', e2}}, (sign == '+' ? 1 : -1) * c2);
    }
};

// Reads "12a3 + 18a5" (raised digits as their codes).
Binomial readBinomial(double row)
{
    const std::string s = trimmed(readRow(row));
    Binomial b;
    std::size_t i = 0;
    auto number = [&] {
        int v = 0;
        while (i < s.size() && s[i] >= '0' && s[i] <= '9')
            v = 10 * v + (s[i++] - '0');
        return v;
    };
    auto exponent = [&] {
        if (i < s.size() && s[i] == 'a')
            ++i;
        if (i < s.size() && static_cast<unsigned char>(s[i]) >= 143 && static_cast<unsigned char>(s[i]) <= 152)
            return static_cast<unsigned char>(s[i++]) - 143;
        return 1;
    };
    b.c1 = number();
    b.e1 = exponent();
    while (i < s.size() && s[i] == ' ')
        ++i;
    b.sign = i < s.size() ? s[i++] : 0;
    while (i < s.size() && s[i] == ' ')
        ++i;
    b.c2 = number();
    b.e2 = exponent();
    return b;
}

std::vector<int> primesOf(int n)
{
    std::vector<int> f;
    for (int d = 2; n > 1; ++d)
        while (n % d == 0) {
            f.push_back(d);
            n /= d;
        }
    return f;
}

// Factors and a's joined by dots.
std::string product(const std::vector<int> &primes, int as)
{
    std::string s;
    for (int p : primes)
        s += (s.empty() ? "" : Dot) + std::to_string(p);
    for (int i = 0; i < as; ++i)
        s += (s.empty() ? "" : Dot) + "a";
    return s;
}

// The working row as the finished explanation must show it: the common factor written out with
// its dot, "(", what is left of the first term (or 1), the operator, what is left of the second
// term, ")".
std::string workingRow(const Binomial &b)
{
    const int g = std::gcd(b.c1, b.c2);
    const std::vector<int> rest1 = primesOf(b.c1 / g), rest2 = primesOf(b.c2 / g);
    const std::string first = rest1.empty() ? "1" : product(rest1, 0);
    return product(primesOf(g), b.e1) + Dot + "(" + first + " " + b.sign + " " +
        product(rest2, b.e2 - b.e1) + ")";
}

// An answer box's text with its raised characters between "^".
std::string boxMarkup(int k)
{
    if (!frmPR().picAnswer(k).visible())
        return {};
    const auto &records = frmPR().picAnswer(k).surface().transcript();
    if (records.empty())
        return {};
    // Raised characters are written at a smaller size than the line.
    double base = 0;
    for (const auto &r : records)
        base = std::max(base, r.size);
    std::string s;
    for (const auto &r : records)
        s += r.size < base ? "^" + r.text + "^" : r.text;
    return s;
}

class RemovingTheGcfLessonTest : public UnitLessonTest {
protected:
    RemovingTheGcfLessonTest() : UnitLessonTest(kUnit, 7) {}

    void answer(int type, Answer a, Binomial *shown, const std::string &what)
    {
        answerWhenAsked(type, a, [=] {
            const Binomial b = readBinomial(6);
            if (shown)
                *shown = b;
            EXPECT_NE(panelText().find("Factor the expression below:"), std::string::npos);
            EXPECT_EQ(boxText(5), "None of the above");
            int box = 5, holding = 0;
            for (int k = 1; k <= 4; ++k) {
                const polytest::Poly q = polytest::read(boxMarkup(k));
                EXPECT_TRUE(q.readable) << boxMarkup(k);
                if (q == b.poly()) {
                    box = k;
                    ++holding;
                }
                for (int j = k + 1; j <= 4; ++j)
                    EXPECT_NE(polytest::read(boxMarkup(j)), q);
            }
            EXPECT_LE(holding, 1);
            return box;
        }, what);
    }

    // CONTINUE through an example or explanation until `done`; the binomial into *shown, and
    // at the last pause the working row and the answer checked against the test's own factoring.
    void explainThrough(int type, std::function<bool()> done, Binomial *shown, bool *worked,
                        const std::string &png)
    {
        continueThrough([type] { return atPause() && gScreenType == type; }, done, 30,
                        "continue the explanation", [=] {
                            if (shown->c1 == 0)
                                *shown = readBinomial(4);
                            if (panelText().find("We can simplify this to:") == std::string::npos ||
                                *worked)
                                return;
                            *worked = true;
                            EXPECT_EQ(readBinomial(4), *shown) << "the binomial stays on row 4";
                            EXPECT_EQ(trimmed(readRow(6)), workingRow(*shown)) << readRow(6);
                            EXPECT_EQ(trimmed(readRow(8)), "") << "the common row is empty";
                            EXPECT_EQ(polytest::read(trimmed(readRow(21))), shown->poly())
                                << readRow(21);
                            // The operators stand in column 20 on both rows, and the answer's
                            // "(" right before its first inner term.
                            const std::string answer = readRow(21), work = readRow(6);
                            const int g = std::gcd(shown->c1, shown->c2);
                            EXPECT_EQ(answer.find('('),
                                      std::size_t(17 - std::to_string(shown->c1 / g).size()));
                            EXPECT_EQ(answer[19], shown->sign);
                            EXPECT_EQ(work[19], shown->sign);
                            if (!png.empty())
                                testsupport::savePng(frmPR(), QString::fromStdString(png));
                        });
    }
};

TEST_F(RemovingTheGcfLessonTest, PlaysConceptExamplesPracticeAndALessonTestEndToEnd)
{
    int pauses = 0;
    continueThrough([] { return atPause() && gScreenType == 9; }, [] { return gScreenType != 9; },
                    5, "continue the concept screen", [&] {
                        ++pauses;
                        EXPECT_EQ(frmPR().caption(), "Removing the Greatest Common Factor");
                        EXPECT_EQ(frmPR().lblScreenNumber.caption(), "Lesson\rConcept\rScreen\r1 of 1");
                        if (pauses == 2) {
                            EXPECT_NE(panelText().find("Let's look at some examples."), std::string::npos);
                            testsupport::savePng(frmPR(), "u7_gcf_concept.png");
                        }
                    });
    Binomial example;
    bool exampleWorked = false;
    explainThrough(4, [this] { return !dialogs.requests().empty(); }, &example, &exampleWorked,
                   "u7_gcf_example.png");
    dialogs.answerMessage(platform::MsgResult::No, "Would you like to see another example?");

    Binomial p1, p1again, explained;
    bool explainedWorked = false;
    PracticeRun run;
    scriptPracticeAndLessonTest(
        {.answer =
             [&](int type, Answer a, PracticeStep step, const std::string &what) {
                 answer(type, a, seenAt(step, &p1, &p1again), what);
             },
         .explain =
             [&] {
                 explainThrough(3, feedbackShown, &explained, &explainedWorked,
                                "u7_gcf_explanation.png");
             },
         .test = "WWRRR",
         .problemPng = "u7_gcf_problem.png"},
        &run);

    playRun(kUnit, kLesson, Removing_the_Greatest_Common_Factor);

    EXPECT_EQ(pauses, 2);
    EXPECT_TRUE(exampleWorked);
    EXPECT_GE(example.c1, 2);
    EXPECT_EQ(p1again, p1);
    EXPECT_EQ(explained, p1) << "the explanation works the binomial asked";
    EXPECT_TRUE(explainedWorked);
    EXPECT_EQ(run.testRight, 3);
    expectPracticeAndLessonTest(run, kUnit, kLesson);
}

// The first seed of each kind of binomial that moves the explanation's pieces differently.
std::vector<int> seedsOfKinds()
{
    namespace m = removing_the_greatest_common_factor;
    using Kind = bool (*)(const m::Problem &);
    const Kind kinds[] = {
        [](const m::Problem &p) { return p.exp1 == 1; },
        [](const m::Problem &p) { return p.exp1 == 5; },
        [](const m::Problem &p) { return p.g() == 1; },
        [](const m::Problem &p) { return p.n(10) == p.n(25) && p.n(25) > 0; },
        [](const m::Problem &p) { return p.n(10) == 1 && p.n(20) == 1; },
        [](const m::Problem &p) { return p.n(25) == 4; },
        [](const m::Problem &p) { return p.n(20) == 4 && p.exp2 == 6; },
        [](const m::Problem &p) { return p.c1() == p.c2(); },
        [](const m::Problem &p) { return p.n(10) == 4 && p.n(25) == 1 && p.signCode == '-'; },
    };
    std::vector<int> seeds;
    for (const Kind kind : kinds)
        for (int seed = 0; seed < 32767; ++seed) {
            UseRandomSeed(seed);
            if (kind(m::generateProblem())) {
                seeds.push_back(seed);
                break;
            }
        }
    EXPECT_EQ(seeds.size(), std::size(kinds));
    return seeds;
}

// Unit-test items asked and explained: every explanation ends with the working row and the
// answer that the test works out from the binomial it showed, for every kind of binomial.
TEST_F(RemovingTheGcfLessonTest, ExplanationsOfEveryKindEndInTheFactoredForm)
{
    ASSERT_EQ(FindLessonMain("REMOVING THE GREATEST COMMON FACTOR"), Removing_the_Greatest_Common_Factor);
    int worked = 0;
    const std::vector<int> seeds = seedsOfKinds();
    for (int seed : seeds) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        Binomial asked;
        startUnitTestItem(1, "Removing the Greatest Common Factor", seed);
        answer(10, Answer::Right, &asked, "answer the unit-test item");
        playOneCall(Removing_the_Greatest_Common_Factor);
        ASSERT_EQ(gChapterTestItem, 2);

        gChapterTestItem = 1;
        gChapterTestReviewItem = 1;
        gChapterTestExplain = 1;
        Binomial explained;
        bool done = false;
        explainThrough(12, [] { return gChapterTestReviewItem == 0; }, &explained, &done,
                       "u7_gcf_item_" + std::to_string(seed) + ".png");
        playOneCall(Removing_the_Greatest_Common_Factor);
        dropFinishedContinues();
        EXPECT_EQ(explained, asked);
        worked += done;
    }
    EXPECT_EQ(worked, int(seeds.size()));
}

} // namespace
