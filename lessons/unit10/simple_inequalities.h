#pragma once

// "Simple Inequalities", lesson 1 of unit 10: two concept screens on the signs of equality and
// inequality, then a ray on the number line (closed or open circle, left or right) to be named
// as an inequality, worked in examples and asked in four fixed boxes.

// The lesson module's main procedure: plays one item, as the dispatcher calls it.
void Simple_Inequalities();
