/*
 * Plays the first radicals lesson through the LessonScript hooks: six concept screens, problems
 * drawn by the model, shown centred and asked in four answer boxes plus a fifth that reads None of
 * the above, and an explanation that takes the drawn radical apart on screen. The explanation
 * tracks the working radical sign's column in radicalStart, which each stage shifts and the next
 * stage reads, so its stages must run in the order written. Column arithmetic treats each
 * character of a text as one screen column.
 */
#include "lessons/unit11/simplifying_radicals.h"

#include "lessons/unit11/simplifying_radicals_model.h"

#include "engine/flow/lesson_kit.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

using namespace simplifying_radicals;

// Directions of the animations.
constexpr double Up = 1, Down = 2, Left = 3, Right = 4;

class SimplifyingRadicals : public LessonScript {
public:
    SimplifyingRadicals()
    {
        ListConceptScreens({&SimplifyingRadicals::Screen1, &SimplifyingRadicals::Screen2,
                            &SimplifyingRadicals::Screen3, &SimplifyingRadicals::Screen4,
                            &SimplifyingRadicals::Screen5, &SimplifyingRadicals::Screen6});
    }

protected:
    std::string LessonTitle() const override { return "Simplifying Radicals"; }
    void GenerateProblem() override { problem = generateProblem(); }
    void MakeChoices() override { makeChoices(problem); }
    void ShowProblem() override;
    void ExampleProblem() override;
    void Explain() override;
    void AskProblem() override;

private:
    void Screen1();
    void Screen2();
    void Screen3();
    void Screen4();
    void Screen5();
    void Screen6();

    // The radical asked, its radical sign at (row, column).
    void PrintRadical(double row, double column);
    void Heading(const std::string &text, double row, int size);
    // A piece of the working line's bar: row 6.4 from column k to k + 1.
    static void BarAt(double k);
    // One radical of the working line at column c replaced by its square root `text`.
    void SimplifyPiece(const std::string &text, double &c);
    // Skips the animation when the width is not positive, as when a piece already sits at
    // radicalStart and nothing lies to its left; sp is the value Explain sets before the pieces
    // are simplified.
    void Move(double r, double c, double w, double h, double d, double dist)
    {
        if (w > 0)
            AnimStep(r, c, w, h, d, dist, sp, 1);
    }

    Problem problem;
    // The column of the working radical sign during Explain.
    double radicalStart = 0;
};

// ---- concept screens ----------------------------------------------------------------------

void SimplifyingRadicals::Screen1()
{
    Locate(3, 1);
    WordWrap38("Raising a number to the second power is called \\cSQUARING\\z a number.");
    Pause();
    Locate(6, 13);
    WordWrap("9^2^ = 9 " + chars::Dot + " 9 = 81");
    Pause();
    Locate(8, 1);
    WordWrap38("We say that the SQUARE of 9 is 81.  Or, we say that 81 is the square of 9.");
    Pause();
}

void SimplifyingRadicals::Screen2()
{
    Locate(3, 1);
    WordWrap38("The opposite of squaring a number is finding the \\cSQUARE ROOT\\z.  "
               "The square root of 81 is the number that, when raised to the "
               "second power, gives 81.  And we know that 9 is such a number.");
    Pause();
    Locate(9, 1);
    WordWrap38("We say that the SQUARE ROOT of 81 is 9. Or, we can say that 9 is "
               "the square root of 81.");
    Pause();
    Locate(13, 1);
    WordWrap38("Here are a few more examples of square roots:");
    Pause();
    const char *lines[] = {"The square root of   4 is  2 ( 2^2^ =   4)",
                           "The square root of   9 is  3 ( 3^2^ =   9)",
                           "The square root of  49 is  7 ( 7^2^ =  49)",
                           "The square root of 196 is 14 (14^2^ = 196)"};
    for (int i = 0; i < 4; ++i) {
        Locate(16 + i, 1);
        WordWrap(lines[i]);
        Pause();
    }
}

void SimplifyingRadicals::Screen3()
{
    Locate(3, 1);
    WordWrap38("We have a special symbol to indicate the square root of a number:");
    ovDrawRadical(6, 18, 3);
    Pause();
    Locate(8, 1);
    WordWrap38("We also call this symbol a \\cRADICAL SIGN\\z.");
    Pause();
}

void SimplifyingRadicals::Screen4()
{
    Locate(3, 1);
    WordWrap38("We saw earlier that the square root of  81 is 9.  But -9 is "
               "also a square root of 81.  Here's why:");
    Pause();
    Locate(7, 13);
    ovPrint("(-9) " + chars::Dot + " (-9) = 81");
    Pause();
    Locate(9, 1);
    WordWrap38("In fact, every positive number has two square roots, one positive "
               "and one negative.");
    Pause();
    Locate(13, 1);
    ovPrint("Here are some examples:");
    Pause();
    const char *lines[][2] = {{"The square roots of  4 are 2 and -2", "  (2^2^ =  4 and (-2)^2^ =  4)"},
                              {"The square roots of 16 are 4 and -4", "  (4^2^ = 16 and (-4)^2^ = 16)"},
                              {"The square roots of 49 are 7 and -7", "  (7^2^ = 49 and (-7)^2^ = 49)"}};
    for (int i = 0; i < 3; ++i) {
        Locate(15 + 2 * i, 1);
        WordWrap(lines[i][0]);
        WordWrap(lines[i][1]);
        Pause();
    }
}

void SimplifyingRadicals::Screen5()
{
    Locate(3, 1);
    WordWrap38("In algebra, whenever we encounter a number or expression under "
               "a radical sign, we should try to simplify it if possible.");
    Pause();
    Locate(8, 1);
    WordWrap38("To simplify radicals, we look for perfect squares under the "
               "radical sign.  If we find them, we'll be able to remove them from "
               "under the radical and put their square roots outside of the radical.");
    Pause();
}

void SimplifyingRadicals::Screen6()
{
    Locate(3, 1);
    WordWrap38("When simplifying radicals, there are two rules to remember.");
    Locate(6, 6);
    // Backquotes mark where each radical starts and ends, and carets enclose raised text.
    ovPrintRadicalExpression("(1)  `a" + chars::Dot + "b` = `a` " + chars::Dot + " `b`");
    Locate(8, 6);
    ovPrintRadicalExpression("(2)  `a^2^` = |a|");
    Pause();
    Locate(12, 1);
    ovPrint("Let's look at some examples.");
    // The last screen hands over to the examples.
    GoExamples();
}

// ---- the problem ------------------------------------------------------------------------

void SimplifyingRadicals::Heading(const std::string &text, double row, int size)
{
    std::string t = text;
    PrintNiceHeading(0, t, float(row), 1, "", 1, 0, size, colors::White, colors::White, 0, 0);
}

void SimplifyingRadicals::PrintRadical(double row, double column)
{
    const std::string &text = problem.asked().radicalText;
    Locate(row, column);
    // The radical text begins with the sign, which substr(1) drops because the backquotes make the
    // printer draw its own.
    ovPrintRadicalExpression("`" + SuperscriptCodesToCarets(text.substr(1)) + "`");
}

void SimplifyingRadicals::ShowProblem()
{
    Heading("Simplify this", 5.3, 20);
    Heading("radical:", 6.4, 20);
    const int L = int(problem.asked().radicalText.size());
    // Centres the radical on column 19: a text of 9 characters starts at column 15.
    PrintRadical(6.5, 19 - L / 2);
}

void SimplifyingRadicals::AskProblem()
{
    gChoiceCount = 5;
    picAnswerSetParameters(2, 14, 1, 21, 0, 17.5, 50, 27);
    picAnswerArrange();
    // Boxes 1 to 4 show the choices in the shuffled order; box 5 always shows the fixed text.
    for (int i = 1; i <= 4; ++i) {
        const std::size_t shown = std::size_t(problem.order[std::size_t(i)]);
        picAnswerLocatePixel(i, 8, 55);
        picAnswerovPrintExponentExpression(i, SuperscriptCodesToCarets(problem.choice[shown]), 14);
    }
    picAnswerSetFont(5, "Times New Roman", 1, 18);
    picAnswerLocatePixel(5, 8, 55);
    picAnswerovPrint(5, "None of the above");
    picAnswerRestoreZemboFont(5);
    // The checker learns which choice sits in each box, box 5 included.
    for (int i = 1; i <= 5; ++i)
        choiceOrder(i) = problem.order[std::size_t(i)];
    rightChoice = problem.rightChoice;
    rp = 6.5;
    AnswerCheckOwnBoxes();
}

// ---- the example and the explanation ------------------------------------------------------

void SimplifyingRadicals::ExampleProblem()
{
    Heading("Simplify this", 4.3, 18);
    Heading("radical:", 5.4, 18);
    const int L = int(problem.asked().radicalText.size());
    PrintRadical(5, 19 - L / 2);
    Pause();
}

void SimplifyingRadicals::BarAt(double k)
{
    ovDrawHorizLineWithColor(6.4f, float(k), float(k + 1), 3, colors::White);
}

void SimplifyingRadicals::Explain()
{
    const Radical &r = problem.asked();
    const int L = int(r.radicalText.size());
    // The same column ExampleProblem printed the radical at, which the animation starts from.
    const int c0 = 19 - L / 2;
    const std::string D = NumStr(r.radicand);
    const int LD = int(D.size());
    const std::string primes = primeText(r);
    const int LP = int(primes.size());

    // The radicand as a product of primes, slid in under the radical sign.
    Locate(11, 1);
    WordWrapIndentNarrow(chars::Bullet +
                             " Let's write the expression under the radical sign as a product of primes.",
                         3, 38);
    Pause();
    // Moves the radical printed at row 5 down two rows to the work line.
    AnimStep(4, c0, L, 2, Down, 2, 100, 0);
    // Right-aligns the primes with the radicand: with c0 = 15, "36" and "2·2·3·3" give c = 15 + 1
    // + 2 - 7 = 11.
    double c = c0 + 1 + LD - LP;
    Locate(9, c);
    ovPrint(primes + " = " + D);
    Pause();
    // Runs c0 - c + 1 times, sliding the sign one column left and lengthening the bar each time,
    // so the sign ends at c - 1, where radicalStart is set.
    for (double k = c0; k >= c; --k) {
        Anim2(6.8, k, 1.05, 1.2, Left, 1, 150, 1);
        BarAt(k);
    }
    Pause();
    AnimStep(9, c, LP, 1, Up, 2, 100, 1);
    radicalStart = c - 1;
    AnimStep(9, c + LP, 1, 1, Right, LD + 2, 100, 1);

    // Each power written out as a product of single factors.
    const double k = radicalStart + LP;
    // Shifting the sign and primes one column left frees column k for the dot that joins the
    // primes to the letters.
    if (r.expA > 0) {
        AnimStep(6, radicalStart, 1 + LP, 2, Left, 1, 100, 1);
        BarAt(k);
        Locate(7, k);
        ovPrint(chars::Dot);
        Pause();
        radicalStart -= 1;
        Locate(9, k - 4);
        WordWraps(SuperscriptCodesToCarets("a" + chars::raisedDigit(r.expA) + " = a"));
        for (int i = 1; i < r.expA; ++i)
            ovPrints(chars::Dot + "a");
        ovPrint("");
        Pause();
        // The written-out power a·a·…·a needs 2·e - 1 columns against the two of "a⁴", so e = 4
        // needs five one-column shifts.
        double j = k + 3;
        for (int i = 0; i < 2 * r.expA - 3; ++i) {
            AnimStep(6, j, 2, 2, Right, 1, 100, 1);
            BarAt(j);
            j += 1;
        }
        AnimStep(9, k + 1, 2 * r.expA - 1, 1, Up, 2, 100, 1);
        AnimStep(9, k + 1, 2 * r.expA - 1, 1, Left, 5, 100, 1);
    }
    if (r.expB > 0) {
        // The b factors begin after the 2·expA columns the a factors took.
        const double m = k + 2 * r.expA;
        AnimStep(6, m, 2, 2, Right, 1, 100, 1);
        BarAt(m);
        Locate(7, m);
        ovPrint(chars::Dot);
        Pause();
        Locate(9, m - 4);
        WordWraps(SuperscriptCodesToCarets("b" + chars::raisedDigit(r.expB) + " = b"));
        for (int i = 1; i < r.expB; ++i)
            ovPrints(chars::Dot + "b");
        Pause();
        double i = m + 2;
        for (int n = 0; n < 2 * r.expB - 3; ++n) {
            AnimStep(6, i, 1, 1, Right, 1, 100, 1);
            BarAt(i);
            i += 1;
        }
        AnimStep(9, m + 1, 2 * r.expB - 1, 1, Up, 2, 100, 1);
        AnimStep(9, m + 1, 1, 1, Left, 5, 100, 1);
    }

    // One radical for each pair of equal factors.
    Locate(14, 1);
    WordWrapIndentNarrow(chars::Bullet + " Now, we break the radical into smaller pieces.", 3, 38);
    Pause();
    // generateRadical accepts only even counts of every factor, so factorList has even length: {2,
    // 2, 3, 3} gives two pairs.
    const int pairs = int(r.factorList.size()) / 2;
    c = radicalStart;
    double w = 0;
    // Each pass widens the span by five columns, and every pass but the last draws a new radical
    // sign where the line breaks; each pass then prints a raised 2 after its piece.
    for (int pair = 1; pair <= pairs; ++pair) {
        double s = c;
        w += 5;
        if (pair < pairs) {
            AnimStep(6, c, w, 2, Left, 1, 100, 1);
            Locate(6, c + w - 2);
            ovPrint(" ");
            Locate(6, c + w - 1.5);
            ovPrint(" ");
            Locate(7, c + w - 1);
            ovPrint(chars::SquareRoot);
            s = c - 1;
        }
        AnimStep(6, s, w - 2, 2, Right, 1, 100, 1);
        Locate(7, s + w - 2);
        WordWraps("^2^");
        c = s + 1;
        w -= 1;
    }
    radicalStart = c;
    if (r.expA > 0) {
        c = c0 + 1 + LD;
        w = 2 * (r.expA + r.expB) + 1;
        // expA and expB are 2 or 4, so each letter gives one or two pairs, each with its own
        // radical sign and raised 2, and c moves four columns per pair.
        const auto breakPairs = [&](int count) {
            for (int n = 0; n < count; ++n) {
                w -= 2;
                AnimStep(6, c, w, 2, Right, 1, 100, 1);
                Locate(6, c - 1);
                ovPrint("  ");
                Locate(7, c);
                ovPrint(chars::SquareRoot);
                c += 3;
                w -= 2;
                AnimStep(6, c, w, 2, Left, 1, 100, 1);
                Locate(6, c);
                ovPrint(" ");
                Locate(7, c - 1);
                WordWrap("^2^");
                c += 1;
            }
        };
        breakPairs(r.expA / 2);
        if (r.expB > 0) {
            breakPairs(r.expB / 2);
            Pause();
        }
    }

    // Each piece replaced by its square root.
    Locate(17, 1);
    WordWrapIndentNarrow(chars::Bullet + " At this point we simplify the square roots of perfect squares.",
                         3, 38);
    ovPrintRadicalExpression("  To simplify, apply the rule `x^2^` = |x|.");
    ht = 1;
    sp = 100;
    c = radicalStart;
    // Sorting puts equal primes side by side, so sorted[2·pair] is the prime of each pair: {3, 2,
    // 3, 2} gives 2, then 3.
    std::vector<int> sorted = r.factorList;
    std::sort(sorted.begin(), sorted.end());
    for (int pair = 0; pair < pairs; ++pair) {
        // The leading space pads the number to three columns like "|a|" and tells SimplifyPiece
        // that the piece is a number.
        SimplifyPiece(" " + NumStr(sorted[std::size_t(2 * pair)]), c);
        c += 4;
    }
    for (int n = 0; n < r.expA / 2; ++n) {
        SimplifyPiece("|a|", c);
        c += 4;
    }
    for (int n = 0; n < r.expB / 2; ++n) {
        SimplifyPiece("|b|", c);
        c += 4;
    }

    // The result.
    AnimStep(11, 1, 40, 12, Up, 2, 100, 1);
    Locate(19, 1);
    WordWrap(SuperscriptCodesToCarets(chars::Bullet + " Simplification gives " + shownAnswer(r) + "."));
    Pause();
}

void SimplifyingRadicals::SimplifyPiece(const std::string &text, double &c)
{
    Pause();
    Locate(8, c);
    ovPrint(text);
    AnimStep(8, c, 3, ht, Up, 1, 100, 1);
    Locate(6, c);
    ovPrint("    ");
    // Only pieces that begin with a space, the numbers, have the line closed up around them.
    if (text[0] != ' ')
        return;
    // The gaps left and right of the number close up.
    const double pieceColumn = c;
    // The part from the sign to the piece moves right one column and the rest moves left one; c
    // steps back one so that the caller's +4 lands on the next piece.
    Move(6, radicalStart, c - radicalStart, 2, Right, 1);
    radicalStart += 1;
    Move(6, pieceColumn + 3, 40 - (pieceColumn + 3), 2, Left, 1);
    c = pieceColumn - 1;
}

} // namespace

void Simplifying_Radicals()
{
    RunLessonScript<SimplifyingRadicals>();
}
