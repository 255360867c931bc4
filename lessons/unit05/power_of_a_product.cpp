/*
 * Plays the Power of a Product lesson as a PowerLessonScript over one Problem from the model.
 * Screen1 animates (xy)^4 written out as four factors, regroups them by the commutative property
 * into x·x·x·x and y·y·y·y, then gathers them into x^4·y^4 and shows the rule card. ShowProblem
 * prints the model's exponent markup directly, and AskProblem offers the model's five choices in a
 * shuffled box order. Explain names the factors and the power, then points a "Final Answer" arrow
 * at the result. A numeric first factor is worked out as its power times the letter's power; a
 * letter pair ends at the model's first choice.
 */
#include "lessons/unit05/power_of_a_product.h"

#include "lessons/unit05/exponent_codes.h"
#include "lessons/unit05/power_lesson.h"
#include "lessons/unit05/power_of_a_product_model.h"
#include "lessons/unit05/rule_card.h"

#include "engine/flow/lesson_kit.h"

namespace {

using namespace unit05;
using namespace power_of_a_product;

class PowerOfAProduct : public PowerLessonScript {
public:
    PowerOfAProduct() { ListConceptScreens({&PowerOfAProduct::Screen1, &PowerOfAProduct::Screen2}); }

protected:
    std::string LessonTitle() const override { return "Power of a Product"; }
    void GenerateProblem() override { problem = generateProblem(); }
    void ShowProblem() override;
    void Explain() override;
    void AskProblem() override;

private:
    void Screen1();
    void Screen2();
    void PointAtAnswer(int row, int answerEnd);

    Problem problem;
};

// ---- concept screens ----------------------------------------------------------------------

void PowerOfAProduct::Screen1()
{
    const std::string D = chars::Dot;
    Locate(3, 1);
    ovPrint("Consider the following expression:");
    Locate(7, 18);
    ovPrintExponentExpression("(xy)^4^", 14);
    ovDrawHorizLine(12, 1, 40, 2);
    Locate(13, 1);
    ovPrint(chars::Bullet + " This expression is known as a");
    WordWrap("  \"\\cPower of a Product\\z\".");
    Pause();
    Locate(16, 1);
    Say(" This expression may be rewritten as   multiples of (xy).");
    Pause();
    ht = 1;
    sp = 50;
    AnimStep(7, 18, 5, 3, 11, 0);
    Locate(7, 13);
    ovPrintExponentExpression("= (xy)^4^", 14);
    // The last factor moves on while the power counts down.
    for (int k = 0; k <= 2; ++k) {
        AnimStep(7, 15 + 5 * k, 5, 4, 5, 0);
        Locate(7, 15 + 5 * k);
        ovPrint("(xy)" + D);
        Locate(7, 24 + 5 * k);
        ovPrintExponentExpression("^" + NumStr(3 - k) + "^", 14);
    }
    // The last outer exponent, 1, sits at column 34 and is blanked, just as x^1 is written x.
    Locate(7, 34);
    ovPrint(" ");
    Pause();
    Locate(19, 1);
    Say(" The \\cCommutative Property of Multiplication\\z allows us to rearrange the factors.");
    Pause();
    Locate(9, 13);
    ovPrint("= (");
    // Row 9 becomes "= (x·x·x·x)·(y·y·y·y)". The x's go down to columns 16 to 22 with dots at 17,
    // 19 and 21, and ")·(" fills 23 to 25. The y's rise and fall into 26 to 32 with dots at 27, 29
    // and 31.
    for (int k = 0; k <= 3; ++k)
        AnimStep(7, 16 + 5 * k, 1, 2, 2, 0);
    for (int k = 0; k <= 2; ++k) {
        AnimStep(9, 21 + 5 * k, 1, 3, 3 + 3 * k, 0);
        Locate(9, 17 + 2 * k);
        ovPrint(D);
    }
    Locate(9, 23);
    ovPrint(")" + D + "(");
    AnimStep(7, 32, 2, 2, 2, 0);
    for (int k = 0; k <= 2; ++k)
        AnimStep(7, 17 + 5 * k, 1, 2, 1, 0);
    for (int k = 0; k <= 2; ++k)
        AnimStep(8, 27 - 5 * k, 1, 4, 3 + 3 * k, 1);
    for (int k = 0; k <= 2; ++k) {
        AnimStep(8, 26 + 2 * k, 1, 2, 1, 1);
        Locate(9, 27 + 2 * k);
        ovPrint(D);
    }
    Pause();
    // The notes slide up to free row 20 for the sentence that names x^4 and y^4.
    SlideNotesUp(16, 1);
    Locate(20, 1);
    Say(" x" + D + "x" + D + "x" + D + "x may be rewritten as x^4^ and y" + D + "y" + D + "y" + D +
        "y may be rewritten as y^4^.");
    Pause();
    Locate(11, 13);
    WordWrap("= x^4^" + D + "y^4^");
    Pause();
    // A zero base with a negative power has no value, so the card says "nonzero".
    ShowPowerRuleCard("Power of a Product", "(ab)^m^ = a^m^b^m^",
                      "for any nonzero real numbers a and b and integer m");
    Pause();
}

void PowerOfAProduct::Screen2()
{
    Locate(3, 1);
    WordWrap38("Let's look at some examples that illustrate the \\cPower of a Product\\z.");
    Pause();
}

// ---- the problem --------------------------------------------------------------------------

void PowerOfAProduct::ShowProblem()
{
    Locate(4, 1);
    ovPrint("Simplify the following expression:");
    Locate(6, 17);
    // problemMarkup already holds "^" runs, so it is printed without converting superscript codes.
    ovPrintExponentExpression(problemMarkup(problem), 14);
}

void PowerOfAProduct::AskProblem()
{
    AskChoices(problem.choice, boxOrder(), 6);
}

// ---- examples and explanations ------------------------------------------------------------

void PowerOfAProduct::Explain()
{
    const std::string D = chars::Dot;
    const std::string n = NumStr(problem.n);
    Locate(10, 1);
    Pause();
    ovDrawHorizLine(10, 1, 40, 2);
    Locate(11, 1);
    Say(" We can simplify this expression using the rule \\c(a" + D + "b)^m^ = a^m^" + D +
        "b^m^\\z.");
    Pause();
    Locate(14, 1);
    Say(" First, identify the two factors inside the parentheses.");
    Pause();
    ht = 1;
    sp = 25;
    // The problem slides four columns left so "=" fits at column 20, and the factors are copied to
    // its right.
    AnimStep(6, 17, 9, 3, 4, 0);
    Locate(6, 20);
    ovPrint("=");
    CopyRight(14, 1, 8);
    Locate(6, 24);
    ovPrint(D);
    CopyRight(16, 1, 9);
    Pause();
    Locate(17, 1);
    Say(" Next, identify the power.");
    Pause();
    CopyRight(18, 1, 5);
    CopyRight(18, 1, 8);
    Pause();
    Locate(19, 1);
    // A numeric first factor gives a coefficient c^n. For (3·x)^4 the note reads 3^4·x^4, "which
    // simplifies to 81x^4", and "= 81x^4" goes on row 8.
    if (problem.kind == 1) {
        const std::string A = NumStr(coefficient(problem)) + problem.second + "^" + n + "^";
        Say(" Our final answer is " + problem.first + "^" + n + "^" + D + problem.second + "^" + n +
            "^, which simplifies to " + A + ".");
        Locate(8, 20);
        WordWrap("= " + A);
        // Len(A) counts A's two carets. With "= " at columns 20 and 21, Len(A) + 19 ends the
        // answer when the carets take no column: 81x^4^ gives 6 + 19 = 25.
        PointAtAnswer(8, platform::Len(A) + 19);
    } else {
        Say(" Our final answer is " + SuperscriptCodesToCarets(problem.choice[1]) + ".");
        // For a letter pair, the factors and the power copied to row 6 already spell choice 1, so
        // the arrow runs along row 6 to column 28.
        PointAtAnswer(6, 26);
    }
    Pause();
}

// The "Final Answer" label at the right of row (a fifth of a row lower), an arrow from it to two
// columns after the answer's last column.
void PowerOfAProduct::PointAtAnswer(int row, int answerEnd)
{
    // Notes label 1 sits at column 32, cyan on black. GetCtrlRowCol reads back where its picture
    // lies, and gCtrlRowCol(1) becomes the arrow's starting column.
    lblNotesPrepare(1, static_cast<float>(row) + 0.2f, 32, " Final Answer ", colors::Cyan,
                    colors::Black, "", -1, 0, 12);
    lblNotesShow(1);
    GetCtrlRowCol(frmPR().picNotes(1));
    ovDrawArrow1Segment(row, gCtrlRowCol(1), row, answerEnd + 2, colors::Cyan, "NA", "A");
}

} // namespace

void Power_of_a_Product()
{
    // RunLessonScript drives the overridden steps of this class.
    RunLessonScript<PowerOfAProduct>();
}
