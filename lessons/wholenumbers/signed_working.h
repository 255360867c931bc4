#pragma once

// The column working that the two signed-number lessons share: the digits of both numbers fly
// out of the problem line into a right-aligned column ending in column 8, the operation sign and
// a rule are added, the size of the answer is written under the rule, and a copy of it flies
// back up under the problem, where it receives its sign.

#include <string>

namespace signed_working {

struct Layout {
    double problemRow = 6; // the problem line
    int answerRow = 12;    // the answer's digits under the rule; its copy ends 4 rows higher
    // Moves 1 to 4 with fractional rows (the problem line stands between grid rows).
    bool fractional = false;
};

// Moves 1 to 4: the digits of |a| (from column ca, wa wide) to row rowA and of |b| to rowB, both
// ending in column 8; then the operation sign at row answerRow - 2, column 5, and the rule under
// columns 5 to 8 on row answerRow - 1.
void MoveNumbersDown(const Layout &l, int ca, int wa, int rowA, int cb, int wb, int rowB,
                     const std::string &op);

// The answer's digits written under the rule, the last in column 8.
void WriteAnswer(const Layout &l, const std::string &digits);

// Moves 5 to 7: a copy of the answer's digits down a row, right until it begins in column
// 20 - Int(n / 2), and up five rows under the problem.
void MoveAnswerUp(const Layout &l, int n);

// The answer's sign just before its copy.
void WriteSign(const Layout &l, int n, const std::string &sign);

} // namespace signed_working
