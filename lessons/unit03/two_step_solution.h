#pragma once

// The blocks that "Solving Linear Equations with 2 Operations" and "Solving More Complex Linear
// Equations" share: the choices written into the five boxes as whole or mixed numbers, the worked
// solution's opening, its two steps (the constant added away, then the multiplication by the
// inverse of the coefficient) and its SOLUTION ending, on the equation layout of
// linear_equation_script.h.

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

    // Boxes A to D: the choices that order gives, as whole or mixed numbers; box E "None of the
    // above". Then the wait for a box, judged against rightChoice.
    void AskWithChoices(const std::array<std::string, 6> &choice, const std::array<int, 6> &order,
                        int right);
    // The prompt, the equation at row 5 and the wiper box (top row, columns, rows), then the
    // slide to row 2.
    void OpenSolution(float boxRow, int boxColumns, float boxRows);
    // a·v + c = d to a·v = d - c.
    void AddConstantStep();
    // a·v = d to v = d / a.
    // oneLineRemark: "We know that 1x is equal to just x." in one wrap, not two.
    void MultiplyInverseStep(bool oneLineRemark = false);
    void SolutionEnding();

    // The wiper box cleared, the text from its first line.
    void NewText(const std::string &s);
    // Prints the equation from N(6) to N(9) at row r.
    void ShowEquationAt(double r);
};
