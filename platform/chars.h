#pragma once

// Names for the character codes of the lesson font that lesson text carries as single Windows-1252
// bytes: the special characters that the lesson writers draw themselves, and the raised characters
// that SuperscriptCodesToCarets turns into exponent markup. Lessons build their texts from these
// names instead of keeping escapes of their own, so that "\x8D" is spelled once.
//
// They are strings, not chars, so that `"7 " + chars::Times` concatenates instead of adding to a
// pointer.

#include <string>

namespace platform::chars {

// ---- special characters (each one text column wide) -------------------------------------------
inline const std::string Delta = "\x7F";            // 127
inline const std::string Theta = "\x81";            // 129
inline const std::string GreaterOrEqual = "\x83";   // 131
inline const std::string LessOrEqual = "\x84";      // 132
inline const std::string SquareRoot = "\x85";       // 133
inline const std::string Division = "\x86";         // 134, the division sign
inline const std::string LeftArrow = "\x87";        // 135
inline const std::string RightArrow = "\x88";       // 136
inline const std::string Times = "\x8D";            // 141, the times sign
inline const std::string CircleDot = "\xA1";        // 161
inline const std::string Congruent = "\xA8";        // 168
inline const std::string Parallel = "\xA9";         // 169
inline const std::string Perpendicular = "\xAA";    // 170
inline const std::string Parallelogram = "\xAB";    // 171
inline const std::string Square = "\xAD";           // 173
inline const std::string Trapezoid = "\xAE";        // 174
inline const std::string Similar = "\xB1";          // 177
inline const std::string PlusOrMinus = "\xBF";      // 191
inline const std::string Degree = "\xD8";           // 216
inline const std::string Angle = "\xD9";            // 217
inline const std::string Infinity = "\xDA";         // 218
inline const std::string VerticalBar = "\xDB";      // 219
inline const std::string NotEqual = "\xDD";         // 221
inline const std::string Approximately = "\xE2";    // 226
inline const std::string Alpha = "\xE6";            // 230
inline const std::string Beta = "\xE7";             // 231
inline const std::string Dot = "\xF8";              // 248, the centred multiplication dot
inline const std::string Pi = "\xF9";               // 249
inline const std::string Bullet = "\xFD";           // 253, a filled square
inline const std::string HardBlank = "\xFF";        // 255, a blank that never breaks a line
// Letters with a bar over them: a, b, c, d, e, o (162 to 167) and p (176).
inline const std::string ABar = "\xA2";
inline const std::string BBar = "\xA3";
inline const std::string CBar = "\xA4";
inline const std::string DBar = "\xA5";
inline const std::string EBar = "\xA6";
inline const std::string OBar = "\xA7";
inline const std::string PBar = "\xB0";

// The straight double quote, awkward inside literals.
inline const std::string Quote = "\"";

// ---- raised characters ------------------------------------------------------------------------
inline constexpr int RaisedZeroCode = 143;          // the raised digits 0 to 9 are 143 to 152
inline const std::string RaisedMinus = "\x82";      // 130 (also drawn as a special character)
inline const std::string RaisedPlus = "\x9D";       // 157 (also drawn as a special character)
inline const std::string RaisedM = "\x99";          // 153
inline const std::string RaisedN = "\x9A";          // 154
inline const std::string RaisedP = "\x9B";          // 155
inline const std::string RaisedPoint = "\x9C";      // 156
inline const std::string RaisedOpenParen = "\xB3";  // 179
inline const std::string RaisedCloseParen = "\xB4"; // 180
inline const std::string RaisedX = "\xDC";          // 220

// The raised digit d (0 to 9).
inline std::string raisedDigit(int d)
{
    return std::string(1, static_cast<char>(RaisedZeroCode + d));
}

} // namespace platform::chars
