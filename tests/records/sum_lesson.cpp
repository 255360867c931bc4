/*
 * Implements the hooks of a small lesson script: it draws two numbers, asks "What is a + b?" in
 * the lesson panel and offers four answer boxes with the sum in box 1. The free helpers read the
 * drawn surfaces back, so a test can find the asked sum and the box that shows it, then click that
 * box. Sum_Lesson runs the script through RunLessonScript.
 */
#include "tests/records/sum_lesson.h"

#include "engine/flow/answer_boxes.h"
#include "engine/flow/random.h"
#include "engine/flow/utilities.h"
#include "engine/text/frmpr.h"
#include "engine/text/textgrid.h"

#include <cstdio>

std::string SumLesson::LessonTitle() const
{
    return "Sums";
}

int SumLesson::ConceptScreenCount() const
{
    return 1;
}

void SumLesson::ConceptScreen(int)
{
    rp = 4;
    cp = 1;
    LocateAt();
    ovPrint("A sum adds two numbers.");
    Pause();
}

void SumLesson::GenerateProblem()
{
    a = Rand(2, 40);
    b = Rand(2, 40);
}

void SumLesson::MakeChoices()
{
    // The three wrong choices are sum + 1, sum - 1 and sum + 10, so each differs from the sum and
    // from the others.
    const double sum = a + b;
    choiceText(1) = NumStr(sum);
    choiceText(2) = NumStr(sum + 1);
    choiceText(3) = NumStr(sum - 1);
    choiceText(4) = NumStr(sum + 10);
    // Box 1 always holds the right answer; the tests still find it by its text through boxShowing.
    rightChoice = 1;
}

void SumLesson::ShowProblem()
{
    Locate(5, 1);
    ovPrint("What is " + NumStr(a) + " + " + NumStr(b) + "?");
}

void SumLesson::Explain()
{
    Locate(8, 1);
    ovPrint("The sum is " + NumStr(a + b) + ".");
    Pause();
}

void SumLesson::AskProblem()
{
    answerMode = 2;
    rp = 12;
    picAnswerSetParameters(2, 14, 1, 21, 0, 16, 50, 27);
    AnswerCheck();
}

void Sum_Lesson()
{
    RunLessonScript<SumLesson>();
}

std::string shownProblem()
{
    for (const platform::TextRecord &r : frmPR().pnlLesson.surface().transcript())
        if (r.text.rfind("What is ", 0) == 0)
            return r.text;
    return {};
}

int shownSum()
{
    int a = 0, b = 0;
    // sscanf returns 2 only when both numbers parse; with no problem shown the empty string gives
    // 0.
    if (std::sscanf(shownProblem().c_str(), "What is %d + %d?", &a, &b) == 2)
        return a + b;
    return 0;
}

int boxShowing(const std::string &text)
{
    // A box counts only if it is visible and the first text drawn on it is exactly `text`, so a
    // hidden box that still holds an old transcript is skipped.
    for (int k = 1; k <= 5; ++k) {
        const auto &t = frmPR().picAnswer(k).surface().transcript();
        if (frmPR().picAnswer(k).visible() && !t.empty() && t.front().text == text)
            return k;
    }
    return 0;
}
