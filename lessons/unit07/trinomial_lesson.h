#pragma once

// The frame the two lessons on factoring ax^2 + bx + c share: the problem drawn and its choices
// taken from the lesson's model, the problem screen, the worked example's trinomial and the
// answer boxes. Each lesson adds its concept screens and its own explanation.

#include "engine/flow/lesson_kit.h"

#include <string>

namespace trinomial_choices {

template <class Problem, Problem (*generate)(), void (*choose)(Problem &)>
class TrinomialLesson : public LessonScript {
protected:
    void GenerateProblem() override { problem = generate(); }
    void MakeChoices() override
    {
        choose(problem);
        TakeChoices(problem.choices.text, problem.choices.right);
    }
    void ShowProblem() override
    {
        At(4, 1);
        ovPrint("Find the factors of this trinomial:");
        // Not rounded: an odd length stands half a column to the right.
        At(6, 20 - textLength() / 2.0);
        WordWrap(SuperscriptCodesToCarets(problem.text));
    }
    void ExampleHeading() override { ShowProblemHeading(-0.2); }

    // The worked example's trinomial, centred on a whole column at the given row.
    void ShowExampleTrinomial(double row)
    {
        At(3.5, 1);
        ovPrint("Let's factor this trinomial:");
        At(row, 20 - static_cast<int>(platform::Int(textLength() / 2.0)));
        WordWrap(SuperscriptCodesToCarets(problem.text));
        Pause();
    }

    // The four factorisations in boxes laid out as picAnswerSetParameters takes them, from row
    // 12, at `fontSize` (a smaller size for choices too long for their boxes), and the wait for
    // the student's choice.
    void AskFactorisation(int layout, double top, double left, double left2, double left3,
                          double width, double height, double gap, int fontSize = 20)
    {
        answerMode = 2;
        rp = 12;
        if (fontSize == 20)
            picAnswerSetParameters(layout, top, left, left2, left3, width, height, gap);
        else
            picAnswerSetParameters(layout, top, left, left2, left3, width, height, gap,
                                   "Courier New", fontSize);
        AnswerCheck();
    }

    void At(double row, double column)
    {
        rp = row;
        cp = column;
        LocateAt();
    }

    Problem problem;

private:
    int textLength() const { return static_cast<int>(problem.text.size()); }
};

} // namespace trinomial_choices
