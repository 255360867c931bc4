/*
 * Plays Multiplying Fractions through FractionBoxLesson. One concept screen shades 2/3 of 1/2 of a
 * circle, moves the factors into the product and states the rule. Each item takes its factors and
 * choices from the model, prints the product question and asks it in boxes of mixed-number
 * choices. The explanation multiplies across and reduces with ReduceByPrimes. StartUp registers
 * gallery picture 16, which Explain shows, and Explain reads nextCol as ShowProblem left it.
 */
#include "lessons/fractions/multiplying_fractions.h"

#include "lessons/fractions/fraction_boxes.h"
#include "lessons/fractions/multiplying_fractions_model.h"

#include "engine/flow/lesson_kit.h"

namespace {

using namespace multiplying_fractions;

// The angle unit for the concept screen's circle sectors.
constexpr double Pi = 3.14159265358979;

class MultiplyingFractions : public FractionBoxLesson {
public:
    MultiplyingFractions() { ListConceptScreens({&MultiplyingFractions::Screen1}); }

protected:
    std::string LessonTitle() const override { return "Multiplying Fractions"; }
    void StartUp() override { RegisterMultiplyingFractionsPictures(); }
    void GenerateProblem() override { problem = generateProblem(); }
    void MakeChoices() override { makeChoices(problem); }
    void ShowProblem() override;
    void Explain() override;
    void AskProblem() override;

private:
    void Screen1();
    // A bar on the fine grid under text columns c1 to c2 at height y.
    void DrawColumnBar(double c1, double c2, double y) { PlotLine(7 * c1 - 7, y, 7 * c2 - 1, y); }
    // Moves rp one row down and places the cursor there with LocateAt, keeping the current column.
    void NextLine()
    {
        rp = rp + 1;
        LocateAt();
    }
    // The circle of the concept screen, or a pie of it between two angles.
    void Circle(std::optional<double> from = std::nullopt, std::optional<double> to = std::nullopt)
    {
        // Circle centred at fine-grid (60, 100) with radius PlotX(44) and a white edge. The
        // angles, when given, limit it to a sector.
        frmPR().pnlLesson.surface().circle(PlotX(60), PlotY(100), PlotX(44), colors::White, from, to);
    }
    void FillStyle(int style) { frmPR().pnlLesson.surface().setFillStyle(platform::FillStyle(style)); }

    Problem problem;
    // The column ShowProblem passes to PrintFractionTerm and prints "?" at; Explain starts its
    // working from it.
    double nextCol = 1;
};

// ---- concept screen -----------------------------------------------------------------------

void MultiplyingFractions::Screen1()
{
    PrintAt(3, 1, "  2   1               2    1");
    ovPrint("  - " + chars::Dot + " - means to take - of -.");
    ovPrint("  3   2               3    2");
    Pause();

    platform::Surface &s = frmPR().pnlLesson.surface();
    SaveDrawSettings();
    s.setFillColor(colors::White);
    FillStyle(1);
    Circle();
    FillStyle(4);
    // The half from -1.5 pi to -0.5 pi is filled in style 4.
    Circle(-1.5 * Pi, -0.5 * Pi);
    rp = 20;
    LocateAt();
    ovPrint("  We have shaded in 1/2 of the circle.");
    Pause();
    FillStyle(1);
    // i = 1 to 5 gives to = pi/2 + i pi/3. Example: i = 5 gives 13 pi/6, which passes 2 pi and
    // wraps to pi/6.
    for (int i = 1; i <= 5; ++i) {
        double to = Pi / 2 + i * Pi / 3;
        if (to > 2 * Pi)
            to -= 2 * Pi;
        Circle(-Pi / 2, -to);
    }
    rp = 22;
    LocateAt();
    ovPrint("  Now, let us shade in 2/3 of the 1/2.");
    Pause();
    FillStyle(5);
    // From -11 pi/6, j = 1 ends at -pi/6 and j = 2 at -pi/2, so two sixths are filled in style 5.
    for (int j = 1; j <= 2; ++j)
        Circle(-11 * Pi / 6, -(11 * Pi / 6 + j * Pi / 3 - 2 * Pi));
    Pause();
    RestoreDrawSettings();

    PrintAt(7, 20, "From the diagram,");
    PrintAt(9, 22, "2   1   2");
    NextLine();
    ovPrint("- " + chars::Dot + " - = -");
    NextLine();
    ovPrint("3   2   6");
    Pause();
    rp = 13;
    LocateAt();
    ovPrint("Can you see a");
    cp = 20;
    NextLine();
    ovPrint("relationship between");
    NextLine();
    ovPrint("the factors and the");
    NextLine();
    ovPrint("product?");
    Pause();

    // The factors move into the product: 2 . 1 over 3 . 2.
    AnimStep(9, 28, 3, 3, 4, 8, 230, 0);
    Locate(10, 28);
    ovPrint("=");
    for (double col : {22.0, 26.0}) {
        AnimStep(9, col, 1, 1, 1, 1, 230, 0);
        AnimStep(8, col, 1, 1, 4, 8, 230, 0);
        AnimStep(8, col + 8, 1, 1, 2, 1, 230, 1);
    }
    for (double col : {22.0, 26.0}) {
        AnimStep(11, col, 1, 1, 2, 1, 230, 0);
        AnimStep(12, col, 1, 1, 4, 8, 230, 0);
        AnimStep(12, col + 8, 1, 1, 1, 1, 230, 1);
    }
    // Two lines half a unit apart make the product's bar heavier.
    PlotLine(203, 76, 239, 76);
    PlotLine(203, 76.5, 239, 76.5);
    Locate(9, 32);
    ovPrint(chars::Dot);
    Locate(11, 32);
    ovPrint(chars::Dot);
    Pause();

    // The diagram and the texts beside it are swept away.
    AnimStep(8, 20, 20, 4, 1, 6, 75, 1);
    AnimStep(2, 21, 20, 4, 3, 20, 75, 1);
    AnimStep(6, 1, 40, 1, 2, 17, 75, 1);
    sp = 220;
    PrintAt(7, 1, "  From this example, we can create");
    ovPrint("a general formula for fractional");
    ovPrint("multiplication.");
    Pause();
    PrintAt(11, 16, "a   c   ac");
    ovPrint();
    ovPrint(std::string(15, ' ') + "b   d   bd");
    Locate(12, 18);
    ovPrint(chars::Dot);
    Locate(12, 22);
    ovPrint("=");
    // Each bar is drawn twice, at y 92 and 92.5, under a, c and ac.
    for (double y : {92.0, 92.5}) {
        DrawColumnBar(16, 16, y);
        DrawColumnBar(20, 20, y);
        DrawColumnBar(24, 25, y);
    }
    Pause();
    AnimStep(7, 1, 40, 7, 1, 4, 220, 1);
    Locate(11, 1);
    ovPrint("  In fractional multiplication, the     numerator of the product is the product of the "
            "numerators of the factors.");
    Pause();
    Locate(15, 1);
    ovPrint("  Also, the denominator of the product  is the product of the denominators of   the factors.");
    Pause();
    Locate(19, 1);
    ovPrint("  Of course, after multiplying, reduce  the product to lowest terms.");
    Pause();
}

// ---- the problem ------------------------------------------------------------------------

void MultiplyingFractions::ShowProblem()
{
    rp = 5;
    // Reset on every showing, so the terms start again at column 1.
    nextCol = 1;
    PrintFractionTerm(rp + 1, nextCol, problem.num1, problem.den1, chars::Dot);
    PrintFractionTerm(rp + 1, nextCol, problem.num2, problem.den2, "=");
    Locate(6, nextCol);
    ovPrint("?");
}

void MultiplyingFractions::AskProblem()
{
    // Choices are written as mixed numbers because the quotient can exceed 1. Example: 1/2 divided
    // by 1/3 is 3/2.
    AskInFractionBoxes(problem.boxOrder, problem.rightChoice, 14, [this](int box, std::size_t k) {
        WriteMixedNumberChoice(box, problem.choiceNum[k], problem.choiceDen[k]);
    });
}

// ---- the example and the explanation ------------------------------------------------------

void MultiplyingFractions::Explain()
{
    const Problem &p = problem;
    Pause();
    wbPrepare(11, 38, 7, colors::White, colors::Black);
    wbShow();
    wbWordWrap("To multiply fractions we first multiply the numerators to obtain the new fraction's "
               "numerator.  Then we multiply the denominators to obtain the new fraction's denominator.");
    Pause();
    wbWipe(75);
    wbWordWrap("The rule for multiplying fractions is shown below.");
    picGalleryImagePrepare(1, 16, 19, 11, 1);
    picGalleryImageShow(1);
    Pause();
    wbWipe(75);
    wbWordWrap("Now let's carry out the multiplication.");
    Pause();
    rp = 5;
    cp = nextCol;
    LocateAt();
    Locate(6, nextCol);
    // The unreduced product is shown first, as the two numerators dotted over the two
    // denominators.
    PrintFraction(NumStr(p.num1) + chars::Dot + NumStr(p.num2), NumStr(p.den1) + chars::Dot + NumStr(p.den2));
    ovPrints(" = ");
    Pause();
    // Example: 2/3 times 1/2 gives 2/6, which reduces to 1/3, so the else branch prints "= 1/3".
    const int termNum = p.num1 * p.num2, termDen = p.den1 * p.den2;
    const auto reduced = ReduceByPrimes(termNum, termDen);
    PrintFraction(NumStr(termNum), NumStr(termDen));
    Pause();
    GetCurPos();
    wbWipe(75);
    wbWordWrap("We have found the product of the two fractions.  Is it reduced to lowest terms?");
    Pause();
    wbWipe(75);
    // The product is in lowest terms exactly when reducing leaves both parts unchanged.
    if (reduced.first == termNum && reduced.second == termDen) {
        wbWordWrap("Yes it is!  This is our final answer.");
        Pause();
    } else {
        wbWordWrap("No it isn't.  Let's reduce it to lowest terms.");
        Pause();
        ovPrints(" = ");
        PrintFraction(NumStr(reduced.first), NumStr(reduced.second));
        Pause();
        wbWipe(75);
        wbWordWrap("This is our final answer.");
        Pause();
    }
    // gCol is read after the final fraction is printed. The label at gCol + 5 and the arrow from
    // gCol + 8 to gCol + 1 point at the answer.
    GetCurPos();
    lblNotesPrepare(1, 5.7f, gCol + 5, std::string(" Our final ") + "\r\n" + " answer ", colors::White,
                    colors::Blue, "TNR", 1, 0, 14, std::string("C"));
    lblNotesShow(1);
    ovDrawArrow1Segment(6, gCol + 8, 6, gCol + 1, colors::Yellow, "NA", "A");
    Pause();
}

} // namespace

void Multiplying_Fractions()
{
    RunLessonScript<MultiplyingFractions>();
}
