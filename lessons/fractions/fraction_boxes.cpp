#include "lessons/fractions/fraction_boxes.h"

#include "engine/flow/lesson_kit.h"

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

void WriteNoneOfTheAbove()
{
    picAnswerSetFont(5, "Times New Roman", 1, 18);
    picAnswerLocate(5, 1.6, 4.2);
    picAnswerovPrint(5, "None of");
    picAnswerLocate(5, 2.8, 4.2);
    picAnswerovPrint(5, "the above");
    picAnswerRestoreZemboFont(5);
}
