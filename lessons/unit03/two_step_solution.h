#pragma once

// The blocks that "Solving Linear Equations with 2 Operations" and "Solving More Complex Linear
// Equations" share: the choices written into the five boxes as whole or mixed numbers, the worked
// solution's opening and its SOLUTION ending, around the steps of linear_equation_script.h.

#include "lessons/unit03/linear_equation_script.h"

#include <array>
#include <string>

class TwoStepSolutionScript : public LinearEquationScript {
protected:
    TwoStepSolutionScript()
    {
        moveDownSpeed = 60;
        bracketExtra = 1;
    }

    // Both lessons head a problem at row 2.5 and an example not at all, and ask for the letter
    // above the equation.
    double ProblemHeadingRow() const override { return 2.5; }
    void ExampleHeading() override {}
    void ShowProblem() override;
    // The equation letter, a·v + c = b·v + d into the working values.
    void TakeEquation(const std::string &letter, int a, int c, int b, int d);

    // Boxes A to D: the choices that order gives, as whole or mixed numbers; box E "None of the
    // above". Then the wait for a box, judged against rightChoice.
    void AskWithChoices(const std::array<std::string, 6> &choice, const std::array<int, 6> &order,
                        int right);
    // The prompt, the equation at row 5 and the wiper box (top row, columns, rows), then the
    // slide to row 2.
    void OpenSolution(float boxRow, int boxColumns, float boxRows);
    void SolutionEnding();
    // Prints the equation from N(6) to N(9) at row r.
    void ShowEquationAt(double r);
};
