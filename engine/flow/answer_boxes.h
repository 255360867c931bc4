#pragma once

// The answer boxes picAnswer(1 to 5) of the lesson window: their layout over the lesson panel,
// their own print layer (a pixel cursor per box on a grid of 16 x 25-pixel cells), the string
// writer that draws the special character codes, the math notation of fractions, mixed numbers
// and radicals, and the three steps of every problem: show the choices, wait for a click, judge.

#include "platform/array.h"

#include <optional>
#include <string>

// ---- layout ---------------------------------------------------------------------------------

// Stores the layout of this screen's boxes: layout 1 one column, 2 two columns, 3 two columns
// with box 5 centred, 4 three across; rows and columns of the lesson grid, width in columns,
// height and gap in pixels. Font "TNR" means Times New Roman; defaults Courier New, 20, 0.
void picAnswerSetParameters(int layout, double top, double left, double left2, double left3,
                            double width, double height, double gap,
                            std::optional<std::string> fontName = std::nullopt,
                            std::optional<double> fontSize = std::nullopt,
                            std::optional<double> yOffset = std::nullopt);
// The form y ("R") or x ("C") in twips at which a lesson row or column begins.
double RowOrColumnInTwips(const std::string &rc, double value);
// Places all five boxes, then clears, letters, shows and sets the font of boxes 1 to gChoiceCount.
void picAnswerArrange();
void picAnswerSetFont(int n, const std::string &fontName, int bold, int size);

// ---- print layer ----------------------------------------------------------------------------

void picAnswerovPrint(int n, const std::string &s);
void picAnswerovPrints(int n, const std::string &s);
// Writes s with its "^" runs raised at `size` (every caller passes 14).
void picAnswerovPrintExponentExpression(int n, const std::string &s, int size);
// Writes every character of s raised; size 10 to 15.
void picAnswerovPrintExponent1(int n, const std::string &s, int size);
void picAnswerSetFontSize(int n, int size);
void picAnswerRestoreFontSize(int n);
void picAnswerRestoreZemboFont(int n);
// Note the order: box, then y, then x; the layout's y offset is added to y.
void picAnswerLocatePixel(int n, int dy, int x);
void picAnswerLocate(int n, double row, double column);
void picAnswerGetCurPos(int n);
// A filled bar in the box's fore colour from the left edge of col1 to the right edge of col2,
// `thickness` pixels from the middle of `row` down.
void picAnswerDrawHorizLine(int n, float row, float col1, float col2, int thickness);
// The lowest layer: draws s at box n's cursor, the special codes drawn by the writer itself, and
// moves the cursor 16 pixels per character.
void picAnswerovTextOut(int n, const std::string &s);

// ---- math notation --------------------------------------------------------------------------

void picAnswerPrintFraction(int n, const std::string &num, const std::string &den,
                            std::optional<double> minWidth = std::nullopt,
                            std::optional<double> barShift = std::nullopt,
                            std::optional<double> close = std::nullopt);
// s is numerator "/" denominator.
void picAnswerPrintFractionString(int n, const std::string &s,
                                  std::optional<double> minWidth = std::nullopt);
// The reduced value num/den as a signed whole number, a proper fraction, or a whole part and,
// gap columns further on, a proper fraction. A zero denominator is a caller's error.
void picAnswerPrintMixedNumber(int n, const std::string &num, const std::string &den, double gap,
                               std::optional<double> width = std::nullopt);
void picAnswerDrawRadical(int n, float row, float column, float width);
// Radicands stand between two backquotes.
void picAnswerPrintRadicalExpression(int n, const std::string &s);
void picAnswerPrintRadicalFraction(int n, const std::string &num, const std::string &den,
                                   std::optional<double> minWidth = std::nullopt,
                                   std::optional<double> barShift = std::nullopt,
                                   std::optional<double> close = std::nullopt);

// ---- fitting a choice into its box -------------------------------------------------------------

// The pixel at which the ink of a choice ends when picAnswerShow writes it (from x 55, the lesson
// font bold at `fontSize`; raised characters and special codes one 16-pixel cell each, and the
// font back at 20 after a raised character, as the writer does). Raised characters are given as
// the lesson font's superscript codes, as the choices hold them.
int picAnswerTextRight(const std::string &choice, double fontSize = 20);
// Whether that ink ends inside the inner area of a box `widthColumns` lesson columns wide.
bool picAnswerTextFits(const std::string &choice, double widthColumns, double fontSize = 20);

// ---- showing, waiting, judging --------------------------------------------------------------

// mode 1 four boxes, 2 four and "None of the above", 3 five; negative keeps the choices' order.
// order(k) becomes the number of the choice shown in box k.
void picAnswerShow(double mode, const platform::Array<std::string> &choices,
                   platform::Array<int> &order, double correct);
// Waits for a click on a box; 0 when the wait ended by a navigation request.
int picAnswerWait(double mode);
int picAnswerWait(double a, double mode, double b, double c);
// Judges the box chosen: practice counts and shows the verdict, tests record the letters.
void picAnswerCheck(int chosen, double correct, const platform::Array<int> &order);
