/*
 * Plays the column working of the signed-number lessons as a fixed series of cell animations and
 * prints, placed from a Layout. The calls run in the order MoveNumbersDown, WriteAnswer,
 * MoveAnswerUp, WriteSign. WriteSign prints on row answerRow - 4, the row where MoveAnswerUp's
 * copy ends. Every animation here runs at kSpeed.
 */
#include "lessons/wholenumbers/signed_working.h"

#include "engine/flow/lesson_kit.h"

namespace signed_working {

namespace {

constexpr double kSpeed = 50;

// One move of a row of cells; the fractional lesson moves its first four with Anim2.
void Move(bool fractional, double r, double c, double w, double d, double dist, double erase)
{
    if (fractional)
        Anim2(r, c, w, 1, d, dist, kSpeed, erase);
    else
        Anim(r, c, w, 1, d, dist, kSpeed, erase);
}

int copyColumn(int n)
{
    // The n digits begin here so that they centre on column 20; for example, n = 3 begins in
    // column 19.
    return 20 - n / 2;
}

} // namespace

void MoveNumbersDown(const Layout &l, int ca, int wa, int rowA, int cb, int wb, int rowB,
                     const std::string &op)
{
    Move(l.fractional, l.problemRow, ca, wa, 2, rowA - l.problemRow, 0);
    // The wa digits end in column ca + wa - 1, so sliding them ca + wa - 9 columns puts the last
    // one in column 8.
    Move(l.fractional, rowA, ca, wa, 3, ca - 9 + wa, 1);
    Move(l.fractional, l.problemRow, cb, wb, 2, rowB - l.problemRow, 0);
    Move(l.fractional, rowB, cb, wb, 3, cb - 9 + wb, 1);
    Locate(l.answerRow - 2, 5);
    ovPrint(op);
    ovDrawHorizLine(float(l.answerRow - 1), 5, 8, 2);
}

void WriteAnswer(const Layout &l, const std::string &digits)
{
    // Starting at 9 minus the length puts the last digit in column 8, under the rule.
    Locate(l.answerRow, 9 - double(digits.size()));
    ovPrint(digits);
}

void MoveAnswerUp(const Layout &l, int n)
{
    Anim(l.answerRow, 9 - n, n, 1, 2, 1, kSpeed, 0);
    // Starts from the copy's row after the first move, one below answerRow. It slides the copy
    // from column 9 - n to copyColumn(n).
    Anim(l.answerRow + 1, 9 - n, n, 1, 4, copyColumn(n) - (9 - n), kSpeed, 1);
    // Five rows up from answerRow + 1 is answerRow - 4, where WriteSign prints just left of the
    // copy.
    Anim(l.answerRow + 1, copyColumn(n), n, 1, 1, 5, kSpeed, 1);
}

void WriteSign(const Layout &l, int n, const std::string &sign)
{
    Locate(l.answerRow - 4, copyColumn(n) - 1);
    ovPrint(sign);
}

} // namespace signed_working
