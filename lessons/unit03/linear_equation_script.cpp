/*
 * Prints a unit-3 equation so its equal sign sits in column 19, then plays worked steps on it.
 * Each step copies the current line two rows down, marks the copy up, brackets a part, writes the
 * simplified text under the bracket and slides it into the line. Steps pass positions to AnimStep,
 * LocateAt and Bracket through the inherited rp, cp, wd, ht, dr, ds, sp and er. N(5) is the row
 * every step works from. rp must equal N(5) whenever BuildEquation prints.
 */
#include "lessons/unit03/linear_equation_script.h"

#include "lessons/unit03/linear_equation_text.h"

namespace {

// Returns an int size, so column sums such as 18 - length(S(2)) stay signed.
int length(const std::string &s)
{
    return static_cast<int>(s.size());
}

const std::string Q = "\"";

} // namespace

// Fills S(2) and S(3) and their lengths from the coefficients, prints them at row rp, then finds
// the column just after each variable term. PrintEquation must run first, because N(16) and N(17)
// build on N(15) and N(14), which it sets. Example: left side "x + 5" starts in column 13 with
// termLength 1, so N(16) = 14, the blank after x.
void LinearEquationScript::BuildEquation()
{
    const linear_equation::SideText left = linear_equation::TermText(
        static_cast<int>(N(6)), static_cast<int>(N(7)), S(1));
    S(2) = left.text;
    N(10) = left.termLength;
    N(11) = left.constLength;
    const linear_equation::SideText right = linear_equation::TermText(
        static_cast<int>(N(8)), static_cast<int>(N(9)), S(1));
    S(3) = right.text;
    N(12) = right.termLength;
    N(13) = right.constLength;
    PrintEquation();
    N(16) = N(15) + N(10);
    N(17) = N(14) + N(12);
}

void LinearEquationScript::PrintEquation()
{
    // The left side ends in column 17, so " = " puts the sign in 19 and the right side starts in
    // 21. A 5-character "x + 5" begins in column 13.
    cp = 18 - length(S(2));
    LocateAt();
    ovPrint(S(2) + " = " + S(3));
    N(15) = 18 - length(S(2));
    N(14) = 21;
}

void LinearEquationScript::MoveEquationDown()
{
    // The two-row, 40-column band at N(5) is copied down two rows. N(5) is advanced afterwards, so
    // later steps address the copy.
    rp = N(5);
    cp = 1;
    wd = 40;
    ht = 2;
    dr = 2;
    ds = 2;
    sp = moveDownSpeed;
    er = 0;
    AnimStep();
    N(5) = N(5) + 2;
}

void LinearEquationScript::DrawUnderBracket(double width)
{
    // Callers' widths stop one column short of the text's end; bracketExtra (1 by default) carries
    // the bracket through that column.
    Bracket(static_cast<float>(rp), static_cast<float>(cp), static_cast<float>(width + bracketExtra),
            2);
}

void LinearEquationScript::ShowSimplification(double ord6, double ord7, double target)
{
    Pause();
    // Bracket on the row under the line; S(5) one row lower, at N(5) + 2.
    rp = N(5) + 1;
    // widen is cleared at the end of every call, so it affects only the next call.
    if (widen == 1) {
        ord6 -= 1;
        ord7 += 1;
    }
    cp = ord6;
    wd = ord7;
    DrawUnderBracket(wd);
    rp = rp + 1;
    // Centres S(5) under the bracket, rounding left. Example: ord6 13, width 5 and a 4-character
    // S(5) give 13 + Int(2 / 2) = 14.
    cp = ord6 + platform::Int((wd - length(S(5)) + 1) / 2);
    const double landing = cp;
    LocateAt();
    ovPrint(S(5));
    Pause();
    rp = N(5) + 2;
    cp = ord6;
    wd = ord7 + 1;
    ht = 1;
    dr = 1;
    ds = 2;
    sp = slideSpeed;
    er = 1;
    AnimStep();
    // Target 0: the text stays where it slid, as " + 0" does.
    if (target == 0) {
        Pause();
        widen = 0;
        return;
    }
    rp = N(5);
    cp = landing;
    wd = length(S(5));
    dr = 4;
    // Text landing left of column 19 is moved to end in column target - 1; text at or right of it
    // is moved to start at target. Example: landing 14, S(5) "3x", target 18 gives ds = 18 - 14 -
    // 2 = 2, ending in column 17. A right side landing in 21 with target 21 gives ds 0, and the
    // move is skipped.
    ds = target - landing - (landing < 19 ? wd : 0);
    if (ds != 0)
        AnimStep();
    Pause();
    widen = 0;
}

void LinearEquationScript::NewText(const std::string &s)
{
    wbWipe();
    wbLocate(1, 1);
    wbWordWrap(s);
}

// Works on a·v + c = d. t is the text added to both sides, and len, its width, shifts every column
// below.
void LinearEquationScript::AddConstantStep()
{
    const int a = static_cast<int>(N(6));
    const int c = static_cast<int>(N(7));
    const int d = static_cast<int>(N(9));
    NewText("Let's isolate the variable on the left side of our equation.");
    Pause();
    MoveEquationDown();
    const std::string t = " + " + NumStr(-c);
    const int len = length(t);
    NewText("To isolate the variable, let's add " + NumStr(-c) +
            " to both sides.  We can do this because of the addition law of equality which "
            "states:");
    wbWordWrap("\\rIf a = b," + chars::HardBlank + "then" + chars::HardBlank + "a + c = b + c\\z");
    Pause();
    // The left side, from N(15) to column 17, moves len columns so t fits just before column 18.
    rp = N(5);
    cp = N(15);
    wd = 18 - N(15);
    dr = 3;
    ds = len;
    AnimStep();
    // N(14) + N(13) + 1 is the column just past a lone right-side constant: "12" has constLength
    // 1, so t starts in column 23.
    cp = N(14) + N(13) + 1;
    LocateAt();
    ovPrint(t);
    cp = 18 - len;
    LocateAt();
    ovPrint(t);
    Pause();
    NewText("Let's simplify both sides of the equation:");
    Pause();
    MoveEquationDown();

    S(5) = " + 0";
    wbLocate(3, 1);
    wbWordWrap(chars::Bullet + " " + NumStr(c) + t + " = Zero.");
    // Bracket from the constant's sign, now at N(16) - len + 1, to column 17, covering c and t.
    ShowSimplification(N(16) - len + 1, N(11) + len - 1, 0);

    S(5) = a == 1 ? S(1) : a == -1 ? "-" + S(1) : NumStr(a) + S(1);
    wbLocate(4, 1);
    wbWordWrap(chars::Bullet + " The left side simplifies to " + S(5) + ".");
    // Start column of the shifted left side; width 17 - left plus bracketExtra reaches column 17,
    // and target 18 ends the term there.
    const double left = N(15) - len;
    ShowSimplification(left, 17 - left, 18);

    S(5) = NumStr(d - c);
    wbLocate(5, 1);
    wbWordWrap(chars::Bullet + " " + NumStr(d) + t + " = " + S(5) + ".");
    ShowSimplification(N(14), N(13) + len, N(14));

    // BuildEquation prints at rp, so rp is set back to the line, which becomes a·v = d - c.
    rp = N(5);
    N(9) = d - c;
    N(7) = 0;
    BuildEquation();
}

void LinearEquationScript::MultiplyInverseStep(bool oneLineRemark)
{
    const int a = static_cast<int>(N(6));
    const int d = static_cast<int>(N(9));
    // Example: a = -4 gives NumStr(-1) + "/" + NumStr(4).
    const std::string m =
        a == -1 ? std::string("-1") : NumStr(a < 0 ? -1 : 1) + "/" + NumStr(a < 0 ? -a : a);
    const int len = length(m);
    NewText("Since we want the left side to equal " + Q + S(1) + Q +
            ", we can multiply both sides by the multiplicative inverse of the coefficient of " +
            S(1) + ".");
    Pause();
    NewText("The multiplicative inverse is equal to " + m +
            ". After multiplying we should have our equation in the form: " + S(1) + "=b, where " +
            Q + "b" + Q + " is a constant.");
    Pause();
    MoveEquationDown();
    // m and a dot end one column before the left side; the dot and m follow the right side's last
    // column.
    PrintAt(N(5), N(15) - len - 1, m + chars::Dot);
    cp = N(14) + N(13) + 1;
    LocateAt();
    ovPrint(chars::Dot + m);
    Pause();
    NewText("Now simplify both sides of our equation.");
    Pause();
    MoveEquationDown();
    Pause();

    // The product in parentheses before the letter; "-1" needs one column more.
    const double p = N(15) - len - 1;
    rp = N(5);
    cp = p;
    // Moves m, the dot and the coefficient, up to column 16, by ds columns to make room for "(";
    // the letter in column 17 stays, and ")" goes into column 16.
    wd = 17 - p;
    ht = 1;
    dr = 3;
    er = 0;
    if (a != -1) {
        ds = 1;
        AnimStep();
        cp = p - 2;
        LocateAt();
        ovPrint("(");
        cp = 16;
        LocateAt();
        ovPrint(")");
    } else {
        ds = 2;
        AnimStep();
        cp = p - 3;
        LocateAt();
        ovPrint("(");
        cp = 15;
        LocateAt();
        ovPrint("1)");
        widen = 1;
    }
    // Columns 21 to 37 shift one column so "(" fits in 21. After the shift, m ends in 23 + N(13) +
    // len, and ")" follows it.
    cp = 21;
    ds = 1;
    wd = 17;
    dr = 4;
    AnimStep();
    LocateAt();
    ovPrint("(");
    cp = 21 + N(13) + len + 3;
    LocateAt();
    ovPrint(")");
    Pause();

    S(5) = "1";
    wbLocate(3, 1);
    wbWordWrap(chars::Bullet + " " + m + chars::Dot + NumStr(a) + " = " + "1" + ".");
    // left is the "(" column; the bracket runs to ")" in column 16, and target 17 ends the "1"
    // there, just before the letter.
    const double left = N(15) - len - 3;
    ShowSimplification(left, 16 - left, 17);

    S(5) = NumStr(d / a);
    wbLocate(4, 1);
    wbWordWrap(chars::Bullet + " " + NumStr(d) + chars::Dot + m + " = " + S(5) + ".");
    ShowSimplification(21, N(13) + len + 3, 21);

    wbLocate(5, 1);
    if (oneLineRemark) {
        wbWordWrap(chars::Bullet + " We know that 1" + S(1) + " is equal to just " + S(1) + ".");
    } else {
        wbWordWrap(chars::Bullet + " We know that 1" + S(1) + " is equal");
        wbWordWrap("  to just " + S(1) + ".");
    }
    Pause();
    // Blanks the "1" before the letter. BuildEquation then reprints at rp, which the last
    // ShowSimplification left at N(5).
    PrintAt(N(5), 16, " ");
    N(9) = d / a;
    N(6) = 1;
    BuildEquation();
    Pause();
}
