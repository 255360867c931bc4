// "Finding the GCF and LCM" played by the scripted student through the real lesson window in
// sections 1 to 4: the ten concept screens, an example that factors both numbers step by step and
// builds the answer from the common primes, practice answered wrong, tried again right and
// explained (the same numbers), a lesson test with a problem reviewed and explained, the records;
// and diagnostic item 18 twice with the same problem and the long LCM prompt.

#include "lessons/fractions/finding_the_gcf_and_lcm.h"

#include "tests/lessons/fractions/fractions_play.h"

#include "platform/chars.h"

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

// Rows top to bottom of the lesson panel read as one text: each row's texts trimmed, the rows
// joined, every run of blanks read as one blank and the multiplication dot (drawn as the
// middle dot) as "*".
std::string rowsRead(double top, double bottom)
{
    std::string all;
    for (double row = top; row <= bottom; ++row) {
        std::string line;
        for (const auto &r : rowRecords(row))
            line += r.text;
        line = platform::Trim(line);
        if (line.empty())
            continue;
        all += (all.empty() ? "" : " ") + line;
    }
    std::string read;
    for (const char c : all) {
        if (c == ' ' && !read.empty() && read.back() == ' ')
            continue;
        read += c == platform::chars::Dot[0] || c == '\xB7' ? '*' : c;
    }
    return read;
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
    WholeLessonSteps steps = wholeLessonSteps("gcf_and_lcm", reader());
    std::string lcmMethod, lcmWorked;
    steps.lookAtConcept = [&] {
        // No text of a concept screen is printed over another.
        EXPECT_EQ(overprintedTexts(), "") << "concept screen " << gScreenNum;
        if (gScreenNum == 9) {
            lcmMethod = rowsRead(5, 9);
            lcmWorked = rowsRead(11, 21);
        }
    };
    WholeLessonRun run;
    scriptWholeLesson(steps, &run);
    playRun(1, 6, Finding_the_GCF_and_LCM);
    expectWholeLesson(run, "FINDING THE GCF AND LCM", 10, 6);
    EXPECT_EQ(run.exampleFinal, answerTo(run.example));
    EXPECT_EQ(run.explainedFinal, answerTo(run.p1));
    // Screen 9's method, read word for word, gives the LCM of 4, 7 and 12 (336 = 2*2*2*2*3*7 and
    // no one number holds more than two 2s), and the worked case takes exactly those steps.
    EXPECT_EQ(lcmMethod, "A method of finding the LCM is to divide the product of the numbers by "
                         "each prime factor once for every copy of it in the product beyond the most "
                         "that any one number holds.");
    EXPECT_EQ(lcmWorked, "The product of 4, 7 and 12 is 336, and 336 = 2 * 2 * 2 * 2 * 3 * 7. No number "
                         "holds more than two 2s (12 = 2 * 2 * 3), so two 2s are extra; 3 and 7 are "
                         "not. The LCM is 336 / 2 / 2 = 84.");
}

TEST_F(GcfAndLcmTest, DiagnosticItemEighteenShowsTheSameProblemEveryTime)
{
    replayDiagnosticItem(18, Finding_the_GCF_and_LCM, shownProblem, boxText, [](const std::string &shown) {
        const int box = boxShowing(answerTo(shown));
        return box == 0 ? 5 : box;
    });
}

} // namespace
