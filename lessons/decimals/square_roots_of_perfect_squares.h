#pragma once

// "Square Roots of Perfect Squares": the square root of a perfect square from 121 to 4761 found by
// a three-step method (the two tens it lies between, its possible last digits, a trial of each).
// Reached through the diagnostic test (item 14) and, in sections 1 to 4, through the dispatcher.

void Square_Roots_Of_Perfect_Squares();
