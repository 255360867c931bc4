// Advanced Distance-Rate-Time Problems played whole by the scripted student: the student reads
// the two rates and the times or distance off the screen, solves the problem itself and finds the
// answer among the four boxes; the explanation fills the table and ends on the same answer.

#include "lessons/unit04/advanced_distance_rate_time_problems.h"

#include "adrt_reader.h"
#include "unit04_play.h"

#include "lessons/unit04/advanced_distance_rate_time_problems_model.h"

#include "engine/flow/random.h"
#include "engine/text/wordwrap.h"

namespace {

using namespace unit04play;
using namespace unit04test;

LessonPlay lessonPlay()
{
    LessonPlay s;
    s.main = Advanced_Distance_Rate_Time_Problems;
    s.lesson = 6;
    s.title = "Advanced Distance-Rate-Time Problems";
    s.png = "adrt";
    s.problem = [] { return panelWords(3.7, 9.7); };
    s.box = boxWords;
    s.isRight = [](const std::string &problem, const std::string &box) {
        return box == rightAnswer(readStatement(problem));
    };
    s.finalShown = [] { return wiperWords(); };
    s.finalRight = [](const std::string &problem, const std::string &final) {
        return final.find(rightAnswer(readStatement(problem))) != std::string::npos;
    };
    return s;
}

class AdvancedDistanceRateTimeProblemsTest : public Unit4LessonTest {};

TEST_F(AdvancedDistanceRateTimeProblemsTest, PlaysConceptExamplePracticeAndALessonTestEndToEnd)
{
    playWholeLesson(lessonPlay());
}

} // namespace

namespace {

// Each kind of example, with the table as the student sees it at the end: the two rates, the
// times and the distances, and the answer worked out by the student.
TEST_F(AdvancedDistanceRateTimeProblemsTest, EachKindOfExampleFillsTheTableAndEndsOnItsAnswer)
{
    for (int kind = 1; kind <= 4; ++kind) {
        SCOPED_TRACE("kind " + std::to_string(kind));
        int seed = 0;
        for (; seed < 32767; ++seed) {
            UseRandomSeed(seed);
            using namespace advanced_distance_rate_time_problems;
            const Problem p = generateProblem();
            // Only a seed whose first problem is shown (a statement of six rows at most).
            if (p.k == kind && WordWrap38Rows(statement(p)) <= 6)
                break;
        }
        ASSERT_LT(seed, 32767);
        std::string problem, final, cells[7], rowLabels;
        int pauses = 0;
        const std::size_t asked = dialogs.requests().size();
        continueThrough([] { return atPause() && gScreenType == 4; },
                        [this, asked] { return dialogs.requests().size() > asked; }, 40,
                        "continue the example", [&] {
                            if (problem.empty())
                                problem = panelWords(3.7, 9.7);
                            final = wiperWords();
                            for (int k = 1; k <= 6; ++k)
                                cells[k] = cellWords(k);
                            rowLabels = frmPR().lblPrintCell(4).caption() + "|" +
                                        frmPR().lblPrintCell(5).caption();
                            testsupport::savePng(frmPR(), QString::fromStdString(
                                                              "adrt_kind" +
                                                              std::to_string(kind) + "_" +
                                                              std::to_string(++pauses) + ".png"));
                        });
        dialogs.answerMessage(platform::MsgResult::No, "Would you like to see another example?");
        student.when([] { return atAnswerWait(); }, [this] { clickButton(3); }, "Return to Menu");
        gRandomSeed = seed;
        gReplayExample = 1;
        playRun(4, 6, Advanced_Distance_Rate_Time_Problems, 2);

        const AdrtRead r = readStatement(problem);
        ASSERT_TRUE(r.ok) << problem;
        EXPECT_EQ(r.kind, kind);
        const std::string answer = rightAnswer(r);
        EXPECT_NE(final.find(answer), std::string::npos) << final << " for " << problem;
        std::string name = r.word;
        name[0] = static_cast<char>(name[0] - 'a' + 'A');
        EXPECT_EQ(rowLabels, name + " A|" + name + " B");
        EXPECT_EQ(cells[1], std::to_string(r.rA));
        EXPECT_EQ(cells[4], std::to_string(r.rB));
        // Hours as the cells write them: 2.75, 0.5, 3.
        const auto hours = [](long long quarters) {
            std::string s = std::to_string(quarters / 4);
            const char *parts[] = {"", ".25", ".5", ".75"};
            return s + parts[quarters % 4];
        };
        const std::string A = std::to_string(r.rA), B = std::to_string(r.rB);
        if (kind == 4) {
            EXPECT_EQ(cells[2], hours(r.quarters));
            EXPECT_EQ(cells[5], hours(r.quarters));
            EXPECT_EQ(cells[3], hours(r.rA * r.quarters));
            EXPECT_EQ(cells[6], hours(r.rB * r.quarters));
        } else {
            EXPECT_EQ(cells[2], "t");
            EXPECT_EQ(cells[3], A + "t");
            const std::string bTime = kind == 1 ? "t-" + hours(r.quarters) : "t";
            EXPECT_EQ(cells[5], bTime);
            EXPECT_EQ(cells[6], kind == 1 ? B + "(" + bTime + ")" : B + "t");
        }
    }
}

} // namespace
