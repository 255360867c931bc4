#include "lessons/unit02/distributive_property_model.h"

#include "engine/flow/random.h"

#include "platform/basic.h"
#include "platform/runtime.h"

#include <cmath>
#include <utility>

namespace distributive_property {

namespace {

int drawInt(int n)
{
    return static_cast<int>(std::floor(static_cast<double>(platform::random().next()) * n));
}

// The product of c with t: a letter c goes last (dx), a number c first (2x), two numbers as
// their value.
std::string product(const Term &t, const Term &c)
{
    if (c.number == 0)
        return t.text() + c.text();
    if (t.number == 0)
        return c.text() + t.text();
    return platform::NumStr(t.number * c.number);
}

} // namespace

std::string Term::text() const
{
    if (number != 0)
        return platform::NumStr(number);
    return Letters.substr(static_cast<std::size_t>(letter - 1), 1);
}

std::string buildSide(const std::array<Term, 3> &terms, const std::string &pattern, int sign,
                      int form)
{
    const Term &A = terms[static_cast<std::size_t>(pattern[0] - '1')];
    const Term &B = terms[static_cast<std::size_t>(pattern[1] - '1')];
    const Term &C = terms[static_cast<std::size_t>(pattern[2] - '1')];
    const std::string op(1, static_cast<char>(44 - sign));
    if (form == 0)
        return C.text() + " " + Dot + " (" + A.text() + " " + op + " " + B.text() + ")";
    return product(A, C) + " " + op + " " + product(B, C);
}

Problem generateProblem()
{
    Problem p;
    std::array<std::string, 6> keys{};
    p.rightChoice = drawInt(5) + 1;
    for (int i = 1; i <= 5; ++i) {
        for (;;) {
            int sign = drawInt(2) == 0 ? 1 : -1;
            int form = drawInt(2);
            int picks[41];
            ShuffleInto(14, 3, picks);
            std::array<Term, 3> terms{};
            for (int j = 0; j < 3; ++j) {
                const int v = picks[j] + 1;
                if (v <= 9)
                    terms[static_cast<std::size_t>(j)] = {v, 0};
                else
                    terms[static_cast<std::size_t>(j)] = {0, v - 9};
            }
            // The identity as a value: its two sides in either order, and a sum's two terms in
            // either order, are one identity, so the key leaves out the form and takes the
            // terms sorted; a difference keeps its order.
            std::string key = std::to_string(sign) + std::to_string(i == p.rightChoice) +
                              terms[2].text() + ",";
            {
                std::string a = terms[0].text(), b = terms[1].text();
                if (sign > 0 && b < a)
                    std::swap(a, b);
                key += a + "," + b;
            }
            std::string text = buildSide(terms, "123", sign, form) + " = ";
            form = 1 - form;
            if (i == p.rightChoice) {
                // The false identity: the other operation, a and b exchanged.
                sign = -sign;
                text += buildSide(terms, "213", sign, form);
            } else {
                text += buildSide(terms, "123", sign, form);
            }
            bool repeated = false;
            for (int j = 1; j < i; ++j)
                repeated = repeated || keys[static_cast<std::size_t>(j)] == key;
            p.choice[static_cast<std::size_t>(i)] = text;
            keys[static_cast<std::size_t>(i)] = key;
            // Two boxes never read alike; the fifth text is replaced anyway.
            if (!repeated || i == 5)
                break;
        }
    }
    p.choice[5] = AllAreCorrect;
    int picks[41];
    ShuffleInto(4, 4, picks);
    for (int k = 1; k <= 4; ++k)
        p.order[static_cast<std::size_t>(k)] = picks[k - 1];
    p.order[5] = 5;
    return p;
}

} // namespace distributive_property
