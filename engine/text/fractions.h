#pragma once

// Built-up fractions over three text rows: the numerator above the cursor's row, a drawn bar
// across it and the denominator below, both centred over the wider part.

#include <optional>
#include <string>

// The columns a fraction takes: each part's (exponent marks take none) and the bar's, the wider
// part or minWidth when that is wider still.
struct FractionWidths {
    int numerator;
    int denominator;
    double bar;
};
FractionWidths MeasureFraction(const std::string &num, const std::string &den,
                               std::optional<double> minWidth);

// Parts with the full lesson markup; sets gFractionWidth. The cursor ends at (r, c + w).
void PrintFraction(const std::string &num, const std::string &den,
                   std::optional<double> minWidth = std::nullopt,
                   std::optional<double> barOffset = std::nullopt,
                   std::optional<double> partsOffset = std::nullopt);
// Parts with exponent and subscript marks only.
void PrintFractionExp(const std::string &num, const std::string &den,
                      std::optional<double> minWidth = std::nullopt);
// a / b in lowest terms: "0", a signed whole number or a signed fraction; a and b are reduced.
void PrintFractionValue(double &a, double &b, std::optional<double> minWidth = std::nullopt,
                        std::optional<double> barOffset = std::nullopt);
