/*
 * Draws the unit's rule cards. ShowPowerRuleCard wipes the screen, writes the heading at row 13
 * and calls ShowRuleCard, which opens comment box 1 and lays three CardLine headings in it.
 */
#include "lessons/unit05/rule_card.h"

#include "engine/flow/lesson_kit.h"

namespace unit05 {

void CardLine(int indx, const std::string &text, float row, float column, int size,
              platform::Color front, int thickness)
{
    std::string t = text;
    PrintNiceHeading(indx, t, row, column, "", -1, 0, size, front, colors::White, thickness, 1);
}

void ShowRuleCard(float row, const std::string &name, const std::string &rule,
                  const std::string &condition)
{
    // Box 1 is 36 wide and 6.7 rows high, so the condition line at 5.8 is its last. The rule, at
    // size 24, is the largest of the three lines.
    picCommentBoxPrepare2(1, row, -1, 36, 6.7f, colors::LightCyan, colors::Red, 15, 0);
    picCommentBoxShow(1);
    CardLine(1, name, 1, -1, 20, colors::Black, 2);
    CardLine(1, rule, 3, -1, 24, colors::Red, 0);
    CardLine(1, condition, 5.8f, -1, 14, colors::Black, 0);
}

void ShowPowerRuleCard(const std::string &name, const std::string &rule, const std::string &condition)
{
    WipeAndErase("U", 23, 10, 75);
    Locate(13, 1);
    WordWrap("Here is the general rule for the");
    WordWrap("\\c" + name + "\\z:");
    ShowRuleCard(16.5f, name, rule, condition);
}

} // namespace unit05
