// Work Problems played whole by the scripted student: the student reads the statement off the
// screen, works out the unknown time itself as an exact fraction and picks its box (or "None of
// the above" when no box holds it); the explanation ends by saying the same time.

#include "lessons/unit04/work_problems.h"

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
    s.png = "/tmp/u4_work";
    // Wrapped at 38 columns in a problem and at 40 in an explanation: blanks as one.
    s.problem = [] { return plain(panelLines(2, 9.5)); };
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

} // namespace
