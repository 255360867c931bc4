/*
 * Teaches removing the greatest common factor from a binomial c1 a^e1 +/- c2 a^e2, as a
 * LessonScript subclass over the removing_the_greatest_common_factor model. The explanation is a
 * fixed-column animation. Each term is written out as one-digit primes and a's, with two columns
 * per factor and its dot; the shared factors move down to row 8, merge into one copy and are
 * lifted in front of the parentheses. The problem's n slots carry the data this needs: the factor
 * counts at 10 and 20, the sorted factors after them, and the shared count and factors from 25 on.
 * SharedFactorsDown fills parts, which GatherCommonFactor and FactoredForm read, so the steps must
 * run in the order Explain calls them.
 */
#include "lessons/unit07/removing_the_greatest_common_factor.h"

#include "lessons/unit07/removing_the_greatest_common_factor_model.h"

#include "engine/flow/lesson_kit.h"

#include <string>

namespace {

using namespace removing_the_greatest_common_factor;

const std::string &Dot = chars::Dot;

// The number of digits of x, which is the number of columns it takes when printed.
int L(int x)
{
    return static_cast<int>(NumStr(x).size());
}

// A one-character exponent code for e. At and the problem texts turn it into printable form with
// SuperscriptCodesToCarets.
std::string raised(int e)
{
    return std::string(1, static_cast<char>(143 + e));
}

// Direction codes passed to AnimStepAt.
constexpr double Up = 1, Down = 2, Left = 3, Right = 4;

class RemovingTheGreatestCommonFactor : public LessonScript {
public:
    RemovingTheGreatestCommonFactor()
    {
        ListConceptScreens({&RemovingTheGreatestCommonFactor::Screen1});
    }

protected:
    std::string LessonTitle() const override { return "Removing the Greatest Common Factor"; }
    void StartUp() override { er = 1; }
    void GenerateProblem() override { problem = generateProblem(); }
    void MakeChoices() override
    {
        const Choices c = makeChoices(problem);
        TakeChoices(c.text, c.right);
    }
    void ShowProblem() override;
    void AskProblem() override;
    // The example and the explanations show no heading; they begin with their own prompt.
    void ExampleHeading() override {}
    void ExampleProblem() override {}
    void Explain() override;

private:
    void Screen1();
    // Text at a cell; exponent codes printed raised, the cursor left after the text.
    void At(double row, double col, const std::string &text);
    void StepText(double row, const std::string &text);
    void FirstTermAsProduct();
    void SecondTermAsProduct();
    void SharedFactorsDown();
    void GatherCommonFactor();
    void FactoredForm();

    Problem problem;
    // parts[0] is unused. There are at most four shared factors, because a coefficient has at most
    // four primes.
    std::array<int, 9> parts{}; // 1-4 and 5-8: the columns of the shared factors of each term
};

void RemovingTheGreatestCommonFactor::At(double row, double col, const std::string &text)
{
    rp = row;
    cp = col;
    LocateAt();
    WordWraps(SuperscriptCodesToCarets(text));
}

void RemovingTheGreatestCommonFactor::StepText(double row, const std::string &text)
{
    rp = row;
    cp = 1;
    LocateAt();
    WordWrapIndentNarrow(chars::Bullet + text, 3, 38);
}

// ---- concept screen -----------------------------------------------------------------------

void RemovingTheGreatestCommonFactor::Screen1()
{
    Locate(3, 1);
    WordWrap38(std::string("When factoring a polynomial there are certain steps to follow.  ") +
               "The first step is to find the \\ygreatest common factor\\z for each " +
               "of the terms.");
    Pause();
    WordWrap("\rLet's look at some examples.");
    Pause();
}

// ---- the problem ------------------------------------------------------------------------

void RemovingTheGreatestCommonFactor::ShowProblem()
{
    PrintAt(4, 1, "Factor the expression below:");
    rp = 6;
    // problemText starts with a blank only when exp1 is 1 and no exponent is written. c1 then
    // starts one column further right, and the operator lands in column 19 either way.
    cp = 16 - L(problem.c1());
    LocateAt();
    WordWrap(SuperscriptCodesToCarets(problemText(problem)));
}

void RemovingTheGreatestCommonFactor::AskProblem()
{
    rp = 12;
    answerMode = 2;
    // AnswerBoxWidth is the same width generateProblem checks every possible answer text against,
    // so all five choices fit their boxes.
    picAnswerSetParameters(2, 14, 1, 21, 0, AnswerBoxWidth, 50, 27);
    AnswerCheck();
}

// ---- the worked example -------------------------------------------------------------------
// Rows: 2 the prompt, 4 the binomial, 6 the working row, 8 the common factors, 10 to 19 the step
// texts, 21 the answer. Every character, a raised exponent included, takes one column.

void RemovingTheGreatestCommonFactor::Explain()
{
    const Problem &p = problem;
    PrintAt(2, 1, "Suppose you are given this expression.");
    // c1 ends at column 16, its a is at 17 and the exponent at 18. The sign sits at 20 and c2
    // starts at 22; the animation steps below treat these columns as fixed.
    At(4, 17 - L(p.c1()),
       NumStr(p.c1()) + "a" + raised(p.exp1) + " " + std::string(1, char(p.signCode)) + " " +
           NumStr(p.c2()) + "a" + raised(p.exp2));
    StepText(10, " First, express each term as a product of primes.");
    Pause();
    FirstTermAsProduct();
    SecondTermAsProduct();
    StepText(13, " Next, pick out the factors the two terms have in common.");
    Pause();
    SharedFactorsDown();
    StepText(16, " Finally, use the distributive rule to bring out these factors.");
    Pause();
    GatherCommonFactor();
    FactoredForm();
    StepText(19, " We can simplify this to:");
    rp = 21;
    // The blanks printed for an omitted exponent, or for an omitted g of 1, keep the "(" at column
    // 18 - L(c1/g) whatever is shown.
    cp = 16 - L(p.c1() / p.g()) - L(p.g());
    LocateAt();
    if (p.exp1 == 1)
        ovPrints(" ");
    if (p.g() == 1)
        ovPrints(" ");
    WordWrap(SuperscriptCodesToCarets(rightText(p)));
    Pause();
}

void RemovingTheGreatestCommonFactor::FirstTermAsProduct()
{
    const Problem &p = problem;
    // Example: c1 = 12 has the factors 2, 2 and 3. Every factor is 2, 3, 5 or 7, a single digit,
    // so a factor and its dot take two columns; the 2(i - 1) offsets count on this.
    const int c1 = p.c1(), count = p.n(10), e1 = p.exp1;
    // c1 copied down, ending at column 16.
    AnimStepAt(4, 17 - L(c1), L(c1), Down, 2, 150, 0);
    // Each prime written in front of what is left of c1, the factors before it pushed left.
    if (count >= 2) {
        int tmp = c1;
        for (int i = 1; i <= count - 1; ++i) {
            const int f = p.n(10 + i), prev = tmp;
            tmp /= f;
            // The factors already written move left by however much wider f plus the new quotient
            // is than the number they replace. Splitting 6 into 2 and 3 needs one more column;
            // splitting 10 into 2 and 5 needs none.
            AnimStepAt(6, 17 - L(prev) - 2 * (i - 1), 2 * (i - 1), Left, L(tmp) + L(f) - L(prev), 150, 1);
            At(6, 17 - L(tmp) - L(f), NumStr(f) + NumStr(tmp));
            // Then they move one more column left to open the gap for the dot between f and the
            // quotient.
            AnimStepAt(6, 16 - L(tmp) - 2 * (i - 1), 2 * (i - 1) + 1, Left, 1, 150, 1);
            At(6, 16 - L(tmp), Dot);
        }
        Pause();
    }
    // The last quotient is the last prime. Shifting all 2·count - 1 columns left frees column 16
    // for the dot before the a.
    AnimStepAt(6, 18 - 2 * count, 2 * count - 1, Left, 1, 150, 1);
    At(6, 16, Dot);
    // The letter and its exponent copied down, then the a's written out one by one.
    AnimStepAt(4, 17, 2, Down, 2, 230, 0);
    if (e1 == 1)
        AnimStepAt(6, 17 - 2 * count, 2 * count + 1, Right, 1, 230, 1);
    for (int i = 1; i <= e1 - 1; ++i) {
        const bool last = i == e1 - 1;
        // Each pass pushes the row left and writes ".a" with the remaining exponent. The last pass
        // writes a bare a, which lands at column 18.
        AnimStepAt(6, 17 - 2 * count - 2 * (i - 1), 2 * count + 1 + 2 * (i - 1), Left, last ? 1 : 2, 110, 1);
        At(6, last ? 17 : 16, Dot + "a" + (last ? std::string() : raised(e1 - i)));
    }
    Pause();
}

void RemovingTheGreatestCommonFactor::SecondTermAsProduct()
{
    const Problem &p = problem;
    // The second term grows rightward from column 22, mirroring the first.
    const int c2 = p.c2(), count = p.n(20), e2 = p.exp2;
    AnimStepAt(4, 20, 1, Down, 2, 230, 0);
    AnimStepAt(4, 22, L(c2), Down, 2, 230, 0);
    int tmp = c2;
    for (int i = 1; i <= count - 1; ++i) {
        const int f = p.n(20 + i), prev = tmp;
        tmp /= f;
        AnimStepAt(6, 22 + 2 * (i - 1), L(prev) + 2, Right, L(tmp) + L(f) - L(prev), 230, 1);
        At(6, 22 + 2 * (i - 1), NumStr(f) + NumStr(tmp));
        AnimStepAt(6, 23 + 2 * (i - 1), L(tmp) + 2, Right, 1, 230, 1);
        At(6, 23 + 2 * (i - 1), Dot);
    }
    Pause();
    At(6, 21 + 2 * count, Dot);
    // The letter and its exponent down a row, along behind the factors, and down again.
    AnimStepAt(4, 22 + L(c2), 2, Down, 1, 230, 0);
    AnimStepAt(5, 22 + L(c2), 2, Right, 2 * count - L(c2), 230, 1);
    AnimStepAt(5, 22 + 2 * count, 2, Down, 1, 230, 1);
    // The a's after the first are written in place as ".a" with the remaining exponent; the last
    // one is written bare.
    for (int i = 1; i <= e2 - 1; ++i)
        At(6, 23 + 2 * count + 2 * (i - 1), Dot + "a" + (i < e2 - 1 ? raised(e2 - i) : std::string()));
}

void RemovingTheGreatestCommonFactor::SharedFactorsDown()
{
    const Problem &p = problem;
    const int shared = p.n(25), count1 = p.n(10), count2 = p.n(20), e1 = p.exp1;
    parts.fill(0);
    int q = 1;
    // q advances past each match, so a prime shared twice maps to two different positions in the
    // ascending list.
    for (int i = 1; i <= shared; ++i) {
        while (p.n(10 + q) != p.n(25 + i))
            ++q;
        // Factor q of the first term sits at 18 - 2·e1 - 2·count1 + 2q; for 12a (e1 = 1, three
        // factors), factor 1 is at column 12.
        const int col = 18 - 2 * e1 - 2 * count1 + 2 * q;
        AnimStepAt(6, col, 2, Down, 2, 230, 1);
        parts[std::size_t(i)] = col;
        ++q;
    }
    // exp2 is drawn above exp1, so all e1 a's of the first term are common and move down.
    for (int i = e1; i >= 1; --i)
        AnimStepAt(6, 20 - 2 * i, 2, Down, 2, 230, 1);
    // When every prime of c1 is shared, what remains of the first term is 1. It is written where
    // it will sit inside the parentheses.
    if (count1 == shared) {
        PrintAt(6, 18, "1");
    }
    q = 1;
    for (int i = 1; i <= shared; ++i) {
        while (p.n(20 + q) != p.n(25 + i))
            ++q;
        const int col = 20 + 2 * q;
        AnimStepAt(6, col, 2, Down, 2, 230, 1);
        parts[std::size_t(4 + i)] = col;
        ++q;
    }
    // Only the first e1 a's of the second term are common; the rest stay up.
    for (int i = 1; i <= e1; ++i)
        AnimStepAt(6, 20 + 2 * count2 + 2 * i, 2, Down, 2, 230, 1);
    Pause();
}

void RemovingTheGreatestCommonFactor::GatherCommonFactor()
{
    const Problem &p = problem;
    const int shared = p.n(25), count2 = p.n(20), e1 = p.exp1;
    // The first term's shared part written out from column 1.
    for (int i = 1; i <= shared; ++i) {
        const int col = parts[std::size_t(i)];
        // Shared factor i lands at column 2i - 1, and the a's follow it. Row 8 then reads the
        // whole common factor from column 1, 2·shared + 2·e1 columns wide.
        AnimStepAt(8, col, 2, Left, col - 2 * i + 1, 230, 1);
    }
    for (int i = 1; i <= e1; ++i) {
        const int col = 18 - 2 * (e1 - i);
        AnimStepAt(8, col, 2, Left, col + 1 - 2 * shared - 2 * i, 230, 1);
    }
    // The second term's shared part gathered behind it, then swallowed up to its last dot.
    int start = 22 + 2 * count2, width = 2 * e1;
    for (int i = shared; i >= 1; --i) {
        const int col = parts[std::size_t(4 + i)];
        AnimStepAt(8, start, width, Left, start - col - 2, 230, 1);
        start = col;
        width += 2;
    }
    AnimStepAt(8, start, width, Left, start - 2 * shared - 2 * e1, 230, 1);
    for (int i = 1; i <= 2 * e1 + 2 * shared - 1; ++i) {
        --width;
        AnimStepAt(8, 2 * shared + 2 * e1 + 1, width, Left, 1, 90, 1);
    }
}

void RemovingTheGreatestCommonFactor::FactoredForm()
{
    const Problem &p = problem;
    const int shared = p.n(25), count1 = p.n(10), count2 = p.n(20), e1 = p.exp1, e2 = p.exp2;
    // The first term's factors that stayed, closed up to end at column 18.
    int r = 1, q = shared;
    // Scans the first term's factor columns from right to left. q walks parts downward in step, so
    // each column that moved down is skipped.
    for (int col = 18 - 2 * e1; col >= 20 - 2 * e1 - 2 * count1; col -= 2) {
        if (q >= 1 && col == parts[std::size_t(q)]) {
            --q;
            continue;
        }
        // Kept factor r lands at column 20 - 2r. The first, rightmost one moves as its digit alone
        // and leaves its dot behind.
        AnimStepAt(6, col, r == 1 ? 1 : 2, Right, 20 - 2 * r - col, 230, 1);
        ++r;
    }
    rp = 6;
    cp = 19 - 2 * (count1 - shared);
    // With no factor kept, the 1 written at column 18 is the whole inside, so "(" goes at column
    // 17.
    if (cp == 19)
        cp = 17;
    LocateAt();
    ovPrint("(");
    // The second term's factors that stayed, closed up from column 22, and its a's behind them.
    r = 1;
    q = 1;
    for (int col = 22; col <= 20 + 2 * count2; col += 2) {
        if (q <= shared && col == parts[std::size_t(4 + q)]) {
            ++q;
            continue;
        }
        // Kept factor r lands at column 20 + 2r, closing the gaps the shared factors left.
        AnimStepAt(6, col, 2, Left, col - 20 - 2 * r, 230, 1);
        ++r;
    }
    const int aCol = 22 + 2 * count2 + 2 * e1;
    // The a's beyond the first e1 move left behind the kept factors, and ")" follows them.
    AnimStepAt(6, aCol, 2 * (e2 - e1) - 1, Left, aCol - 22 - 2 * (count2 - shared), 230, 1);
    rp = 6;
    cp = 21 + 2 * (count2 - shared) + 2 * (e2 - e1);
    LocateAt();
    ovPrint(")");
    // The common factor lifted up and set before the parentheses.
    const int width = 2 * shared + 2 * e1;
    // Once lifted to row 6, the block's right end must land just before "(". Example: count1 = 3,
    // shared = 2, e1 = 1 moves it 10 columns right to columns 11 to 16, with "(" at column 17.
    AnimStepAt(8, 1, width, Up, 2, 215, 1);
    AnimStepAt(6, 1, width, Right, 2 * (4 - count1) + 2 * (5 - e1) - (count1 == shared ? 2 : 0), 215, 1);
    Pause();
}

} // namespace

void Removing_the_Greatest_Common_Factor()
{
    // Runs the whole lesson through the shared script driver.
    RunLessonScript<RemovingTheGreatestCommonFactor>();
}
