/*
 * Runs the place-value lesson's four concept screens and its problems on the shared decimal lesson
 * script, using this lesson's model to draw problems and choices. The drawing helpers place
 * everything from the current problem's whole and decimal digit counts: the number on one row, one
 * label row per place above it, and an arrow joining each label to its digit. Screen 3 replaces
 * the problem with the fixed number 954.27 before using these helpers. Explain uses them on the
 * drawn problem, labelling every place before tracing the asked one in yellow.
 */
#include "lessons/decimals/place_value_and_decimal_numbers.h"

#include "lessons/decimals/decimal_lesson.h"
#include "lessons/decimals/place_value_and_decimal_numbers_model.h"

#include "engine/flow/lesson_kit.h"

namespace {

using namespace place_value_and_decimal_numbers;

class PlaceValueAndDecimalNumbers
    : public DecimalLessonScript<Problem, generateProblem, makeChoices> {
public:
    PlaceValueAndDecimalNumbers()
    {
        ListConceptScreens({&PlaceValueAndDecimalNumbers::Screen1, &PlaceValueAndDecimalNumbers::Screen2,
                            &PlaceValueAndDecimalNumbers::Screen3, &PlaceValueAndDecimalNumbers::Screen4});
    }

protected:
    std::string LessonTitle() const override { return "Place Value and Decimal Numbers"; }
    // The labelling arrows of the screens and the explanation need the small heads.
    void StartUp() override { gSmallArrowheads = -1; }
    void ShowProblem() override;
    void ExampleProblem() override;
    void Explain() override;
    void AskProblem() override;

private:
    void Screen1();
    void Screen2();
    void Screen3();
    void Screen4();

    // The layout that screen 3 and the explanation share (see the model's places).
    int X() const { return problem.wholeDigits; }
    int Y() const { return problem.decimalDigits; }
    // The labels take rows 9 to X + Y + 8 (place + X + 4, starting from firstPlace), so the number
    // sits two rows below the last label. For 954.27 the labels are on rows 9 to 13 and the number
    // on row 15.
    double numberRow() const { return X() + Y() + 10; }
    // This is the digit's column when the number is printed from column 11 - X. Whole places 1 to
    // 4 fall at columns 7 to 10, the point at 11, and decimal places 5 to 7 skip it, at 12 to 14.
    static double digitColumn(int place) { return place <= 4 ? place + 6 : place + 7; }
    double labelRow(int place) const { return place + X() + 4; }
    void printNumber();
    void printLabel(int place);
    void drawArrow(int place, platform::Color colr);
    // Every place's label and arrow, whole places from the ones leftwards, then the decimal
    // places from the tenths rightwards, each followed by a pause.
    void labelAllPlaces();
};

// ---- the place layout --------------------------------------------------------------------------

void PlaceValueAndDecimalNumbers::printNumber()
{
    Locate(numberRow(), 11 - X());
    ovPrint(problem.numberText);
}

void PlaceValueAndDecimalNumbers::printLabel(int place)
{
    // Labels start one column right of Y + 13, where each arrow meets its label, so more decimal
    // digits push the labels right.
    Locate(labelRow(place), Y() + 14);
    ovPrint(std::string(kPlaceName[std::size_t(place)]) + " place");
}

void PlaceValueAndDecimalNumbers::drawArrow(int place, platform::Color colr)
{
    // This row lies four tenths above the number's row, so each arrow ends or starts just above
    // its digit.
    const double digitTop = X() + Y() + 9.4;
    // A trace down runs from the label to the digit. "up" swaps the two ends and the last
    // argument, so the arrow runs from the digit to the label.
    if (problem.traceDirection != "up")
        ovDrawArrow2Segment(labelRow(place) + 0.1, Y() + 13, digitTop, digitColumn(place), colr,
                            "NA", "A", "H");
    else
        ovDrawArrow2Segment(digitTop, digitColumn(place), labelRow(place) + 0.1, Y() + 13, colr,
                            "NA", "A", "V");
}

void PlaceValueAndDecimalNumbers::labelAllPlaces()
{
    // For 954.27 the labels appear for places 4, 3, 2, then 5 and 6.
    for (int p = 4; p >= problem.firstPlace(); --p) {
        printLabel(p);
        drawArrow(p, colors::Cyan);
        Pause();
    }
    for (int p = 5; p <= problem.lastPlace(); ++p) {
        printLabel(p);
        drawArrow(p, colors::Cyan);
        Pause();
    }
}

// ---- concept screens ----------------------------------------------------------------------

void PlaceValueAndDecimalNumbers::Screen1()
{
    Locate(3, 1);
    WordWrap(std::string("Sometimes you will see numbers that contain a \\ydecimal ") +
             "point\\z, such as the following number:");
    Locate(8, 17);
    ovPrint("31.765");
    Pause();
    Locate(11, 1);
    WordWrap(std::string("The part of the number to the left of the decimal point ") +
             "is the \\ywhole number part\\z.  The part to the right of the " +
             "decimal point is the \\yfractional part\\z.");
    Pause();
}

void PlaceValueAndDecimalNumbers::Screen2()
{
    // Three different digits 1 to 9, new every time the screen is shown (drawn before the screen
    // is started, from the clock's seed).
    pickRange = 9;
    pickCount = 3;
    ShuffleOrder();
    // choiceOrder(k) is the k-th shuffled digit. The number is printed as .d(3)d(2)d(1), so every
    // later line names the digits in that same order.
    const auto d = [this](int k) { return NumStr(choiceOrder(k)); };
    Locate(3, 1);
    ovPrint("Let's look at the number below:");
    ovPrint();
    ovPrints(std::string(18, ' ') + ".");
    for (int k = 3; k >= 1; --k)
        ovPrints(d(k));
    ovPrint();
    Pause();
    Locate(7, 1);
    ovPrint("This can also be expressed as");
    ovPrint();
    ovPrint(std::string(12, ' ') + "." + d(3) + " + " + ".0" + d(2) + " + " + ".00" + d(1));
    Pause();
    Locate(11, 1);
    WordWrap("We can go even further and write it like this:");
    Locate(14, 1);
    ovPrint("        " + d(3) + "(.1)" + " + " + d(2) + "(.01)" + " + " + d(1) + "(.001)");
    Pause();
    // Row r names digit d(19 - r) and place r - 11. Row 16 pairs d(3) with the tenths (place 5),
    // and row 18 pairs d(1) with the thousandths (place 7).
    for (int r = 16; r <= 18; ++r) {
        Locate(r, 1);
        WordWrap("  The \\y" + d(19 - r) + "\\z is in the \\y" + kPlaceName[std::size_t(r - 11)] +
                 "\\z place.");
        Pause();
    }
    Locate(20, 1);
    WordWrap("The value of each of the 3 digits in our number, " + d(3) + ", " + d(2) + " and " +
             d(1) + ", depends on its position.");
    Pause();
}

void PlaceValueAndDecimalNumbers::Screen3()
{
    // From here the screen and the layout helpers work on 954.27: X = 3, Y = 2, places 2 to 6.
    problem = fixedExample();
    wbPrepare(2.5, 38, 5, colors::White, colors::Black);
    wbShow();
    wbWordWrap(std::string("Let's study the idea of \\rplace value\\z further by looking ") +
               "at the number below, which has both a whole part and a " + "fractional part.");
    printNumber();
    Pause();
    say("Let's identify the position of each of the digits, starting at the decimal point.");
    Pause();
    labelAllPlaces();

    // Labels, arrows and number slide left until the number starts at column 1.
    say("Now let's identify the value of each of the digits.");
    AnimStep(9, 11 - X(), 27, 9, 3, 10 - X(), 50, 1);
    Pause();

    // After the slide left by 10 - X columns, a label starts at column X + Y + 4 and holds the
    // name plus " place". This column leaves one blank after it: for 954.27, "hundreds place" ends
    // at column 22 and the "=" goes at 24.
    const auto equalsColumn = [this](int p) {
        return double(X() + Y() + 11 + int(std::string(kPlaceName[std::size_t(p)]).size()));
    };
    // Whole values get a trailing point so that every value has a point to line up on: "900.",
    // "50.", "4.", ".2", ".07".
    const auto valueText = [this](int p) {
        return digitValueText(problem, p) + (p <= 4 ? "." : "");
    };
    const std::string hb = chars::HardBlank;
    for (int p = problem.firstPlace(); p <= problem.lastPlace(); ++p) {
        const std::string name = kPlaceName[std::size_t(p)];
        const std::string digit = NumStr(problem.placeDigit[std::size_t(p)]);
        Locate(labelRow(p), equalsColumn(p));
        ovPrint("=");
        say("Since " + digit + " is in the " + name + " place," +
                   " the value of that place is " + digit + hb + chars::Dot + hb +
                   placeValueText(p) + hb + "=" + hb + digitValueText(problem, p) + ".");
        Pause();
        Locate(labelRow(p), equalsColumn(p) + 2);
        ovPrint(valueText(p));
        Pause();
    }
    Locate(7.5, 35);
    ovColorPrint("value", colors::Cyan);
    // Every value slides right until its decimal point stands in column 40 - Y.
    const double pointColumn = 40 - Y();
    for (int p = problem.firstPlace(); p <= problem.lastPlace(); ++p) {
        const std::string v = valueText(p);
        const double start = equalsColumn(p) + 2;
        // The point is the last character of a whole value and the first of a decimal one. For
        // example, "900." starts at column 26, has its point at 29, and moves 9 columns to reach
        // 38.
        const double point = p <= 4 ? start + double(v.size()) - 1 : start;
        AnimStep(labelRow(p), start, p == 2 ? 4 : 3, 1, 4, pointColumn - point, 20, 1);
    }
    // For 954.27 the "+" goes at row 13, column 35, beside the last value. The sum printed at row
    // 15, column 35 then has its point at 38, like the values.
    Locate(X() + Y() + 8, 40 - X() - Y());
    ovPrint("+");
    ovDrawHorizLine(14, 35, 40, 2);
    // Blanks erase the "=" signs, since the values have moved away from their labels.
    for (int p = problem.firstPlace(); p <= problem.lastPlace(); ++p) {
        Locate(labelRow(p), equalsColumn(p));
        ovPrint(" ");
    }
    Pause();
    say("Now, add the values of each of the places.");
    Pause();
    Locate(15, 35);
    ovPrint(problem.numberText);
    Pause();
    say("This value is the same as the original value.");
    // For 954.27 the arrow runs from column 7 to 34, between the slid original number in columns 1
    // to 6 and the sum starting at 35.
    ovDrawArrow1Segment(15, X() + Y() + 2, 15, 39 - X() - Y(), colors::Yellow, "A", "A");
    Pause();
}

void PlaceValueAndDecimalNumbers::Screen4()
{
    Locate(3, 1);
    ovPrint("Let's look at some examples.");
    Pause();
}

// ---- the problem ------------------------------------------------------------------------

void PlaceValueAndDecimalNumbers::ShowProblem()
{
    Locate(4, 1);
    WordWrap(prompt(problem));
    Locate(7, 2);
    ovPrint(problem.numberText);
}

void PlaceValueAndDecimalNumbers::AskProblem()
{
    // Five choices shuffled into boxes A to E, no "None of the above".
    answerMode = 3;
    rp = 11;
    picAnswerSetParameters(2, 14, 1, 21, 0, 16, 50, 27);
    AnswerCheck();
}

// ---- the example and the explanation ------------------------------------------------------

void PlaceValueAndDecimalNumbers::ExampleProblem()
{
    Locate(4, 1);
    WordWrap(prompt(problem));
    printNumber();
    Pause();
}

void PlaceValueAndDecimalNumbers::Explain()
{
    wbPrepare(19, 38, 4, colors::White, colors::Black);
    wbShow();
    wbWordWrap("First of all, let's define all of the places, starting at the decimal point.");
    Pause();
    // Every place is labelled in cyan first, so the yellow arrow drawn next lies over one of them.
    labelAllPlaces();
    const std::string name = kPlaceName[std::size_t(problem.askedPlace)];
    const std::string digit = NumStr(problem.placeDigit[std::size_t(problem.askedPlace)]);
    // The box is cleared before the trace sentence, whose wording depends on the question kind.
    wbWipe();
    if (problem.questionKind == 1) {
        wbWordWrap("Now, just trace down from the " + name + " place.");
        Pause();
        // The arrow follows traceDirection, which the model sets from the question kind, so it
        // runs from the label down to the digit.
        drawArrow(problem.askedPlace, colors::Yellow);
        Pause();
        say("The digit in the " + name + " place is, therefore, " + digit + ".");
    } else {
        wbWordWrap("Now, just trace up from the " + digit + ".");
        Pause();
        // For a place question, traceDirection is "up", so the same arrow runs from the digit up
        // to the label.
        drawArrow(problem.askedPlace, colors::Yellow);
        Pause();
        say("The " + digit + " is found in the " + name + " place.");
    }
    Pause();
}

} // namespace

void Place_Value_and_Decimal_Numbers()
{
    RunLessonScript<PlaceValueAndDecimalNumbers>();
}
