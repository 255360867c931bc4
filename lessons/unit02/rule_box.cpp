/*
 * Draws a unit-2 rule box: comment box 1 is prepared from the RuleBox geometry and shown, then the
 * name, formula and letters lines are printed into it in that order.
 */
#include "lessons/unit02/rule_box.h"

#include "engine/flow/lesson_kit.h"

namespace {

// Only the name line passes shadow 2; the formula and letters lines pass 0.
void line(std::string text, float row, int size, platform::Color front, int shadow)
{
    PrintNiceHeading(1, text, row, -1, "", 1, 0, size, front, colors::White, shadow, 1);
}

} // namespace

void ShowRuleBox(const RuleBox &box, const std::string &name, const std::string &formula,
                 const std::string &letters)
{
    picCommentBoxPrepare2(1, box.row, -1, box.width, box.height, colors::LightCyan, colors::Red,
                          15, 0);
    picCommentBoxShow(1);
    line(name, 1, box.nameSize, colors::Black, 2);
    line(formula, box.formulaRow, 24, colors::Red, 0);
    line(letters, box.lettersRow, 14, colors::Black, 0);
}
