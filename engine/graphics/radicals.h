#pragma once

// Radical signs and the integral sign on the lesson panel: a radical with its bar over the
// radicand, in running text, in built-up fractions and over a whole fraction.

#include <optional>
#include <string>

// An integral sign centred on cell (rp, col), about ht rows tall, in the panel's fore colour.
void ovIntegralSign(double rp, double col, double ht);
// The radical sign in cell (row, col) and its bar from there to the right edge of col + width.
void ovDrawRadical(float row, float col, float width);
// Prints s from the cursor; each radicand stands between two backquotes and gets a radical.
// An odd number of backquotes ends the program. No new line at the end.
void ovPrintRadicalExpression(const std::string &s, std::optional<double> shift = std::nullopt);
// A built-up fraction at the cursor whose parts may hold radicals; the cursor ends after it.
void ovPrintRadicalFraction(const std::string &num, const std::string &den,
                            std::optional<double> minWidth = std::nullopt,
                            std::optional<double> barOffset = std::nullopt,
                            std::optional<double> partsOffset = std::nullopt);
// PrintFraction at (row, col) under one large radical sign whose bar spans width columns
// (missing: the width of that fraction).
void ovPrintFractionCrossed(double row, double col, const std::string &num, const std::string &den,
                            std::optional<double> width = std::nullopt);
