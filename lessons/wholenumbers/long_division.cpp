/*
 * Draws a long division and then works it on the lesson panel one step at a time. ShowDivision
 * lays out the divisor, the dividend, the bracket and the bar. Work expects that layout on row 8.
 * It finds the first partial dividend with firstPartial, then repeats divide, multiply, subtract
 * and bring down, telling each step in the wiper box and waiting on the caller's pause between
 * steps.
 */
#include "lessons/wholenumbers/long_division.h"

#include "engine/flow/lesson_kit.h"

#include <cstdlib>

namespace long_division {

namespace {

std::string Text(long v)
{
    return NumStr(double(v));
}

int Len(long v)
{
    return static_cast<int>(Text(v).size());
}

void Say(const std::string &message)
{
    wbWipe();
    wbWordWrap(message);
}

void SetPanelBold(bool on)
{
    platform::Surface &s = frmPR().pnlLesson.surface();
    platform::Font f = s.font();
    f.bold = on;
    s.setFont(f);
}

} // namespace

void ShowDivision(double row, const std::string &prompt, const std::string &divisor,
                  const std::string &dividend)
{
    Locate(4, 1);
    WordWrap(prompt);
    // The divisor is right-aligned by starting it its own length left of 18.7, so "23" starts at
    // column 16.7.
    Locate(row, 18.7 - double(divisor.size()));
    ovPrint(divisor);
    Locate(row, 20);
    ovPrint(dividend);
    // The division bracket: a large light ")" between the divisor and the dividend.
    Locate(row - 0.35, 18.7);
    SetpnlLessonFontSize(28);
    // The bracket is printed large and not bold. Bold is then switched on whatever it was before,
    // so the panel is left bold.
    SetPanelBold(false);
    ovPrint(")");
    SetPanelBold(true);
    RestorepnlLessonFontSize();
    ovDrawHorizLine(float(row - 0.6), 19, float(20.1 + double(dividend.size())), 2);
}

// Drops the last digit until the divisor no longer goes in, keeping the value before each drop.
// For 12328 by 23, the values 12328, 1232 and 123 all hold the divisor and 12 does not, so partial
// is 123 and tooSmall is 12. A dividend smaller than the divisor never enters the loop, and both
// fields are then the dividend.
FirstPartial firstPartial(long dividend, long divisor)
{
    FirstPartial f;
    long partial = dividend;
    long kept = partial;
    while (partial / divisor >= 1) {
        kept = partial;
        partial /= 10;
    }
    f.tooSmall = partial;
    f.partial = kept;
    return f;
}

void Work(const std::string &divisor, const std::string &dividend,
          const std::function<void()> &pause)
{
    const long dv = std::atol(divisor.c_str());
    const long quotient = std::atol(dividend.c_str()) / dv;
    wbPrepare(20, 37, 4.5, colors::White, colors::Black);
    wbShow();

    const FirstPartial first = firstPartial(std::atol(dividend.c_str()), dv);
    long partial = first.partial;
    Say(divisor + " cannot divide into " + Text(first.tooSmall) + ".  So let's divide " + divisor +
        " into " + Text(partial) + ".");
    pause();

    // The first quotient digit stands over the last digit of the first partial dividend.
    long d = partial / dv;
    // Dividend digits stand from column 20, so the last digit of a partial of length L is in
    // column 19 + L; for 123 that is column 22.
    int quotientCol = Len(partial) + 19;
    Locate(6.5, quotientCol);
    ovPrint(Text(d));
    ++quotientCol;
    std::string quotientText = Text(d);
    Say(divisor + " divides into " + Text(partial) + "\r" + Text(d) + " time" + PluralS(double(d)) +
        ".");
    pause();
    Say("We'll multiply " + divisor + " by " + Text(d) + " and subtract the result from " +
        Text(partial) + ".");
    pause();

    int workRow = 9;
    long product = d * dv;
    // Blanks pad the product to the partial's length so both end in the same column.
    std::string workText = std::string(std::size_t(Len(partial) - Len(product)), ' ') + Text(product);
    Locate(9, 20);
    ovPrint(workText);
    ovDrawHorizLine(10.2f, 20, float(int(workText.size()) + 19), 2);
    workRow += 3;
    long difference = partial - product;
    // The remainder is right-aligned under the partial, and workCol then moves past it to the next
    // dividend digit's column. For 123 - 115 = 8, the 8 goes in column 22 and workCol becomes 23.
    int workCol = Len(partial) + 20 - Len(difference);
    Locate(11, workCol);
    ovPrint(Text(difference));
    workCol += Len(difference);
    workText = Text(difference);
    pause();
    int nextDigit = Len(partial) + 1;

    // Each pass adds one quotient digit, and the loop ends once those digits make the whole
    // quotient. This relies on the quotient having no digit 0 and the division coming out even.
    while (std::atol(quotientText.c_str()) != quotient) {
        const std::string digit = dividend.substr(std::size_t(nextDigit - 1), 1);
        Say("Now let's bring down the " + digit + ".");
        pause();
        // The digit slides down from the dividend beside the remainder; the dividend keeps it.
        Locate(workRow - 1, workCol);
        Anim(8, workCol, 1, 1, 2, workRow - 9, 200, 0);
        workText += digit;
        ++workCol;
        pause();
        Say("Now let's divide " + divisor + " into " + Text(std::atol(workText.c_str())) + ".");
        pause();
        partial = std::atol(workText.c_str());
        d = partial / dv;
        Locate(6.5, quotientCol);
        ovPrint(Text(d));
        ++quotientCol;
        quotientText += Text(d);
        workCol -= Len(partial);
        product = d * dv;
        workText = std::string(std::size_t(Len(partial) - Len(product)), ' ') + Text(product);
        Locate(workRow, workCol);
        ovPrint(workText);
        ovDrawHorizLine(float(workRow + 1.2), float(workCol),
                        float(workCol - 1 + int(workText.size())), 2);
        // Each step takes three rows (product, bar, remainder): products go on rows 9, 12, 15 and
        // remainders on rows 11, 14, 17.
        workRow += 3;
        Say("Now let's subtract.");
        pause();
        difference = partial - product;
        workCol += Len(partial) - Len(difference);
        Locate(workRow - 1, workCol);
        ovPrint(Text(difference));
        workCol += Len(difference);
        workText = Text(difference);
        ++nextDigit;
        pause();
    }

    Say("Since the remainder is zero, we are done.");
    pause();
    Say("The final answer is " + Text(quotient) + ".");
    lblNotesPrepare(1, 6.7f, 29, " Final Answer ", colors::Yellow, colors::Red, "", -1, 0, 14);
    lblNotesShow(1);
    GetCtrlRowCol(frmPR().picNotes(1));
    ovDrawArrow1Segment(6.5, gCtrlRowCol(1), 6.5, 26, colors::Yellow, "NA", "A");
}

} // namespace long_division
