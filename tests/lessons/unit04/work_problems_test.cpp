// Work Problems played whole by the scripted student: the student reads the statement off the
// screen, works out the unknown time itself as an exact fraction and picks its box (or "None of
// the above" when no box holds it); the explanation ends by saying the same time.

#include "lessons/unit04/work_problems.h"
#include "lessons/unit04/work_problems_model.h"

#include "engine/flow/random.h"

#include "unit04_play.h"
#include "work_reader.h"

namespace {

using namespace unit04play;
using namespace unit04test;

std::string answerOf(const std::string &problem)
{
    const WorkRead r = readWork(problem);
    return r.read ? plain(hoursMinutes(r.answer)) : "unreadable: " + problem;
}

LessonPlay lessonPlay()
{
    LessonPlay s;
    s.main = Work_Problems;
    s.lesson = 3;
    s.title = "Work Problems";
    s.screens = 1;
    s.png = "u4_work";
    // Wrapped at 38 columns in a problem and at 40 in an explanation: blanks as one.
    s.problem = [] { return plain(panelLines(2, 10.5)); };
    s.isRight = [](const std::string &problem, const std::string &box) {
        return plain(box) == answerOf(problem);
    };
    s.finalShown = [] { return plain(wiperText()); };
    s.finalRight = [](const std::string &problem, const std::string &final) {
        return final.find("We have found what we were looking for.") != std::string::npos &&
               final.find(answerOf(problem)) != std::string::npos;
    };
    return s;
}

class WorkProblemsTest : public Unit4LessonTest {};

TEST_F(WorkProblemsTest, PlaysConceptExamplePracticeAndALessonTestEndToEnd)
{
    playWholeLesson(lessonPlay());
}

// The first seed whose problem has the kind asked for and a time given in whole hours of one
// digit count or another, or a time given that is no whole number of hours.
int seedWhere(std::function<bool(const work_problems::Problem &)> wanted)
{
    const work_problems::WorkTable table = work_problems::fillWorkTable();
    for (int seed = 0; seed < 30000; ++seed) {
        UseRandomSeed(seed);
        if (wanted(work_problems::generateProblem(table)))
            return seed;
    }
    ADD_FAILURE() << "no seed found";
    return 0;
}

bool given(const work_problems::Problem &p, std::function<bool(double)> what)
{
    for (int n = 1; n <= 3; ++n)
        if (n != p.kind && what(p.time[static_cast<std::size_t>(n)]))
            return true;
    return false;
}

// Explanations of unit-test problems chosen for their paths: every kind, a two-digit whole
// time that widens its term, a time in whole hours of one digit, times turned into fractions.
TEST_F(WorkProblemsTest, ExplanationsOfEveryKindEndOnTheUnknownTime)
{
    auto twoDigits = [](double t) { return t >= 10 && t == std::floor(t); };
    auto oneDigit = [](double t) { return t < 10 && t == std::floor(t); };
    auto fraction = [](double t) { return t != std::floor(t); };
    const int seeds[] = {
        seedWhere([&](const auto &p) { return p.kind == 3 && given(p, twoDigits); }),
        seedWhere([&](const auto &p) { return p.kind == 1 && given(p, oneDigit); }),
        seedWhere([&](const auto &p) { return p.kind == 2 && given(p, twoDigits); }),
        seedWhere([&](const auto &p) { return p.kind == 3 && !given(p, fraction); }),
    };
    const LessonPlay s = lessonPlay();
    int item = 0;
    for (int seed : seeds) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        ++item;
        std::string explained, final;
        continueThrough([] { return atPause() && gScreenType == 12; },
                        [] { return gRestartLesson == 1; }, 60, "continue the explanation", [&] {
                            if (explained.empty())
                                explained = s.problem();
                            final = s.finalShown();
                            if (item == 1)
                                testsupport::savePng(frmPR(), "u4_work_kind3.png");
                        });
        startUnitTestItem(1, "Work Problems", seed, 1);
        gChapterTestReviewItem = 1;
        gChapterTestExplain = 1;
        playOneCall(Work_Problems);
        dropFinishedContinues();
        EXPECT_TRUE(s.finalRight(explained, final)) << final << " for " << explained;
        EXPECT_EQ(gChapterTestReviewItem, 0);
        frmPR().unload();
    }
}

// A problem whose statement needs more than five rows is never shown: the lesson draws on, and
// its review shows the same redrawn problem.
TEST_F(WorkProblemsTest, AStatementTooLongForFiveRowsIsDrawnAgain)
{
    const int seed = seedWhere([](const work_problems::Problem &p) {
        // More than 200 characters cannot fit on five rows of 40 columns.
        return work_problems::problemText(p).size() > 200;
    });
    UseRandomSeed(seed);
    const std::string tooLong =
        plain(work_problems::problemText(work_problems::generateProblem(work_problems::fillWorkTable())));
    const LessonPlay s = lessonPlay();
    std::string reviewed, explained;
    student.when(reviewShown,
                 [&] {
                     reviewed = s.problem();
                     testsupport::click(frmTestProbReview().cmdContinue);
                 },
                 "look at the reviewed problem");
    startUnitTestItem(1, "Work Problems", seed, 1);
    gChapterTestReviewItem = 1;
    gChapterTestItems(1, 3) = "A";
    gChapterTestItems(1, 4) = "B";
    playOneCall(Work_Problems);
    frmPR().unload();
    EXPECT_TRUE(readWork(reviewed).read) << reviewed;
    EXPECT_NE(reviewed, tooLong);
    EXPECT_EQ(gProblemTooLong, 0);

    // Its explanation draws past the same long statement to the same problem.
    student.when([] { return atPause() && gScreenType == 12; },
                 [&] {
                     explained = s.problem();
                     clickButton(7);
                 },
                 "END EXPLANATION");
    startUnitTestItem(1, "Work Problems", seed, 1);
    gChapterTestReviewItem = 1;
    gChapterTestExplain = 1;
    playOneCall(Work_Problems);
    EXPECT_EQ(explained, reviewed);
}

} // namespace
