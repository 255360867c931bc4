#include "lessons/unit01/order_of_operations.h"

#include "lessons/unit01/order_of_operations_model.h"

#include "engine/flow/lesson_kit.h"

namespace {

using platform::Chr;
using platform::Len;
using namespace order_of_operations;

class OrderOfOperations : public LessonScript {
public:
    OrderOfOperations()
    {
        ListConceptScreens({&OrderOfOperations::Screen1, &OrderOfOperations::Screen2,
                            &OrderOfOperations::Screen3, &OrderOfOperations::Screen4});
    }

protected:
    std::string LessonTitle() const override { return "Order of Operations"; }
    void StartUpBeforeSeeding() override { RegisterOrderOfOperationsPictures(); }
    // The screen header offers the rules-and-reminders button on practice problems.
    void StartUp() override { gHasRulesAndReminders = -1; }
    double ExampleHeadingRow() const override { return 1.8; }
    double ProblemHeadingRow() const override { return 1.8; }
    void GenerateProblem() override { problem = generateProblem(); }
    void MakeChoices() override
    {
        makeChoices(problem);
        TakeChoices(problem.choice, problem.rightChoice);
    }
    void ShowProblem() override;
    void ExampleProblem() override;
    void Explain() override;
    void AskProblem() override;

private:
    void Screen1();
    void Screen2();
    void Screen3();
    void Screen4();

    // The working expression's text printed from the cursor, one column per character, the
    // raised exponent digit included.
    void PrintExpression();
    // A sentence of the explanation in the white box left of the rules chart.
    void BoxText(const std::string &text);
    void Wipe();
    // Brackets the part of row 6 from column s, w columns wide, shows its value v below it, lifts
    // the value into the line and closes the line up behind it.
    void CollapsePart(int s, int w, int v, bool firstStep);
    // Moves the rules chart's arrow down dist pixels from top, to the next rule.
    void MoveChartArrow(int top, int dist);
    bool ParenthesesStep();
    bool ExponentsStep();
    // Step 3 (times and division) or step 4 (plus and minus), left to right.
    bool OperatorsStep(const std::string &op1, const std::string &op2);
    void Finish();

    Problem problem;
    // The working copy of the expression that the worked evaluation collapses, and its text.
    Expression work;
    std::string exprText;
};

// ---- concept screens ----------------------------------------------------------------------

void OrderOfOperations::Screen1()
{
    PrintAt(3, 1, "Let us look at this problem:");
    ovPrint("");
    ovPrint("         3 + 6 " + chars::Times + " 2 = ?");
    ovPrint("");
    Pause();
    WordWrap("Some think the answer is \\c18\\z.");
    ovPrint();
    WordWrap("Others may think the answer is \\c15\\z.");
    Pause();
    // A copy of the 15 rises onto the row of the problem and slides onto its question mark.
    MultiAnim(9, 32, 2, 1, "U04L10", 50, 0, 0.0);
    rp = 12;
    cp = 1;
    LocateAt();
    WordWrap("The correct answer is 15.  You were right if you "
             "multiplied 6" + chars::Times + "2 first, and then added the 3.  "
             "But, \\yhow would you know what to do first?");
    Pause();
    rp = 17;
    LocateAt();
    WordWrap38("To properly evaluate an expression like ~3 + 6 " + chars::Times +
               " 2~, you must learn a set of basic rules called the \\c~Order of Operations~\\z.");
    Pause();
}

void OrderOfOperations::Screen2()
{
    rp = 3;
    cp = 1;
    LocateAt();
    WordWrap38("The rules of the \\cOrder of Operations\\z tell us how to evaluate this expression:");
    Locate(7, 15.5);
    WordWrap("3 + 6 " + chars::Times + " 2");
    Pause();
    Locate(9, 1);
    WordWrap("This expression has both \\yaddition\\z and \\ymultiplication\\z.  "
             "Which should we do first?");
    Pause();
    picGalleryImagePrepare(1, 10, 19.5f, 9, 1);
    picGalleryImageShow(1);
    Locate(12.5, 1);
    WordWrap("The chart below tells us the rule: " + Chr(13) + "do multiplication before addition.");
    Pause();
    picGalleryImagePrepare(2, 7, 15.5f, 14, 0);
    picGalleryImageShow(2);
    Pause();
}

void OrderOfOperations::Screen3()
{
    rp = 3;
    cp = 1;
    LocateAt();
    WordWrap38("Let's summarize the rules contained in the Order of Operations.");
    Pause();
    wbPrepareAt(6, 1.5f, 37, 19, colors::PaleCyan, colors::Black);
    wbShow();
    // The four rules, one per CONTINUE, top to bottom inside the box.
    struct Rule {
        int image;
        float row;
    };
    static const Rule rules[] = {{11, 7}, {12, 12.8f}, {13, 16}, {14, 20.5f}};
    int i = 1;
    for (const Rule &r : rules) {
        picGalleryImagePrepare(i, r.image, r.row, 3, 0);
        picGalleryImageShow(i);
        Pause();
        ++i;
    }
}

void OrderOfOperations::Screen4()
{
    rp = 3;
    cp = 1;
    LocateAt();
    WordWrap38("The examples that follow will help us learn to apply the rules "
               "of the Order of Operations.");
    Pause();
    GoExamples();
}

// ---- problems -----------------------------------------------------------------------------

void OrderOfOperations::PrintExpression()
{
    for (int i = 1; i <= Len(exprText); ++i) {
        const int code = platform::Asc(platform::Mid(exprText, i, 1));
        if (code >= 143 && code <= 152)
            ovPrintExponent1(Chr(code - 95), 14);
        else
            ovPrints(Chr(code));
    }
}

void OrderOfOperations::ShowProblem()
{
    work = problem.expression;
    exprText = expressionText(work);
    Locate(5, 3);
    PrintExpression();
    // The small rules chart helps on practice problems while the student wants it.
    if (gShowRulesAndReminders != 0 && gScreenType < 3) {
        picGalleryImagePrepare(1, 4, 6, 23, 1);
        picGalleryImageShow(1);
    } else {
        picGalleryImageHide(1);
    }
}

void OrderOfOperations::AskProblem()
{
    answerMode = 2;
    rp = 8;
    picAnswerSetParameters(2, 14, 1, 21, 0, 16, 50, 27);
    AnswerCheck();
}

// ---- examples and explanations ------------------------------------------------------------

void OrderOfOperations::ExampleProblem()
{
    work = problem.expression;
    exprText = expressionText(work);
    Locate(4, 5);
    PrintExpression();
}

void OrderOfOperations::BoxText(const std::string &text)
{
    std::string t = text;
    double x = 16;
    double y = 16;
    double rightMargin = 32;
    PrintWrappedInBox(frmPR().picWiperBox, t, x, y, rightMargin, 16, 24, 0, 0, colors::Black, "Arial", -1,
                      16);
}

void OrderOfOperations::Wipe()
{
    wbWipe(25);
}

void OrderOfOperations::CollapsePart(int s, int w, int v, bool firstStep)
{
    const std::string vText = NumStr(v);
    const int len = Len(vText);
    Bracket(7, float(s), float(w), 2);
    const int c = firstStep ? s + w / 2 - len / 2
                            : static_cast<int>(platform::Int(s + w / 2.0 - len / 2.0));
    Locate(8, c);
    ovPrint(vText);
    Pause();
    // The value, with the blanks beside it, covers the part; the bracket is wiped on the way.
    rp = 8;
    cp = s;
    wd = w;
    dr = 1;
    ds = 2;
    AnimStep();
    // Close the gap in front of the value, then the gap behind it.
    const int g = s + w - c;
    rp = 6;
    cp = c;
    wd = 40 - c;
    dr = 3;
    ds = c - s;
    AnimStep();
    cp = s + g;
    wd = 40 - (s + g);
    ds = g - len;
    AnimStep();
}

void OrderOfOperations::MoveChartArrow(int top, int dist)
{
    AnimGenlCase(top, 5, 92, 20, 2, dist, 100, 1, colors::PaleYellow, 4, 1);
}

bool OrderOfOperations::ParenthesesStep()
{
    Wipe();
    BoxText("Our first step is to evaluate parts of the expression inside parentheses or brackets.");
    ovDrawArrow1SegmentInBox(frmPR().picGalleryImage(1), 75, 10, 75, 95, colors::Red, "na", "a");
    Pause();
    bool found = false;
    int col = 5;
    for (int i = 1; i <= work.count; ++i) {
        Term &t = work.terms(i);
        if (t.Num2 != 0) {
            found = true;
            CollapsePart(col, Len(NumStr(t.Num1)) + 3 + Len(NumStr(t.Num2)), t.Value, true);
            t.Num1 = t.Value;
            t.Num2 = 0;
        }
        col += Len(NumStr(t.Num1)) + (t.Power > 1 ? 1 : 0) + 1;
    }
    return found;
}

bool OrderOfOperations::ExponentsStep()
{
    Wipe();
    BoxText("Next, evaluate exponents.");
    Pause();
    MoveChartArrow(65, 72);
    Pause();
    bool found = false;
    int col = 5;
    for (int i = 1; i <= work.count; ++i) {
        Term &t = work.terms(i);
        if (t.Power > 1) {
            found = true;
            int v = 1;
            for (int k = 0; k < t.Power; ++k)
                v *= t.Value;
            t.Value = v;
            t.Power = 1;
            CollapsePart(col, Len(NumStr(t.Num1)) + 1, v, false);
            col += Len(NumStr(v)) + 1;
        } else {
            col += Len(NumStr(t.Num1)) + 1;
        }
    }
    return found;
}

bool OrderOfOperations::OperatorsStep(const std::string &op1, const std::string &op2)
{
    const bool addition = op1 == "+";
    bool found = false;
    int col = 5;
    int i = 1;
    while (i < work.count && (addition ? work.count != 1 : work.count > 1)) {
        const std::string op = work.ops(i);
        if (op == op1 || op == op2) {
            found = true;
            int &a = work.terms(i).Value;
            const int b = work.terms(i + 1).Value;
            const int w = Len(NumStr(a)) + 1 + Len(NumStr(b));
            if (op == kTimesSign)
                a *= b;
            else if (op == kDivisionSign)
                a /= b;
            else if (op == "+")
                a += b;
            else
                a -= b;
            CollapsePart(col, w, a, false);
            removeTerm(work, i + 1);
        } else {
            col += Len(NumStr(work.terms(i).Value)) + 1;
            ++i;
        }
    }
    return found;
}

void OrderOfOperations::Finish()
{
    PrintAt(8, 1, " And now we're done!");
    // The result slides under the question mark and rises onto it.
    rp = 6;
    cp = 5;
    wd = Len(NumStr(work.terms(1).Value));
    dr = 4;
    ds = Len(exprText) - 1;
    AnimStep();
    cp += ds;
    dr = 1;
    ds = 2;
    AnimStep();
    Pause();
}

void OrderOfOperations::Explain()
{
    rp = 11;
    cp = 1;
    LocateAt();
    picGalleryImagePrepare(1, 9, 10.5f, 19, 1);
    picGalleryImageShow(1);
    wbPrepareAt(10.5f, 0.8f, 16, 8, colors::White, colors::Black);
    wbShow();
    BoxText("Let's follow the steps in the Order of Operations to evaluate the expression above.");
    Pause();
    Wipe();
    BoxText("Let's bring the expression down so we can work with it.");
    Pause();
    // A copy of the expression, without "= ?", comes down to row 6; the original stays.
    rp = 4;
    cp = 5;
    wd = Len(exprText) - 3;
    ht = 1;
    dr = 2;
    ds = 2;
    sp = 100;
    er = 0;
    AnimStep();
    sp = 100;
    er = 1;
    Pause();

    if (!ParenthesesStep()) {
        Wipe();
        BoxText("Since there are no parentheses or brackets in the expression, we just move on to "
                "the next step.");
    }
    Pause();

    if (!ExponentsStep()) {
        Wipe();
        BoxText("Since there are no exponents in the expression, we just move on to the next step.");
    }
    Pause();

    Wipe();
    BoxText("Next, evaluate any multiplications or divisions, working from left to right.");
    Pause();
    MoveChartArrow(137, 62);
    Pause();
    if (!OperatorsStep(kTimesSign, kDivisionSign)) {
        Wipe();
        BoxText("There are no multiplications or divisions in the expression, so we move on to "
                "the next step.");
    }
    Pause();

    Wipe();
    BoxText("Finally, evaluate any additions or subtractions, working from left to right.");
    Pause();
    MoveChartArrow(199, 64);
    Pause();
    if (!OperatorsStep("+", "-")) {
        Wipe();
        BoxText("There are no additions or subtractions in the expression.  Our expression has "
                "been completely evaluated.");
    }
    Pause();

    Finish();
}

} // namespace

void Order_of_Operations()
{
    RunLessonScript<OrderOfOperations>();
}
