#pragma once

// The rule cards of unit 5: light cards (comment boxes) whose lines are headings in the card
// font with a white shadow.

#include "platform/color.h"

#include <string>

namespace unit05 {

// A line of the card in comment box indx at row and column (-1: centred); thickness 2 for a name.
void CardLine(int indx, const std::string &text, float row, float column, int size,
              platform::Color front, int thickness);

// A card at row holding the rule's name, the rule in red and when it holds.
void ShowRuleCard(float row, const std::string &name, const std::string &rule,
                  const std::string &condition);

// The closing card of the three power lessons: after a wipe, "Here is the general rule for the"
// and the rule's name at row 13, then the card below them.
void ShowPowerRuleCard(const std::string &name, const std::string &rule, const std::string &condition);

} // namespace unit05
