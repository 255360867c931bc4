/*
 * Plays the lesson on adding and subtracting polynomials on a 40-column text screen, animating the
 * work term by term. Explain copies the problem's two polynomials into P and Q and pads them so
 * every term takes a sign column and one digit before its variable part. For a subtraction it
 * first moves the work into P - Q and flips the sign of each term of Q. ExplainSum then merges the
 * terms from the left, dropping unmatched terms and grouping like ones, while S is built as the
 * answer line in step with the screen. ParenthesesWorkedOut and SimplifyShown then rewrite S and
 * the screen together, so columnOfP, columnOfQ, Lp and Lq must agree with where the text was
 * printed.
 */
#include "lessons/unit06/adding_and_subtracting_polynomials.h"

#include "lessons/unit06/adding_subtracting_polynomials_model.h"

#include "engine/flow/lesson_kit.h"


#include <string>

namespace {

using platform::Len;

using namespace adding_subtracting_polynomials;

const std::string &Mark = chars::Bullet; // begins a step's message

constexpr platform::Color Black = colors::Black;
constexpr platform::Color White = colors::White;
constexpr platform::Color Yellow = colors::Yellow;

constexpr int ProblemRow = 6;
constexpr int WorkRow = 8;    // P + Q (or P - Q)
constexpr int DropRow = 10;   // where terms come down and like terms are combined
constexpr int PassRow = 11;   // a variable part passing under its partner
constexpr int AnswerRow = 12;

class AddingAndSubtractingPolynomials : public LessonScript {
public:
    AddingAndSubtractingPolynomials()
    {
        ListConceptScreens({&AddingAndSubtractingPolynomials::Screen1});
    }

protected:
    std::string LessonTitle() const override { return "Adding and Subtracting Polynomials"; }
    void StartUp() override { gSmallArrowheads = -1; }
    void GenerateProblem() override;
    void MakeChoices() override;
    void ShowProblem() override;
    void ExampleProblem() override {}
    void Explain() override;
    void AskProblem() override;

private:
    void Screen1();
    // "Add:" or "Subtract:" and the two polynomials, terms padded to line up.
    void ShowExampleProblem();
    void ShowAdditionExample();
    void ShowSubtractionExample();
    void ShowRule(const std::string &rule);
    void RewriteDifference();
    void ExplainSum();
    void DropTerm(int column, int flag, int coefficient, int part);
    void CombineLikeTerms(int a, int b);
    void ParenthesesWorkedOut();
    void SimplifyShown();
    // The message rows 16 to 18 cleared, the cursor at their start.
    void Message();
    void Move(double r, double c, double w, double d, double dist, double erase = 1);
    int columnOfP(int a) const;
    int columnOfQ(int b) const;
    // partText(flag + 10) is a term's sign. Flag 1 is the positive case, which is padded with a
    // blank, and the subtraction flips a flag with 1 - flag.
    std::string sign(int flag) const { return partText(flag + 10); }

    Problem problem;
    std::string P, Q; // with a leading blank when the first term is positive
    // The printed lengths of the padded P and Q. Q's terms start at column Lp + 6 in both layouts.
    int Lp = 0, Lq = 0;
    std::string S;    // the answer line as text
};

void AddingAndSubtractingPolynomials::Move(double r, double c, double w, double d, double dist,
                                           double erase)
{
    ht = 1;
    sp = 50;
    // As this file uses them, direction codes are 1 up, 2 down, 3 left and 4 right, and dist
    // counts rows or columns.
    AnimStep(r, c, w, d, dist, erase);
}

void AddingAndSubtractingPolynomials::Screen1()
{
    Locate(3, 1);
    WordWrap38(std::string("In this lesson we will be using the concept of \\cLIKE TERMS\\z.  ") +
               "Recall that like terms are terms having the same variable part.");
    Pause();
    Locate(8, 1);
    WordWrap38(std::string("In this lesson we'll get lots of practice working with like terms ") +
               "as we learn to add and subtract polynomials.");
    Pause();
}

// ---- the problem ------------------------------------------------------------------------------

void AddingAndSubtractingPolynomials::GenerateProblem()
{
    problem = generateProblem();
}

void AddingAndSubtractingPolynomials::MakeChoices()
{
    const Choices c = makeChoices(problem);
    for (int j = 1; j <= 4; ++j)
        choiceText(j) = SuperscriptCodesToCarets(c.text[static_cast<std::size_t>(j)]);
    choiceText(5).clear();
    rightChoice = 1;
}

void AddingAndSubtractingPolynomials::ShowProblem()
{
    Locate(4, 1);
    // Row 4 is blanked first, so a shorter prompt leaves nothing of an earlier one.
    ovPrint(std::string(39, ' '));
    Locate(4, 1);
    ovPrints(problem.prompt + ":");
    Locate(ProblemRow, 1);
    // A subtraction reads "Q from P", which asks for P - Q.
    WordWraps(SuperscriptCodesToCarets(problem.subtraction() ? problem.Q + " from " + problem.P
                                                             : problem.P + " and " + problem.Q));
}

void AddingAndSubtractingPolynomials::AskProblem()
{
    answerMode = 2;
    rp = 10;
    picAnswerSetParameters(1, 10.5, 1, 21, 0, 32.7, 50, 24);
    AnswerCheck();
}

// ---- the worked example -----------------------------------------------------------------------

void AddingAndSubtractingPolynomials::Explain()
{
    // P and Q are recopied on each explanation, so the padding added in ShowExampleProblem is not
    // applied twice.
    P = problem.P;
    Q = problem.Q;
    if (problem.subtraction())
        ShowSubtractionExample();
    else
        ShowAdditionExample();
}

void AddingAndSubtractingPolynomials::Message()
{
    Locate(16, 1);
    ovPrint(std::string(120, ' '));
    Locate(16, 1);
}

int AddingAndSubtractingPolynomials::columnOfP(int a) const
{
    int c = 1;
    // Term nP is leftmost and term 1 rightmost. Each term printed left of term a adds two columns
    // for its sign and digit plus its variable part. With parts 2, 1 and 0 columns wide, term 1
    // starts at 1 + 4 + 3 = 8.
    for (int j = problem.nP; j > a; --j)
        c += 2 + Len(partText(problem.td(20 + j)));
    return c;
}

int AddingAndSubtractingPolynomials::columnOfQ(int b) const
{
    // Q begins after P and the five-column gap that " and " or " - ( " leaves, at Lp + 6.
    int c = Lp + 6;
    for (int j = problem.nQ; j > b; --j)
        c += 2 + Len(partText(problem.td(25 + j)));
    return c;
}

void AddingAndSubtractingPolynomials::ShowRule(const std::string &rule)
{
    picCommentBoxPrepare2(1, 20.5f, 2, 38, 4, White, Black, 20, 0);
    picCommentBoxShow(1);
    picCommentBoxWordWrap(1, rule);
    Pause();
}

void AddingAndSubtractingPolynomials::ShowExampleProblem()
{
    const bool subtract = problem.subtraction();
    Locate(4, 1);
    ovPrints(subtract ? "Subtract:" : "Add:");
    // Every term then takes two columns and its variable part: sign (or blank), one digit.
    if (problem.td(problem.nP + 10) == 1)
        P = " " + P;
    if (problem.td(problem.nQ + 15) == 1)
        Q = " " + Q;
    Locate(ProblemRow, 1);
    WordWraps(SuperscriptCodesToCarets(subtract ? Q + " from " + P : P + " and " + Q));
    Lp = Len(P);
    Lq = Len(Q);
    Pause();
}

void AddingAndSubtractingPolynomials::ShowAdditionExample()
{
    ShowExampleProblem();
    ShowRule("To add polynomials, add the coefficients of like terms.");
    ExplainSum();
}

void AddingAndSubtractingPolynomials::ShowSubtractionExample()
{
    ShowExampleProblem();
    ShowRule("To subtract two polynomials, change the sign of each term of the second "
             "polynomial and add.");
    RewriteDifference();
    Pause();
    Locate(16, 1);
    ovPrint(Mark + " So first let's change the signs...");
    Pause();
    ExplainSum();
}

void AddingAndSubtractingPolynomials::RewriteDifference()
{
    // The "Q from P" row is copied down to the work row. Q then drops to the drop row, P slides
    // left to column 1, and Q comes back up at Lp + 6, so the work row reads P - Q.
    Move(ProblemRow, 1, 40, 2, 2, 0);
    Move(WorkRow, 1, Lq, 2, 2);
    Move(WorkRow, Lq + 7, Lp, 3, Lq + 6);
    Move(DropRow, 1, Lq, 4, Lp + 5);
    Move(DropRow, Lp + 6, Lq, 1, 2);
    Locate(WorkRow, Lp + 3);
    ovPrints("-");
}

void AddingAndSubtractingPolynomials::ExplainSum()
{
    if (!problem.subtraction()) {
        // The copied problem row becomes the work row. The "+" lifted over "and" (columns Lp + 2
        // to Lp + 4) turns it into P + Q.
        Move(ProblemRow, 1, 40, 2, 2, 0);
        Pause();
        Locate(DropRow, Lp + 3);
        ovPrints("+");
        Pause();
        Move(DropRow, Lp + 2, 3, 1, 2);
    } else {
        Locate(WorkRow, Lp + 5);
        ovPrints("(");
        Locate(WorkRow, Lp + 6 + Lq);
        ovPrints(")");
        Locate(WorkRow, Lp + 6);
        // A positive first term of Q showed as a blank, so its sign is written explicitly just
        // inside the parenthesis.
        ovPrints(sign(problem.td(15 + problem.nQ)));
        Pause();
        Locate(DropRow, Lp + 3);
        ovPrints("+");
        Pause();
        for (int j = problem.nQ; j >= 1; --j) {
            // The flipped flag stays in problem; from here on, DropTerm and CombineLikeTerms read
            // it as the Q term's sign.
            problem.td(15 + j) = 1 - problem.td(15 + j);
            Locate(DropRow, columnOfQ(j));
            ovPrints(sign(problem.td(15 + j)));
            Pause();
        }
        // The new plus and each new sign rise two rows onto the work row, replacing the minus and
        // the old signs.
        Move(DropRow, Lp + 3, 1, 1, 2);
        for (int j = problem.nQ; j >= 1; --j)
            Move(DropRow, columnOfQ(j), 1, 1, 2);
        Locate(WorkRow, Lp + 5);
        ovPrints(" ");
        Locate(WorkRow, Lp + 6 + Lq);
        ovPrints(" ");
        Pause();
        Message();
        ovPrints(Mark + " Now just add.");
    }
    Pause();
    Locate(16, 1);
    ovPrint(Mark + " Now let's combine like terms.");
    Pause();

    S = " ";
    int a = problem.nP, b = problem.nQ;
    // The loop merges the terms from the leftmost. The term with the larger variable-part code
    // drops alone, and equal codes combine. With P parts 3, 1, 0 and Q parts 2, 1: P's 3 drops,
    // Q's 2 drops, the 1s combine, then P's 0 drops.
    while (a != 0 || b != 0) {
        if (b == 0 || (a > 0 && problem.td(20 + a) > problem.td(25 + b))) {
            DropTerm(columnOfP(a), problem.td(10 + a), problem.td(a), problem.td(20 + a));
            --a;
        } else if (a == 0 || problem.td(25 + b) > problem.td(20 + a)) {
            DropTerm(columnOfQ(b), problem.td(15 + b), problem.td(5 + b), problem.td(25 + b));
            --b;
        } else {
            CombineLikeTerms(a, b);
            --a;
            --b;
        }
    }
    ParenthesesWorkedOut();
    SimplifyShown();
    const int L = Len(S);
    // A line of L columns moves right by 20 - L/2, so a 10-column answer moves 15 columns and sits
    // on columns 16 to 25.
    Move(AnswerRow, 1, L, 4, platform::Int(20 - L / 2.0));
    PlotBox(28, 84, 245, 98);
    PlotBox(26, 82, 247, 100);
    Message();
    ovPrint(Mark + " And this is our final answer.");
    Pause();
}

void AddingAndSubtractingPolynomials::DropTerm(int c, int flag, int coefficient, int part)
{
    // w covers the sign, the single digit and the variable part.
    const int w = 2 + Len(partText(part));
    Move(WorkRow, c, w, 2, 2);
    Locate(DropRow, c);
    // The sign is printed explicitly because a positive term may have shown as a blank.
    ovPrints(sign(flag));
    Message();
    ovPrint(Mark + " This term has no matching term.         Therefore, we'll just drop it into "
                   "the  final answer without changing it.");
    Pause();
    // S keeps a leading blank, so Len(S) is the column where the next piece lands. The term slides
    // sideways to that column, then down two rows onto the answer row.
    if (Len(S) < c)
        Move(DropRow, c, w, 3, c - Len(S));
    else
        Move(DropRow, c, w, 4, Len(S) - c);
    Move(DropRow, Len(S), w, 2, 2);
    Pause();
    S += sign(flag) + NumStr(coefficient) + partText(part);
}

void AddingAndSubtractingPolynomials::CombineLikeTerms(int a, int b)
{
    const std::string V = partText(problem.td(20 + a));
    const int v = Len(V);
    const int c1 = columnOfP(a);
    const int c2 = columnOfQ(b);
    const std::string signP = sign(problem.td(10 + a));
    const std::string signQ = sign(problem.td(15 + b));
    Move(WorkRow, c2, v + 2, 2, 2);
    // The Q term goes down and left so that its sign sits at column Lp + 3.
    Move(DropRow, c2, v + 2, 3, c2 - (Lp + 3));
    Locate(DropRow, Lp + 3);
    ovPrints(signQ);
    Message();
    if (v == 0)
        ovPrint(Mark + " Let's add this to the other constant    term.");
    else
        WordWrapIndentNarrow(SuperscriptCodesToCarets(Mark + " Let's add this to the coefficient of " +
                                                      V + " in the other expression."),
                             3, 38);
    Pause();
    Move(WorkRow, c1, v + 2, 2, 2);
    // The P term goes down and right to end at Lp + 2, just before the Q term; n = Lp - v + 1 is
    // its sign column.
    Move(DropRow, c1, v + 2, 4, Lp - c1 - v + 1);
    const int n = Lp - v + 1;
    Locate(DropRow, n);
    ovPrints(signP);
    Pause();
    int open = 0;
    // For a variable part, the P term's part passes below and lands on the Q term's part at Lp +
    // 5. The signed digits then close up into Lp to Lp + 3, with parentheses at Lp - 1 and Lp + 4.
    // Either way the group is v + 6 columns wide from open.
    if (v == 0) {
        open = c1 + 1;
        Locate(DropRow, c1 + 1);
        ovPrints("(");
        Locate(DropRow, c1 + 6);
        ovPrints(")");
        Pause();
    } else {
        // One variable part for both: the partner's slides under and up onto the other's.
        Move(DropRow, n + 2, v, 2, 1);
        Move(PassRow, n + 2, v, 4, v + 2);
        Move(PassRow, Lp + 5, v, 1, 1, 0);
        Locate(PassRow, Lp + 5);
        ovPrints("    ");
        Move(DropRow, Lp + 3, 2, 3, 1);
        Move(DropRow, n, 2, 4, v - 1);
        open = Lp - 1;
        Locate(DropRow, Lp - 1);
        ovPrints("(");
        Locate(DropRow, Lp + 4);
        ovPrints(")");
        Pause();
    }
    Locate(AnswerRow, Len(S));
    ovPrints("+");
    S += "+";
    if (Len(S) < open)
        Move(DropRow, open, v + 6, 3, open - Len(S));
    else
        Move(DropRow, open, v + 6, 4, Len(S) - open);
    Move(DropRow, Len(S), v + 6, 2, 2);
    Pause();
    // The group's text matches its v + 6 columns: +3x and -5x give "+(+3-5)x", which
    // ParenthesesWorkedOut reads back.
    S += "(" + signP + NumStr(problem.td(a)) + signQ + NumStr(problem.td(5 + b)) + ")" + V;
}

void AddingAndSubtractingPolynomials::ParenthesesWorkedOut()
{
    Locate(WorkRow, 1);
    ovPrints(std::string(39, ' '));
    Message();
    WordWrapIndentNarrow(Mark + " Now let's simplify the quantities in parentheses.", 3, 38);
    Pause();
    // Dropping the leading blank makes a character's index plus one equal its screen column.
    S = S.substr(1) + "  ";
    for (auto at = S.find('('); at != std::string::npos; at = S.find('(')) {
        const int p = static_cast<int>(at) + 1;
        // The group's two signed digits are summed: "+3" and "-5" give -2.
        const int s = static_cast<int>(platform::Val(S.substr(at + 1, 2)) +
                                       platform::Val(S.substr(at + 3, 2)));
        const std::string t = NumStr(s);
        Bracket(13, p, 6, 2);
        Locate(14, p + 2);
        ovPrints(t);
        Pause();
        Move(14, p, 6, 1, 2);
        // The rest of the line closes up by the bracket's width less the result's. The result then
        // moves left into the group's place, and a negative result also covers the joining plus.
        Move(AnswerRow, p + 6, 40 - (p + 6), 3, 4 - Len(t));
        Move(AnswerRow, p + 2, 40 - (p + 2), 3, s >= 0 ? 2 : 3);
        // The text follows the screen. A negative sum drops the plus before the group, its own
        // minus taking that place, so "+(+3-5)x" becomes "-2x".
        S = S.substr(0, static_cast<std::size_t>(s < 0 ? p - 2 : p - 1)) + t +
            S.substr(static_cast<std::size_t>(p + 5));
    }
}

void AddingAndSubtractingPolynomials::SimplifyShown()
{
    bool announced = false;
    // simplifyAnswer hands each Removal to step, and only the first call announces the
    // simplification.
    auto step = [&](const Removal &r, const std::string &) {
        if (!announced) {
            announced = true;
            Message();
            ovPrints(Mark + " Now we can simplify.");
            Pause();
        }
        const int i = r.position;
        ovDrawArrow1Segment(14.6, i, 13, i, Yellow, "na", "a");
        Message();
        if (r.kind == Removal::ZeroTerm) {
            ovPrint(Mark + " Any number times zero is still zero,");
            ovPrint("so we can remove this term.");
        } else {
            ovPrint(Mark + " Any number times one is equal to just   that number.");
        }
        Pause();
        // A zero term is cut by closing the line up over columns position through r.end; a
        // coefficient of one loses only its single column.
        if (r.kind == Removal::ZeroTerm)
            Move(AnswerRow, r.end, 40 - r.end, 3, r.end - i + 1);
        else
            Move(AnswerRow, i + 1, 40 - (i + 1), 3, 1);
        for (int row = 13; row <= 15; ++row) {
            Locate(row, i);
            ovPrints(" ");
        }
        Pause();
    };
    S = simplifyAnswer(S, step).substr(2);
}

} // namespace

void Adding_and_Subtracting_Polynomials()
{
    // RunLessonScript drives the overridden steps of this class.
    RunLessonScript<AddingAndSubtractingPolynomials>();
}
