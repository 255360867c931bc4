// "Finding the GCF and LCM" played by the scripted student through the real lesson window in
// sections 1 to 4: the ten concept screens, an example that factors both numbers step by step and
// builds the answer from the common primes, practice answered wrong, tried again right and
// explained (the same numbers), a lesson test with a problem reviewed and explained, the records;
// and diagnostic item 18 twice with the same problem and the long LCM prompt.

#include "lessons/fractions/finding_the_gcf_and_lcm.h"

#include "tests/lessons/fractions/fractions_play.h"

#include <cstdio>
#include <numeric>
#include <string>

namespace {

using namespace fractionsplay;

// "LCM 12 18" or "GCF 210 240" from the prompt; "" when there is none.
std::string shownProblem()
{
    const std::string all = panelText();
    char kind[4] = {};
    int a = 0, b = 0;
    const auto at = all.find("Find the ");
    if (at == std::string::npos)
        return "";
    const std::string rest = all.substr(at);
    if (std::sscanf(rest.c_str(), "Find the %3s of %d and %d", kind, &a, &b) == 3 ||
        std::sscanf(rest.c_str(), "Find the %3s (least common multiple) of %d and %d", kind, &a, &b) == 3)
        return std::string(kind) + " " + std::to_string(a) + " " + std::to_string(b);
    return "";
}

std::string answerTo(const std::string &problem)
{
    int a = 0, b = 0;
    std::sscanf(problem.c_str() + 4, "%d %d", &a, &b);
    return std::to_string(problem.rfind("GCF", 0) == 0 ? std::gcd(a, b) : std::lcm(a, b));
}

// The number the explanation ends with ("... = 36" on row 20 or 21).
std::string finalNumber()
{
    std::string last;
    for (double row : {20.0, 21.0})
        for (const auto &r : rowRecords(row))
            if (r.text.find("= ") != std::string::npos)
                last = platform::Trim(r.text.substr(r.text.rfind("= ") + 2));
    return last;
}

class GcfAndLcmTest : public FractionsPlayTest {
protected:
    ScreenReader reader()
    {
        ScreenReader r;
        r.problem = shownProblem;
        r.box = boxText;
        r.rightBox = [] {
            EXPECT_EQ(boxText(5), "None of the above");
            const int box = boxShowing(answerTo(shownProblem()));
            return box == 0 ? 5 : box;
        };
        r.wrongBox = [](int box) { return box % 5 + 1; };
        r.finalShown = finalNumber;
        r.explanationPauses = 40;
        return r;
    }
};

TEST_F(GcfAndLcmTest, PlaysConceptExamplesPracticeAndALessonTestEndToEnd)
{
    WholeLessonSteps steps = wholeLessonSteps("/tmp/gcf_and_lcm", reader());
    // No text of a concept screen is printed over another.
    steps.lookAtConcept = [] { EXPECT_EQ(overprintedTexts(), "") << "concept screen " << gScreenNum; };
    WholeLessonRun run;
    scriptWholeLesson(steps, &run);
    playRun(1, 6, Finding_the_GCF_and_LCM);
    expectWholeLesson(run, "FINDING THE GCF AND LCM", 10, 6);
    EXPECT_EQ(run.exampleFinal, answerTo(run.example));
    EXPECT_EQ(run.explainedFinal, answerTo(run.p1));
}

TEST_F(GcfAndLcmTest, DiagnosticItemEighteenShowsTheSameProblemEveryTime)
{
    replayDiagnosticItem(18, Finding_the_GCF_and_LCM, shownProblem, boxText, [](const std::string &shown) {
        const int box = boxShowing(answerTo(shown));
        return box == 0 ? 5 : box;
    });
}

} // namespace
