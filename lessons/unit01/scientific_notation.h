#pragma once

// Lesson 5 of unit 1, "Scientific Notation": three concept screens (very large and very small
// numbers, a conversion with the moving decimal point, the boxed format); problems that convert a
// number between decimal and scientific notation with five choices; explanations that work the
// conversion on screen while bulleted comments appear under a rule.

// The lesson module's main procedure: plays one item, as the dispatcher calls it.
void Scientific_Notation();
