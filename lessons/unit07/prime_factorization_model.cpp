/*
 * Holds the arithmetic behind the prime factorization lesson: a packed table of the first 47
 * primes, a problem drawn as a product of table primes, its wrong answer choices and the
 * factor-tree steps. generateProblem draws factor positions from the shared random generator and
 * redraws until the product fits its limits. makeChoices mutates the right factor list into four
 * distinct wrong ones and checks them with factorProduct. treeSteps and treeLine rebuild the tree
 * from the problem alone, so the view can call them at any step.
 */
#include "lessons/unit07/prime_factorization_model.h"

#include "engine/flow/random.h"
#include "engine/flow/utilities.h"

#include "platform/basic.h"
#include "platform/chars.h"

#include <algorithm>
#include <cmath>

namespace prime_factorization {

namespace {

const std::string &Dot = platform::chars::Dot;

float Rnd()
{
    return platform::random().next();
}

// Slot 0 is unused; the packing loop reads slots 1 to 47.
const std::array<const char *, 48> kPrimeNumbers = {
    "",    "2",   "3",   "5",   "7",   "11",  "13",  "17",  "19",  "23",  "29",  "31",
    "37",  "41",  "43",  "47",  "53",  "59",  "61",  "67",  "71",  "73",  "79",  "83",
    "89",  "97",  "101", "103", "107", "109", "113", "127", "131", "137", "139", "149",
    "151", "157", "163", "167", "173", "179", "181", "191", "193", "197", "199", "211"};

} // namespace

const std::string &packedPrimeTable()
{
    // Built once, on first use, and kept for the life of the program; 47 entries of three
    // characters make 141.
    static const std::string table = [] {
        std::string t;
        for (int i = 1; i <= 47; ++i)
            t += platform::Right("  " + NumStr(platform::Val(kPrimeNumbers[std::size_t(i)])), 3);
        return t;
    }();
    return table;
}

int primeAt(int n)
{
    // Entry n starts at character 3(n - 1) + 1, so n = 5 reads " 11".
    return static_cast<int>(platform::Val(platform::Mid(packedPrimeTable(), 3 * (n - 1) + 1, 3)));
}

long long factorProduct(const std::string &factors)
{
    std::string s = factors;
    const std::string joint = " " + Dot + " ";
    // Each joint becomes a single blank so the factors are blank-separated. Searching again from
    // at is enough, because the replacement is shorter than the joint.
    for (std::size_t at = s.find(joint); at != std::string::npos; at = s.find(joint, at))
        s.replace(at, joint.size(), " ");
    // The trailing blank guarantees every token ends at a blank: "2 . 3 . 3" becomes "2 3 3 " and
    // yields 2, 3 and 3.
    s = platform::Trim(s) + " ";
    std::vector<std::string> list;
    while (!s.empty()) {
        const auto blank = s.find(' ');
        list.push_back(platform::Trim(s.substr(0, blank)));
        s = platform::LTrim(s.substr(blank + 1));
    }
    bool sorted = true;
    for (std::size_t i = 0; i + 1 < list.size(); ++i)
        if (platform::Val(list[i + 1]) < platform::Val(list[i])) {
            sorted = false;
            break;
        }
    long long product = 1;
    for (const std::string &f : list)
        product *= static_cast<long long>(platform::Val(f));
    // "2 . 3 . 3" gives 18, while "3 . 2" gives -6; the sign marks factors out of order.
    return sorted ? product : -product;
}

int countSmallPrimeFactors(int n)
{
    int count = 0;
    // After 2 to 13 are divided out, what is left is either 1 or has a prime factor of at least
    // 17. It is therefore above 13 exactly when some factor was larger. Example: 360 gives 6, and
    // 34 gives 99.
    for (int p : {2, 3, 5, 7, 11, 13})
        while (n % p == 0) {
            ++count;
            n /= p;
        }
    return n > 13 ? 99 : count;
}

std::string factorString(const std::vector<int> &factors)
{
    std::string s;
    for (std::size_t i = 0; i < factors.size(); ++i)
        s += (i ? " " + Dot + " " : std::string()) + NumStr(factors[i]);
    return s;
}

Problem generateProblem()
{
    for (;;) {
        const int count = static_cast<int>(Rand(4, 5));
        std::vector<int> codes;
        double n = 0;
        do {
            n = 1;
            codes.clear();
            for (int k = 1; k <= count; ++k) {
                const float r = Rnd() * 18.0f;
                // Later factors may reach further up the table. With count 4, k = 1 reaches at
                // most position 5 (prime 11), while k = 4 reaches position 18 (prime 61).
                const int position = 1 + static_cast<int>(std::floor((double(k) / count) * r));
                codes.push_back(position);
                n *= primeAt(position);
            }
        } while (n > 999);
        // Every factor is prime, so the count is at most 5 unless a factor exceeds 13, which
        // returns 99. This test therefore restarts the whole draw on any factor above 13.
        if (countSmallPrimeFactors(static_cast<int>(n)) > 6)
            continue;
        // The table is ascending, so sorting the positions gives the factors in non-decreasing
        // order, the order factorProduct accepts.
        std::sort(codes.begin(), codes.end());
        Problem p;
        p.n = static_cast<int>(n);
        for (int c : codes)
            p.factors.push_back(primeAt(c));
        return p;
    }
}

Choices makeChoices(const Problem &p)
{
    const int count = static_cast<int>(p.factors.size());
    auto factor = [&](int k) { return p.factors[std::size_t(k - 1)]; };
    const std::string joint = " " + Dot + " ";
    Choices c;
    c.text[1] = factorString(p.factors);
    for (;;) {
        for (int j = 2; j <= 5; ++j) {
            std::string &choice = c.text[std::size_t(j)];
            for (;;) {
                choice.clear();
                for (int k = 1; k <= count; ++k) {
                    // r runs from 1 to 8: 1 to 5 keep the factor, 6 replaces it with a neighbour,
                    // 7 writes it and reconsiders it, and 8 drops it.
                    const int r = static_cast<int>(std::floor(Rnd() * 8.0)) + 1;
                    const int kind = r <= 5 ? 1 : r - 4;
                    if (kind == 1) {
                        choice += NumStr(factor(k));
                    } else if (kind == 2) {
                        int d = static_cast<int>(std::floor(Rnd() * 2.0)) * 2 - 1;
                        // The neighbour must exist: the first factor always takes the next one,
                        // and the last factor the previous one.
                        if (k == 1)
                            d = 1;
                        if (k == count)
                            d = -1;
                        choice += NumStr(factor(k + d));
                    } else if (kind == 3) {
                        choice += NumStr(factor(k));
                        // Since k then differs from count, a joint follows even at the last
                        // factor.
                        --k; // the same factor again in the next pass
                    } else {
                        continue; // left out
                    }
                    if (k != count)
                        choice += joint;
                }
                if (choice.size() >= joint.size() &&
                    choice.compare(choice.size() - joint.size(), joint.size(), joint) == 0)
                    choice.erase(choice.size() - joint.size());
                bool repeated = false;
                for (int i = 1; i < j; ++i)
                    repeated = repeated || c.text[std::size_t(i)] == choice;
                // A choice that equals the right text or an earlier wrong one, or that runs over
                // 34 characters, is rebuilt.
                if (!repeated && choice.size() <= 34)
                    break;
            }
        }
        // A wrong choice must be a product of several factors in order, and not the right one.
        const long long correctProduct = factorProduct(c.text[1]);
        bool valid = true;
        for (int j = 2; j <= 5 && valid; ++j) {
            const long long product = factorProduct(c.text[std::size_t(j)]);
            // A choice with one factor has no dot, and a negative product means factors out of
            // order. Either case, or a product equal to the right one, redraws all four choices.
            if (CountChar(c.text[std::size_t(j)], Dot) == 0 || product < 0 ||
                product == correctProduct)
                valid = false;
        }
        if (!valid)
            continue;
        bool tooLong = false;
        for (int j = 2; j <= 5; ++j)
            tooLong = tooLong || CountChar(c.text[std::size_t(j)], Dot) > 6;
        if (!tooLong)
            break;
    }
    c.right = 1;
    // One time in five, the right text is overwritten by the fifth and 5 becomes the answer.
    if (Rnd() <= 0.2f) {
        c.right = 5;
        c.text[1] = c.text[5];
    }
    return c;
}

std::vector<TreeStep> treeSteps(const Problem &p)
{
    std::vector<TreeStep> steps;
    int quotient = p.n;
    // Each pass divides out the smallest table prime that divides the quotient. For 60 this gives
    // (60, 2, 30), (30, 2, 15), (15, 3, 5) and (5, 5, 1).
    while (quotient != 1) {
        for (int k = 1; k <= 47; ++k) {
            const int prime = primeAt(k);
            if (quotient % prime == 0) {
                steps.push_back({quotient, prime, quotient / prime});
                quotient /= prime;
                break;
            }
        }
    }
    return steps;
}

std::string treeLine(const Problem &p, int s)
{
    // The steps are recomputed on every call. s steps give the first s primes followed by the
    // quotient after them; for 60, s = 2 gives " 2 . 2 . 15".
    const std::vector<TreeStep> steps = treeSteps(p);
    std::string line = " ";
    for (int i = 0; i < s; ++i)
        line += NumStr(steps[std::size_t(i)].prime) + " " + Dot + " ";
    return line + NumStr(s == 0 ? p.n : steps[std::size_t(s - 1)].after);
}

} // namespace prime_factorization
