/*
 * Runs the multiplying-binomials lesson as a LessonScript subclass, whose overrides the lesson
 * flow calls to draw a problem, fill five choices, show and ask the problem, and animate a worked
 * explanation. GenerateProblem stores the problem that the other overrides read, so it has to run
 * before them. ExampleProblem shifts the stored T1 to T4 in place, so an Explain that runs after
 * it works from the shifted columns. Explain derives its columns from the coefficient lengths and
 * drives the shared drawing state (rp, cp, px1 to py2) through Move, Line and direct prints,
 * pausing between steps. Multiplying_Binomials runs the script.
 */
#include "lessons/unit06/multiplying_binomials.h"

#include "lessons/unit06/multiplying_binomials_model.h"

#include "engine/flow/lesson_kit.h"


#include <cstdlib>
#include <string>

namespace {

using platform::Len;

using namespace multiplying_binomials;

const std::string &Dot = chars::Dot;
const std::string &Mark = chars::Bullet; // begins a step's message
// productText appends this same character after the letter of a squared term; every string that
// contains it goes through SuperscriptCodesToCarets before it is printed.
const std::string Square = "\x91";

constexpr platform::Color Yellow = colors::Yellow;

// 1 when the condition holds: the corrections of the layout for coefficients 1 and -1.
int when(bool condition)
{
    return condition ? 1 : 0;
}

class MultiplyingBinomials : public LessonScript {
public:
    // Screen1 is registered as the lesson's only concept screen.
    MultiplyingBinomials() { ListConceptScreens({&MultiplyingBinomials::Screen1}); }

protected:
    std::string LessonTitle() const override { return "Multiplying Binomials"; }
    void StartUp() override { gSmallArrowheads = -1; }
    void GenerateProblem() override;
    void MakeChoices() override;
    void ShowProblem() override;
    void ExampleProblem() override;
    void Explain() override;
    void AskProblem() override;

private:
    void Screen1();
    void Move(double r, double c, double w, double d, double dist, double erase);
    void Line(double x1, double y1, double x2, double y2);

    Problem problem;
};

// Sets ht to 1 and sp to 50 before each AnimStep, so every animation in Explain runs with the same
// two settings; the six arguments pass through unchanged.
void MultiplyingBinomials::Move(double r, double c, double w, double d, double dist, double erase)
{
    ht = 1;
    sp = 50;
    AnimStep(r, c, w, d, dist, erase);
}

// PlotLineStep takes no arguments, so the endpoints travel through the shared px1, py1, px2 and
// py2; the final box in Explain sets the same fields again for PlotBoxStep.
void MultiplyingBinomials::Line(double x1, double y1, double x2, double y2)
{
    px1 = x1;
    py1 = y1;
    px2 = x2;
    py2 = y2;
    PlotLineStep();
}

void MultiplyingBinomials::Screen1()
{
    Locate(3, 1);
    WordWrap38("In this lesson we will learn how to multiply binomials using the distributive "
               "property.");
    Pause();
    SkipLines();
    WordWrap38("Let's look at some examples.");
    Pause();
}

// ---- the problem ------------------------------------------------------------------------------

void MultiplyingBinomials::GenerateProblem()
{
    // The draws come from the shared random generator, and makeChoices continues the same
    // sequence, so MakeChoices must follow this call.
    problem = generateProblem();
}

void MultiplyingBinomials::MakeChoices()
{
    // Only indices 1 to 5 of the choice array are copied, and index 0 is never read; rightChoice
    // is 1, or 5 when the model overwrote choice 1 with choice 5.
    const Choices c = makeChoices(problem);
    for (int j = 1; j <= 5; ++j)
        choiceText(j) = SuperscriptCodesToCarets(c.text[static_cast<std::size_t>(j)]);
    rightChoice = c.right;
}

void MultiplyingBinomials::ShowProblem()
{
    PrintAt(4, 1, "Find this product.");
    // Starting at 20 - Len(first) ends the first binomial in column 19, which puts the dot in
    // column 21 and the second binomial at column 23, the fixed T3.
    PrintAt(6, 20 - Len(problem.first), problem.first + " " + Dot + " " + problem.last);
}

void MultiplyingBinomials::AskProblem()
{
    answerMode = 2;
    rp = 10;
    picAnswerSetParameters(1, 10.5, 1, 21, 0, 32.7, 50, 24);
    AnswerCheck();
}

// ---- the worked example -----------------------------------------------------------------------

void MultiplyingBinomials::ExampleProblem()
{
    // The problem line stands one row higher and two columns further right than on a problem.
    problem.T1 += 2;
    problem.T2 += 2;
    problem.T3 += 2;
    problem.T4 += 2;
    PrintAt(3.6, 1, "Find the product.");
    PrintAt(5, problem.T1 - 1, problem.first + " " + Dot + " " + problem.last);
    Pause();
}

void MultiplyingBinomials::Explain()
{
    const Problem &p = problem;
    const int a = p.a, b = p.b, c = p.c, d = p.d;
    const std::string &B2 = p.last;
    const int L1 = Len(p.first), L2 = Len(B2);
    // second is true when the last terms carry a second letter, and Ly turns that into the one
    // extra column the letter takes.
    const bool second = !p.second.empty();
    const int Ly = when(second);
    const int Na = Len(NumStr(a)), Nb = Len(NumStr(b)), Nc = Len(NumStr(c)), Nd = Len(NumStr(d));
    const int T1 = p.T1, T2 = p.T2;
    // a1 and c1 are 1 when that coefficient is ±1, which binomial writes with no digits, so the
    // widths below subtract them; b1y and d1y do the same for b and d only with a second letter,
    // because a bare constant ±1 keeps its digit.
    const int a1 = when(std::abs(a) == 1), c1 = when(std::abs(c) == 1);
    const int b1y = when(std::abs(b) == 1 && second), d1y = when(std::abs(d) == 1 && second);
    const std::string &x = p.letter, &y = p.second;

    // The four products simplified, the combined middle term.
    const int mid = a * d + b * c;
    // AC and BC take the sign of their product, while AD takes only a's sign and BD only b's, with
    // the magnitudes of a·d and b·d. A magnitude of 1 is dropped, except in BD without a second
    // letter. With 3, 2, -1, 5 this gives AC "-3x" plus Square, AD "15x", BC "-2x" and BD "10".
    const std::string AC = std::string(a * c < 0 ? "-" : "") +
        (std::abs(a * c) > 1 ? NumStr(std::abs(a * c)) : "") + x + Square;
    const std::string AD =
        std::string(a < 0 ? "-" : "") + (std::abs(a * d) > 1 ? NumStr(std::abs(a * d)) : "") + x + y;
    const std::string BC =
        std::string(b * c < 0 ? "-" : "") + (std::abs(b * c) > 1 ? NumStr(std::abs(b * c)) : "") + x + y;
    const std::string BD = std::string(b < 0 ? "-" : "") +
        (std::abs(b * d) > 1 || !second ? NumStr(std::abs(b * d)) : "") + (second ? y + Square : "");
    // A zero middle term still shows as "+ 0" with the letters; mid = 13 gives "+ 13x".
    const std::string S = mid == 0
        ? "+ 0" + x + y
        : std::string(mid > 0 ? "+" : "-") + " " + (std::abs(mid) > 1 ? NumStr(std::abs(mid)) : "") + x + y;

    // LocateAt moves to rp and cp; the three step messages go on rows 12, 15 and 18.
    rp = 12;
    cp = 1;
    LocateAt();
    WordWrapIndentNarrow(Mark + " Use the distributive property and treat " + B2 + " as one term.",
                         3, 38);
    Pause();

    // Step 1: ax(cx + d) + b(cx + d) on row 7.
    const int A = T1 - L2 - 1;
    // D grows by one when b's digits are written in the first binomial, that is when |b| > 1 or
    // there is no second letter.
    const int D = L2 + 4 + Ly + when(std::abs(b) > 1 || !second);
    // These Moves rearrange a copy of the problem line into the form ax(cx + d) + b(cx + d). The
    // dots printed on row 7 mark the two products, first at column 20 and then at 20 - D.
    Move(5, T1 - 1, L1 + L2 + 3, 2, 2, 0);
    Move(7, 24, L2, 2, 2, 1);
    Locate(7, 20);
    ovPrint("   ");
    Move(7, T1, T2 - T1 - 3, 3, L2 + 1, 1);
    Move(9, 24, L2, 3, 3, 1);
    Move(9, 21, L2, 1, 2, 0);
    Locate(7, 20);
    ovPrint(Dot);
    Move(9, 21, L2, 3, D, 1);
    Move(9, 21 - D, L2, 1, 2, 1);
    Locate(7, 20 - D);
    ovPrint(Dot);
    // S0 is the column of the second dot, and step 2 measures its first moves from S0 + 2.
    const int S0 = 20 - D;
    Pause();
    rp = 15;
    cp = 1;
    LocateAt();
    WordWrapIndentNarrow(Mark + " Now use the distributive property again to simplify further.", 3,
                         38);
    Pause();

    // Step 2, the first group: ax in front of both terms of the second binomial.
    const int E = Na + 2 - a1;
    const int W15 = 2 * L2 + 4 + Ly - b1y;
    Move(7, S0 + 2, W15, 4, E, 1);
    Move(7, S0 + 2 + E + 4 + Nc - c1, W15 - 4 - Nc + c1, 4, E, 1);
    Move(7, A, E, 2, 2, 1);
    Move(9, A, E, 4, E + 1, 1);
    Move(9, A + E + 1, E, 1, 2, 0);
    const int d20 = E + 4 + Nc - c1;
    Move(9, A + E + 1, E, 4, d20, 1);
    Move(9, A + E + 1 + d20, E, 1, 2, 1);
    Pause();

    // The second group: b in front of both terms.
    const int K = L2 + 2 * Na + Ly + 11 - 2 * a1 - b1y;
    const int F2 = 2 + Ly - b1y + when(b < 0);
    const int G = K - 1 - F2;
    Move(7, A + E, 40 - (A + E), 3, A + E - 1, 1);
    Move(7, K, L2 - 1, 4, F2, 1);
    Move(7, K + F2 + 4 + Nc - c1, second && std::abs(d) > 1 ? 3 : 2, 4, F2, 1);
    Move(7, b < 0 ? G - 1 : G, b < 0 ? F2 + 1 : F2, 2, 2, 1);
    if (b < 0) {
        Locate(7, G - 1);
        ovPrint("+");
        Move(9, G - 1, 1, 4, 1, 1);
    }
    Move(9, G, F2, 4, F2 + 1, 1);
    Move(9, G + F2 + 1, F2, 1, 2, 0);
    const int d29 = F2 + 4 + Nc - c1;
    Move(9, G + F2 + 1, F2, 4, d29, 1);
    Move(9, G + F2 + 1 + d29, F2, 1, 2, 1);
    Locate(7, 1);
    ovPrint(" ");
    // M and Q are built from the same lengths and ±1 corrections as above; the two Moves shift the
    // rest of row 7 by 1 and by Q, and a blank is printed after b's group.
    const int M = L2 + 5 + 2 * Na - 2 * a1;
    Move(7, M, 41 - M, 3, 1, 1);
    const int Q = Ly + 3 - b1y;
    Move(7, M + Q + 2, 41 - (M + Q + 2), 3, Q, 1);
    Locate(7, M + 2 + L2 + 2 * Ly + 2 * Nb - 2 * b1y);
    ovPrint(" ");
    Pause();

    // Step 3: each product simplified under itself and moved up into its place.
    const int W1 = Na + 3 + Nc - a1 - c1;
    const int W2 = Ly + 2 + Len(NumStr(std::abs(d))) + Na - d1y - a1;
    const int W3 = Ly + 2 + Nc + Nb - b1y - c1;
    const int W4 = 2 * Ly + 1 + Nd + Nb - d1y - b1y;
    rp = 18;
    cp = 1;
    LocateAt();
    WordWrapIndentNarrow(Mark + " Now let's simplify the individual products.", 3, 38);
    Pause();
    rp = 9;
    cp = 2;
    LocateAt();
    WordWrap(SuperscriptCodesToCarets(AC));
    Pause();
    Move(9, 2, W1, 1, 2, 1);
    // The rest of row 7 past this product then moves by W1 - Len(AC), the columns the
    // simplification saved.
    Move(7, 3 + W1, 41 - (3 + W1), 3, W1 - Len(AC), 1);
    // P is the column of the next simplified product: AC's length plus five, and after that each
    // product's length plus three, the width of a " + " between terms.
    int P = Len(AC) + 5;
    // AD and BC go through the same three steps, so each is paired with its unsimplified width and
    // they run in order; BD follows separately with W4.
    const struct {
        const std::string &text;
        int width;
    } rest[2] = {{AD, W2}, {BC, W3}};
    for (const auto &product : rest) {
        rp = 9;
        cp = P;
        LocateAt();
        WordWrap(SuperscriptCodesToCarets(product.text));
        Pause();
        Move(9, P, product.width, 1, 2, 1);
        Move(7, P + product.width + 1, 41 - (P + product.width + 1), 3,
             product.width - Len(product.text), 1);
        P += Len(product.text) + 3;
    }
    rp = 9;
    cp = P;
    LocateAt();
    WordWrap(SuperscriptCodesToCarets(BD));
    Pause();
    Move(9, P, W4, 1, 2, 1);
    // V is the width of the simplified row. Moving it by 18 - Int(V/2) centres it on column 20,
    // and C0 records its new left column; for example, V = 20 gives a move of 8 and C0 = 10.
    const int V = P + Len(BD) - 2;
    Move(7, 2, V, 4, 18 - platform::Int(V / 2.0), 1);
    const int C0 = 20 - static_cast<int>(platform::Int(V / 2.0));

    // The middle terms combined under a bracket.
    const double XA = (C0 + Len(AC)) * 7 + 3;
    const double XB = XA + (Len(AD) + Len(BC) + 4) * 7;
    const double XM = (XA + XB) / 2 + 5;
    Line(XA, 56, XA, 63);
    Line(XB, 56, XB, 63);
    Line(XM, 63, XB, 63);
    Line(XM - 10, 63, XA, 63);
    Line(XM - 10, 63, XM - 5, 70);
    Line(XM, 63, XM - 5, 70);
    // CS centres S under the point of the V: it is the column of XM - 5 plus one, less half of S's
    // length.
    const int CS = static_cast<int>(platform::Int((XM - 5) / 7)) + 1 - Len(S) / 2;
    rp = 10;
    cp = CS;
    LocateAt();
    WordWrap(SuperscriptCodesToCarets(S));
    Pause();
    Move(10, C0 + Len(AC) + 1, Len(AD) + 5 + Len(BC), 1, 3, 1);
    // H is how far AC moves to end just before S, and C1 is AC's new column; BD, starting at CB,
    // moves by CB - CS - Len(S) - 1 so that it begins one column after S.
    const int H = CS - (C0 + Len(AC) + 1);
    Move(7, C0, Len(AC), 4, H, 1);
    const int C1 = C0 + H;
    const int CB = CS + Len(AD) + Len(BC) - H + 6;
    Move(7, CB, Len(BD) + 2, 3, CB - CS - Len(S) - 1, 1);

    // The final answer, framed, with an arrow and its label.
    std::string F;
    double x1 = 0, y1 = 0;
    // With no middle term, or with b negative, the answer is rebuilt and printed centred on row 9,
    // with the last sign taken from b·d. For example, a = 2, b = -3, c = 1, d = 4 gives "2x" plus
    // Square, then " + 5x - 12". Otherwise b is positive, BD carries no sign, and F copies the
    // text already on row 7 so that the box gets its width.
    if (mid == 0 || b < 0) {
        const std::string last = std::string(b * d > 0 ? "+" : "-") + " " + NumStr(std::abs(b * d));
        F = AC + " " + (mid != 0 ? S + " " : "") + last + (second ? y + Square : "");
        // When a second letter is present, two columns are left out of the width used for
        // centring.
        const int n = Len(F) - (second ? 2 : 0);
        const int column = 20 - n / 2;
        rp = 9;
        cp = column;
        LocateAt();
        WordWrap(SuperscriptCodesToCarets(F));
        // The box is in pixels, at 7 per column: 4 pixels left of the text and 7 past its end.
        x1 = (column - 1) * 7 - 4;
        y1 = 76;
    } else {
        F = AC + " " + S + " " + (d * b > 0 ? "+" : "-") + " " + BD;
        x1 = 7 * (C1 - 1) - 4;
        y1 = 44;
    }
    const double x2 = x1 + 7 * Len(F) + 7;
    const double y2 = 60;
    px1 = x1;
    py1 = y1;
    px2 = x2;
    py2 = y2;
    PlotBoxStep();
    // R turns y1 into a text row at 8 units per row and steps one row toward y2. With y1 = 44 it
    // is 5 + 1 + 1 = 7, and with y1 = 76 it is 9 + 1 - 1 = 9, the rows where F stands. Kc is two
    // columns past the box's right edge; the arrow runs from Kc + 3 to Kc and the label starts at
    // Kc + 4.
    const double R = platform::Int(y1 / 8) + 1 + (y2 > y1 ? 1 : (y2 < y1 ? -1 : 0));
    const double Kc = platform::Int(x2 / 7) + 2;
    rp = R;
    cp = Kc;
    LocateAt();
    ovDrawArrow1Segment(R, Kc + 3, R, Kc, Yellow, "NA", "A");
    std::string label = "Final Answer";
    PrintNiceHeading(0, label, static_cast<float>(R + 0.1), static_cast<float>(Kc + 4), "", -1, 0, 16,
                     Yellow, Yellow, 0, 0);
    Pause();
}

} // namespace

void Multiplying_Binomials()
{
    RunLessonScript<MultiplyingBinomials>();
}
