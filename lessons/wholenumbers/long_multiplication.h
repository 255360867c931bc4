#pragma once

// Long multiplication worked on the lesson panel, shared by the whole-number lesson and the
// decimal lessons that multiply the same way: a multiplicand of two or three digits (ones digit
// in column 20 of row 10) times a two-digit multiplier (row 11). Each one-digit product is
// worked on a side line (row 17), slides into its partial product (rows 13 and 14), its carry
// climbs above the multiplicand in cyan; the two partial products then move down and are added
// column by column into row 18. The wiper box (rows 20.5 to 24.5) tells each step.

#include "platform/color.h"

#include <functional>
#include <optional>
#include <string>

namespace long_multiplication {

// The prompt on row 4, the factors and the rule under them.
void ShowFactors(const std::string &prompt, const std::string &multiplicand,
                 const std::string &multiplier);

// The whole working from the first wiper message to the sum of the partial products; `pause`
// is the lesson's wait for the student between steps (it may leave the working).
void Work(const std::string &multiplicand, const std::string &multiplier,
          const std::function<void()> &pause);

// The pieces both this working and the decimal lesson's share. The side line (row 17): "b x a ="
// from column 15, a piece every `seconds`, and the product from column 23; the product text.
std::string WorkLineProduct(char b, char a, double seconds);
// The side line cleared and written again as "v + c = sum" from column 15, a piece every
// `seconds`; the sum text, which stands from column 22 + the length of `v`.
std::string WorkLineAddCarry(const std::string &v, const std::string &c, double seconds);
// The partial products `first` and `second` (as FirstPartial and SecondPartial give them, their
// digits `spacing` columns apart, ones in column 20) added column by column into row 18, right to
// left, a column every `seconds`: each column's ones digit under it and its carry over the next
// column in row 14 (in `carryColour`, or the current colour when there is none); the leftmost
// column's sum written whole, its tens digit one column further left.
void AddPartials(const std::string &first, const std::string &second, int spacing,
                 std::optional<platform::Color> carryColour, double seconds);

// The partial products as the addition adds them: the first padded with zeros to the second's
// length, the second with its zero. For 47 x 86: "0282" and "3760".
std::string FirstPartial(const std::string &multiplicand, const std::string &multiplier);
std::string SecondPartial(const std::string &multiplicand, const std::string &multiplier);

} // namespace long_multiplication
