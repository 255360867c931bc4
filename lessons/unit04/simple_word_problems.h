#pragma once

// Lesson 2 of unit 4, Simple Word Problems: one concept screen, an explained example that turns
// the sentences of an age problem into an equation by moving its words, and problems with four
// answers and "None of the above".

// The lesson module's main procedure: plays one item, as the dispatcher calls it.
void Simple_Word_Problems();
