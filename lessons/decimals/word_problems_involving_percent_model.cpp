/*
 * Draws the discount problems and their answer choices, keeping every price in whole cents.
 * generateProblem picks an item and a buyer from the 1-to-4 tables, then draws a regular price and
 * a percent off until the discount comes to whole cents; for kind 1 the sale price is the price
 * paid. makeChoices starts from the right answer, replaces copies of it with random wrong values
 * until all five choices differ, and in one problem in ten swaps choices 1 and 5. prompt writes
 * the question from the same fields.
 */
#include "lessons/decimals/word_problems_involving_percent_model.h"

#include "lessons/decimals/draws.h"

#include "engine/flow/random.h"
#include "engine/flow/utilities.h"

#include <cmath>

namespace word_problems_involving_percent {

using decimals::Rnd;

const std::array<const char *, 5> kClothingItems = {"", "jacket", "shirt", "sweater", "hat"};
const std::array<const char *, 5> kElectronicsItems = {"", "stereo", "television", "VCR", "camera"};
const std::array<const char *, 5> kBuyerNames = {"", "Jenny", "Karen", "Jose", "Andrei"};

// NumStr's text is padded to two decimals: 40 gives "$40.00" and 35.7 gives "$35.70"; a text that
// already has two decimals is kept as it is.
std::string FormatDollars(double x)
{
    const std::string s = NumStr(x);
    const std::size_t dot = s.find('.');
    if (dot == std::string::npos)
        return "$" + s + ".00";
    if (dot == s.size() - 2)
        return "$" + s + "0";
    return "$" + s;
}

std::string dollars(long cents)
{
    return FormatDollars(double(cents) / 100.0);
}

namespace {

int pick4()
{
    return int(std::floor(Rnd() * 4)) + 1;
}

// Prices from `low` dollars over a range of `span`, rounded to whole cents (halves to even),
// and percents off, drawn until the discount is a whole number of cents.
void drawPrice(Problem &p, double span, double low)
{
    do {
        // With the 25 and 50 of kind 0, this gives 2500 to 7500 cents.
        p.regularCents = long(std::nearbyint((Rnd() * span + low) * 100.0));
        // The percent off is 5, 10, ... or 50. For example, 3333 cents at 15% gives 49995, so both
        // are drawn again; 3340 cents at 15% gives 50100, a discount of 501 cents.
        p.percentOff = (int(std::floor(Rnd() * 10)) + 1) * 5;
    } while (p.regularCents * p.percentOff % 100 != 0);
}

// Choices 2 to 5 start as copies of choice 1; each copy is replaced by `draw` until it differs
// from every earlier choice.
template <class Draw>
void makeDifferent(std::array<long, 6> &v, Draw draw)
{
    for (std::size_t i = 2; i <= 5; ++i) {
        bool replaced = true;
        // After a replacement, the check runs again over every earlier choice, so a new value is
        // never equal to one already placed.
        while (replaced) {
            replaced = false;
            for (std::size_t j = 1; j < i; ++j)
                if (v[i] == v[j]) {
                    v[i] = draw();
                    replaced = true;
                }
        }
    }
}

} // namespace

Problem generateProblem()
{
    Problem p;
    p.problemKind = int(Rand(0, 1));
    if (p.problemKind == 0) {
        p.itemName = kClothingItems[std::size_t(pick4())];
        p.buyerName = kBuyerNames[std::size_t(pick4())];
        drawPrice(p, 50, 25);
    } else {
        p.itemName = kElectronicsItems[std::size_t(pick4())];
        p.buyerName = kBuyerNames[std::size_t(pick4())];
        drawPrice(p, 100, 100);
        // The sale price is the price after percentOff, so the right percent saved equals
        // percentOff.
        p.saleCents = p.paidCents();
    }
    return p;
}

void makeChoices(Problem &p)
{
    p.rightChoice = 1;
    std::array<long, 6> v{};
    if (p.problemKind == 0) {
        // Wrong prices within a quarter of the right one (plus a dollar), in cents.
        const long A = p.paidCents();
        v.fill(A);
        makeDifferent(v, [A] {
            // With A of 2800, the wrong prices fall from 2200 to about 3600 cents.
            return long(std::nearbyint(0.75 * double(A) + 0.5 * double(A) * Rnd() + 100.0));
        });
        for (std::size_t i = 1; i <= 5; ++i)
            p.choice[i] = dollars(v[i]);
    } else {
        const long saved = p.regularCents - p.saleCents;
        // regularCents × percentOff is a multiple of 100, so this integer division gives exactly
        // percentOff.
        v.fill(100 * saved / p.regularCents);
        // There are ten possible percents, so four that differ from the right one can always be
        // found.
        makeDifferent(v, [] { return long((std::floor(Rnd() * 10) + 1) * 5); });
        for (std::size_t i = 1; i <= 5; ++i)
            p.choice[i] = NumStr(v[i]) + "%";
    }
    if (Rnd() < 0.1) {
        // Choice 5 holds a wrong value, so after the swap the right answer is in box 5.
        std::swap(p.choice[1], p.choice[5]);
        p.rightChoice = 5;
    }
}

std::string prompt(const Problem &p)
{
    if (p.problemKind == 0)
        return "A new " + p.itemName + " is usually priced at " + dollars(p.regularCents) +
            ".  But " + p.buyerName + " bought it when it was marked " + NumStr(p.percentOff) +
            "% off.  How much did " + p.buyerName + " pay for it?";
    return p.buyerName + " buys a " + p.itemName + " for the sale price of " + dollars(p.saleCents) +
        ".  The " + p.itemName + " normally costs " + dollars(p.regularCents) +
        ".  What percent is being saved?";
}

} // namespace word_problems_involving_percent
