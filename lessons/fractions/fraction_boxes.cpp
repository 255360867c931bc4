/*
 * Lays out and fills the five answer boxes the fraction lessons share, and runs the question
 * through them. AskInFractionBoxes is the path: it prepares the boxes, records which choice each
 * box stands for, lets the caller's write callback draw boxes 1 to 4, writes box 5, then hands the
 * right choice and the message row to the answer check. PrintFractionTerm builds problem lines,
 * moving a column that the caller owns.
 */
#include "lessons/fractions/fraction_boxes.h"

#include "engine/flow/lesson_kit.h"

#include <algorithm>

void PrepareFractionBoxes()
{
    gChoiceCount = 5;
    picAnswerSetParameters(4, 16.5, 3, 16, 29, 10, 90, 20);
    picAnswerArrange();
}

void WriteFractionChoice(int box, const std::string &num, const std::string &den)
{
    picAnswerLocate(box, 2.2, 5.5);
    picAnswerPrintFraction(box, num, den, 2);
}

void WriteMixedNumberChoice(int box, int num, int den)
{
    picAnswerLocate(box, 2.2, 5.5);
    picAnswerPrintMixedNumber(box, NumStr(num), NumStr(den), 0.3, 2);
}

void WriteNoneOfTheAbove()
{
    picAnswerSetFont(5, "Times New Roman", 1, 18);
    picAnswerLocate(5, 1.6, 4.2);
    picAnswerovPrint(5, "None of");
    picAnswerLocate(5, 2.8, 4.2);
    picAnswerovPrint(5, "the above");
    picAnswerRestoreZemboFont(5);
}

void PrintFractionTerm(double row, double &col, int num, int den, const std::string &sign)
{
    // The fraction is as wide as the longer of its two parts: for 3 over 12 that is 2 columns, so
    // the sign goes 3 columns on.
    const double w = double(std::max(NumStr(num).size(), NumStr(den).size()));
    Locate(row, col);
    PrintFraction(NumStr(num), NumStr(den));
    col += w + 1;
    Locate(row, col);
    ovPrint(sign);
    col += double(sign.size()) + 1;
}

void FractionBoxLesson::AskInFractionBoxes(const std::array<int, 6> &order, int right, double row,
                                           const std::function<void(int box, std::size_t choice)> &write)
{
    PrepareFractionBoxes();
    // All five entries, box 5's included, are recorded before anything is written, so that each
    // box maps back to its choice.
    for (int i = 1; i <= 5; ++i)
        choiceOrder(i) = order[std::size_t(i)];
    for (int i = 1; i <= 4; ++i)
        write(i, std::size_t(order[std::size_t(i)]));
    WriteNoneOfTheAbove();
    rightChoice = right;
    answerMode = 2;
    rp = row;
    AnswerCheckOwnBoxes();
}
