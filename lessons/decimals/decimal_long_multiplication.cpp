/*
 * Animates the long multiplication of a three-digit number by a two-digit one on the lesson panel.
 * It uses the whole-number block's work line, its carry addition and its partial-product addition.
 * For each digit of the second number (ones first), each digit of the first number is multiplied
 * on row 17 and the result is moved up into its partial-product row. Any tens digit is carried to
 * row 9 above the next digit. carryDigit is the state passed from one product to the next, and the
 * pauses and sentences come from the caller's Steps.
 */
#include "lessons/decimals/decimal_long_multiplication.h"

#include "lessons/wholenumbers/column_layout.h"
#include "lessons/wholenumbers/long_multiplication.h"

#include "engine/flow/lesson_kit.h"

namespace decimal_long_multiplication {

namespace {

constexpr double kSpeed = 125;

void printAt(double row, double column, const std::string &text)
{
    Locate(row, column);
    ovPrint(text);
}

// Every move is one row high and runs at kSpeed; the last argument says whether the moving text is
// erased behind it.
void move(double r, double c, double w, double d, double dist, double erase)
{
    Anim(r, c, w, 1, d, dist, kSpeed, erase);
}

void arrowOver(double column, platform::Color colr)
{
    ovDrawArrow1Segment(6.5, column, 8.5, column, colr, "NA", "A");
}

} // namespace

void WorkMultiplication(const std::string &digits1, const std::string &digits2, const Steps &steps)
{
    steps.say("Let's begin multiplying in the ones column.");
    arrowOver(20, colors::Yellow);
    steps.pause();

    std::string carryDigit;
    for (int m = 1; m <= 2; ++m) {
        // For m = 1 the multiplier is the ones digit of digits2, for m = 2 its tens digit. Its
        // partial product goes on row R, 13 or 14.
        const char multiplier = m == 1 ? digits2.back() : digits2.front();
        const double R = 12 + m;
        for (int k = 1; k <= 3; ++k) {
            // k = 1 to 3 walks digits1 from its last digit leftward, and D is that digit's column
            // (20, 18, 16). C, where the product's last digit must stand, equals D on the first
            // row and lies two columns further left on the second row, one place to the left.
            const char multiplicand = digits1[std::size_t(3 - k)];
            const double D = 22 - 2 * k;
            const double C = 22 - 2 * k - 2 * (m - 1);
            if (k > 1) {
                column_layout::ClearCells(17, 15, 11);
                // The previous arrow is redrawn in PanelBlue, and the new arrow is drawn in yellow
                // over the current digit.
                arrowOver(D + 2, colors::PanelBlue);
                arrowOver(D, colors::Yellow);
            }
            // The work line: digit times digit.
            std::string stepResult = long_multiplication::WorkLineProduct(multiplier, multiplicand, 0.7);
            double S = 23;
            // The carry from the last product of the row is added to this one.
            bool carryAdded = false;
            if (k > 1 && !carryDigit.empty()) {
                steps.pause();
                steps.say("Now we have to add the " + carryDigit +
                          " that we carried from the last multiplication.");
                steps.pause();
                // With a carry, the result is taken to start at column 22 plus the product's
                // length, and the carry is added to it on the work line.
                S = 22 + double(stepResult.size());
                stepResult = long_multiplication::WorkLineAddCarry(stepResult, carryDigit, 0.7);
                carryAdded = true;
            } else if (m == 2 && k == 1) {
                Delay(0.7);
            } else {
                steps.pause();
            }
            // The result goes up under the rule and left until its last digit stands in C.
            const double n = double(stepResult.size());
            const double target = k == 1 ? R : R + 1;
            // The result rises from row 17 and then moves left until its last digit stands in C.
            // Example: first row, 5 x 7 = 35 at S = 23 rises 4 rows to row 13, then moves left 23
            // + 2 - 1 - 20 = 4 columns, ending in columns 19 and 20.
            move(17, S, n, 1, 17 - target, 0);
            move(target, S, n, 3, S + n - 1 - C, 1);
            // Later results travel along row R + 1, below the digits already placed on row R, and
            // then step up into place.
            if (k > 1)
                move(R + 1, C - n + 1, n, 1, 1, 1);
            // The last product of a row keeps its tens digit, which is moved one more column left
            // to C - 2 to keep the every-second-column spacing.
            if (k == 3 && std::stoi(stepResult) > 9)
                move(R, C - 1, 1, 3, 1, 1);
            if (!(m == 1 && k == 3 && carryAdded))
                steps.pause();
            if (k < 3) {
                // A carry's tens digit leaves the row: it goes left from C - 1 to column 12, up to
                // row 9, then right to D - 2, over the next digit of digits1. Example: the 3 of 35
                // ends in column 18.
                if (std::stoi(stepResult) > 9) {
                    carryDigit = stepResult.substr(0, 1);
                    steps.say("Since this value is greater than 9, we have to carry.");
                    steps.pause();
                    move(R, C - 1, 1, 3, C - 1 - 12, 1);
                    move(R, 12, 1, 1, R - 9, 1);
                    move(9, 12, 1, 4, D - 2 - 12, 1);
                    steps.pause();
                } else {
                    carryDigit.clear();
                }
                steps.say("Now let's perform the next multiplication.");
                steps.pause();
            }
        }
        // The arrows and the carries of the row go.
        for (int r = 6; r <= 9; ++r)
            printAt(r, 16, std::string(6, ' '));
        column_layout::ClearCells(17, 15, 11);
        if (m == 1) {
            steps.say("Now let's multiply in the tens column.");
            arrowOver(20, colors::Yellow);
            steps.pause();
        }
    }

    // The addition of the partial products.
    steps.say("Finally, let's add up each column to find the final answer.");
    steps.pause();
    steps.say("Let's move down the numbers we are adding.  This will give us room in case we have "
              "to carry.");
    steps.pause();
    // The two partial-product rows (13 and 14, nine wide from column 12) move down two rows to 15
    // and 16, above the "+" and the rule on row 17.
    Anim(13, 12, 9, 2, 2, 2, kSpeed, 1);
    printAt(16, 10, "+");
    ovDrawHorizLineWithColor(17, 10, 20, 2, colors::White);
    steps.pause();
    // A digit in every second column; the carries in the panel's colour.
    long_multiplication::AddPartials(long_multiplication::FirstPartial(digits1, digits2),
                                     long_multiplication::SecondPartial(digits1, digits2), 2,
                                     std::nullopt, 0.7);
    steps.pause();
}

} // namespace decimal_long_multiplication
