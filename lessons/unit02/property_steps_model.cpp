#include "lessons/unit02/property_steps_model.h"

#include "engine/flow/random.h"

#include "platform/basic.h"
#include "platform/chars.h"
#include "platform/runtime.h"

#include <cmath>
#include <vector>

namespace property_steps {

namespace {

const std::string StepLetters = "ACPIN";

// A side of an equation as a tree: a leaf holds a number, a product or sum holds two operands.
struct Tree {
    int value = 0;
    std::vector<Tree> kids; // empty for a leaf, else two
    bool leaf() const { return kids.empty(); }
    bool operator==(const Tree &) const = default;
};

Tree join(Tree l, Tree r)
{
    Tree t;
    t.kids = {std::move(l), std::move(r)};
    return t;
}

Tree leafOf(int v)
{
    Tree t;
    t.value = v;
    return t;
}

// Every tree one step makes of t. The identity step may take an identity element out of any
// sum or product, inside the parentheses too, as a student may read it; the other steps act
// where the lesson applies them.
std::vector<Tree> stepsOf(const Tree &t, int code, int identity)
{
    std::vector<Tree> out;
    if (code == NoStep) {
        out.push_back(t);
        return out;
    }
    if (t.leaf())
        return out;
    const Tree &l = t.kids[0];
    const Tree &r = t.kids[1];
    switch (code) {
    case Regroup:
        if (l.leaf() && !r.leaf())
            out.push_back(join(join(l, r.kids[0]), r.kids[1]));
        else if (!l.leaf() && r.leaf())
            out.push_back(join(l.kids[0], join(l.kids[1], r)));
        break;
    case SwapInside:
        if (l.leaf() && r.leaf())
            out.push_back(join(r, l));
        else if (l.leaf())
            out.push_back(join(l, join(r.kids[1], r.kids[0])));
        else if (r.leaf())
            out.push_back(join(join(l.kids[1], l.kids[0]), r));
        break;
    case SwapGroup:
        if (l.leaf() != r.leaf())
            out.push_back(join(r, l));
        break;
    case DropIdentity:
        if (l.leaf() && l.value == identity)
            out.push_back(r);
        if (r.leaf() && r.value == identity)
            out.push_back(l);
        for (const Tree &inner : stepsOf(l, DropIdentity, identity))
            out.push_back(join(inner, r));
        for (const Tree &inner : stepsOf(r, DropIdentity, identity))
            out.push_back(join(l, inner));
        break;
    default:
        break;
    }
    return out;
}

// True when some pair whose answer text is `text` takes the left side to the right side.
bool textProves(const Problem &pr, const std::string &text, const Operation &op)
{
    const Tree left = pr.left ? join(join(leafOf(pr.a), leafOf(pr.b)), leafOf(pr.c))
                              : join(leafOf(pr.a), join(leafOf(pr.b), leafOf(pr.c)));
    // The right side as the lesson's own pair makes it: the identity outside the parentheses.
    Tree right = left;
    if (pr.first == DropIdentity)
        right = pr.left ? left.kids[0] : left.kids[1];
    else
        right = stepsOf(left, pr.first, op.identity).front();
    right = stepsOf(right, pr.second, op.identity).front();
    for (int n = 1; n <= 10; ++n) {
        const auto [first, second] = decodePair(n);
        if (answerText(first, second, op) != text)
            continue;
        for (const Tree &once : stepsOf(left, first, op.identity))
            for (const Tree &twice : stepsOf(once, second, op.identity))
                if (twice == right)
                    return true;
    }
    return false;
}

} // namespace

const Operation &addition()
{
    static const Operation op{"+", 0, "Additive Identity"};
    return op;
}

const Operation &multiplication()
{
    static const Operation op{platform::chars::Dot, 1, "Multip. Identity"};
    return op;
}

const std::array<std::string, 11> &pairCodes()
{
    static const std::array<std::string, 11> table = {"",   "AN", "CN", "PN", "IN", "AC",
                                                      "AP", "CP", "IC", "PA", "CA"};
    return table;
}

std::pair<int, int> decodePair(int n)
{
    const std::string &code = pairCodes().at(static_cast<std::size_t>(n));
    const auto codeOf = [](char letter) {
        return static_cast<int>(StepLetters.find(letter)) + 1;
    };
    return {codeOf(code[0]), codeOf(code[1])};
}

std::string stepName(int code, const Operation &op)
{
    switch (code) {
    case Regroup:
        return "Associative";
    case SwapInside:
    case SwapGroup:
        return "Commutative";
    case DropIdentity:
        return op.identityName;
    default:
        return "None";
    }
}

std::string answerText(int first, int second, const Operation &op)
{
    const std::string one = stepName(first, op);
    if (second == NoStep)
        return one;
    const std::string two = stepName(second, op);
    if (one == two)
        return one;
    return one + " then " + two;
}

std::string expressionText(int a, int b, int c, bool left, const Operation &op)
{
    const std::string s = " " + op.sign + " ";
    if (left)
        return "(" + platform::NumStr(a) + s + platform::NumStr(b) + ")" + s + platform::NumStr(c);
    return platform::NumStr(a) + s + "(" + platform::NumStr(b) + s + platform::NumStr(c) + ")";
}

bool groupedLeft(const std::string &s)
{
    return !s.empty() && s[0] == '(';
}

std::string applyStep(const std::string &s, int code, const Operation &op)
{
    using platform::Mid;
    const bool left = groupedLeft(s);
    const int n = static_cast<int>(s.size());
    switch (code) {
    case Regroup:
        if (left)
            return Mid(s, 2, 4) + "(" + Mid(s, 6, 1) + Mid(s, 8, 4) + ")";
        return "(" + Mid(s, 1, 4) + Mid(s, 6, 1) + ") " + Mid(s, 8, 3);
    case SwapInside:
        if (left)
            return "(" + Mid(s, 6, 1) + Mid(s, 3, 3) + Mid(s, 2, 1) + Mid(s, 7, 5);
        return Mid(s, 1, 5) + Mid(s, 10, 1) + Mid(s, 7, 3) + Mid(s, 6, 1) + Mid(s, n, 1);
    case SwapGroup:
        if (left)
            return Mid(s, n, 1) + " " + op.sign + " " + Mid(s, 1, 7);
        return Mid(s, 5, 7) + " " + op.sign + " " + Mid(s, 1, 1);
    case DropIdentity:
        // Grouped right the group keeps its columns behind four blanks.
        if (left)
            return Mid(s, 1, 7);
        return "    " + Mid(s, 5);
    default:
        return s;
    }
}

std::string Problem::equation() const
{
    return expression + " = " + platform::LTrim(rightSide);
}

namespace {

Problem drawProblem(const Operation &op)
{
    Problem pr;
    int picks[41];
    ShuffleInto(9, 3, picks);
    pr.a = picks[0];
    pr.b = picks[1];
    pr.c = picks[2];
    pr.left = static_cast<int>(std::floor(double(platform::random().next()) * 2)) == 1;
    ShuffleInto(10, 10, picks);
    for (int k = 1; k <= 10; ++k)
        pr.p[static_cast<std::size_t>(k)] = picks[k - 1];
    const auto [first, second] = decodePair(pr.p[1]);
    pr.first = first;
    pr.second = second;
    // The identity element stands outside the parentheses.
    if (first == DropIdentity) {
        if (pr.left)
            pr.c = op.identity;
        else
            pr.a = op.identity;
    }
    pr.expression = expressionText(pr.a, pr.b, pr.c, pr.left, op);
    pr.afterFirst = applyStep(pr.expression, first, op);
    pr.rightSide = applyStep(pr.afterFirst, second, op);
    pr.choice[1] = answerText(first, second, op);
    return pr;
}

} // namespace

Problem generateProblem(const Operation &op)
{
    // With a 1 among the factors a wrong text can prove the equation as well (the identity taken
    // out inside the parentheses); such a problem is drawn again, so that only one box is right.
    for (;;) {
        Problem pr = drawProblem(op);
        Problem shown = pr;
        makeChoices(shown, op);
        bool second = false;
        for (int k = 2; k <= 5; ++k)
            second = second || textProves(pr, shown.choice[static_cast<std::size_t>(k)], op);
        if (!second)
            return pr;
    }
}

void makeChoices(Problem &pr, const Operation &op)
{
    auto &p = pr.p;
    for (int k = 2; k <= 5;) {
        const auto [first, second] = decodePair(p[static_cast<std::size_t>(k)]);
        const std::string text = answerText(first, second, op);
        bool taken = false;
        for (int j = 1; j < k; ++j)
            taken = taken || pr.choice[static_cast<std::size_t>(j)] == text;
        if (taken) {
            // The next pair of the reserve takes this place.
            p[static_cast<std::size_t>(k)] = p[6];
            for (int j = 6; j <= 9; ++j)
                p[static_cast<std::size_t>(j)] = p[static_cast<std::size_t>(j + 1)];
            continue;
        }
        pr.choice[static_cast<std::size_t>(k)] = text;
        ++k;
    }
}

void drawNoneOfTheAbove(Problem &pr)
{
    pr.rightChoice = 1;
    if (platform::random().next() <= 0.2f) {
        pr.rightChoice = 5;
        pr.choice[1] = pr.choice[5];
    }
}

} // namespace property_steps
