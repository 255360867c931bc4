#include "lessons/template/template_lesson.h"

#include "lessons/template/template_lesson_model.h"

#include "engine/flow/lesson_kit.h"

namespace {

using namespace template_lesson;

class TemplateLesson : public LessonScript {
public:
    TemplateLesson() { ListConceptScreens({&TemplateLesson::Screen1, &TemplateLesson::Screen2}); }

protected:
    std::string LessonTitle() const override { return "Adding Two Numbers"; }
    void GenerateProblem() override { problem = generateProblem(); }
    void MakeChoices() override
    {
        makeChoices(problem);
        TakeChoices(problem.choice, problem.rightChoice);
    }
    void ShowProblem() override;
    void Explain() override;
    void AskProblem() override;

private:
    void Screen1();
    void Screen2();

    Problem problem;
};

// ---- concept screens ----------------------------------------------------------------------

void TemplateLesson::Screen1()
{
    Locate(3, 1);
    WordWrap38("To add two numbers, start at the first number and \\ccount on\\z the second.");
    Pause();
    Locate(7, 1);
    ovPrint("3 + 4: start at 3, count 4, 5, 6, 7.");
    Locate(9, 13);
    ovColorPrint("3 + 4 = 7", colors::Yellow);
    Pause();
}

void TemplateLesson::Screen2()
{
    Locate(3, 1);
    WordWrap38("The order of the numbers does not matter:");
    Locate(6, 13);
    ovPrint("3 + 4 = 4 + 3");
    Locate(9, 1);
    WordWrap38("So count on the smaller number " + chars::RightArrow + " it is quicker.");
    Pause();
}

// ---- the problem ------------------------------------------------------------------------

void TemplateLesson::ShowProblem()
{
    Locate(5, 1);
    ovPrint(question(problem));
}

void TemplateLesson::AskProblem()
{
    // Four choices shuffled into boxes A to D, box E "None of the above".
    answerMode = 2;
    rp = 12;
    picAnswerSetParameters(2, 14, 1, 21, 0, 16, 50, 27);
    AnswerCheck();
}

// ---- the example and the explanation ------------------------------------------------------
// An example shows the problem (ShowProblem, the frame's default) and works it; an explanation
// of a practice or test problem works the same numbers, drawn again from the problem's seed.

void TemplateLesson::Explain()
{
    Locate(8, 1);
    ovPrint(countOnLine(problem));
    Pause();
    // The sum is written lower down, then moved up under the working.
    Locate(12, 1);
    ovColorPrint(sumLine(problem), colors::Yellow);
    rp = 12;
    cp = 1;
    wd = static_cast<double>(sumLine(problem).size());
    ht = 1;
    dr = 1;
    ds = 2;
    sp = 100;
    er = 1;
    AnimStep();
    Locate(13, 1);
    ovPrint("The sum is " + NumStr(problem.sum()) + ".");
    Pause();
}

} // namespace

void Template_Lesson()
{
    RunLessonScript<TemplateLesson>();
}
