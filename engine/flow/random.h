#pragma once

// Random values, problem seeds and the timed pause. Every example and problem is rebuilt from a
// stored 16-bit seed: SetUpScreen restarts the generator from it, and the script then draws in a
// fixed order, so a review, an explanation or a second try shows the numbers of the first showing.

#include "platform/array.h"

#include <array>

// Seeds the generator from the clock and draws a new gRandomSeed (0 to 32766).
void NewRandomSeed();
// Restarts the generator so that what follows depends on seed alone.
void UseRandomSeed(int seed);
// Seeds from the clock and fills gRandomSeeds(1 to 5) with five different seeds.
void MakeRandomSeeds();

// A whole number from min(lo, hi) to max(lo, hi), one draw. A bound that is not whole shows
// "Parameters for Rand() are not integers" and ends the program.
double Rand(double lo, double hi);

// arr(1) to arr(n) := n different numbers from 1 to m in random order; exactly n draws. n above m
// (or m above 41) is a programming error and ends the program.
template <class T>
void Shuffle(int m, int n, platform::Array<T> &arr);
// The draws of Shuffle, for callers that keep their numbers elsewhere: element k-1 is arr(k).
void ShuffleInto(int m, int n, int *out);
// The order of five answer boxes: elements 1 to `shuffled` are the numbers 1 to `shuffled` in
// random order (the draws of Shuffle), the boxes after them keep their own place; element 0 unused.
std::array<int, 6> ShuffledBoxOrder(int shuffled);

// Waits at least secs seconds (never less than 0.002, and secs itself is raised to that) while
// delivering window events; gDelayBusy is 1 meanwhile, so the lesson window ignores clicks.
void Delay(double &secs);
// The same for a constant.
void Delay(double &&secs);

template <class T>
void Shuffle(int m, int n, platform::Array<T> &arr)
{
    int picks[41];
    if (n < 0 || n > 41)
        platform::endProgram();
    ShuffleInto(m, n, picks);
    for (int k = 1; k <= n; ++k)
        arr(k) = static_cast<T>(picks[k - 1]);
}
