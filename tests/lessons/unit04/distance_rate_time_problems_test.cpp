// Distance-Rate-Time Problems played whole by the scripted student: the student reads the
// mover, its rate, the current or wind, the time and the distance off the screen, works out the
// answer itself and finds it in the boxes (or takes "None of the above"); the explanation ends on
// the same answer.

#include "lessons/unit04/distance_rate_time_problems.h"

#include "drt_reader.h"
#include "unit04_play.h"

#include "lessons/unit04/distance_rate_time_problems_model.h"

#include "engine/flow/random.h"

namespace {

using namespace unit04play;
using namespace unit04test;

LessonPlay lessonPlay()
{
    LessonPlay s;
    s.main = Distance_Rate_Time_Problems;
    s.lesson = 5;
    s.title = "Distance-Rate-Time Problems";
    s.png = "drt";
    s.problem = [] { return panelWords(4, 9); };
    s.box = boxWords;
    s.isRight = [](const std::string &problem, const std::string &box) {
        return box == drtAnswer(readDrt(problem));
    };
    s.finalShown = [] { return wiperWords(); };
    s.finalRight = [](const std::string &problem, const std::string &final) {
        return final.find("The answer is: " + drtAnswer(readDrt(problem))) != std::string::npos;
    };
    return s;
}

class DistanceRateTimeProblemsTest : public Unit4LessonTest {};

TEST_F(DistanceRateTimeProblemsTest, PlaysConceptExamplePracticeAndALessonTestEndToEnd)
{
    playWholeLesson(lessonPlay());
}

} // namespace

namespace {

// The first seed whose problem `wanted` accepts.
int seedWhere(const std::function<bool(const distance_rate_time_problems::Problem &)> &wanted)
{
    for (int seed = 0; seed < 32767; ++seed) {
        UseRandomSeed(seed);
        if (wanted(distance_rate_time_problems::generateProblem()))
            return seed;
    }
    return -1;
}

// Every way the explanation can go: each quantity asked, with and against a current or wind,
// a time with hours and minutes; the worked steps end on the answer the student works out.
TEST_F(DistanceRateTimeProblemsTest, EachKindOfExampleEndsOnItsAnswer)
{
    using distance_rate_time_problems::Problem;
    using Wanted = std::function<bool(const Problem &)>;
    const std::vector<std::pair<std::string, Wanted>> cases = {
        {"rate_against",
         [](const Problem &p) { return p.kind == 2 && p.currentCode < 0 && p.mover < 3; }},
        {"rate_with_wind",
         [](const Problem &p) { return p.kind == 2 && p.currentCode == 2 && p.mover == 4; }},
        {"rate_plain",
         [](const Problem &p) { return p.kind == 2 && p.currentSpeed == 0 && p.minutes != 0; }},
        {"distance_wind",
         [](const Problem &p) { return p.kind == 1 && p.currentCode == -2 && p.mover == 3; }},
        {"time_hours_minutes",
         [](const Problem &p) { return p.kind == 3 && p.hours != 0 && p.minutes != 0; }},
        {"time_minutes", [](const Problem &p) { return p.kind == 3 && p.hours == 0; }},
    };
    for (const auto &[name, wanted] : cases) {
        SCOPED_TRACE(name);
        const int seed = seedWhere(wanted);
        ASSERT_GE(seed, 0);
        std::string problem, final;
        int pauses = 0;
        const std::size_t asked = dialogs.requests().size();
        continueThrough([] { return atPause() && gScreenType == 4; },
                        [this, asked] { return dialogs.requests().size() > asked; }, 40,
                        "continue the example", [&, name = name] {
                            if (problem.empty())
                                problem = panelWords(4, 9);
                            final = wiperWords();
                            testsupport::savePng(frmPR(),
                                                 QString::fromStdString("drt_" + name + "_" +
                                                                        std::to_string(++pauses) +
                                                                        ".png"));
                        });
        dialogs.answerMessage(platform::MsgResult::No, "Would you like to see another example?");
        student.when([] { return atAnswerWait(); }, [this] { clickButton(3); }, "Return to Menu");
        gRandomSeed = seed;
        gReplayExample = 1;
        playRun(4, 5, Distance_Rate_Time_Problems, 2);
        const std::string answer = drtAnswer(readDrt(problem));
        ASSERT_FALSE(answer.empty()) << problem;
        EXPECT_EQ(final, "The answer is: " + answer) << problem;
    }
}

} // namespace
