#pragma once

// The part of the lesson script that "Properties of Addition" and "Properties of Multiplication"
// share: the problem screen (which property or properties an equation demonstrates, with
// "None of the above"), and the worked example that brings the left side down into a working
// row and acts each property step out on it by moving numbers, signs and parentheses. A lesson
// derived from it supplies its title, its Operation and its concept screens.

#include "lessons/unit02/property_steps_model.h"

#include "engine/flow/lesson_kit.h"

// Clears rows top to bottom between two columns, two pixels above the top row included, and
// prints `text` at (row, col). The lesson font's parentheses reach two pixels above their text
// cell, higher than a move carries, so a row whose parentheses moved is printed afresh once the
// move is over, leaving no stubs behind.
void RedrawRows(double top, double bottom, double col1, double col2, double row, double col,
                const std::string &text);

class PropertyStepsLesson : public LessonScript {
protected:
    // The sign, identity element and identity name of the lesson's operation.
    virtual const property_steps::Operation &Operation() const = 0;
    // Rows 11 to 13 of the worked example: the question the example answers.
    virtual void ShowExampleQuestion() = 0;

    void ExampleHeading() override;
    void ProblemHeading() override;
    void GenerateProblem() override;
    void MakeChoices() override;
    void Explain() override;
    void AskProblem() override;

    // The step animations on the working row 8 (columns 15 to 25), each by the grouping of the
    // expression before the step.
    void AnimateStep(int code, const std::string &before);
    void AnimateRegroup(bool left);
    void AnimateSwapInside(bool left);
    void AnimateSwapGroup(bool left);
    void AnimateDropIdentity(bool left);
    // The cursor to (r, c).
    void at(double r, double c)
    {
        rp = r;
        cp = c;
        LocateAt();
    }
    // One property step of the explanation from `row`: the sentence naming the step's property
    // (`lead` before it), the expression it gives printed by `print`, then the step acted out on
    // the working row from `before` to `after`.
    void ExplainStep(double row, const std::string &lead, int step, const std::string &before,
                     const std::string &after, void (*print)(const std::string &));

    property_steps::Problem problem;
    double EquationRow = 7;
    int numberEnd = 0; // where AnimateSwapGroup leaves the single number
};
