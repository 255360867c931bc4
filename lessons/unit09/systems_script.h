#pragma once

// Steps that the three lesson scripts of unit 9 print alike: the system introduced at the top of
// an example or explanation, the three steps of a method, the texts of a walk-through in the
// wiper box from the found x to its end, the problem and the answer boxes of a problem. Where a
// step pauses, the calling script's Pause is handed in.

#include "platform/chars.h"

#include <functional>
#include <string>

namespace systems_script {

// The variable names as the walk-throughs quote them: "x" and "y".
inline const std::string quotedX = platform::chars::Quote + "x" + platform::chars::Quote;
inline const std::string quotedY = platform::chars::Quote + "y" + platform::chars::Quote;

// From row `row`, column 1: "Find the solution of the following", "system of linear equations:",
// an empty row and the two equations at column 1.
void ShowSystem(double row, const std::string &equation1, const std::string &equation2);

// The first concept screen of a method's lesson: `earlier` (what the earlier lessons taught) from
// row 3, then from row `row` "In this lesson we will learn to use" the quoted `method`, with a
// pause after each.
void ShowMethodIntro(const std::string &earlier, double row, const std::string &method,
                     const std::function<void()> &pause);

// The last concept screen of a method's lesson: more examples of "the method of `method`" follow.
void ShowMoreExamples(const std::string &method, const std::function<void()> &pause);

// A concept screen naming the three steps of "the method of `method`": its opening line, each
// step's yellow heading at its row with the step's text under it, and the closing "Let's use the
// method of ... now.", with a pause after each.
struct MethodStep {
    const char *step;
    float row;
    const char *text;
};
void ShowMethodSteps(const std::string &method, const MethodStep (&steps)[3],
                     const std::function<void()> &pause);

// The wiper texts between the x found (`xLine`, "x = -2") and solving for y by substituting its
// value `x` in the first equation, with a pause after each.
void TurnToY(const std::string &xLine, int x, const std::function<void()> &pause);

// The wiper text that names the solution as an ordered pair, the pair in red.
std::string orderedPairText(int x, int y);
// The wiper text that reminds the student to check the solution.
std::string checkReminderText();
// The end of a walk-through by elimination or substitution: both values of the solution, the
// ordered pair and the check reminder, with a pause after each.
void ShowSolution(int x, int y, const std::function<void()> &pause);

// A problem by `method` ("elimination"): the question from row 4 and the system, indented, from
// row 9.5.
void ShowMethodProblem(const std::string &method, const std::string &equation1,
                       const std::string &equation2);

// The four answer boxes of every problem of the unit: two columns from row 15.
void SetPairBoxes();

// A wiper-box step: the box wiped, then the text word-wrapped in it.
void Wiper(const std::string &text);

} // namespace systems_script
