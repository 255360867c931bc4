/*
 * Builds the phrases of Translating Words Into Expressions. A table holds the phrases of four
 * operations, and each step draws an operation and one of its English phrases and fills in
 * letters. generateProblem nests an inner step in an outer one at the "#" mark, bracketing the
 * inner expression where needsBrackets says so. With five entries, further step pairs on the same
 * letters give the other choices. A draw with repeated expressions, or whose phrase begins "the
 * quantity" twice, is made again. elidePiece gives a step the "..." form Explain shows.
 */
#include "lessons/unit04/translating_words_into_expressions_model.h"

#include "lessons/unit04/draws.h"

#include "engine/flow/random.h"

#include "platform/basic.h"
#include "platform/chars.h"

namespace translating_words {

using unit04::drawInt;
using unit04::Rnd;

namespace {

// Where the entries of operation k follow on in the table.
constexpr int Base[5] = {0, 0, 6, 13, 18};

// Replaces only the last occurrence of mark. Text without the mark comes back unchanged.
std::string replaceLast(const std::string &s, char mark, const std::string &with)
{
    const std::size_t at = s.rfind(mark);
    if (at == std::string::npos)
        return s;
    return s.substr(0, at) + with + s.substr(at + 1);
}

// The letter of letter value i; a value 15 (the letter O) becomes 26 (Z), and stays so.
std::string letterOf(Problem &p, int i)
{
    int &v = p.letterValue[static_cast<std::size_t>(i)];
    if (v == 15)
        v = 26;
    return platform::Chr(64 + v);
}

// Step i puts letter i at the mark. Step 2, the inner step, also puts letter 3 at its "#", while
// step 1 keeps "#" for the inner step. Each English phrase keeps its leading operation digit.
void nextStep(const PhraseTable &table, Problem &p, int i)
{
    Step &s = p.step[static_cast<std::size_t>(i)];
    s.operation = drawInt(4) + 1;
    const int base = Base[s.operation];
    // Entry base+1 is the operation's expression template, base+2 the count of phrases, and base+3
    // onward the phrases. Multiplication and division have empty templates and get theirs here,
    // with the dot or the division sign.
    std::string algebraicTemplate = table[static_cast<std::size_t>(base + 1)];
    if (s.operation == 3)
        algebraicTemplate = LeftMark + platform::chars::Dot + "#";
    else if (s.operation == 4)
        algebraicTemplate = LeftMark + platform::chars::Division + "#";
    const int count = static_cast<int>(platform::Val(table[static_cast<std::size_t>(base + 2)]));
    const int pick = drawInt(count) + 1;
    std::string english = table[static_cast<std::size_t>(base + 2 + pick)];
    const std::string letter = letterOf(p, i);
    english.replace(english.find(LeftMark), LeftMark.size(), letter);
    s.english = english;
    // The expression is the letter followed by the template's text after its first character.
    s.algebraic = letter + algebraicTemplate.substr(1);
    if (i == 2) {
        const std::string last = letterOf(p, 3);
        s.english = replaceLast(s.english, '#', last);
        // The expression's trailing "#" is replaced by letter 3, so an inner sum on letters B and
        // C reads "B+C".
        s.algebraic = s.algebraic.substr(0, s.algebraic.size() - 1) + last;
    }
}

// Only these screen types build five entries. Others build one, so "None of the above" is never
// right for them.
bool screenTypeAsksFiveChoices(int type)
{
    switch (type) {
    case 1: case 2: case 3: case 6: case 7: case 8: case 10: case 11: case 12:
        return true;
    default:
        return false;
    }
}

} // namespace

PhraseTable fillPhraseTable()
{
    const std::string L = LeftMark;
    return PhraseTable{"",
                       L + "+#",
                       "4",
                       "1the quantity " + L + " increased by #",
                       "1the sum of " + L + " and #",
                       "1the quantity " + L + " more than #",
                       "1the quantity " + L + " plus #",
                       L + "-#",
                       "5",
                       "2the difference of " + L + " and #",
                       "2the quantity # less than " + L,
                       "2the quantity " + L + " decreased by #",
                       "2the quantity " + L + " minus #",
                       "2the quantity # subtracted from " + L,
                       "",
                       "3",
                       "3the quantity " + L + " multiplied by #",
                       "3the quantity " + L + " times #",
                       "3the product of " + L + " and #",
                       "",
                       "3",
                       "4the quantity " + L + " divided by #",
                       "4the quotient of " + L + " and #",
                       "4the ratio of " + L + " to #"};
}

// Division as the outer operation always brackets. Subtraction or multiplication as the outer
// operation brackets an inner sum or difference, as in A-(B-C) or A·(B+C). Addition as the outer
// operation never brackets.
bool needsBrackets(int outer, int inner)
{
    if (outer == 4)
        return true;
    return (outer == 2 || outer == 3) && (inner == 1 || inner == 2);
}

Problem generateProblem(const PhraseTable &table, int screenType)
{
    for (;;) {
        Problem p;
        p.correct = 1;
        int picks[5];
        // The letter values are drawn once per attempt, so every entry uses the same letters.
        ShuffleInto(25, 5, picks);
        for (int k = 1; k <= 5; ++k)
            p.letterValue[static_cast<std::size_t>(k)] = picks[k - 1];
        nextStep(table, p, 1);
        nextStep(table, p, 2);
        p.saved = p.step;
        p.choiceTotal = screenTypeAsksFiveChoices(screenType) ? 5 : 1;
        for (int j = 1; j <= p.choiceTotal; ++j) {
            const Step &outer = p.step[1];
            const Step &inner = p.step[2];
            const auto jj = static_cast<std::size_t>(j);
            // The inner English loses its operation digit before it fills the outer "#". For
            // example, "3the product of A and #" with "1the sum of B and C" gives "3the product of
            // A and the sum of B and C".
            p.english[jj] = replaceLast(outer.english, '#', inner.english.substr(1));
            std::string innerAlgebraic = inner.algebraic;
            if (needsBrackets(outer.operation, inner.operation))
                innerAlgebraic = "(" + innerAlgebraic + ")";
            p.algebraic[jj] = replaceLast(outer.algebraic, '#', innerAlgebraic);
            // The next pair is drawn for the following entry, while p.saved keeps the first.
            if (p.choiceTotal == 5) {
                nextStep(table, p, 1);
                nextStep(table, p, 2);
            }
        }
        for (int j = 1; j <= p.choiceTotal; ++j) {
            std::string &e = p.english[static_cast<std::size_t>(j)];
            // e[1] is the first letter after the operation digit. A lowercase ASCII letter (above
            // 96) is raised by 32 and the digit is dropped, giving "The product of A and the sum
            // of B and C".
            unsigned char first = static_cast<unsigned char>(e[1]);
            if (first > 96)
                first = static_cast<unsigned char>(first - 32);
            e = std::string(1, static_cast<char>(first)) + e.substr(2);
        }
        if (p.choiceTotal == 5) {
            bool repeated = false;
            for (int i = 1; i <= 5; ++i)
                for (int j = i + 1; j <= 5; ++j)
                    repeated = repeated || p.algebraic[static_cast<std::size_t>(i)] ==
                                               p.algebraic[static_cast<std::size_t>(j)];
            // Any two equal expressions among the five send the whole draw back to the top.
            if (repeated)
                continue;
            // A fifth of the time the first pair moves to entry 5 and correct becomes 5. Since all
            // five entries differ, entries 1 to 4 then hold no right answer.
            if (Rnd() < 0.2) {
                p.correct = 5;
                std::swap(p.english[1], p.english[5]);
                std::swap(p.algebraic[1], p.algebraic[5]);
            }
        }
        p.phrase = p.english[static_cast<std::size_t>(p.correct)];
        // An outer "the quantity # less than A" with an inner "the quantity B plus C" would read
        // "The quantity the quantity B plus C less than A". Such a phrase is drawn again.
        if (platform::UCase(p.phrase.substr(0, 25)) == "THE QUANTITY THE QUANTITY")
            continue;
        return p;
    }
}

// Drops a leading operation digit and shows "#" as "...", removing a blank before "#" and the
// character after it. For example, "2the quantity # less than A" gives "the quantity...less than
// A", and "A+#" gives "A+...". When "#" ends the text, min keeps the cut inside the string.
std::string elidePiece(const std::string &piece)
{
    std::string s = piece;
    if (!s.empty() && s[0] >= '0' && s[0] <= '9')
        s = s.substr(1);
    const std::size_t at = s.find('#');
    if (at == std::string::npos)
        return s;
    std::size_t from = at, to = at + 1;
    if (at > 0 && s[at - 1] == ' ') {
        from = at - 1;
        to = std::min(s.size(), at + 2);
    }
    return s.substr(0, from) + "..." + s.substr(to);
}

} // namespace translating_words
