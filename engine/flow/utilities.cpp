/*
 * Number and text helpers for lesson scripts: number-to-text overloads, whole-number routines
 * (common divisor, fraction reduction, LCM, shared prime factors), string editing, sign and
 * coefficient texts of terms, rounding, and the caret form of superscript codes. The integer
 * routines first round their double arguments with toLong, and several of them answer true as -1
 * and false as 0. FractionText builds on ReduceFraction and NumStr, and the signed texts use
 * digitsOf to drop a sign they then write themselves.
 */
#include "engine/flow/utilities.h"

#include "platform/basic.h"
#include "platform/runtime.h"

#include <cmath>
#include <cstdlib>

namespace {

// A number as the 32-bit whole number the integer routines work on (halves to even).
long toLong(double x)
{
    return static_cast<long>(std::nearbyint(x));
}

// The remainder operator: both operands taken as whole numbers, the result has the sign of the
// dividend. A zero divisor is a programming error of the caller.
long modLong(long a, long b)
{
    if (b == 0)
        platform::endProgram("Division by zero");
    return a % b;
}

// The digits of x: its text without sign.
std::string digitsOf(double x)
{
    std::string t = NumStr(x);
    if (!t.empty() && t.front() == '-')
        t.erase(0, 1);
    return t;
}

} // namespace

std::string NumStr(double x)
{
    return platform::NumStr(x);
}

std::string NumStr(float x)
{
    return platform::NumStr(x);
}

std::string NumStr(int x)
{
    return std::to_string(x);
}

std::string NumStr(long x)
{
    return std::to_string(x);
}

std::string NumStr(long long x)
{
    return std::to_string(x);
}

void SwapStr(std::string &a, std::string &b)
{
    a.swap(b);
}

long GreatestCommonDivisor(double a, double b)
{
    // Euclid's algorithm on the rounded values: 12 and 18 go (12,18), (18,12), (12,6), (6,0) and
    // give 6.
    long x = toLong(a);
    long y = toLong(b);
    // A zero argument gives the other's size: the fraction 0/b then reduces to 0/1.
    if (x == 0)
        return std::labs(y);
    if (y == 0)
        return std::labs(x);
    while (y != 0) {
        const long t = x;
        x = y;
        y = t % y;
    }
    return x;
}

void ReduceFraction(double &a, double &b)
{
    const long g = GreatestCommonDivisor(a, b);
    // g is 0 only when both parts are 0, and then both are set to 0.
    if (g == 0) {
        a = 0;
        b = 0;
        return;
    }
    a = a / g;
    b = b / g;
    // The sign moves onto the numerator and the denominator stays positive: 6 and -4 give g 2,
    // then 3 and -2, then -3 and 2.
    const double sign = ((a < 0 && b > 0) || (a > 0 && b < 0)) ? -1.0 : 1.0;
    a = std::fabs(a) * sign;
    b = std::fabs(b);
}

void ReduceFraction(float &a, float &b)
{
    const long g = GreatestCommonDivisor(a, b);
    if (g == 0) {
        a = 0;
        b = 0;
        return;
    }
    a = a / static_cast<float>(g);
    b = b / static_cast<float>(g);
    const float sign = ((a < 0 && b > 0) || (a > 0 && b < 0)) ? -1.0f : 1.0f;
    a = std::fabs(a) * sign;
    b = std::fabs(b);
}

double GCF(double a, double b)
{
    long x = toLong(a);
    long y = toLong(b);
    // With y zero the loop would divide by zero, so |x| is returned at once.
    if (y == 0)
        return static_cast<double>(std::labs(x));
    long r = 0;
    // With 12 and 18 the remainders are 12, 6 and 0, which leaves 6.
    do {
        r = modLong(x, y);
        x = y;
        y = r;
    } while (r != 0);
    return static_cast<double>(x);
}

double LCM(double a, double b)
{
    // A zero part gives 0 before GCF is reached; otherwise 4 and 6 give |24 / 2| = 12.
    if (toLong(a) == 0 || toLong(b) == 0)
        return 0;
    return std::fabs(a * b / GCF(a, b));
}

int LCMExceedsBoth(int a, int b)
{
    const long l = toLong(LCM(a, b));
    // Answers -1 for true. 4 and 6 give LCM 12, which is above both, so -1; 4 and 8 give 8, which
    // is not above 8, so 0.
    return (l > a && l > b) ? -1 : 0;
}

int CountCommonPrimeFactors(int a, int b)
{
    static const int primes[47] = {2,   3,   5,   7,   11,  13,  17,  19,  23,  29,  31,  37,
                                   41,  43,  47,  53,  59,  61,  67,  71,  73,  79,  83,  89,
                                   97,  101, 103, 107, 109, 113, 127, 131, 137, 139, 149, 151,
                                   157, 163, 167, 173, 179, 181, 191, 193, 197, 199, 211};
    if (a < 1 || b < 1)
        platform::endProgram();
    auto factor = [](int n) {
        std::vector<int> f;
        for (int p : primes) {
            while (n % p == 0) {
                f.push_back(p);
                n /= p;
            }
        }
        // What is left has no prime factor up to 211; within 16 bits (211 squared is beyond
        // 32767) it is 1 or itself a prime, and a shared one counts like any other.
        if (n > 1)
            f.push_back(n);
        return f;
    };
    const std::vector<int> fa = factor(a);
    std::vector<int> fb = factor(b);
    int count = 0;
    // Each match zeroes the entry of fb it used, so a repeated factor counts only as often as both
    // numbers have it: 12 (2,2,3) and 18 (2,3,3) share one 2 and one 3, giving 2.
    for (int p : fa) {
        for (int &q : fb) {
            if (q == p) {
                ++count;
                q = 0;
                break;
            }
        }
    }
    return count;
}

void ReplaceAll(std::string &s, const std::string &from, const std::string &to)
{
    // An empty pattern would be found at every position, and the loop would never end.
    if (from.empty())
        return;
    std::size_t pos = 0;
    while ((pos = s.find(from, pos)) != std::string::npos) {
        s.replace(pos, from.size(), to);
        // The search resumes after the inserted text, so a replacement that contains the pattern
        // (a to aa) is not searched again.
        pos += to.size();
    }
}

std::string RemoveChars(const std::string &s, const std::string &chars)
{
    std::string out;
    out.reserve(s.size());
    for (char c : s)
        if (chars.find(c) == std::string::npos)
            out.push_back(c);
    return out;
}

int CountChar(const std::string &s, const std::string &c)
{
    // Only a one-character c is counted; any other length gives 0.
    if (c.size() != 1)
        return 0;
    int n = 0;
    for (char ch : s)
        if (ch == c[0])
            ++n;
    return n;
}

std::string DropRight(const std::string &s, double n)
{
    const long k = toLong(n);
    // n is rounded first. DropRight(abcde, 2) gives abc, and an n equal to the length gives an
    // empty string.
    if (k < 0 || k > static_cast<long>(s.size()))
        platform::endProgram("Invalid procedure call or argument");
    return s.substr(0, s.size() - static_cast<std::size_t>(k));
}

std::string Quoted(const std::string &s)
{
    return "\"" + s + "\"";
}

std::string PluralS(double x)
{
    // Exactly 1 takes no s; 0, 2 and 1.5 each take one.
    return x == 1 ? std::string() : std::string("s");
}

int AllDifferent(int n, const std::vector<std::string> &arr)
{
    return AnyEqual(n, arr) ? 0 : -1;
}

int AnyEqual(int n, const std::vector<std::string> &arr)
{
    // Elements 1 to n are compared and element 0 is not, so the vector must hold at least n + 1
    // entries.
    if (n >= static_cast<int>(arr.size()))
        platform::endProgram("Subscript out of range");
    // Any equal pair answers -1 at once; AllDifferent is the negation of this, in the same -1/0
    // form.
    for (int i = 1; i <= n; ++i)
        for (int j = i + 1; j <= n; ++j)
            if (arr[static_cast<std::size_t>(i)] == arr[static_cast<std::size_t>(j)])
                return -1;
    return 0;
}

int AllDifferent(int n, const platform::Array<std::string> &arr)
{
    return AnyEqual(n, arr) ? 0 : -1;
}

int AnyEqual(int n, const platform::Array<std::string> &arr)
{
    for (int i = 1; i <= n; ++i)
        for (int j = i + 1; j <= n; ++j)
            if (arr(i) == arr(j))
                return -1;
    return 0;
}

std::string CoefText(double x)
{
    // The coefficient as written before a variable: 1 gives x, -1 gives -x, and 0 stays 0.
    if (x == 0)
        return "0";
    if (x == -1)
        return "-";
    if (x == 1)
        return "";
    return NumStr(x);
}

std::string SignedCoefText(double x)
{
    const std::string h(1, HardBlank);
    // Each sign stands between hard blanks, and the number follows without its own sign. 3 gives
    // blank + blank 3, and -3 gives blank - blank 3. 1 and -1 leave the number off, and 0 is a
    // blank and 0.
    if (x == 0)
        return h + "0";
    if (x == -1)
        return h + "-" + h;
    if (x == 1)
        return h + "+" + h;
    if (x > 0)
        return h + "+" + h + NumStr(x);
    return h + "-" + h + digitsOf(x);
}

std::string SignedNumberText(double x)
{
    // Zero counts as positive and gets +.
    return std::string(x >= 0 ? "+" : "-") + HardBlank + digitsOf(x);
}

std::string FractionText(double a0, double b0)
{
    float a = static_cast<float>(a0);
    float b = static_cast<float>(b0);
    if (b == 0)
        return "undefined";
    if (a == 0)
        return "0";
    // The sign is taken before reducing, and the parts are made positive after. So -6 and 4 give
    // -3/2, and -6 and -4 give 3/2.
    const bool negative = (a < 0) != (b < 0);
    ReduceFraction(a, b);
    const std::string sign = negative ? "-" : "";
    a = std::fabs(a);
    b = std::fabs(b);
    if (b == 1)
        return sign + NumStr(a);
    if (a != b)
        return sign + NumStr(a) + "/" + NumStr(b);
    return sign + "1";
}

double RoundWhole(double x)
{
    // Halves round up toward plus infinity: 2.5 gives 3 and -2.5 gives -2. The extra 0.0000001
    // also lifts a value that lies just under a half.
    return std::floor(x + 0.5000001);
}

double RoundHundredths(double x)
{
    // The same rounding applied to hundredths: 1.234 gives 1.23 and 1.236 gives 1.24.
    return 0.01 * std::floor(x / 0.01 + 0.5000001);
}

std::string SuperscriptCodesToCarets(const std::string &s)
{
    struct Code {
        unsigned char code;
        char shown;
    };
    static const Code table[] = {
        {143, '0'}, {144, '1'}, {145, '2'}, {146, '3'}, {147, '4'}, {148, '5'}, {149, '6'},
        {150, '7'}, {151, '8'}, {152, '9'}, {153, 'm'}, {154, 'n'}, {155, 'p'}, {156, '.'},
        {157, '+'}, {130, '-'}, {179, '('}, {180, ')'}, {220, 'x'},
    };
    std::string out;
    out.reserve(s.size() * 3);
    for (char ch : s) {
        const auto u = static_cast<unsigned char>(ch);
        bool replaced = false;
        for (const Code &c : table) {
            if (c.code == u) {
                // A byte found in the table is written as its table character between carets; any
                // other byte passes through unchanged.
                out += '^';
                out += c.shown;
                out += '^';
                replaced = true;
                break;
            }
        }
        if (!replaced)
            out += ch;
    }
    // Adjacent runs ("^2^^3^") merge into one ("^23^"); a "^^" that was there already goes too.
    std::string merged;
    merged.reserve(out.size());
    for (std::size_t i = 0; i < out.size(); ++i) {
        if (out[i] == '^' && i + 1 < out.size() && out[i + 1] == '^') {
            ++i;
            continue;
        }
        merged += out[i];
    }
    return merged;
}
