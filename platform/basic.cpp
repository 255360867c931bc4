/*
 * Implements the BASIC-style number and string routines. Number text goes through toDecimal, which
 * rounds with printf's %e to 15 or 7 significant digits, and then decimalText, which picks fixed
 * or exponent form. Format with a pattern rounds that same decimal text by hand. The string
 * routines take 1-based positions and end the program through endProgram on arguments BASIC
 * rejects. UCase and LCase map letters of the Windows-1252 code page, and Val parses by hand
 * before handing the gathered text to strtod.
 */
#include "platform/basic.h"

#include "platform/runtime.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace platform {

namespace {

[[noreturn]] void fail(const std::string &message)
{
    endProgram(message, 1);
}

// Rounds to the nearest whole number with a half going to the even neighbour, independent of
// the floating-point rounding mode.
double roundHalfEven(double x)
{
    const double lower = std::floor(x);
    const double diff = x - lower;
    if (diff > 0.5)
        return lower + 1.0;
    if (diff < 0.5)
        return lower;
    // For an exact half, the even neighbour wins. 2.5 gives 2 and 3.5 gives 4; -2.5 has floor -3,
    // which is odd, so it gives -2.
    return std::fmod(lower, 2.0) == 0.0 ? lower : lower + 1.0;
}

// The decimal digits of |x| rounded to `digits` significant digits, without trailing zeros,
// and the decimal exponent of the first digit (x = 0.d1d2d3... * 10^(exponent + 1)).
struct Decimal {
    std::string digits; // "" for zero
    int exponent = 0;
};

Decimal toDecimal(double x, int significant)
{
    Decimal d;
    // Zero, NaN and infinities give empty digits; numberText handles NaN and infinities before
    // this call.
    if (x == 0.0 || !std::isfinite(x))
        return d;
    char buf[64];
    // Precision significant - 1 yields exactly significant digits, rounded by printf. For example,
    // 1234.5 at 15 digits gives digits "12345" and exponent 3 once the trailing zeros go.
    std::snprintf(buf, sizeof buf, "%.*e", significant - 1, std::fabs(x));
    // buf: "d.ddddde+XX"
    std::string mantissa;
    const char *p = buf;
    for (; *p != 'e' && *p != '\0'; ++p) {
        if (*p >= '0' && *p <= '9')
            mantissa.push_back(*p);
    }
    // atoi reads the exponent with its sign, so "+03" gives 3.
    d.exponent = (*p == 'e') ? std::atoi(p + 1) : 0;
    while (!mantissa.empty() && mantissa.back() == '0')
        mantissa.pop_back();
    d.digits = mantissa;
    return d;
}

// The BASIC number text without sign or leading blank: fixed notation while the exponent stays
// inside the precision (down to 1E-04), the exponent form outside it. `leadingZero` puts a "0"
// before a bare decimal point (Format's general number) where Str and NumStr leave it out.
std::string decimalText(const Decimal &d, int significant, bool leadingZero)
{
    if (d.digits.empty())
        return "0";
    const int e = d.exponent;
    const int n = static_cast<int>(d.digits.size());
    // Beyond the precision or below 1E-04, the exponent form is used. 1E15 at 15 digits prints
    // "1E+15", and 0.00001 prints "1E-05".
    if (e >= significant || e < -4) {
        std::string out(1, d.digits[0]);
        if (n > 1) {
            out += '.';
            out.append(d.digits, 1, std::string::npos);
        }
        char ebuf[16];
        std::snprintf(ebuf, sizeof ebuf, "E%c%02d", e < 0 ? '-' : '+', e < 0 ? -e : e);
        return out + ebuf;
    }
    // For example, 0.05 has digits "5" and exponent -2, so the text is "." plus one "0" plus "5",
    // which is ".05", or "0.05" with leadingZero.
    if (e < 0) {
        std::string out = leadingZero ? "0." : ".";
        out.append(static_cast<std::size_t>(-e - 1), '0');
        return out + d.digits;
    }
    // For example, 1200 has digits "12" and exponent 3, so two zeros are appended.
    if (n <= e + 1)
        return d.digits + std::string(static_cast<std::size_t>(e + 1 - n), '0');
    // For example, 12.5 has digits "125" and exponent 1, so the point goes after "12".
    return d.digits.substr(0, static_cast<std::size_t>(e + 1)) + "." +
        d.digits.substr(static_cast<std::size_t>(e + 1));
}

std::string numberText(double x, int significant, bool leadingZero)
{
    if (std::isnan(x))
        return "NaN";
    if (std::isinf(x))
        return x < 0 ? "-Inf" : "Inf";
    const Decimal d = toDecimal(x, significant);
    const std::string body = decimalText(d, significant, leadingZero);
    // A negative zero has empty digits, so it prints "0" with no minus.
    return (x < 0 && !d.digits.empty()) ? "-" + body : body;
}

// These are the significant digits kept for double values and for single-precision values.
constexpr int kDoubleDigits = 15;
constexpr int kSingleDigits = 7;

unsigned char upper1252(unsigned char c)
{
    if (c >= 'a' && c <= 'z')
        return static_cast<unsigned char>(c - 32);
    // The accented lower-case range sits 32 above its capitals; 0xF7 inside it stays unchanged.
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7)
        return static_cast<unsigned char>(c - 32);
    switch (c) {
    case 0x9A: return 0x8A; // s caron
    case 0x9C: return 0x8C; // oe
    case 0x9E: return 0x8E; // z caron
    case 0xFF: return 0x9F; // y diaeresis
    default: return c;
    }
}

unsigned char lower1252(unsigned char c)
{
    if (c >= 'A' && c <= 'Z')
        return static_cast<unsigned char>(c + 32);
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7)
        return static_cast<unsigned char>(c + 32);
    switch (c) {
    case 0x8A: return 0x9A;
    case 0x8C: return 0x9C;
    case 0x8E: return 0x9E;
    case 0x9F: return 0xFF;
    default: return c;
    }
}

// Val skips these wherever they stand, even between digits.
bool valSkips(char c)
{
    // Only space, tab and newline are skipped.
    return c == ' ' || c == '\t' || c == '\n';
}

double valRadix(std::string_view s, std::size_t i, int radix)
{
    std::uint64_t value = 0;
    int count = 0;
    for (; i < s.size(); ++i) {
        const char c = s[i];
        if (valSkips(c))
            continue;
        int digit = -1;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (radix == 16 && c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        else if (radix == 16 && c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        if (digit < 0 || digit >= radix)
            break;
        value = value * static_cast<unsigned>(radix) + static_cast<unsigned>(digit);
        // Keeps only the low 32 bits, so longer inputs wrap instead of growing.
        if (value > 0xFFFFFFFFu)
            value &= 0xFFFFFFFFu;
        ++count;
    }
    if (count == 0)
        return 0.0;
    // As in BASIC, a value that fits 16 bits is a 16-bit integer (&HFFFF is -1), else 32 bits.
    if (value <= 0xFFFFu)
        return static_cast<double>(static_cast<std::int16_t>(static_cast<std::uint16_t>(value)));
    // &H10000 stays 65536, and &HFFFFFFFF becomes -1.
    return static_cast<double>(static_cast<std::int32_t>(static_cast<std::uint32_t>(value)));
}

std::string_view::size_type firstKept(std::string_view s)
{
    std::string_view::size_type i = 0;
    // Only spaces count here; tabs are kept.
    while (i < s.size() && s[i] == ' ')
        ++i;
    return i;
}

} // namespace

// ---- numbers ----------------------------------------------------------------------------------

int CInt(double x)
{
    const double r = roundHalfEven(x);
    // The value is rounded before the range check, so CInt(32767.5) rounds to 32768 and ends the
    // program.
    if (!(r >= -32768.0 && r <= 32767.0))
        fail("Overflow in CInt(" + NumStr(x) + ")");
    return static_cast<int>(r);
}

int CLng(double x)
{
    const double r = roundHalfEven(x);
    if (!(r >= -2147483648.0 && r <= 2147483647.0))
        fail("Overflow in CLng(" + NumStr(x) + ")");
    return static_cast<int>(r);
}

double Int(double x)
{
    // Int rounds toward minus infinity, so Int(-2.5) is -3, whereas Fix truncates it to -2.
    return std::floor(x);
}

float Int(float x)
{
    return std::floor(x);
}

double Fix(double x)
{
    return std::trunc(x);
}

float Fix(float x)
{
    return std::trunc(x);
}

double Val(std::string_view s)
{
    std::size_t i = 0;
    auto skip = [&] {
        while (i < s.size() && valSkips(s[i]))
            ++i;
    };
    skip();
    if (i < s.size() && s[i] == '&') {
        ++i;
        skip();
        if (i < s.size() && (s[i] == 'H' || s[i] == 'h'))
            return valRadix(s, i + 1, 16);
        if (i < s.size() && (s[i] == 'O' || s[i] == 'o'))
            return valRadix(s, i + 1, 8);
        // With no letter after "&", octal digits follow directly, so "&17" is 15.
        return valRadix(s, i, 8);
    }

    // Gather the number's characters without the skipped blanks, then let strtod convert the
    // clean text, which rounds correctly.
    std::string clean;
    if (i < s.size() && (s[i] == '-' || s[i] == '+')) {
        clean.push_back(s[i]);
        ++i;
    }
    bool digits = false;
    bool point = false;
    // Blanks inside the number are skipped, so " 1 2 3" reads as 123.
    for (; i < s.size(); ++i) {
        const char c = s[i];
        if (valSkips(c))
            continue;
        if (c >= '0' && c <= '9') {
            clean.push_back(c);
            digits = true;
        } else if (c == '.' && !point) {
            clean.push_back(c);
            point = true;
        } else {
            break;
        }
    }
    // Text with no digit, such as "-" or ".", gives 0.
    if (!digits)
        return 0.0;
    skip();
    // E and D both start an exponent, so "1D3" is 1000. An exponent with no digits is dropped, so
    // "2E" is 2.
    if (i < s.size() && (s[i] == 'E' || s[i] == 'e' || s[i] == 'D' || s[i] == 'd')) {
        std::string exponent = "e";
        std::size_t j = i + 1;
        while (j < s.size() && valSkips(s[j]))
            ++j;
        if (j < s.size() && (s[j] == '-' || s[j] == '+'))
            exponent.push_back(s[j++]);
        bool expDigits = false;
        for (; j < s.size(); ++j) {
            const char c = s[j];
            if (valSkips(c))
                continue;
            if (c < '0' || c > '9')
                break;
            exponent.push_back(c);
            expDigits = true;
        }
        if (expDigits)
            clean += exponent;
    }
    return std::strtod(clean.c_str(), nullptr);
}

std::string Str(double x)
{
    const std::string t = numberText(x, kDoubleDigits, false);
    // A non-negative value gets a leading blank where the minus would stand, so Str(5) is " 5".
    return t[0] == '-' ? t : " " + t;
}

std::string Str(float x)
{
    const std::string t = numberText(static_cast<double>(x), kSingleDigits, false);
    return t[0] == '-' ? t : " " + t;
}

std::string Str(long long x)
{
    return x < 0 ? std::to_string(x) : " " + std::to_string(x);
}

std::string NumStr(double x)
{
    // Unlike Str, NumStr adds no leading blank.
    return numberText(x, kDoubleDigits, false);
}

std::string NumStr(float x)
{
    return numberText(static_cast<double>(x), kSingleDigits, false);
}

std::string NumStrSingle(double x)
{
    // A double value is printed to single precision's 7 significant digits.
    return numberText(x, kSingleDigits, false);
}

std::string NumStr(long long x)
{
    return std::to_string(x);
}

std::string Format(double x)
{
    // Format(0.5) gives "0.5", where NumStr gives ".5".
    return numberText(x, kDoubleDigits, true);
}

std::string Format(double x, std::string_view pattern)
{
    const auto isPlaceholder = [](char c) { return c == '0' || c == '#'; };
    const std::size_t first = pattern.find_first_of("0#.");
    // A pattern with no "0", "#" or "." comes back as literal text.
    if (first == std::string_view::npos)
        return std::string(pattern);
    std::size_t last = first;
    // The number's body is the first unbroken run of placeholders and points; text before and
    // after it is copied as written. "0.00%" has body "0.00" and suffix "%".
    for (std::size_t k = first; k < pattern.size(); ++k) {
        if (isPlaceholder(pattern[k]) || pattern[k] == '.')
            last = k;
        else
            break;
    }
    const std::string_view prefix = pattern.substr(0, first);
    const std::string_view body = pattern.substr(first, last - first + 1);
    const std::string_view suffix = pattern.substr(last + 1);

    const std::size_t dot = body.find('.');
    const std::string_view intPart = body.substr(0, dot);
    const std::string_view fracPart =
        dot == std::string_view::npos ? std::string_view() : body.substr(dot + 1);
    // A "0" forces a digit where "#" only allows one. maxFrac counts every place after the point.
    int minInt = 0;
    for (char c : intPart)
        minInt += c == '0';
    int minFrac = 0;
    for (char c : fracPart)
        minFrac += c == '0';
    const int maxFrac = static_cast<int>(fracPart.size());

    // Round the 15-digit decimal text, not the binary value, so 1.005 rounds as written.
    const Decimal d = toDecimal(x, kDoubleDigits);
    std::string digits = d.digits; // value = 0.digits * 10^(exponent + 1)
    int pointPos = d.exponent + 1; // digits before the decimal point
    if (digits.empty())
        pointPos = 1;
    // For a value below 0.1, zeros are put in front of the digits. 0.05 has digits "5" and
    // pointPos -1, which become "05" with pointPos 0.
    if (pointPos < 0) {
        digits.insert(0, static_cast<std::size_t>(-pointPos), '0');
        pointPos = 0;
    }
    // With "0.00", 1.005 has digits "1005" and keep 3. digits[3] is '5', so "100" becomes "101",
    // read as 1.01.
    const int keep = pointPos + maxFrac;
    if (static_cast<int>(digits.size()) > keep) {
        const bool roundUp = keep >= 0 && digits[static_cast<std::size_t>(keep)] >= '5';
        digits.resize(static_cast<std::size_t>(std::max(keep, 0)));
        if (roundUp) {
            int k = keep - 1;
            for (; k >= 0; --k) {
                if (digits[static_cast<std::size_t>(k)] == '9') {
                    digits[static_cast<std::size_t>(k)] = '0';
                } else {
                    ++digits[static_cast<std::size_t>(k)];
                    break;
                }
            }
            // A carry past the first digit adds a new leading 1. With "0.00", 9.996 makes "999"
            // into "000", then "1000" with pointPos 2, giving 10.00.
            if (k < 0) {
                digits.insert(digits.begin(), '1');
                ++pointPos;
            }
        }
    }
    // Whole numbers with fewer digits than places get zeros; 1200 has digits "12", so "00" is
    // appended.
    if (static_cast<int>(digits.size()) < pointPos)
        digits.append(static_cast<std::size_t>(pointPos) - digits.size(), '0');

    std::string intDigits = digits.substr(0, static_cast<std::size_t>(pointPos));
    std::string fracDigits = digits.substr(static_cast<std::size_t>(pointPos));
    // Leading zeros go, then come back only as far as minInt. 0.5 prints ".5" with "#.##" and
    // "0.50" with "0.00".
    while (!intDigits.empty() && intDigits[0] == '0')
        intDigits.erase(0, 1);
    if (static_cast<int>(intDigits.size()) < minInt)
        intDigits.insert(0, static_cast<std::size_t>(minInt) - intDigits.size(), '0');
    // Trailing zeros are dropped only beyond the places that "0" forces.
    while (static_cast<int>(fracDigits.size()) > minFrac && !fracDigits.empty() &&
           fracDigits.back() == '0')
        fracDigits.pop_back();
    if (static_cast<int>(fracDigits.size()) < minFrac)
        fracDigits.append(static_cast<std::size_t>(minFrac) - fracDigits.size(), '0');

    // A negative value that rounds to all zeros gets no minus; -0.001 with "0.00" prints "0.00".
    const bool zero = intDigits.find_first_not_of('0') == std::string::npos &&
        fracDigits.find_first_not_of('0') == std::string::npos;
    std::string out(prefix);
    if (x < 0 && !zero)
        out += '-';
    out += intDigits;
    // The point is printed whenever the pattern has one, so 5 with "0." prints "5.".
    if (dot != std::string_view::npos)
        out += '.';
    out += fracDigits;
    out += suffix;
    return out;
}

// ---- strings ----------------------------------------------------------------------------------

std::string Chr(int code)
{
    if (code < 0 || code > 255)
        fail("Invalid procedure call: Chr(" + std::to_string(code) + ")");
    // Codes 0 to 255 map to the single byte of that value.
    return std::string(1, static_cast<char>(static_cast<unsigned char>(code)));
}

int Asc(std::string_view s)
{
    if (s.empty())
        fail("Invalid procedure call: Asc of an empty string");
    // The first byte is read as unsigned, so the result is 0 to 255.
    return static_cast<unsigned char>(s[0]);
}

std::string Mid(std::string_view s, int start, int length)
{
    if (start < 1)
        fail("Invalid procedure call: Mid start " + std::to_string(start));
    if (length < 0)
        fail("Invalid procedure call: Mid length " + std::to_string(length));
    // Positions start at 1. A start past the end gives "", and substr cuts a length that runs past
    // the end.
    const auto from = static_cast<std::size_t>(start - 1);
    if (from >= s.size())
        return {};
    return std::string(s.substr(from, static_cast<std::size_t>(length)));
}

std::string Mid(std::string_view s, int start)
{
    if (start < 1)
        fail("Invalid procedure call: Mid start " + std::to_string(start));
    const auto from = static_cast<std::size_t>(start - 1);
    if (from >= s.size())
        return {};
    return std::string(s.substr(from));
}

std::string Left(std::string_view s, int n)
{
    if (n < 0)
        fail("Invalid procedure call: Left length " + std::to_string(n));
    // An n larger than the length returns the whole string.
    return std::string(s.substr(0, static_cast<std::size_t>(n)));
}

std::string Right(std::string_view s, int n)
{
    if (n < 0)
        fail("Invalid procedure call: Right length " + std::to_string(n));
    const auto count = std::min(s.size(), static_cast<std::size_t>(n));
    return std::string(s.substr(s.size() - count));
}

int InStr(std::string_view s, std::string_view find)
{
    return InStr(1, s, find);
}

int InStr(int start, std::string_view s, std::string_view find)
{
    if (start < 1)
        fail("Invalid procedure call: InStr start " + std::to_string(start));
    // A start past the end gives 0, even when find is empty. InStr(3, "abc", "") is 3, but
    // InStr(4, "abc", "") is 0.
    if (static_cast<std::size_t>(start) > s.size())
        return 0;
    if (find.empty())
        return start;
    const auto pos = s.find(find, static_cast<std::size_t>(start - 1));
    // The found offset is returned counting from 1, so a match at the first character gives 1.
    return pos == std::string_view::npos ? 0 : static_cast<int>(pos) + 1;
}

std::string UCase(std::string_view s)
{
    std::string out(s);
    for (char &c : out)
        c = static_cast<char>(upper1252(static_cast<unsigned char>(c)));
    return out;
}

std::string LCase(std::string_view s)
{
    std::string out(s);
    for (char &c : out)
        c = static_cast<char>(lower1252(static_cast<unsigned char>(c)));
    return out;
}

std::string LTrim(std::string_view s)
{
    return std::string(s.substr(firstKept(s)));
}

std::string RTrim(std::string_view s)
{
    std::size_t end = s.size();
    while (end > 0 && s[end - 1] == ' ')
        --end;
    return std::string(s.substr(0, end));
}

std::string Trim(std::string_view s)
{
    // Only spaces are removed, on both ends.
    return RTrim(LTrim(s));
}

std::string Space(int n)
{
    if (n < 0)
        fail("Invalid procedure call: Space(" + std::to_string(n) + ")");
    return std::string(static_cast<std::size_t>(n), ' ');
}

std::string String(int n, char ch)
{
    if (n < 0)
        fail("Invalid procedure call: String(" + std::to_string(n) + ")");
    return std::string(static_cast<std::size_t>(n), ch);
}

std::string String(int n, int code)
{
    if (code < 0 || code > 255)
        fail("Invalid procedure call: String with code " + std::to_string(code));
    return String(n, static_cast<char>(static_cast<unsigned char>(code)));
}

std::string String(int n, std::string_view s)
{
    if (s.empty())
        fail("Invalid procedure call: String of an empty string");
    // Only the first character repeats, so String(3, "ab") is "aaa".
    return String(n, s[0]);
}

} // namespace platform
