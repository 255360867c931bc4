/*
 * Runs the simplifying-polynomials lesson: four concept screens, then problems that show a
 * six-term polynomial on one row with five choices. GenerateProblem stores the problem together
 * with the starting column of each term. Explain copies the row down to WorkRow and then calls
 * WriteLikeTermsBeneath, CombineLikeTerms and EliminateParentheses in that order. The first of
 * these shifts the stored columns of terms 4 to 6, and CombineLikeTerms fills the bracket and sum
 * arrays that EliminateParentheses reads. The text moves through Move and is printed over with
 * printAt.
 */
#include "lessons/unit06/simplifying_polynomials.h"

#include "lessons/unit06/simplifying_polynomials_model.h"

#include "engine/flow/lesson_kit.h"


#include <cstdlib>
#include <string>

namespace {

using platform::Len;

using namespace simplifying_polynomials;

const std::string &Dot = chars::Dot;

constexpr platform::Color Black = colors::Black;
constexpr platform::Color White = colors::White;
constexpr platform::Color Yellow = colors::Yellow;
constexpr platform::Color LightCyan = colors::PaleCyan; // the example boxes

constexpr int WorkRow = 19;    // the copy of the problem row that the explanation works on
constexpr int PartnerRow = 20; // like partners written beneath their terms
constexpr int SumRow = 21;     // the sums under the brackets

// Locate takes doubles, so the screens can print at fractional rows and columns such as 15.5.
void printAt(double row, double column, const std::string &s)
{
    Locate(row, column);
    ovPrint(s);
}

class SimplifyingPolynomials : public LessonScript {
public:
    SimplifyingPolynomials()
    {
        ListConceptScreens({&SimplifyingPolynomials::screen1, &SimplifyingPolynomials::screen2,
                            &SimplifyingPolynomials::screen3, &SimplifyingPolynomials::screen4});
    }

protected:
    std::string LessonTitle() const override { return "Simplifying Polynomials"; }
    void GenerateProblem() override;
    void MakeChoices() override;
    void ShowProblem() override;
    void Explain() override;
    void AskProblem() override;

private:
    void screen1();
    void screen2();
    void screen3();
    void screen4();
    void WriteLikeTermsBeneath();
    void CombineLikeTerms();
    void EliminateParentheses();
    // AnimStep of one row at speed 50.
    void Move(double r, double c, double w, double d, double dist, double erase = 1);

    Problem problem;
    std::array<int, 7> column{};  // where each term starts on the working row
    std::array<int, 7> bracket{}; // where the parenthesis of a term of 1 to 3 begins
    std::array<int, 7> sum{};     // a term's coefficient plus its partner's; 100: no partner
};

// Each animation uses the same ht and sp; erase defaults to 1, and only the first Move of screen4
// and of Explain pass 0.
void SimplifyingPolynomials::Move(double r, double c, double w, double d, double dist, double erase)
{
    ht = 1;
    sp = 50;
    AnimStep(r, c, w, d, dist, erase);
}

// ---- concept screens --------------------------------------------------------------------------

void SimplifyingPolynomials::screen1()
{
    Locate(3, 1);
    WordWrap38(std::string("We earlier learned the definition of an \\yalgebraic term\\z.  An ") +
               "algebraic term is also called a \\cMONOMIAL\\w.");
    Pause();
    Locate(7, 1);
    WordWrap38(std::string("An algebraic term or monomial is a number, a variable, or the ") +
               "product of numbers and variables.");
    Pause();
    // The colour is Black for the text printed on the filled box between SetDontEraseBackground
    // and SetEraseBackground; screen2 sets White back after its own box.
    ovDrawBoxFilled(11.5f, 2, 23.5f, 39, LightCyan);
    SetDontEraseBackground();
    std::string heading = "EXAMPLES OF MONOMIALS";
    PrintNiceHeading(0, heading, 12, 10, "", -1, 0, 20, Black, Black, 0, 0);
    SetColor(Black);
    printAt(14, 10, "x    A variable");
    Pause();
    printAt(15.5, 10, "7    A number");
    Pause();
    printAt(17, 8, "-2y    The product of a number");
    printAt(18, 8, "       and a variable");
    Pause();
    printAt(19.5, 8, "3xy    The product of a number");
    printAt(20.5, 8, "       and two variables");
    Pause();
    Locate(22, 9);
    // Text that contains ^ markers goes through WordWrap, while plain text uses printAt.
    WordWrap("x^2^    A variable raised");
    printAt(23, 9, "      to a power");
    Pause();
    SetEraseBackground();
}

void SimplifyingPolynomials::screen2()
{
    Locate(3, 1);
    WordWrap38("A \\cPOLYNOMIAL\\w is a monomial or the sum of monomials.");
    Pause();
    ovDrawBoxFilled(6, 2, 14, 39, LightCyan);
    SetDontEraseBackground();
    std::string heading = "EXAMPLES OF POLYNOMIALS";
    PrintNiceHeading(0, heading, 7, 8, "", -1, 0, 20, Black, Black, 0, 0);
    SetColor(Black);
    printAt(8.5, 13.5, "xy    It has one term");
    Pause();
    printAt(10, 11.5, "4x+7    It has two terms");
    Pause();
    Locate(11.5, 10.5);
    WordWrap("x^2^-2x    It has two terms");
    Pause();
    Locate(13, 4.5);
    WordWrap("3xy+4yz-2xz    It has three terms");
    Pause();
    SetEraseBackground();
    SetColor(White);
    Locate(16, 1);
    WordWrap38(std::string("If a polynomial contains two monomials or terms, it is ") +
               "called a \\cBINOMIAL\\z.");
    Pause();
    SkipLines();
    WordWrap38(std::string("If a polynomial contains three monomials or terms, it is ") +
               "called a \\cTRINOMIAL\\z.");
    Pause();
}

void SimplifyingPolynomials::screen3()
{
    Locate(3, 1);
    WordWrap38("Now let's learn about simplifying polynomials.");
    Pause();
}

void SimplifyingPolynomials::screen4()
{
    Locate(3, 1);
    ovPrint("Consider the polynomial");
    ovPrint("");
    WordWrap("  -x^3^ + y^2^ - x^3^");
    Pause();
    printAt(11, 1, "1) Use the commutative property to re-     arrange the terms.");
    Pause();
    // A copy of the polynomial below it; + y squared steps round the second -x cubed.
    Move(5, 1, 40, 2, 2, 0);
    Move(7, 7, 4, 1, 1);
    Move(7, 12, 4, 3, 5);
    Move(6, 7, 4, 4, 5);
    Move(6, 12, 4, 2, 1);
    Pause();
    printAt(14, 1, "2) By the distributive property,");
    WordWrap("   -x^3^ - x^3^ = x^3^(-1-1).");
    Pause();
    // The two 1s printed on row 7 make the coefficients of the two -x^3^ terms visible before the
    // Moves gather them into (-1-1).
    Move(7, 4, 2, 1, 1);
    printAt(7, 4, "1");
    Pause();
    Move(7, 9, 2, 1, 1);
    printAt(7, 9, "1");
    Pause();
    Move(6, 9, 2, 3, 5);
    Move(6, 4, 2, 3, 1);
    Move(7, 3, 36, 4, 2);
    Move(7, 5, 2, 4, 1);
    Move(6, 3, 2, 2, 1);
    printAt(7, 5, "(");
    printAt(7, 12, ")");
    Pause();
    printAt(17, 1, "3) Eliminate the parentheses by substi-    tuting -2 for (-1-1).");
    Pause();
    // -2 is written under a bracket below the parentheses, then moved up in their place, and a dot
    // is printed before it.
    Bracket(8, 5, 8, 2);
    printAt(9, 5, "   -2");
    Pause();
    Move(9, 5, 8, 1, 2);
    Move(7, 14, 26, 3, 3);
    Move(7, 8, 32, 3, 2);
    printAt(7, 5, Dot);
    Pause();
    Move(7, 6, 2, 2, 1);
    Move(7, 3, 2, 4, 3);
    Move(8, 6, 2, 3, 2);
    Move(8, 4, 2, 1, 1);
    Pause();
    Locate(20, 1);
    WordWrap38(std::string("The above steps are often referred to as combining like terms.  ") +
               "They are steps to use to simplify a polynomial.");
    Pause();
}

// ---- the problem ------------------------------------------------------------------------------

void SimplifyingPolynomials::GenerateProblem()
{
    // column is recomputed for each problem because WriteLikeTermsBeneath shifts the entries for
    // terms 4 to 6 during an explanation.
    problem = generateProblem();
    column = termColumns(problem);
}

void SimplifyingPolynomials::MakeChoices()
{
    const Choices c = makeChoices(problem);
    for (int i = 1; i <= 5; ++i)
        choiceText(i) = SuperscriptCodesToCarets(c.text[static_cast<std::size_t>(i)]);
    rightChoice = c.right;
}

void SimplifyingPolynomials::ShowProblem()
{
    printAt(5, 2, "Simplify the following expression:");
    Locate(7, 2);
    // Starting at column 2 with a blank after each term follows the layout that termColumns
    // assumes when it places the terms.
    for (int j = 1; j <= 6; ++j)
        WordWraps(SuperscriptCodesToCarets(problem.term[std::size_t(j)].text + " "));
}

void SimplifyingPolynomials::AskProblem()
{
    answerMode = 2;
    rp = 11;
    picAnswerSetParameters(1, 10.5, 1, 21, 0, 32.7, 50, 24);
    AnswerCheck();
}

// ---- the worked explanation -------------------------------------------------------------------

void SimplifyingPolynomials::Explain()
{
    Pause();
    // The problem row moves from row 7 down by WorkRow - 7 = 12 rows, and all three steps then
    // work on WorkRow.
    Move(7, 1, 40, 2, WorkRow - 7, 0);
    std::string steps = "Use the following steps:";
    PrintNiceHeading(0, steps, 9, 1, "", -1, -1, 24, Yellow, Yellow, 0, 0);
    Pause();
    printAt(11, 1, "1) Write like terms beneath each other.");
    Pause();
    WriteLikeTermsBeneath();
    Pause();
    printAt(13, 1, "2) Combine like terms.");
    CombineLikeTerms();
    Pause();
    printAt(15, 1, "3) Eliminate parentheses.");
    EliminateParentheses();
    Pause();
    // The old heading and rows 9 to 18 are blanked, so that only the closing sentence stays around
    // the simplified row, which moves 8 rows from WorkRow.
    printAt(5, 1, std::string(40, ' '));
    printAt(5, 1, "Simplifying shows that");
    for (int row = 9; row <= 18; ++row)
        printAt(row, 1, std::string(40, ' '));
    printAt(9, 1, "is equivalent to");
    Move(WorkRow, 1, 40, 1, 8);
    Pause();
}

void SimplifyingPolynomials::WriteLikeTermsBeneath()
{
    auto text = [this](int j) -> const std::string & { return problem.term[std::size_t(j)].text; };
    // Each of terms 1 to 3 with a like term among 4 to 6 has its partner moved down to PartnerRow,
    // with its sign moved separately. The rest of the partner then slides so that it ends where
    // term i ends. For example, c = 2, Lt = 4, ck = 20, Lk = 5 moves the four characters from
    // column 21 by 19, to columns 2 to 5 under term i.
    for (int i = 1; i <= 3; ++i) {
        const int k = problem.partner(i);
        if (k == 0)
            continue;
        const int c = column[std::size_t(i)];
        const int Lt = Len(text(i));
        const int ck = column[std::size_t(k)];
        const int Lk = Len(text(k));
        Move(WorkRow, ck, Lk, 2, 1);
        // The sign next to its number, then the partner ends where term i ends.
        Move(PartnerRow, ck, 1, 4, 1);
        Move(PartnerRow, ck + 1, Lk - 1, 3, (ck + 1) - c - 1 - Lt + Lk);
    }
    // The lone term of 4 to 6 (if any) closes up to where term 4 began.
    for (int k = 4; k <= 6; ++k) {
        if (problem.partnerOf(k) != 0)
            continue;
        // difference is zero when the lone term is already term 4, and then nothing moves;
        // otherwise the columns of 4 to 6 shift with the row.
        const int difference = column[std::size_t(k)] - column[4];
        if (difference > 0) {
            Move(WorkRow, column[std::size_t(k)], 41 - column[std::size_t(k)], 3, difference);
            for (int j = 4; j <= 6; ++j)
                column[std::size_t(j)] -= difference;
        }
    }
}

void SimplifyingPolynomials::CombineLikeTerms()
{
    // Terms without a partner keep bracket 0 and sum 100, and EliminateParentheses skips them.
    for (int i = 1; i <= 3; ++i) {
        bracket[std::size_t(i)] = 0;
        sum[std::size_t(i)] = 100;
    }
    // The loop runs from term 3 back to term 1, so the bracket columns of later terms are already
    // set when an earlier pair pushes them along by the columns its parentheses add.
    for (int i = 3; i >= 1; --i) {
        const int k = problem.partner(i);
        if (k == 0)
            continue;
        const Term &ti = problem.term[std::size_t(i)];
        const Term &tk = problem.term[std::size_t(k)];
        const int c = column[std::size_t(i)];
        const int Lt = Len(ti.text);
        const int Lv = Len(ti.variablePart);
        int a = 0;
        int b = 0;
        Pause();
        // For terms 2 and 3, the sign at column c moves and a "+" is printed there. Term 1's text
        // starts with blanks, so it gets a "+" at column c + 1, and only when positive.
        if (i != 1) {
            Move(WorkRow, c, 1, 4, 1);
            printAt(WorkRow, c, "+");
        }
        // A coefficient 1 is written out.
        if (std::abs(ti.coefficient) == 1 && Lv > 0) {
            Move(WorkRow, c + 2, 37 - c, 4, 1);
            printAt(WorkRow, c + 2, "1");
            a = 1;
        }
        if (i == 1 && ti.coefficient > 0)
            printAt(WorkRow, c + 1, "+");
        // The partner's hidden 1 is written at v, where its variable part starts, because the
        // partner ends under term i.
        if (std::abs(tk.coefficient) == 1 && Lv > 0) {
            const int v = c + Lt - Lv;
            Move(PartnerRow, v, 39 - v, 4, 1);
            printAt(PartnerRow, v, "1");
            b = 1;
        }
        Move(WorkRow, c + 3, 33 - c, 4, 1);
        printAt(WorkRow, c + 3, ")");
        Move(WorkRow, c + 1, 33 - c, 4, 4);
        // a and b record whether a 1 was written out in the term or in the partner, and p and q
        // are offset by a - b to allow for the column it added.
        const int p = c - a + b;
        printAt(PartnerRow, p, "(");
        Move(PartnerRow, p, 36 - p, 4, 2 + a - b);
        const int q = p + 5 + a - b;
        if (Lv > 0)
            Move(PartnerRow, q, 36 - q, 4, 3);
        const int u = q + 3;
        if (Lv > 0)
            Move(PartnerRow, u, Lv, 1, 1);
        Move(PartnerRow, u - 6, 3, 1, 1);
        if (tk.coefficient > 0)
            Move(WorkRow, u - 4, 44 - u, 3, 1);
        // Each later term's bracket moves by 7 - Lt + Lv, plus one when the partner is negative.
        bracket[std::size_t(i)] = c + 2;
        for (int j = i + 1; j <= 3; ++j)
            bracket[std::size_t(j)] += 7 - Lt + Lv + (tk.coefficient < 0 ? 1 : 0);
        sum[std::size_t(i)] = ti.coefficient + tk.coefficient;
    }
}

void SimplifyingPolynomials::EliminateParentheses()
{
    auto S = [this](int j) { return sum[std::size_t(j)]; };
    auto lonelyNegative = [this](int j) {
        return problem.partner(j) == 0 && problem.term[std::size_t(j)].coefficient < 0;
    };
    // For each pair, from term 3 back, the sum is printed centred under a bracket w wide, moved up
    // in place of the parentheses, and the row then closes the gap. With w = 5 and a two-character
    // sum, o = 1 and the row closes by 3.
    for (int i = 3; i >= 1; --i) {
        const int k = problem.partner(i);
        if (k == 0)
            continue;
        const int Lv = Len(problem.term[std::size_t(i)].variablePart);
        const int b = bracket[std::size_t(i)];
        const int w = problem.term[std::size_t(k)].coefficient < 0 ? 6 : 5;
        const std::string t = NumStr(S(i));
        const int n = Len(t);
        const int o = (w - n) / 2;
        Pause();
        Bracket(PartnerRow, b, w, 2);
        printAt(SumRow, b + o, t);
        Pause();
        Move(SumRow, b, w, 1, 2);
        Move(WorkRow, b + o, n, 4, (w - n) - (w - n) / 2);
        Pause();
        Move(WorkRow, b + w - n, 40 - (b + w - n), 3, w - n);
        if (S(i) == 0) {
            // The zero term and the plus sign before it go.
            const int z = b + n + Lv + 1;
            Move(WorkRow, z, 40 - z, 3, z - b + 2);
        }
        // When term 1 cancels, the new first term decides the start. negativeFirst looks for a
        // negative sum or a lone negative term in position 2, or in position 3 when term 2 also
        // cancelled; a sum of 100 passes neither sum test. Otherwise the row moves one column, or
        // "Zero" is printed when terms 2 and 3 both cancelled too.
        if (S(i) == 0 && i == 1) {
            Move(WorkRow, 2, 1, 4, 1);
            const bool negativeFirst = S(2) < 0 || (S(2) == 0 && S(3) < 0) || lonelyNegative(2) ||
                (S(2) == 0 && lonelyNegative(3));
            if (!negativeFirst) {
                if (S(2) == 0 && S(3) == 0)
                    printAt(WorkRow, 4, "Zero");
                else
                    Move(WorkRow, 4, 36, 3, 1);
            }
        }
        if (S(i) < 0 && i != 1) {
            Move(WorkRow, b, 1, 3, 2);
            Move(WorkRow, b, 40 - b, 3, 1);
        }
        // A sum of ±1 in front of a variable part loses its digit; for term 1 at -1 the minus
        // stays, so the move starts one column later.
        if ((S(i) == 1 || S(i) == -1) && Lv > 0) {
            const int from = (i == 1 && S(i) == -1) ? b + 2 : b + 1;
            Move(WorkRow, from, 41 - from, 3, 1);
        }
    }
}

} // namespace

void Simplifying_Polynomials()
{
    RunLessonScript<SimplifyingPolynomials>();
}
