/*
 * Runs "Percents and Decimal Numbers" as a DecimalLessonScript over the model's generateProblem
 * and makeChoices. Two concept screens give the definition and the two conversion rules.
 * ShowProblem prints the prompt and the number, with a "%" when convertKind is 2. Explain brings
 * the number down to row 11, writes in ".0" for a whole-number percent, and moves the point two
 * digit places: right for convertKind 1, left otherwise. It then adds or removes the percent sign
 * and says the answer.
 */
#include "lessons/decimals/percents_and_decimal_numbers.h"

#include "lessons/decimals/decimal_lesson.h"
#include "lessons/decimals/percents_and_decimal_numbers_model.h"

#include "engine/flow/lesson_kit.h"

namespace {

using namespace percents_and_decimal_numbers;

class PercentsAndDecimalNumbers
    : public DecimalLessonScript<Problem, generateProblem, makeChoices> {
public:
    PercentsAndDecimalNumbers()
    {
        ListConceptScreens({&PercentsAndDecimalNumbers::Screen1, &PercentsAndDecimalNumbers::Screen2});
    }

protected:
    std::string LessonTitle() const override { return "Percents and Decimal Numbers"; }
    void ShowProblem() override;
    void Explain() override;
    void AskProblem() override;

private:
    void Screen1();
    void Screen2();
    // Puts the row in rp and column 1 in cp before LocateAt, prints each text in turn, and pauses
    // once after the group.
    void lines(double row, std::initializer_list<const char *> texts)
    {
        rp = row;
        cp = 1;
        LocateAt();
        for (const char *t : texts)
            ovPrint(t);
        Pause();
    }
    // The point of the copy on row 11 travels two digit places: down a row, along, up again.
    void movePoint(double from, double direction)
    {
        Anim(11, from, 1, 1, 2, 1, 255, 1);
        Anim(12, from, 1, 1, direction, 4, 255, 1);
        // The last leg starts where the second one ended: four columns right for direction 4, four
        // columns left otherwise.
        Anim(12, direction == 4 ? from + 4 : from - 4, 1, 1, 1, 1, 255, 1);
        Pause();
    }
};

void PercentsAndDecimalNumbers::Screen1()
{
    rp = 3;
    cp = 1;
    LocateAt();
    WordWrap("In earlier lessons we have studied decimals and fractions.");
    Pause();
    SkipLines();
    WordWrap("In this lesson we will study \\cpercent\\z.");
    Pause();
    SkipLines();
    WordWrap("The \\cdefinition of percent\\z is simple:");
    WordWrap("Percent means hundredths. The symbol for percent is " + Quoted("%") + ".");
    Pause();
    SkipLines();
    WordWrap("Let's write the fraction 50/100 as a percent.");
    Pause();
    Locate(14.5, 2.5);
    ovPrint("50");
    ovPrint("      = 50 %");
    ovPrint(" 100");
    // The rule at row 15.6, columns 2 to 4, is the fraction bar of 50/100.
    ovDrawHorizLine(15.6f, 2, 4, 2);
    Pause();
    SkipLines();
    ovPrint("Here is another example:");
    Pause();
    // Each of the three lines gets its own row (20 to 22) and its own pause.
    for (const auto &[row, text] : {std::pair{20.0, "   3 = 1/2 of 6"}, std::pair{21.0, "   3 = 50/100 of 6"},
                                    std::pair{22.0, "   3 = 50 % of 6"}}) {
        rp = row;
        LocateAt();
        ovPrint(text);
        Pause();
    }
}

void PercentsAndDecimalNumbers::Screen2()
{
    rp = 3;
    cp = 1;
    LocateAt();
    WordWrap("To write a percent as a decimal number, do the following:");
    Pause();
    lines(6, {"1. Divide the number by 100 by moving  ", "   the decimal point two places        ",
              "   to the left.                        "});
    lines(9, {"2. Drop the percent sign.              "});
    lines(12, {"To write a decimal number as a percent,", "do the following:                      "});
    lines(15, {"1. Multiply by 100 by moving the", "   decimal point two places", "   to the right."});
    lines(18, {"2. Add a percent sign."});
    lines(21, {"Now let's look at some examples!       "});
}

void PercentsAndDecimalNumbers::ShowProblem()
{
    rp = 5;
    cp = 1;
    LocateAt();
    WordWrap(prompt(problem));
    if (gDiagnosticMode == 1) {
        // The diagnostic test shows the number in a display font of its own.
        std::string text = problem.spacedText + (problem.convertKind == 2 ? "%" : "");
        PrintNiceHeading(0, text, 8, 14, "Arial", -1, 0, 24, colors::White, colors::Red, 0, 0);
    } else {
        // Row 8, column 10 is where Explain's first animation picks the number up.
        Locate(8, 10);
        ovPrints(problem.spacedText);
        ovPrint(problem.convertKind == 2 ? "%" : "");
    }
}

void PercentsAndDecimalNumbers::AskProblem()
{
    answerMode = 2;
    rp = 15;
    picAnswerSetParameters(2, 14, 1, 21, 0, 16, 50, 27);
    AnswerCheck();
}

void PercentsAndDecimalNumbers::Explain()
{
    Pause();
    wbPrepare(18, 38, 5, colors::White, colors::Black);
    wbShow();
    wbWordWrap("Let's bring the number down so we can work with it.");
    Pause();
    // The 11-wide number at row 8, column 10 moves down three rows to row 11, the row on which the
    // point moves.
    Anim(8, 10, 11, 1, 2, 3, 100, 0);
    // For a whole-number percent, the character at column 19 moves two columns right to column 21,
    // and ".0" fills columns 18 and 19. Column 21 is blanked again when the sign is dropped.
    if (problem.convertKind == 2 && problem.shownPlaces == 0) {
        // A whole-number percent gets its point written in.
        Anim(11, 19, 1, 1, 4, 2, 255, 1);
        Locate(11, 18);
        ovPrint(".0");
        say("Notice that we have indicated the position of the decimal point.");
    }
    // This pause also follows the sentence said just above when the point was written in.
    Pause();
    // The point's column is 18 when ".0" was written in, and two columns further left for each
    // shown decimal place.
    const double pointCol = 18 - 2 * problem.shownPlaces;
    if (problem.convertKind == 1) {
        sayAndPause("To write a decimal number as a percent, first multiply by 100 by moving the decimal "
            "point two places to the right.");
        movePoint(pointCol, 4);
        sayAndPause("Now add a percent sign.");
        Locate(11, 19);
        // With two shown places, a blank goes before the sign.
        ovPrint(problem.shownPlaces == 2 ? " %" : "%");
        Pause();
    } else {
        sayAndPause("To write a percent as a decimal number, first divide by 100 by moving the decimal "
            "point two places to the left.");
        movePoint(pointCol, 3);
        sayAndPause("Now drop the percent sign.");
        // Blanks two columns starting at 21 for a whole-number percent, where its moved character
        // stands, and starting at 19 otherwise.
        Locate(11, problem.shownPlaces == 0 ? 21 : 19);
        ovPrint("  ");
        Pause();
    }
    sayAndPause("Our answer is:" + answerText(problem));
}

} // namespace

void Percents_and_Decimal_Numbers()
{
    RunLessonScript<PercentsAndDecimalNumbers>();
}
