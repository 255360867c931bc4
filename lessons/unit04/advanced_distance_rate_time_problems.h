#pragma once

// Lesson 6 of unit 4, Advanced Distance-Rate-Time Problems: one concept screen, examples about
// two movers explained with a Rate x Time = Distance table that fills step by step and an
// equation in the time t, and problems with four answer boxes.

// The lesson module's main procedure: plays one item, as the dispatcher calls it.
void Advanced_Distance_Rate_Time_Problems();
