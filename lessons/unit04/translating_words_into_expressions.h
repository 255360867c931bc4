#pragma once

// Lesson 1 of unit 4, Translating Words Into Expressions: six concept screens on the English
// phrases of the four operations, examples and explanations that translate a phrase of two
// operations piece by piece, and problems with four expressions and "None of the above".

// The lesson module's main procedure: plays one item, as the dispatcher calls it.
void Translating_Words_Into_Expressions();
