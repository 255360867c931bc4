#pragma once

// "Difference of Two Squares", lesson 6 of unit 7: two concept screens lead to the rule
// a² - b² = (a + b)(a - b) in a rule box; the examples work a binomial such as 9x² - 25 in the
// wiper box; the problems offer four factorizations and "None of the above".

// The lesson module's main procedure: plays one item, as the dispatcher calls it.
void Difference_of_Two_Squares();
