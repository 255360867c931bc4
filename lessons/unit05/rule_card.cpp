#include "lessons/unit05/rule_card.h"

#include "engine/flow/lesson_kit.h"

namespace unit05 {

namespace {

void CardLine(const std::string &text, float rp, int size, platform::Color front, int thickness)
{
    std::string t = text;
    PrintNiceHeading(1, t, rp, -1, "", -1, 0, size, front, colors::White, thickness, 1);
}

} // namespace

void ShowPowerRuleCard(const std::string &name, const std::string &rule, const std::string &condition)
{
    WipeAndErase("U", 23, 10, 75);
    Locate(13, 1);
    WordWrap("Here is the general rule for the");
    WordWrap("\\c" + name + "\\z:");
    picCommentBoxPrepare2(1, 16.5f, -1, 36, 6.7f, colors::LightCyan, colors::Red, 15, 0);
    picCommentBoxShow(1);
    CardLine(name, 1, 20, colors::Black, 2);
    CardLine(rule, 3, 24, colors::Red, 0);
    CardLine(condition, 5.8f, 14, colors::Black, 0);
}

} // namespace unit05
