#pragma once

// What the two signed-number lessons ("Addition" and "Multiplication") share of their
// mathematics: two whole numbers from -20 to 20, each drawn as a sign and then a size; the
// problem text with a raised minus before a negative number; and an answer written as a raised
// sign and the digits of its absolute value. No drawing here.

#include <string>

namespace signed_numbers {

// One number: a sign draw (-1 when Int(2r) is 0), then a size draw Int(20r + 1), 1 to 20.
int drawSigned();

// The problem text: a raised minus before a negative number, the digits of each absolute value,
// the operator between them (" + " or " <dot> "). -7 and 12 with " + " read "<raised minus>7 + 12".
std::string problemText(int a, int b, const std::string &op);

// A value as the answers write it: the raised plus for a positive value, the raised minus
// otherwise, then the digits of its absolute value.
std::string signedText(int v);

// Where the digits of |a| and |b| begin in the problem line centred on column 20 (past a sign).
int digitsColumnA(int a, int b, const std::string &op);
int digitsColumnB(int a, int b, const std::string &op);

} // namespace signed_numbers
