#include "lessons/unit02/rule_box.h"

#include "engine/panels/panels.h"
#include "engine/text/headings.h"

#include "platform/color.h"

namespace {

constexpr platform::Color LightCyan = platform::rgb(128, 255, 255);
constexpr platform::Color Red = platform::rgb(255, 0, 0);
constexpr platform::Color Black = platform::rgb(0, 0, 0);
constexpr platform::Color White = platform::rgb(255, 255, 255);

void line(std::string text, float row, int size, platform::Color front, int shadow)
{
    PrintNiceHeading(1, text, row, -1, "", 1, 0, size, front, White, shadow, 1);
}

} // namespace

void ShowRuleBox(const RuleBox &box, const std::string &name, const std::string &formula,
                 const std::string &letters)
{
    picCommentBoxPrepare2(1, box.row, -1, box.width, box.height, LightCyan, Red, 15, 0);
    picCommentBoxShow(1);
    line(name, 1, box.nameSize, Black, 2);
    line(formula, box.formulaRow, 24, Red, 0);
    line(letters, box.lettersRow, 14, Black, 0);
}
