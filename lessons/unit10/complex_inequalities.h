#pragma once

// "Complex Inequalities", lesson 2 of unit 10: one concept screen, then the graph of a double
// inequality (a bar between two circles, each filled or hollow) to be named from four shuffled
// boxes and "None of the above"; the worked example splits the graph into two rays, writes their
// inequalities, joins them with AND and shortens the result.

// The lesson module's main procedure: plays one item, as the dispatcher calls it.
void Complex_Inequalities();
