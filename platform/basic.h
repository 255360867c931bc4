#pragma once

// The number and string primitives of the course's BASIC heritage, with the original's rules:
//  - CInt and CLng round halves to the even neighbour; Int is floor, Fix truncates;
//  - Val reads the leading number of a text and ignores the rest;
//  - Str gives a non-negative number a leading blank, NumStr does not; both drop a leading
//    zero before the decimal point (".5") and use 15 significant digits for doubles and 7 for
//    singles (floats), switching to the exponent form ("1E+16", "1.5E-07") outside that range;
//  - string positions are 1-based, so algorithms stated with positions port unchanged.
// Strings are Windows-1252 bytes. A call that BASIC would reject (Chr(300), Asc(""), Mid with a
// start below 1, a CInt overflow) is a programming error and ends the program with a message
// that names the routine.

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

namespace platform {

// ---- numbers ----------------------------------------------------------------------------------

// To a 16-bit whole number, halves to even (0.5 -> 0, 1.5 -> 2, 2.5 -> 2, -2.5 -> -2).
int CInt(double x);
// To a 32-bit whole number, halves to even.
int CLng(double x);
inline float CSng(double x) { return static_cast<float>(x); }

// The greatest whole number not above x (Int(-2.5) is -3).
double Int(double x);
float Int(float x);
template <std::integral T> constexpr T Int(T x) { return x; }

// x with its fraction dropped (Fix(-2.5) is -2).
double Fix(double x);
float Fix(float x);
template <std::integral T> constexpr T Fix(T x) { return x; }

template <typename T> constexpr int Sgn(T x) { return x > T(0) ? 1 : (x < T(0) ? -1 : 0); }
template <typename T> constexpr T Abs(T x) { return x < T(0) ? -x : x; }

// The number at the start of a text: blanks, tabs and line feeds anywhere are skipped, a sign,
// digits with one decimal point, an exponent with E or D, or "&H" hex / "&O" octal digits; the
// first other character ends it ("12abc" -> 12, "" -> 0, "1 2 3" -> 123, "&HFF" -> 255).
double Val(std::string_view text);

// Decimal texts. Str: " 5", "-5", " .5"; NumStr: "5", "-5", ".5", "-.5".
std::string Str(double x);
std::string Str(float x);
std::string Str(long long x);
template <std::integral T> std::string Str(T x) { return Str(static_cast<long long>(x)); }

std::string NumStr(double x);
std::string NumStr(float x);
std::string NumStr(long long x);
template <std::integral T> std::string NumStr(T x) { return NumStr(static_cast<long long>(x)); }
// NumStr's text of a single for a value worked out in double precision: rounded once to a
// single's 7 significant digits, so a value exact in decimal reads exactly ("720", ".95") where
// the same arithmetic on singles leaves a tail ("720.0001", ".9499999").
std::string NumStrSingle(double x);

// Format without a pattern: the general-number text, which unlike Str keeps the zero before
// the decimal point ("0.5", "-0.5", "7").
std::string Format(double x);
// Format with a pattern of digit placeholders: "0" always prints a digit, "#" only a
// significant one, one "." starts the decimals; characters before the first and after the last
// placeholder are kept as written. The value is rounded half away from zero at the last
// placeholder (Format(7, "00") -> "07", Format(2.5, "0") -> "3", Format(1.005, "0.00") -> "1.01").
std::string Format(double x, std::string_view pattern);
template <std::integral T> std::string Format(T x) { return NumStr(static_cast<long long>(x)); }
template <std::integral T> std::string Format(T x, std::string_view pattern)
{
    return Format(static_cast<double>(x), pattern);
}

template <typename T> void Swap(T &a, T &b)
{
    using std::swap;
    swap(a, b);
}

// ---- strings ----------------------------------------------------------------------------------

// A one-byte text of code 0 to 255.
std::string Chr(int code);
// The code (0 to 255) of the first byte.
int Asc(std::string_view s);

// Up to `length` bytes from position `start` (1-based); without a length, the rest.
std::string Mid(std::string_view s, int start, int length);
std::string Mid(std::string_view s, int start);
std::string Left(std::string_view s, int n);
std::string Right(std::string_view s, int n);

// Position (1-based) of `find` in `s` from position `start`, 0 when absent.
int InStr(std::string_view s, std::string_view find);
int InStr(int start, std::string_view s, std::string_view find);

inline int Len(std::string_view s) { return static_cast<int>(s.size()); }

// Upper and lower case of the Windows-1252 letters (accented letters and the five letters of
// 0x8A to 0x9F included).
std::string UCase(std::string_view s);
std::string LCase(std::string_view s);

// Blanks only (Chr(32)); tabs and the hard blank Chr(255) stay.
std::string Trim(std::string_view s);
std::string LTrim(std::string_view s);
std::string RTrim(std::string_view s);

std::string Space(int n);
// n copies of a character: String(3, '*'), String(3, 42), String(3, "*-") (its first byte).
std::string String(int n, char ch);
std::string String(int n, int code);
std::string String(int n, std::string_view s);

} // namespace platform
