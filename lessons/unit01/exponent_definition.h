#pragma once

// The concept screen that defines an exponent: 7 x 7 x 7 x 7 written as the power 7 to the 4th,
// its base and its exponent pointed out, and the name "power". Using Exponents teaches it, and
// Multiplying with Exponents shows it again as a review.

#include <functional>

namespace unit01 {

// Draws the screen on the lesson panel; `pause` is the lesson's own wait between two steps.
void ShowExponentDefinition(const std::function<void()> &pause);

} // namespace unit01
