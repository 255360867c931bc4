/*
 * Plays an adding or subtracting problem: the problem line, the answer boxes and an animated
 * explanation. ShowProblem prints the two fractions and leaves nextCol after the equals sign.
 * Explain later appends the rewritten fractions, the combined result and any reduced or mixed form
 * from that column, so it relies on ShowProblem having run for the same problem. Explain works in
 * screen cells: it prints, then moves blocks of cells with AnimStep, so its fixed rows and columns
 * (14 and 18 for the copied fractions, 22 for the LCD line) must agree from step to step.
 */
#include "lessons/fractions/fraction_sums_lesson.h"

#include "lessons/fractions/fraction_boxes.h"

#include "engine/flow/lesson_kit.h"

#include <algorithm>
#include <cmath>

using namespace fraction_sums;

namespace {

std::string text(int n)
{
    return NumStr(n);
}

int len(int n)
{
    return int(NumStr(n).size());
}

// Columns a prime power takes on the screen: the prime, and the raised exponent unless it is 1.
int powerWidth(const std::pair<int, int> &f)
{
    return len(f.first) + (f.second != 1 ? len(f.second) : 0);
}

int factorTextWidth(const std::vector<std::pair<int, int>> &factors)
{
    int w = 0;
    for (const auto &f : factors)
        w += powerWidth(f) + 1;
    // Each factor is followed by a one-column dot except the last, hence the minus one; an empty
    // list gives -1.
    return w - 1;
}

constexpr int Down = 2, Left = 3, Right = 4, Up = 1;

} // namespace

void FractionSumLesson::ShowProblem()
{
    // The bar row rp + 1 is 6, the row the question mark is printed on as well.
    rp = 5;
    nextCol = 2;
    PrintFractionTerm(rp + 1, nextCol, problem.num1, problem.den1, problem.opText());
    PrintFractionTerm(rp + 1, nextCol, problem.num2, problem.den2, "=");
    Locate(6, nextCol);
    ovPrint("?");
}

void FractionSumLesson::AskProblem()
{
    AskInFractionBoxes(problem.boxOrder, problem.rightChoice, 14, [this](int box, std::size_t k) {
        WriteMixedNumberChoice(box, problem.choiceNum[k], problem.choiceDen[k]);
    });
}

// ---- the explanation --------------------------------------------------------------------

void FractionSumLesson::ShowBoxMessage(const std::string &message)
{
    SetDontEraseBackground();
    SetColor(colors::Black);
    Locate(4.7, 2);
    WordWrapIndentNarrow(message, 2, 38);
    SetColor(colors::White);
    SetEraseBackground();
}

void FractionSumLesson::WipeBoxMessage(const std::string &message)
{
    AnimHorizLine(4.4f, 1.5f, 38, 3, 3, colors::Black, colors::White);
    ShowBoxMessage(message);
}

void FractionSumLesson::AnimToColumn(double row, double col, double width, double height, double toCol,
                                     double speed, double erase)
{
    // Nothing moves when the block is already in place, so AnimStep never gets a distance of 0.
    if (toCol == col)
        return;
    AnimStep(row, col, width, height, toCol > col ? Right : Left, std::abs(toCol - col), speed, erase);
}

void FractionSumLesson::ShowFactored(double row, int num, int den)
{
    Locate(row, 8);
    ovPrint("=");
    Locate(row, 10);
    PrintFractionExp(text(num), FactorText(FactorPowers(den)));
}

void FractionSumLesson::Explain()
{
    const std::string verb = m_opSign > 0 ? "add" : "subtract";
    const std::string opVerb = " " + verb + " ";
    const Problem &p = problem;
    Pause();

    // The problem line moves down under a white message box.
    AnimStep(5, 1, nextCol, 3, Down, 4, 150, 1);
    ovDrawBox3D(4.3f, 0.5f, 7.3f, 40, colors::White);
    ShowBoxMessage("In order to" + opVerb + "the two fractions we must first determine if the denominators are equal.");
    Pause();
    WipeBoxMessage("The denominators are not equal. So we must first obtain a common denominator before we can " +
                   verb + ".");
    Pause();

    wbPrepareAt(12.5f, 22.5f, 16, 8.5f, colors::PaleCyan, colors::Black);
    wbShow();
    wbWordWrap("To find the least common denominator (LCD), let's first factor each of the two denominators.");
    Pause();

    // Copies of both fractions, the first above the second, at column 5.
    const int w1 = len(p.den1), w2 = len(p.den2);
    // Column w1 + 5 is where ShowProblem put the second fraction: the first starts at 2 and is w1
    // wide, then a space, the sign and a space. It moves first, down to row 18, and the first
    // follows down to row 14, both ending at column 1 before the pair shifts right by 4.
    AnimStep(9, w1 + 5, w2, 3, Down, 9, 100, 0);
    AnimToColumn(18, w1 + 5, w2, 3, 1, 100, 0);
    AnimStep(9, 2, w1, 3, Down, 5, 100, 0);
    AnimToColumn(14, 2, w1, 3, 1, 100, 0);
    AnimStep(14, 1, 10, 7, Right, 4, 100, 0);
    Pause();

    const auto f1 = FactorPowers(p.den1), f2 = FactorPowers(p.den2);
    ShowFactored(15, p.num1, p.den1);
    ShowFactored(19, p.num2, p.den2);
    // One column past the end of the second factorization, which starts at column 6 once the left
    // shift below has moved it from ShowFactored's column 10.
    const int lcdRight = factorTextWidth(f2) + 7;
    Pause();

    AnimStep(14, 5, 15, 7, Left, 4, 130, 0);
    wbWipe(50);
    wbWordWrap("To find the LCD we multiply the highest power of each factor.");
    Pause();

    Locate(22, 1);
    ovPrint("LCD = ");
    int lcdCol = 7;
    int lcd = 1;
    Pause();

    // Each prime of either denominator, the higher power carried down to the LCD line (a tie
    // takes the second denominator's).
    const std::vector<std::pair<int, int>> *factors[3] = {nullptr, &f1, &f2};
    std::vector<int> primes;
    for (const auto &f : f1)
        primes.push_back(f.first);
    for (const auto &f : f2)
        primes.push_back(f.first);
    std::sort(primes.begin(), primes.end());
    primes.erase(std::unique(primes.begin(), primes.end()), primes.end());
    // scanCol walks each factorization as it is printed to find the column of this prime's power;
    // the power stays 0 where a denominator lacks the prime. For 4 and 6, prime 2 has powers 2 and
    // 1, so the first denominator's 2 squared is taken; 3 comes only from the second; the LCD is
    // 12.
    for (int prime : primes) {
        int power[3] = {0, 0, 0}, factorCol[3] = {0, 0, 0};
        for (int i = 1; i <= 2; ++i) {
            int scanCol = 6;
            for (const auto &f : *factors[i]) {
                if (f.first == prime) {
                    power[i] = f.second;
                    factorCol[i] = scanCol;
                }
                scanCol += powerWidth(f) + 1;
            }
        }
        const int i = power[1] > power[2] ? 1 : 2;
        const int width = powerWidth({prime, power[i]});
        AnimStep(16 + 4 * (i - 1), factorCol[i], width, 1, Down, 1, 250, 0);
        double col = factorCol[i];
        // A power from the first denominator is slid to lcdRight and dropped 4 rows to row 21,
        // passing to the right of the second factorization; either path ends on row 21 before the
        // last step down to the LCD line on row 22.
        if (i == 1) {
            AnimToColumn(17, col, width, 1, lcdRight, 250, 0);
            col = lcdRight;
            AnimStep(17, col, width, 1, Down, 4, 250, 1);
        }
        AnimToColumn(21, col, width, 1, lcdCol, 250, 0);
        AnimStep(21, lcdCol, width, 1, Down, 1, 250, 1);
        // A dot goes in the column before each power but the first, which starts at column 7,
        // right after "LCD = ".
        if (lcdCol != 7) {
            Locate(22, lcdCol - 1);
            ovPrint(chars::Dot);
        }
        lcdCol += width + 1;
        // lround turns pow's double into an exact integer, so that a power such as 3 squared comes
        // out as 9.
        lcd *= int(std::lround(std::pow(prime, power[i])));
    }
    Pause();
    Locate(22, lcdCol);
    ovPrint("= " + text(lcd));
    Pause();

    wbWipe(50);
    wbWordWrap("Now we can convert each fraction to an equivalent fraction with this new denominator - the LCD.");
    Pause();

    // Both fractions times a fraction equal to 1 whose parts are still to be filled in.
    const int lcdLen = len(lcd);
    AnimStep(14, 3, 1, 7, Right, 18, 100, 1);
    for (double row : {15.0, 19.0}) {
        Locate(row, 4);
        ovPrint(chars::Times);
        ovDrawHorizLineWithColor(float(row + 0.1), 6, 8, 3, colors::White);
        Locate(row, 10);
        ovPrint("=");
        ovDrawHorizLineWithColor(float(row + 0.1), 12, float(11 + lcdLen), 3, colors::White);
    }
    // The LCD carried to both new denominators.
    AnimStep(22, lcdCol + 2, lcdLen, 1, Up, 1, 100, 0);
    AnimToColumn(21, lcdCol + 2, lcdLen, 1, 16, 100, 0);
    AnimStep(21, 16, lcdLen, 1, Up, 1, 100, 1);
    AnimStep(20, 16, lcdLen, 1, Up, 4, 100, 0);
    AnimStep(20, 16, lcdLen, 1, Left, 4, 100, 0);
    AnimStep(16, 16, lcdLen, 1, Left, 4, 100, 0);
    Pause();

    wbWipe(50);
    wbWordWrap("We'll fill in the values that the numerator and denominator of each fraction will be multiplied by.");
    Pause();
    // Both quotients are whole because the LCD holds the highest power of each prime of both
    // denominators: 12 over 4 and 6 gives 3 and 2.
    const int m1 = lcd / p.den1, m2 = lcd / p.den2;
    for (double row : {14.0, 16.0}) {
        // Each multiplier is centred in the three columns 6 to 8 that the small bar covers.
        Locate(row, 6 + (3 - len(m1)) / 2.0);
        ovPrint(text(m1));
    }
    for (double row : {18.0, 20.0}) {
        Locate(row, 6 + (3 - len(m2)) / 2.0);
        ovPrint(text(m2));
    }
    Pause();

    wbWipe(50);
    wbWordWrap("Notice that we're multiplying each fraction by 1, so we're not changing its value.");
    Pause();
    const int newNum1 = p.num1 * m1, newNum2 = p.num2 * m2;
    Locate(14, 12 + (lcdLen - len(newNum1)) / 2.0);
    ovPrint(text(newNum1));
    Locate(18, 12 + (lcdLen - len(newNum2)) / 2.0);
    ovPrint(text(newNum2));
    Pause();

    // The rewritten fractions take the place of the question mark.
    for (int i = 1; i <= 2; ++i) {
        AnimStep(9 + 4 * i, 1, 11, 1, Down, 3, 130, 1);
        AnimToColumn(10 + 4 * i, 12, lcdLen + 1, 3, nextCol, 250, 1);
        AnimStep(10 + 4 * i, nextCol, lcdLen + 1, 3, Up, 1 + 4 * i, 250, 1);
        rp = 9;
        PrintFractionTerm(rp + 1, nextCol, i == 1 ? newNum1 : newNum2, lcd, i == 1 ? p.opText() : "=");
        if (i == 1)
            Pause();
    }
    AnimStep(20, 1, 40, 1, Down, 4, 70, 1);
    wbHide();
    Pause();
    WipeBoxMessage("Now that we have two fractions with the same denominator we can" + opVerb + "the numerators.");
    Pause();

    // For 1/4 + 1/6 the rewritten numerators are 3 and 2, so s = 5 over 12; generateProblem never
    // keeps a result of 0 or less, so s is positive.
    const int s = newNum1 + p.opSign * newNum2;
    const Reduced reduced = ReduceByPrimes(s, lcd);
    // With nothing to reduce and a proper result the line ends without an equals sign and the
    // explanation stops there; otherwise a reduction or a mixed-number step follows.
    std::string sign = reduced.count == -1 && s > 0 && s < lcd ? "" : "=";
    rp = 9;
    PrintFractionTerm(rp + 1, nextCol, s, lcd, sign);
    Pause();
    if (!sign.empty()) {
        int num = s, den = lcd;
        if (reduced.count >= 0) {
            num = reduced.num;
            den = reduced.den;
            WipeBoxMessage("Since we should not leave a fraction in a non-reduced form, let's simplify or reduce the "
                           "fraction.");
            Pause();
            // The same test after the reduction: a proper fraction ends the line.
            sign = num > 0 && num < den ? "" : "=";
            rp = 9;
            PrintFractionTerm(rp + 1, nextCol, num, den, sign);
            Pause();
        }
        // An improper result becomes a whole part and a remainder: 7 over 6 gives 1 and 1 over 6,
        // and a remainder of 0 leaves the whole number alone.
        if (!sign.empty() && num >= den) {
            WipeBoxMessage("Do not leave a fraction with a larger numerator than denominator. Instead, create a "
                           "mixed number.");
            Pause();
            Locate(10, nextCol);
            ovPrint(text(num / den));
            nextCol += len(num / den) + 1;
            if (num % den != 0) {
                rp = 9;
                PrintFractionTerm(rp + 1, nextCol, num % den, den, "");
            }
            Pause();
        }
    }
    WipeBoxMessage("This is our final answer.  We should always put our answers in simplest form.");
    Pause();
}
