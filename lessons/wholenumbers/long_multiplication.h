#pragma once

// Long multiplication worked on the lesson panel, shared by the whole-number lesson and the
// decimal lessons that multiply the same way: a multiplicand of two or three digits (ones digit
// in column 20 of row 10) times a two-digit multiplier (row 11). Each one-digit product is
// worked on a side line (row 17), slides into its partial product (rows 13 and 14), its carry
// climbs above the multiplicand in cyan; the two partial products then move down and are added
// column by column into row 18. The wiper box (rows 20.5 to 24.5) tells each step.

#include <functional>
#include <string>

namespace long_multiplication {

// The prompt on row 4, the factors and the rule under them.
void ShowFactors(const std::string &prompt, const std::string &multiplicand,
                 const std::string &multiplier);

// The whole working from the first wiper message to the sum of the partial products; `pause`
// is the lesson's wait for the student between steps (it may leave the working).
void Work(const std::string &multiplicand, const std::string &multiplier,
          const std::function<void()> &pause);

// The partial products as the addition adds them: the first padded with zeros to the second's
// length, the second with its zero. For 47 x 86: "0282" and "3760".
std::string FirstPartial(const std::string &multiplicand, const std::string &multiplier);
std::string SecondPartial(const std::string &multiplicand, const std::string &multiplier);

} // namespace long_multiplication
