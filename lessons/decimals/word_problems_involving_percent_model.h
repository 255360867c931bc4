#pragma once

// The mathematics of "Word Problems Involving Percent": the price a buyer paid for a clothing
// item bought at a percent off (kind 0), or the percent saved on an electronics item bought at a
// sale price (kind 1). Prices are held in whole cents, so that the whole-cents test and every
// money text are exact.

#include <array>
#include <string>

namespace word_problems_involving_percent {

extern const std::array<const char *, 5> kClothingItems;    // elements 1 to 4
extern const std::array<const char *, 5> kElectronicsItems; // elements 1 to 4
extern const std::array<const char *, 5> kBuyerNames;       // elements 1 to 4

struct Problem {
    int problemKind = 0; // 0 the price paid, 1 the percent saved
    std::string itemName, buyerName;
    long regularCents = 0; // 2500 to 7500 (kind 0), 10000 to 20000 (kind 1)
    int percentOff = 0;    // 5, 10, ..., 50
    long saleCents = 0;    // kind 1: the sale price

    // Filled by makeChoices.
    std::array<std::string, 6> choice{}; // choices 1 to 5; 1 right unless rightChoice is 5
    int rightChoice = 0;

    long savedCents() const { return regularCents * percentOff / 100; }
    long paidCents() const { return regularCents - savedCents(); }
};

// The money text: $40.00, $35.70, $150.40 (no rounding, no grouping).
std::string FormatDollars(double x);
std::string dollars(long cents);

Problem generateProblem();
void makeChoices(Problem &p);

// The prompt, one text for the word wrap.
std::string prompt(const Problem &p);

} // namespace word_problems_involving_percent
