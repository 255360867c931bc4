#pragma once

// "Using the Percent Equation": PERCENT (as a decimal) x BASE = AMOUNT, the three parts found in a
// worded problem, and problems that ask for one of them. Reached through the diagnostic test
// (item 23) and, in sections 1 to 4, through the dispatcher.

void Using_the_Percent_Equation();
