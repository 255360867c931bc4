#pragma once

// Small number and string routines the lesson scripts and the engine share: whole-number
// arithmetic for fractions, the texts of numbers and coefficients as algebraic expressions show
// them (with the hard blank Chr(255) around operators, so word wrap never parts an operator from
// its number), rounding, counting and removing characters, swapping. None keeps state or draws.

#include "platform/array.h"

#include <string>
#include <utility>
#include <vector>

// The hard blank: word wrap never breaks a line at it.
inline constexpr char HardBlank = '\xFF';

// The text of a number without the leading blank the standard conversion gives a number of 0 or
// more (0.5 is ".5", -7 is "-7"); singles keep 7 significant digits, doubles 15.
std::string NumStr(double x);
std::string NumStr(float x);
std::string NumStr(int x);
std::string NumStr(long x);
std::string NumStr(long long x);

template <class T>
void Swap(T &a, T &b)
{
    std::swap(a, b);
}
void SwapStr(std::string &a, std::string &b);

// Euclid's algorithm on the two values taken as 32-bit whole numbers; the result may be negative
// when an argument is (it is the last non-zero remainder). With one argument 0 it is the absolute
// value of the other, so (0, 0) gives 0.
long GreatestCommonDivisor(double a, double b);
// Divides both by their greatest common divisor and puts the sign on a; b is never negative
// afterwards. (0, b) gives 0 and 1; (0, 0) gives 0 and 0.
void ReduceFraction(double &a, double &b);
void ReduceFraction(float &a, float &b);
// Euclid's algorithm with the remainder operator; GCF(0, b) is b and GCF(a, 0) is |a|.
double GCF(double a, double b);
// |a * b / GCF(a, b)|; 0 when either argument is 0.
double LCM(double a, double b);
// True (-1) when the LCM of a and b is greater than both, else 0.
int LCMExceedsBoth(int a, int b);
// Prime factors a and b share, counted with multiplicity (12 and 18 share 2 and 3: 2).
int CountCommonPrimeFactors(int a, int b);

// Replaces every `from` in s by `to`, left to right, never inside a replacement; an empty `from`
// changes nothing.
void ReplaceAll(std::string &s, const std::string &from, const std::string &to);
// s without every character that occurs in chars (case-sensitive).
std::string RemoveChars(const std::string &s, const std::string &chars);
// Positions of s holding the single character c; 0 when c is not exactly one character.
int CountChar(const std::string &s, const std::string &c);
// The first Len(s) - n characters of s.
std::string DropRight(const std::string &s, double n);
// s between two double quotes.
std::string Quoted(const std::string &s);
// "" for 1, else "s".
std::string PluralS(double x);
// True (-1) when no two of arr(1) to arr(n) are equal; n below 2 gives True. arr is indexed from
// 0, so arr[1] to arr[n] are compared, as the scripts' arrays are 1-based.
int AllDifferent(int n, const std::vector<std::string> &arr);
// True (-1) when two of arr(1) to arr(n) are equal; n below 2 gives 0.
int AnyEqual(int n, const std::vector<std::string> &arr);
// The same for the scripts' bounded arrays.
int AllDifferent(int n, const platform::Array<std::string> &arr);
int AnyEqual(int n, const platform::Array<std::string> &arr);

// A coefficient written before a variable: "" for 1, "-" for -1, "0" for 0, else the number.
std::string CoefText(double x);
// A following term's operator and coefficient: H "+" H and the number, H "-" H and its digits;
// H "+" H for 1, H "-" H for -1, H "0" for 0 (H is the hard blank).
std::string SignedCoefText(double x);
// "+" or "-", the hard blank, then the digits of x.
std::string SignedNumberText(double x);
// The reduced fraction a/b as text ("-3/4", "2", "undefined" for b = 0, "0" for a = 0).
std::string FractionText(double a, double b);

// Int(x + 0.5000001): halves round up, also a value a hair below a half.
double RoundWhole(double x);
// 0.01 * Int(x / 0.01 + 0.5000001).
double RoundHundredths(double x);

// The superscript character codes (digits 143-152, m n p . + - ( ) x) written as "^" runs,
// adjacent runs merged.
std::string SuperscriptCodesToCarets(const std::string &s);
