#include "lessons/unit12/radical_text.h"

#include "platform/chars.h"

namespace unit12 {

bool WrittenRoots::sameRootsAs(const WrittenRoots &o) const
{
    // P/N = P'/N' and K²R/N² = K'²R'/N'², cross-multiplied.
    return p * o.n == o.p * n && k * k * r * o.n * o.n == o.k * o.k * o.r * n * n;
}

std::string radicalMarks(const std::string &s)
{
    std::string out;
    bool radical = false;
    for (char ch : s) {
        if (std::string(1, ch) == platform::chars::SquareRoot) {
            out += '`';
            radical = true;
        } else {
            out += ch;
        }
    }
    if (radical)
        out += '`';
    return out;
}

long largestSquareRootFactor(long q)
{
    long k = 1;
    for (long i = 1; i * i <= q; ++i)
        if (q % (i * i) == 0)
            k = i;
    return k;
}

} // namespace unit12
