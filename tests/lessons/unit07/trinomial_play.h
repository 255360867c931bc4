#pragma once

// The scripted student of the two lessons that factor ax^2 + bx + c: it reads the trinomial off
// the lesson panel, multiplies out the factorisation in every answer box (tests/support/polynomial.h) to find
// the right one itself and reads the factored form that an explanation ends on, for the whole
// lesson run of tests/support/box_lesson_play.h.

#include "tests/support/box_lesson_play.h"

#include "tests/support/polynomial.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace trinomialplay {

using namespace lessonplay;
using polytest::Poly;

// The texts of a surface on one line (tops from y0 - 12 to y0 + 4), left to right, raised
// (smaller) parts between "^"; only those written since the last text that starts at pixel x
// `fromX` (all of them when `fromX` is negative), since the transcript keeps what a filled box or
// an animation has covered since.
inline std::string lineMarkup(const platform::Surface &s, int y0, int fromX = -1)
{
    const std::vector<platform::TextRecord> &all = s.transcript();
    auto onLine = [y0](const platform::TextRecord &r) {
        return !r.text.empty() && r.y >= y0 - 12 && r.y <= y0 + 4;
    };
    std::size_t first = 0;
    if (fromX >= 0)
        for (std::size_t k = 0; k < all.size(); ++k)
            if (onLine(all[k]) && all[k].x == fromX && all[k].size >= 20)
                first = k;
    std::vector<platform::TextRecord> recs;
    for (std::size_t k = first; k < all.size(); ++k)
        if (onLine(all[k]))
            recs.push_back(all[k]);
    std::stable_sort(recs.begin(), recs.end(), [](const auto &a, const auto &b) { return a.x < b.x; });
    std::string out;
    for (const auto &r : recs)
        out += r.size < 20 ? "^" + r.text + "^" : r.text;
    return out;
}

// What a row of the lesson panel says.
inline std::string panelRow(double row)
{
    return lineMarkup(frmPR().pnlLesson.surface(), cellY(row));
}

// What a row of the lesson panel says from `column` on, as last written there.
inline std::string panelRowFrom(double row, double column)
{
    return lineMarkup(frmPR().pnlLesson.surface(), cellY(row), cellX(column));
}

// Everything the wiper box says, its lines joined by blanks, raised parts between "^" ("" while
// it is hidden).
inline std::string wiperMarkup()
{
    if (!frmPR().picWiperBox.visible())
        return {};
    const platform::Surface &s = frmPR().picWiperBox.surface();
    std::vector<int> tops;
    for (const platform::TextRecord &r : s.transcript())
        if (r.size >= 20 && std::find(tops.begin(), tops.end(), r.y) == tops.end())
            tops.push_back(r.y);
    std::sort(tops.begin(), tops.end());
    std::string out;
    for (int y : tops)
        out += (out.empty() ? "" : " ") + lineMarkup(s, y);
    return out;
}

// What the wiper box says after lead, up to its last ")": the factored form an explanation ends
// on ("" before lead is shown).
inline std::string wiperFactoredAfter(const std::string &lead)
{
    const std::string w = wiperMarkup();
    const auto k = w.find(lead);
    if (k == std::string::npos)
        return {};
    const std::string rest = w.substr(k + lead.size());
    return rest.substr(0, rest.rfind(')') + 1);
}

// The text of answer box k ("" when hidden).
inline std::string boxMarkup(int k)
{
    if (!frmPR().picAnswer(k).visible())
        return {};
    std::string s;
    for (const platform::TextRecord &r : frmPR().picAnswer(k).surface().transcript())
        s += r.text;
    return s;
}

using polytest::read;

// What one of the lessons gives the student to play it whole.
struct LessonPlay : BoxLesson {
    // The trinomial as the problem screen and the example show it.
    double problemRow = 6, exampleRow = 5;
    // The factored form the explanation ends on ("" before its end).
    std::function<std::string()> factoredShown;

    // The trinomial on the screen.
    std::string problem() const { return panelRow(exampleScreen() ? exampleRow : problemRow); }
    std::string box(int k) const { return boxMarkup(k); }
    std::string finalShown() const { return factoredShown(); }
};

class TrinomialLessonTest : public BoxLessonTest<LessonPlay> {
protected:
    // An explanation takes up to 400 pauses; its factored form, once shown, stays read, and its
    // picture is the pause that first shows it; the reviewed test problem is explained to its
    // end.
    TrinomialLessonTest() : BoxLessonTest(7, 7)
    {
        explanationPauses = 400;
        pngAtFirstFinal = true;
        finalKept = true;
        testExplanationToItsEnd = true;
    }

    // The box that holds a factorisation of the trinomial on the screen (E when none of A to D
    // does); every check of the boxes on the way.
    int rightBox(const LessonPlay &s) override
    {
        const std::string shown = s.problem();
        const auto trinomial = polytest::parse(shown);
        EXPECT_TRUE(trinomial.has_value()) << shown;
        std::vector<Poly> polys;
        int box = 5, holding = 0;
        for (int k = 1; k <= 4; ++k) {
            const std::string text = boxMarkup(k);
            const auto p = polytest::parse(text);
            EXPECT_TRUE(p.has_value()) << text;
            polys.push_back(p.value_or(Poly::constant(-k)));
            if (trinomial && p == trinomial) {
                box = k;
                ++holding;
            }
        }
        EXPECT_LE(holding, 1) << shown;
        for (std::size_t j = 0; j < polys.size(); ++j)
            for (std::size_t k = j + 1; k < polys.size(); ++k)
                EXPECT_NE(polys[j], polys[k]) << "boxes " << j + 1 << " and " << k + 1;
        EXPECT_EQ(boxMarkup(5), "None of the above");
        return box;
    }

    // The factored form multiplies out to the trinomial.
    static void expectFactors(const std::string &trinomial, const std::string &factored)
    {
        const auto t = polytest::parse(trinomial);
        const auto f = polytest::parse(factored);
        ASSERT_TRUE(t.has_value()) << trinomial;
        ASSERT_TRUE(f.has_value()) << factored;
        EXPECT_EQ(polytest::show(*f), polytest::show(*t)) << factored << " for " << trinomial;
        // Two binomials, not the trinomial itself.
        EXPECT_EQ(std::count(factored.begin(), factored.end(), '('), 2) << factored;
    }

    void expectFinal(const LessonPlay &, const std::string &problem,
                     const std::string &final) override
    {
        expectFactors(problem, final);
    }
};

} // namespace trinomialplay
