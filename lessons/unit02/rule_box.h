#pragma once

// The rule box that ends a concept screen of unit 2: comment box 1 in light cyan, centred on the
// lesson panel, holding three centred lines in Times New Roman bold: the rule's name (black with
// a white shadow), its formula (red) and what its letters stand for (black).

#include <string>

struct RuleBox {
    float row = 16;       // the box's top row on the lesson panel
    float width = 36;     // columns
    float height = 6.7f;  // rows
    int nameSize = 20;
    float formulaRow = 3;
    float lettersRow = 5.8f;
};

void ShowRuleBox(const RuleBox &box, const std::string &name, const std::string &formula,
                 const std::string &letters);
