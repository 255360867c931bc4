#pragma once

// The script that "Adding Fractions" and "Subtracting Fractions" share: the problem line of two
// built-up fractions, the answer boxes with proper fractions, whole and mixed numbers, and the
// worked explanation: both denominators factored into prime powers, the LCD built by carrying the
// higher power of each prime down to the LCD line, both fractions rewritten over it, the numerators
// added or subtracted, the result reduced and an improper result made a mixed number. Each lesson
// gives its title, its concept screens and the operation.

#include "lessons/fractions/fraction_sums_model.h"

#include "lessons/fractions/fraction_boxes.h"

class FractionSumLesson : public FractionBoxLesson {
protected:
    explicit FractionSumLesson(int opSign) : m_opSign(opSign) {}

    // Every draw of the problem, its choices included: the explanation replays all of them, so
    // that it explains the addends the problem part ended up showing.
    void GenerateProblem() override { problem = fraction_sums::drawProblem(m_opSign); }
    void ShowProblem() override;
    void Explain() override;
    void AskProblem() override;

    fraction_sums::Problem problem;

private:
    void ShowBoxMessage(const std::string &message);
    void WipeBoxMessage(const std::string &message);
    // A move of cells to a column, by the difference of the columns (none when it is 0).
    void AnimToColumn(double row, double col, double width, double height, double toCol, double speed,
                      double erase);
    // The factors of den shown as num over its prime-power factorization at row `row`.
    void ShowFactored(double row, int num, int den);

    int m_opSign;
    double nextCol = 0;
};
