#pragma once

// The blocks the equation-solving lessons of unit 3 share: an equation a·v + c = b·v + d printed
// with its equal sign in column 19, and the worked steps that copy it down, bracket a part of it
// and slide the simplified text up into its place. Each lesson derives from this frame and sets
// its own speeds and bracket widths.
//
// The working values, as the lessons' steps name them (N is numberWork, S is textWork):
//   S(1) the letter, S(2) and S(3) the left and right side, S(5) the simplified text;
//   N(5) the row of the current equation line; N(6) a, N(7) c, N(8) b, N(9) d;
//   N(10)/N(11) and N(12)/N(13) the term and constant lengths of the left and right side;
//   N(14) the right side's first column (21), N(15) the left side's, N(16) and N(17) the columns
//   after the variable term of the left and right side.

#include "engine/flow/lesson_kit.h"

#include <string>

class LinearEquationScript : public LessonScript {
protected:
    double &N(int k) { return numberWork(k); }
    std::string &S(int k) { return textWork(k); }

    // The sides from N(6) to N(9) at row rp, printed, and the column values set.
    void BuildEquation();
    // S(2) " = " S(3) with the equal sign in column 19.
    void PrintEquation();
    // Copies the current equation line two rows down; N(5) moves with it.
    void MoveEquationDown();
    // Brackets the part of line N(5) from column ord6 (width ord7), writes S(5) under it, slides
    // it up into the line, then moves it so that it ends before (target below 19) or starts at
    // the target column; target 0 leaves it where it lands.
    void ShowSimplification(double ord6, double ord7, double target);
    // The bracket under a part of the line at rp, cp, wd columns wide.
    void DrawUnderBracket(double width);

    // The worked steps of the equation lessons, each from the equation line N(5):
    // a·v + c = d to a·v = d - c (the constant added away on both sides);
    void AddConstantStep();
    // a·v = d to v = d / a (both sides multiplied by the inverse of a); oneLineRemark: "We know
    // that 1x is equal to just x." in one wrap, not two.
    void MultiplyInverseStep(bool oneLineRemark = false);
    // The wiper box cleared, the text from its first line.
    void NewText(const std::string &s);

    // What the lessons set apart.
    double bracketExtra = 1;     // columns added to a bracket's width
    double moveDownSpeed = 150;  // MoveEquationDown
    double slideSpeed = 250;     // ShowSimplification
    // 1: the next ShowSimplification brackets one column more on the left (a product that
    // begins with "-1" stands one column wider).
    int widen = 0;
};
