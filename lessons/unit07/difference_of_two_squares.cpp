/*
 * Plays the "Difference of Two Squares" lesson through the LessonScript framework. The class
 * registers two concept screens. Its overrides fill the problem field from the model, hand the
 * five choices to the engine, print the prompt and walk the explanation through the wiper box.
 * GenerateProblem has to run before MakeChoices, ShowProblem and Explain, because they read the
 * squares, roots and choices it stores. Difference_of_Two_Squares runs this script.
 */
#include "lessons/unit07/difference_of_two_squares.h"

#include "lessons/unit07/difference_of_two_squares_model.h"

#include "engine/flow/lesson_kit.h"

#include <string>
#include <vector>

namespace {

using namespace difference_of_two_squares;

class DifferenceOfTwoSquares : public LessonScript {
public:
    DifferenceOfTwoSquares()
    {
        ListConceptScreens({&DifferenceOfTwoSquares::Screen1, &DifferenceOfTwoSquares::Screen2});
    }

protected:
    std::string LessonTitle() const override { return "Difference of Two Squares"; }
    void GenerateProblem() override { problem = generateProblem(); }
    void MakeChoices() override
    {
        // makeChoices builds every choice from rootA and rootB, so the problem must already be
        // generated; it fills problem.choice and rightChoice before TakeChoices receives them.
        makeChoices(problem);
        TakeChoices(problem.choice, problem.rightChoice);
    }
    void ShowProblem() override;
    void ExampleProblem() override;
    void Explain() override;
    void AskProblem() override;

private:
    void Screen1();
    void Screen2();
    void Heading(int box, std::string text, float row, float column, int size,
                 platform::Color front, int shadow);

    Problem problem;
};

// Every heading in this lesson goes through this one call with white as the second colour, so only
// box, text, position, size, front colour and shadow vary.
void DifferenceOfTwoSquares::Heading(int box, std::string text, float row, float column, int size,
                                     platform::Color front, int shadow)
{
    PrintNiceHeading(box, text, row, column, "", -1, 0, size, front, colors::White, shadow, 0);
}

void DifferenceOfTwoSquares::Screen1()
{
    rp = 3;
    cp = 1;
    LocateAt();
    WordWrap38("It is sometimes easier to factor an expression when we notice "
               "that the expression is in a certain \\yform\\z.");
    Pause();
    SkipLines();
    WordWrap38("That is because we may be able to use a \\yrule\\z to factor "
               "expressions in a certain form.");
    Pause();
    SkipLines();
    WordWrap38("In this lesson we'll learn the rule "
               "for factoring an expression in the form \\ya^2^ - b^2^\\z.");
    Pause();
    SkipLines();
    WordWrap38("This form is called \\y" + Quoted("difference of squares") +
               "\\z, and here is the rule:");
    Pause();
    // Comment box 1 frames the rule under the four paragraphs; its two headings sit on box rows 1
    // and 3, the name in black with a shadow and the formula in red.
    picCommentBoxPrepare2(1, 18, -1, 36, 5.2f, colors::LightCyan, colors::Red, 15, 0);
    picCommentBoxShow(1);
    Heading(1, "Difference of Squares", 1, -1, 20, colors::Black, 2);
    Heading(1, "a^2^ - b^2^ = (a + b)(a - b)", 3, -1, 24, colors::Red, 0);
    Pause();
}

void DifferenceOfTwoSquares::Screen2()
{
    PrintAt(3, 1, "Let's look at some examples.");
    Pause();
}

// ---- the problem ------------------------------------------------------------------------------

void DifferenceOfTwoSquares::ShowProblem()
{
    // The prompt, such as "Factor: 9x^2^ - 25", is wrapped from row 5; the worked example reuses
    // this method.
    rp = 5;
    cp = 1;
    LocateAt();
    WordWrap(problemText(problem));
}

void DifferenceOfTwoSquares::AskProblem()
{
    answerMode = 2;
    rp = 12;
    picAnswerSetParameters(1, 11, 1, 21, 0, 30, 50, 20);
    AnswerCheck();
}

// ---- the worked example -----------------------------------------------------------------------

void DifferenceOfTwoSquares::ExampleProblem()
{
    // The worked example opens with exactly the prompt a problem shows.
    ShowProblem();
    Pause();
}

void DifferenceOfTwoSquares::Explain()
{
    const Problem &p = problem;
    // All the explanation's sentences share one wiper box: each wbWipe clears the previous step
    // before the next one is wrapped from its top-left corner.
    wbPrepare(17.5f, 38, 7, colors::White, colors::Black);
    wbShow();
    wbLocate(1, 1);
    wbWordWrap("Inspecting the binomial, we see that both \\r" + p.squareA + "\\z and \\r" +
               p.squareB + "\\z are squares.");
    Pause();
    wbWipe();
    wbLocate(1, 1);
    wbWordWrap("So this binomial is in the form of \\rdifference of squares\\z, and we "
               "can factor it using the rule we learned earlier:");
    wbWordWrap("");
    wbWordWrap("       \\ra^2^ - b^2^ = (a + b)(a - b)\\z");
    Pause();
    // Box 2 repeats Screen1's rule box at a smaller size, with the formula placed from column 9
    // instead of centred.
    picCommentBoxPrepare2(2, 7.5f, -1, 30, 3.3f, colors::LightCyan, colors::Red, 15, 0);
    picCommentBoxShow(2);
    Heading(2, "Difference of Squares", 1, -1, 18, colors::Black, 2);
    Heading(2, "a^2^ - b^2^ = (a + b)(a - b)", 2.5f, 9, 18, colors::Red, 0);
    Pause();
    wbWipe();
    wbLocate(1, 1);
    wbWordWrap("Write the factors as the sum and difference of the values "
               "that were squared.");
    Pause();
    // Centred by its printed characters; a line too long for one row goes on two.
    const std::vector<std::string> lines = answerLines(p);
    // Each answer line is centred on column 20 by half its printed length, "^" marks left out.
    // "9x^2^ - 25 = (3x + 5)(3x - 5)" prints 27 characters, so with integer halving it starts at
    // column 20 - 13 = 7, on row 12; a split answer takes rows 12 and 13.
    for (std::size_t i = 0; i < lines.size(); ++i) {
        rp = 12 + static_cast<double>(i);
        cp = 20 - printedLength(lines[i]) / 2;
        LocateAt();
        WordWrap(lines[i]);
    }
    Pause();
    wbWipe();
    wbLocate(1, 1);
    wbWordWrap("This is our final answer.");
    Pause();
}

} // namespace

void Difference_of_Two_Squares()
{
    RunLessonScript<DifferenceOfTwoSquares>();
}
