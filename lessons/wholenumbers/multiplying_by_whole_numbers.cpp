/*
 * Plays "Multiplying by Whole Numbers" as a LessonScript: one concept screen, then problems drawn
 * and given choices by the model. For examples, the factors are laid out the way
 * long_multiplication expects before its Work runs the working. Practice shows the factors higher
 * up and asks for the answer in the boxes.
 */
#include "lessons/wholenumbers/multiplying_by_whole_numbers.h"

#include "lessons/wholenumbers/column_layout.h"
#include "lessons/wholenumbers/long_multiplication.h"
#include "lessons/wholenumbers/multiplying_by_whole_numbers_model.h"

#include "engine/flow/lesson_kit.h"

namespace {

using namespace multiplying_by_whole_numbers;

const std::string kPrompt = "What is the result when we perform the multiplication below?";

class MultiplyingByWholeNumbers : public LessonScript {
public:
    MultiplyingByWholeNumbers() { ListConceptScreens({&MultiplyingByWholeNumbers::Screen1}); }

protected:
    std::string LessonTitle() const override { return "Multiplying by Whole Numbers"; }
    void GenerateProblem() override { problem = generateProblem(); }
    void MakeChoices() override
    {
        makeChoices(problem);
        TakeChoices(problem.choice, problem.rightChoice);
    }
    void ShowProblem() override;
    void ExampleProblem() override;
    void Explain() override;
    void AskProblem() override;

private:
    void Screen1();

    Problem problem;
};

void MultiplyingByWholeNumbers::Screen1()
{
    PrintAt(3, 1, "In this lesson we will practice");
    ovPrint("multiplying larger numbers.");
    Pause();
}

// The factors right-aligned in columns 20 to 22, the times sign in column 18.
void MultiplyingByWholeNumbers::ShowProblem()
{
    Locate(4, 1);
    WordWrap(kPrompt);
    column_layout::PrintRightAligned(7, 22, problem.multiplicand, 3);
    Locate(8, 18);
    ovPrint(chars::Times + "  " + problem.multiplier);
    ovDrawHorizLine(9, 17, 22, 2);
}

void MultiplyingByWholeNumbers::AskProblem()
{
    answerMode = 2;
    rp = 12;
    picAnswerSetParameters(2, 14, 1, 21, 0, 16, 50, 27);
    AnswerCheck();
}

// The example lays the factors out lower, with room for the working.
void MultiplyingByWholeNumbers::ExampleProblem()
{
    // Work draws in fixed cells (carries on row 9, partial products from row 13, its side line on
    // row 17). These assume the factors are where ShowFactors puts them, so examples use it rather
    // than ShowProblem.
    long_multiplication::ShowFactors(kPrompt, problem.multiplicand, problem.multiplier);
}

void MultiplyingByWholeNumbers::Explain()
{
    Pause();
    // The lambda lets Work wait on this lesson's Pause between its steps.
    long_multiplication::Work(problem.multiplicand, problem.multiplier, [this] { Pause(); });
    // The product's text keeps its leading blank: it parts it from the word before it.
    wbWipe();
    wbWordWrap("So our final answer is" + platform::Str(double(problem.product())) + ".");
    Pause();
}

} // namespace

void Multiplying_By_Whole_Numbers()
{
    RunLessonScript<MultiplyingByWholeNumbers>();
}
