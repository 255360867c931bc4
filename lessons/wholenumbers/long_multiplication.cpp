#include "lessons/wholenumbers/long_multiplication.h"

#include "lessons/wholenumbers/column_layout.h"

#include "engine/flow/lesson_kit.h"

#include <cstdlib>

namespace long_multiplication {

namespace {

constexpr double kPause = 0.8;
constexpr double kSpeed = 125;

// Every wiper message after the first wipes the box first.
void Say(const std::string &text)
{
    wbWipe();
    wbWordWrap(text);
}

void Arrow(double column, platform::Color colour)
{
    ovDrawArrow1Segment(7, column, 9, column, colour, "NA", "A");
}

std::string Text(long v)
{
    return NumStr(double(v));
}

// The value v (L digits, printed from column c0 of row 17) slides into partial product j
// (row 13 + j) with its last digit in column 21 - k - j; from the second multiplication on it
// travels along the row below and rises into place, under the digits already there.
void MoveIntoPlace(int j, int k, int L, int c0)
{
    if (k == 1) {
        Anim(17, 23, L, 1, 1, 4 - j, kSpeed, 0);
        Anim(13 + j, 23, L, 1, 3, L + 2 + j, kSpeed, 1);
        return;
    }
    const int start = 22 - k - j - L;
    Anim(17, c0, L, 1, 1, 3 - j, kSpeed, 0);
    Anim(14 + j, c0, L, 1, 3, c0 - start, kSpeed, 1);
    Anim(14 + j, start, L, 1, 1, 1, kSpeed, 1);
}

// The carry digit (the first of the value in row 13 + j) goes round the left of the working up
// to row 9 over the next multiplicand digit, and is written again there in cyan.
void MoveCarry(int j, int k, const std::string &c)
{
    Anim(13 + j, 20 - k - j, 1, 1, 3, 5 - k, kSpeed, 1);
    Anim(13 + j, 15 - j, 1, 1, 1, 4 + j, kSpeed, 1);
    Anim(9, 15 - j, 1, 1, 4, 5 - k + j, kSpeed, 1);
    Locate(9, 20 - k);
    ovColorPrint(c, colors::Cyan);
}

} // namespace

void ShowFactors(const std::string &prompt, const std::string &multiplicand,
                 const std::string &multiplier)
{
    Locate(4, 1);
    WordWrap(prompt);
    column_layout::PrintRightAligned(10, 20, multiplicand, 3);
    Locate(11, 17);
    ovPrint(chars::Times + " " + multiplier);
    ovDrawHorizLine(12, 16, 20, 2);
}

std::string WorkLineProduct(char b, char a, double seconds)
{
    column_layout::PrintPiece(17, 15, std::string(1, b), seconds);
    column_layout::PrintPiece(17, 17, chars::Times, seconds);
    column_layout::PrintPiece(17, 19, std::string(1, a), seconds);
    column_layout::PrintPiece(17, 21, "=", seconds);
    const std::string v = Text((a - '0') * (b - '0'));
    Locate(17, 23);
    ovPrint(v);
    return v;
}

std::string WorkLineAddCarry(const std::string &v, const std::string &c, double seconds)
{
    column_layout::ClearCells(17, 15, 11);
    const int L = static_cast<int>(v.size());
    column_layout::PrintPiece(17, 15, v, seconds);
    column_layout::PrintPiece(17, 16 + L, "+", seconds);
    column_layout::PrintPiece(17, 18 + L, c, seconds);
    column_layout::PrintPiece(17, 20 + L, "=", seconds);
    const std::string sum = Text(std::atol(v.c_str()) + std::atol(c.c_str()));
    column_layout::PrintPiece(17, 22 + L, sum, seconds);
    return sum;
}

void AddPartials(const std::string &first, const std::string &second, int spacing,
                 std::optional<platform::Color> carryColour, double seconds)
{
    const int len = static_cast<int>(second.size());
    const int o = 20 - spacing * len;
    int carry = 0;
    for (int i = len; i >= 1; --i) {
        const int s = (first[std::size_t(i - 1)] - '0') + (second[std::size_t(i - 1)] - '0') + carry;
        const std::string st = Text(s);
        const int c = o + spacing * i;
        if (s > 9 && i == 1) {
            // The leftmost column writes its whole sum, one column further left.
            Locate(18, c - 1);
            ovPrint(st);
        } else if (s > 9) {
            Locate(18, c);
            ovPrint(st.substr(1));
            Locate(14, c - spacing);
            if (carryColour)
                ovColorPrint(st.substr(0, 1), *carryColour);
            else
                ovPrint(st.substr(0, 1));
            carry = st[0] - '0';
        } else {
            Locate(18, c);
            ovPrint(st);
            carry = 0;
        }
        Delay(seconds);
    }
}

std::string FirstPartial(const std::string &multiplicand, const std::string &multiplier)
{
    const std::string p1 = Text(std::atol(multiplicand.c_str()) * (multiplier.back() - '0'));
    const std::string p2 = SecondPartial(multiplicand, multiplier);
    // Zeros in front up to the second's length (a multiplier ending in 0 makes the first "0").
    return std::string(p2.size() > p1.size() ? p2.size() - p1.size() : 0, '0') + p1;
}

std::string SecondPartial(const std::string &multiplicand, const std::string &multiplier)
{
    return Text(std::atol(multiplicand.c_str()) * (multiplier.front() - '0') * 10);
}

void Work(const std::string &multiplicand, const std::string &multiplier,
          const std::function<void()> &pause)
{
    const int n = static_cast<int>(multiplicand.size());
    wbPrepare(20.5, 38, 4, colors::White, colors::Black);
    wbShow();
    wbWordWrap("Let's begin multiplying in the ones column.");
    Arrow(20, colors::Cyan);
    pause();
    Arrow(20, colors::PanelBlue);

    // ---- the partial products ----------------------------------------------------------------
    std::string c; // the carry, empty when there is none
    for (int j = 0; j <= 1; ++j) {
        const char b = j == 0 ? multiplier.back() : multiplier.front();
        for (int k = 1; k <= n; ++k) {
            const char a = multiplicand[std::size_t(n - k)];
            if (k >= 2) {
                Say("Now let's perform the next multiplication.");
                pause();
                column_layout::ClearCells(17, 15, 11);
            }
            std::string v = WorkLineProduct(b, a, kPause);
            int c0 = 23;
            if (k == 1 || c.empty()) {
                Delay(double(kPause));
            } else {
                pause();
                Say("Now we have to add the " + c + " that we carried from the last multiplication.");
                pause();
                c0 = 22 + static_cast<int>(v.size());
                v = WorkLineAddCarry(v, c, kPause);
            }
            MoveIntoPlace(j, k, static_cast<int>(v.size()), c0);
            pause();
            // The last multiplication of a row is written whole; any other leaves its carry.
            if (k < n) {
                if (std::atol(v.c_str()) > 9) {
                    c = v.substr(0, 1);
                    Say("Since " + v + " is greater than 9, we have to carry the " + c + ".");
                    pause();
                    MoveCarry(j, k, c);
                    pause();
                } else {
                    c.clear();
                }
            }
        }
        if (j == 0) {
            column_layout::ClearCells(9, 18, 3);
            column_layout::ClearCells(17, 15, 11);
            Arrow(19, colors::Cyan);
            Say("Now let's multiply in the tens column.");
            pause();
            Arrow(19, colors::PanelBlue);
        }
    }

    // ---- the sum of the partial products --------------------------------------------------------
    column_layout::ClearCells(8, 19, 1);
    column_layout::ClearCells(9, 18, 3);
    column_layout::ClearCells(17, 15, 11);
    Say("Finally, let's add up each column to find the final answer.");
    pause();
    Say("Let's move down the numbers we are adding.  This will give us room in case we have to "
        "carry.");
    pause();
    Anim(13, 16, 5, 2, 2, 2, kSpeed, 1);
    Locate(16, 15);
    ovPrint("+");
    ovDrawHorizLine(17, 16, 20, 2);
    pause();
    AddPartials(FirstPartial(multiplicand, multiplier), SecondPartial(multiplicand, multiplier), 1,
                colors::Cyan, kPause);
    pause();
}

} // namespace long_multiplication
