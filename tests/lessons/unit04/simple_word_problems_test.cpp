// Simple Word Problems played whole by the scripted student: the student reads the two sentences
// off the screen, works out P1's age itself and picks its box (or "None of the above" when no
// box holds it); the explanation ends on P1's initial and the same age.

#include "lessons/unit04/simple_word_problems.h"

#include "age_reader.h"
#include "unit04_play.h"

namespace {

using namespace unit04play;
using unit04test::answerOf;

// The problem's two lines as the lesson wrote them, each with its leading blank.
std::string problemOnScreen()
{
    const std::string lines = panelLines(6, 7, 1, "\r ");
    return lines.empty() ? lines : " " + lines;
}

LessonPlay lessonPlay()
{
    LessonPlay s;
    s.main = Simple_Word_Problems;
    s.lesson = 2;
    s.title = "Simple Word Problems";
    s.screens = 1;
    s.png = "/tmp/u4_simple";
    s.problem = problemOnScreen;
    s.isRight = [](const std::string &problem, const std::string &box) {
        return box == answerOf(problem);
    };
    s.finalShown = [] { return lastTextWith(9, "  =  "); };
    s.finalRight = [](const std::string &problem, const std::string &final) {
        return final == problem.substr(1, 1) + "  =  " + answerOf(problem);
    };
    return s;
}

class SimpleWordProblemsTest : public Unit4LessonTest {};

TEST_F(SimpleWordProblemsTest, PlaysConceptExamplePracticeAndALessonTestEndToEnd)
{
    playWholeLesson(lessonPlay());
}

} // namespace
