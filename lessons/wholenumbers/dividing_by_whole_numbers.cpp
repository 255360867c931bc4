/*
 * Plays "Dividing by Whole Numbers". The hooks take the problem from the model and show it with
 * long_division::ShowDivision, at row 9 when asked and row 8 as an example. The explanation is
 * handed to long_division::Work. Both calls receive the divisor and dividend as the text fields
 * the model builds.
 */
#include "lessons/wholenumbers/dividing_by_whole_numbers.h"

#include "lessons/wholenumbers/dividing_by_whole_numbers_model.h"
#include "lessons/wholenumbers/long_division.h"

#include "engine/flow/lesson_kit.h"

namespace {

using namespace dividing_by_whole_numbers;

const std::string kPrompt = "What is the result when we perform the division below?";

class DividingByWholeNumbers : public LessonScript {
public:
    // A single concept screen.
    DividingByWholeNumbers() { ListConceptScreens({&DividingByWholeNumbers::Screen1}); }

protected:
    std::string LessonTitle() const override { return "Dividing by Whole Numbers"; }
    void GenerateProblem() override { problem = generateProblem(); }
    void MakeChoices() override
    {
        makeChoices(problem);
        TakeChoices(problem.choice, problem.rightChoice);
    }
    void ShowProblem() override
    {
        long_division::ShowDivision(9, kPrompt, problem.divisor, problem.dividend);
    }
    // The example stands a row higher, with room for the working under it.
    void ExampleProblem() override
    {
        long_division::ShowDivision(8, kPrompt, problem.divisor, problem.dividend);
    }
    void Explain() override
    {
        Pause();
        // Work is given a callback that calls Pause, so it can stop between steps of the working.
        long_division::Work(problem.divisor, problem.dividend, [this] { Pause(); });
        Pause();
    }
    void AskProblem() override
    {
        answerMode = 2;
        rp = 15;
        picAnswerSetParameters(2, 14, 1, 21, 0, 16, 50, 27);
        AnswerCheck();
    }

private:
    void Screen1()
    {
        rp = 3;
        cp = 1;
        LocateAt();
        WordWrap("In this lesson we will practice more difficult division problems.");
        Pause();
    }

    Problem problem;
};

} // namespace

void Dividing_by_Whole_Numbers()
{
    RunLessonScript<DividingByWholeNumbers>();
}
