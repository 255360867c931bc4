/*
 * Shared animation and answer-box steps for the power lessons, built on LessonScript's AnimStep
 * and answer-box calls.
 */
#include "lessons/unit05/power_lesson.h"

namespace unit05 {

void PowerLessonScript::CopyRight(double column, double width, double distance)
{
    AnimStep(6, column, width, 2, 1, 0);
    AnimStep(7, column, width, 4, distance, 1);
    AnimStep(7, column + distance, width, 1, 1, 1);
}

void PowerLessonScript::SlideNotesUp(double row, double erase)
{
    // The eight note rows move as one block, and the height is reset to 1 for the steps that
    // follow.
    ht = 8;
    AnimStep(row, 1, 40, 1, 3, erase);
    ht = 1;
}

void PowerLessonScript::AskChoices(const std::array<std::string, 6> &choice,
                                   const std::array<int, 6> &boxes, double row)
{
    TakeChoices(choice, 1);
    answerMode = 3;
    for (int i = 1; i <= 5; ++i)
        choiceOrder(i) = boxes[static_cast<std::size_t>(i)];
    gChoiceCount = 5;
    picAnswerSetParameters(2, 14, 1, 21, 0, 15, 50, 27);
    picAnswerArrange();
    for (int i = 1; i <= 5; ++i) {
        picAnswerLocatePixel(i, 10, 55);
        picAnswerovPrintExponentExpression(i, SuperscriptCodesToCarets(choiceText(choiceOrder(i))),
                                           14);
    }
    // rp is set to the caller's row only after the boxes are printed, just before the wait for the
    // answer.
    rp = row;
    AnswerCheckOwnBoxes();
}

} // namespace unit05
