#pragma once

// This test folder's own reading of a property equation: each side as a tree, the steps of the
// pair table as tree rewrites, and the answer text an equation admits. It shares nothing with the
// lessons' string rewriting, so it checks it.

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace proptree {

struct Node {
    int value = -1;
    std::shared_ptr<Node> l, r;
    bool leaf() const { return !l; }
};
using P = std::shared_ptr<Node>;

inline P leaf(int v)
{
    auto n = std::make_shared<Node>();
    n->value = v;
    return n;
}
inline P pair(P a, P b)
{
    auto n = std::make_shared<Node>();
    n->l = std::move(a);
    n->r = std::move(b);
    return n;
}
inline bool same(const P &a, const P &b)
{
    if (a->leaf() || b->leaf())
        return a->leaf() && b->leaf() && a->value == b->value;
    return same(a->l, b->l) && same(a->r, b->r);
}

// Reads one side ("3 + (4 + 5)", "(b + c)") with the given sign; blanks are skipped.
class Reader {
public:
    Reader(const std::string &s, char sign) : s(s), sign(sign) {}
    P side()
    {
        P a = operand();
        skip();
        if (i < s.size() && s[i] == sign) {
            ++i;
            P b = operand();
            a = pair(a, b);
        }
        skip();
        ok = ok && i == s.size();
        return a;
    }
    bool ok = true;

private:
    void skip()
    {
        while (i < s.size() && s[i] == ' ')
            ++i;
    }
    P operand()
    {
        skip();
        if (i < s.size() && s[i] == '(') {
            ++i;
            P a = operand();
            skip();
            ok = ok && i < s.size() && s[i] == sign;
            ++i;
            P b = operand();
            skip();
            ok = ok && i < s.size() && s[i] == ')';
            ++i;
            return pair(a, b);
        }
        ok = ok && i < s.size() && s[i] >= '0' && s[i] <= '9';
        return leaf(i < s.size() ? s[i++] - '0' : -1);
    }
    std::string s;
    char sign;
    std::size_t i = 0;
};

// The steps as tree rewrites; nothing when the step does not fit the tree.
inline std::optional<P> step(char code, const P &t, int identity)
{
    if (t->leaf())
        return std::nullopt;
    switch (code) {
    case 'A': // the grouping moves to the other neighbours
        if (!t->r->leaf() && t->l->leaf())
            return pair(pair(t->l, t->r->l), t->r->r);
        if (!t->l->leaf() && t->r->leaf())
            return pair(t->l->l, pair(t->l->r, t->r));
        return std::nullopt;
    case 'C': // the two inside the parentheses (a lone group is its own inside)
        if (t->l->leaf() && t->r->leaf())
            return pair(t->r, t->l);
        if (t->l->leaf())
            return pair(t->l, pair(t->r->r, t->r->l));
        if (t->r->leaf())
            return pair(pair(t->l->r, t->l->l), t->r);
        return std::nullopt;
    case 'P': // the single operand and the group
        if (t->l->leaf() != t->r->leaf())
            return pair(t->r, t->l);
        return std::nullopt;
    case 'I': // the identity outside the group goes
        if (t->l->leaf() && t->l->value == identity && !t->r->leaf())
            return t->r;
        if (t->r->leaf() && t->r->value == identity && !t->l->leaf())
            return t->l;
        return std::nullopt;
    case 'N':
        return t;
    }
    return std::nullopt;
}

// Every tree one step makes of t when the identity may also be taken out of the group in
// parentheses (1 . (8 . 1) gives 1 . 8), as a student may read the identity property; the
// other steps as above.
inline std::vector<P> stepsAnywhere(char code, const P &t, int identity)
{
    std::vector<P> out;
    if (code != 'I') {
        if (auto one = step(code, t, identity))
            out.push_back(*one);
        return out;
    }
    if (t->leaf())
        return out;
    if (t->l->leaf() && t->l->value == identity)
        out.push_back(t->r);
    if (t->r->leaf() && t->r->value == identity)
        out.push_back(t->l);
    for (const P &inner : stepsAnywhere('I', t->l, identity))
        out.push_back(pair(inner, t->r));
    for (const P &inner : stepsAnywhere('I', t->r, identity))
        out.push_back(pair(t->l, inner));
    return out;
}

// The answer text of each pair of the table, written out here.
inline std::map<std::string, std::string> answerTexts(const std::string &identityName)
{
    return {{"AN", "Associative"},
            {"CN", "Commutative"},
            {"PN", "Commutative"},
            {"IN", identityName},
            {"AC", "Associative then Commutative"},
            {"AP", "Associative then Commutative"},
            {"CP", "Commutative"},
            {"IC", identityName + " then Commutative"},
            {"PA", "Commutative then Associative"},
            {"CA", "Commutative then Associative"}};
}

// The texts of the pairs that take the left side of `equation` to its right side; empty when the
// equation cannot be read.
inline std::set<std::string> admittedTexts(const std::string &equation, char sign, int identity,
                                           const std::string &identityName)
{
    const auto at = equation.find(" = ");
    if (at == std::string::npos)
        return {};
    Reader lr(equation.substr(0, at), sign), rr(equation.substr(at + 3), sign);
    const P left = lr.side();
    const P right = rr.side();
    if (!lr.ok || !rr.ok)
        return {};
    std::set<std::string> admitted;
    for (const auto &[code, text] : answerTexts(identityName)) {
        auto t1 = step(code[0], left, identity);
        if (!t1)
            continue;
        auto t2 = step(code[1], *t1, identity);
        if (t2 && same(*t2, right))
            admitted.insert(text);
    }
    return admitted;
}

// The texts of the pairs that take the left side to the right side when the identity may be
// taken out anywhere (stepsAnywhere): every text a student could defend.
inline std::set<std::string> defensibleTexts(const std::string &equation, char sign, int identity,
                                             const std::string &identityName)
{
    const auto at = equation.find(" = ");
    if (at == std::string::npos)
        return {};
    Reader lr(equation.substr(0, at), sign), rr(equation.substr(at + 3), sign);
    const P left = lr.side();
    const P right = rr.side();
    if (!lr.ok || !rr.ok)
        return {};
    std::set<std::string> texts;
    for (const auto &[code, text] : answerTexts(identityName))
        for (const P &t1 : stepsAnywhere(code[0], left, identity))
            for (const P &t2 : stepsAnywhere(code[1], t1, identity))
                if (same(t2, right))
                    texts.insert(text);
    return texts;
}

} // namespace proptree
