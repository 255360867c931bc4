#pragma once

// Reading a Like Terms problem as the student does: the expression's terms, its sets of like
// terms grouped by their letters, and the combination of true statements, worked out from the
// texts alone (never through the lesson's model).

#include <algorithm>
#include <cstdio>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace likeread {

struct Term {
    int coefficient = 0; // as written, 1 when omitted in front of letters
    std::string letters; // "" for a constant
};

// "12ab - c + 7": the terms in order; an empty list when the text is no such expression.
inline std::vector<Term> readExpression(const std::string &e)
{
    std::vector<Term> terms;
    std::istringstream in(e);
    std::string word;
    bool expectTerm = true;
    while (in >> word) {
        if (!expectTerm) {
            if (word != "+" && word != "-")
                return {};
            expectTerm = true;
            continue;
        }
        Term t;
        std::size_t i = 0;
        while (i < word.size() && word[i] >= '0' && word[i] <= '9')
            ++i;
        t.coefficient = i > 0 ? std::stoi(word.substr(0, i)) : 1;
        t.letters = word.substr(i);
        if (i == 0 && t.letters.empty())
            return {};
        for (char ch : t.letters)
            if (ch < 'a' || ch > 'z')
                return {};
        terms.push_back(t);
        expectTerm = false;
    }
    if (expectTerm)
        return {};
    return terms;
}

inline std::string sortedLetters(std::string s)
{
    std::sort(s.begin(), s.end());
    return s;
}

// How many terms share each variable part.
inline std::map<std::string, int> partCounts(const std::vector<Term> &terms)
{
    std::map<std::string, int> count;
    for (const Term &t : terms)
        ++count[sortedLetters(t.letters)];
    return count;
}

// The number of groups of two or more terms with the same variable part.
inline int likeSetCount(const std::vector<Term> &terms)
{
    int sets = 0;
    for (const auto &[letters, n] : partCounts(terms))
        sets += n >= 2 ? 1 : 0;
    return sets;
}

// The number a statement names: "There are 2 sets", "There is 1 set", "There are no sets".
inline int numberIn(const std::string &s)
{
    if (s.find(" no ") != std::string::npos)
        return 0;
    for (std::size_t i = 0; i < s.size(); ++i)
        if (s[i] >= '0' && s[i] <= '9')
            return std::stoi(s.substr(i));
    return -1;
}

// The text of the right box for the expression and statements I to III as shown.
inline std::string rightCombination(const std::string &expression, const std::string &s1,
                                    const std::string &s2, const std::string &s3)
{
    const std::vector<Term> terms = readExpression(expression);
    int count = 0;
    const bool first = std::sscanf(s1.c_str(), "  I  There are %d terms.", &count) == 1 &&
        count == static_cast<int>(terms.size());
    char t1[16] = {}, t2[16] = {};
    bool second = false;
    if (std::sscanf(s2.c_str(), " II  %15s and %15s are like terms.", t1, t2) == 2) {
        const std::vector<Term> a = readExpression(t1), b = readExpression(t2);
        second = a.size() == 1 && b.size() == 1 &&
            sortedLetters(a[0].letters) == sortedLetters(b[0].letters);
    }
    const bool third = numberIn(s3) == likeSetCount(terms);
    const int truth = (first ? 1 : 0) + (second ? 2 : 0) + (third ? 4 : 0);
    static const char *const names[] = {"None are correct", "I only",   "II only",  "I & II",
                                        "III only",         "I & III",  "II & III", "All are correct"};
    return names[truth];
}

} // namespace likeread
