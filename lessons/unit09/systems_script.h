#pragma once

// Steps that the three lesson scripts of unit 9 print alike: the system introduced at the top of
// an example or explanation, the last texts of a walk-through in the wiper box, and the answer
// boxes of a problem. The pauses between them are the calling script's.

#include <string>

namespace systems_script {

// From row `row`, column 1: "Find the solution of the following", "system of linear equations:",
// an empty row and the two equations at column 1.
void ShowSystem(double row, const std::string &equation1, const std::string &equation2);

// The wiper text that names the solution as an ordered pair, the pair in red.
std::string orderedPairText(int x, int y);
// The wiper text that reminds the student to check the solution.
std::string checkReminderText();

// The four answer boxes of every problem of the unit: two columns from row 15.
void SetPairBoxes();

// A wiper-box step: the box wiped, then the text word-wrapped in it.
void Wiper(const std::string &text);

} // namespace systems_script
