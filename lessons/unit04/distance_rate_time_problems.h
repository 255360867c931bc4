#pragma once

// Lesson 5 of unit 4, Distance-Rate-Time Problems: one concept screen (d = r x t), examples
// worked on the lesson panel (what we know, the formula solved for the quantity asked, each
// known value moved into it, the result) with a wiper box commenting each step, and problems
// with four answer boxes and "None of the above".

// The lesson module's main procedure: plays one item, as the dispatcher calls it.
void Distance_Rate_Time_Problems();
