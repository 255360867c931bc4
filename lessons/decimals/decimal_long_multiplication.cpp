#include "lessons/decimals/decimal_long_multiplication.h"

#include "engine/flow/lesson_kit.h"

namespace decimal_long_multiplication {

namespace {

constexpr double kSpeed = 125;

void clearWorkLine()
{
    Locate(17, 15);
    ovPrint(std::string(11, ' '));
}

void printAt(double row, double column, const std::string &text)
{
    Locate(row, column);
    ovPrint(text);
}

void move(double r, double c, double w, double d, double dist, double erase)
{
    Anim(r, c, w, 1, d, dist, kSpeed, erase);
}

void arrowOver(double column, platform::Color colr)
{
    ovDrawArrow1Segment(6.5, column, 8.5, column, colr, "NA", "A");
}

} // namespace

std::string FirstPartial(const std::string &digits1, const std::string &digits2)
{
    const std::string second = SecondPartial(digits1, digits2);
    const std::string first =
        "000" + std::to_string(std::stol(digits1) * (digits2.back() - '0'));
    return first.substr(first.size() - second.size());
}

std::string SecondPartial(const std::string &digits1, const std::string &digits2)
{
    return std::to_string(std::stol(digits1) * (digits2.front() - '0') * 10);
}

void WorkMultiplication(const std::string &digits1, const std::string &digits2, const Steps &steps)
{
    steps.say("Let's begin multiplying in the ones column.");
    arrowOver(20, colors::Yellow);
    steps.pause();

    std::string carryDigit;
    for (int m = 1; m <= 2; ++m) {
        const char multiplier = m == 1 ? digits2.back() : digits2.front();
        const double R = 12 + m;
        for (int k = 1; k <= 3; ++k) {
            const char multiplicand = digits1[std::size_t(3 - k)];
            const double D = 22 - 2 * k;
            const double C = 22 - 2 * k - 2 * (m - 1);
            if (k > 1) {
                clearWorkLine();
                arrowOver(D + 2, colors::PanelBlue);
                arrowOver(D, colors::Yellow);
            }
            // The work line: digit times digit.
            printAt(17, 15, std::string(1, multiplier));
            Delay(0.7);
            printAt(17, 17, chars::Times);
            Delay(0.7);
            printAt(17, 19, std::string(1, multiplicand));
            Delay(0.7);
            printAt(17, 21, "=");
            Delay(0.7);
            std::string stepResult = std::to_string((multiplier - '0') * (multiplicand - '0'));
            double S = 23;
            printAt(17, S, stepResult);
            // The carry from the last product of the row is added to this one.
            bool carryAdded = false;
            if (k > 1 && !carryDigit.empty()) {
                steps.pause();
                steps.say("Now we have to add the " + carryDigit +
                          " that we carried from the last multiplication.");
                steps.pause();
                clearWorkLine();
                const double L = double(stepResult.size());
                printAt(17, 15, stepResult);
                Delay(0.7);
                printAt(17, 16 + L, "+");
                Delay(0.7);
                printAt(17, 18 + L, carryDigit);
                Delay(0.7);
                printAt(17, 20 + L, "=");
                Delay(0.7);
                stepResult = std::to_string(std::stoi(stepResult) + std::stoi(carryDigit));
                S = 22 + L;
                printAt(17, S, stepResult);
                Delay(0.7);
                carryAdded = true;
            } else if (m == 2 && k == 1) {
                Delay(0.7);
            } else {
                steps.pause();
            }
            // The result goes up under the rule and left until its last digit stands in C.
            const double n = double(stepResult.size());
            const double target = k == 1 ? R : R + 1;
            move(17, S, n, 1, 17 - target, 0);
            move(target, S, n, 3, S + n - 1 - C, 1);
            if (k > 1)
                move(R + 1, C - n + 1, n, 1, 1, 1);
            if (k == 3 && std::stoi(stepResult) > 9)
                move(R, C - 1, 1, 3, 1, 1);
            if (!(m == 1 && k == 3 && carryAdded))
                steps.pause();
            if (k < 3) {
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
        clearWorkLine();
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
    Anim(13, 12, 9, 2, 2, 2, kSpeed, 1);
    printAt(16, 10, "+");
    ovDrawHorizLineWithColor(17, 10, 20, 2, colors::White);
    steps.pause();
    const std::string first = FirstPartial(digits1, digits2);
    const std::string second = SecondPartial(digits1, digits2);
    const int columnBase = 20 - 2 * int(second.size());
    int columnCarry = 0;
    for (int i = int(second.size()); i >= 1; --i) {
        const int columnSum = (first[std::size_t(i - 1)] - '0') + (second[std::size_t(i - 1)] - '0') +
            columnCarry;
        const double c = columnBase + 2 * i;
        if (columnSum > 9 && i > 1) {
            printAt(18, c, std::to_string(columnSum % 10));
            printAt(14, c - 2, std::to_string(columnSum / 10));
            columnCarry = columnSum / 10;
        } else if (columnSum > 9) {
            printAt(18, c - 1, std::to_string(columnSum));
        } else {
            printAt(18, c, std::to_string(columnSum));
            columnCarry = 0;
        }
        Delay(0.7);
    }
    steps.pause();
}

} // namespace decimal_long_multiplication
