#pragma once

// The primes the fraction lessons reduce and factor by: 2 to 97, enough for every number their
// problems draw (products and sums of numbers up to 100).

#include <array>

namespace fraction_primes {

inline constexpr std::array<int, 25> kPrimeList = {2,  3,  5,  7,  11, 13, 17, 19, 23, 29, 31, 37, 41,
                                                   43, 47, 53, 59, 61, 67, 71, 73, 79, 83, 89, 97};

} // namespace fraction_primes
