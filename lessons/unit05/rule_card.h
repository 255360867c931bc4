#pragma once

// The closing card of the three power lessons: after a wipe, "Here is the general rule for the"
// and the rule's name at row 13, then a light card holding the name, the rule in red and when it
// holds.

#include <string>

namespace unit05 {

void ShowPowerRuleCard(const std::string &name, const std::string &rule, const std::string &condition);

} // namespace unit05
