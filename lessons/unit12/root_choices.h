#pragma once

// The answer boxes of the two radical lessons of unit 12: boxes A to D each show "x = " and a
// written solution, box E a sentence of the lesson's own.

#include "lessons/unit12/radical_text.h"

#include "platform/array.h"

#include <span>
#include <string>

namespace unit12 {

// Sets out the five boxes; box k (1 to 4) shows written[order(k)], box 5 says boxE.
void ShowRootChoices(std::span<const WrittenRoots> written, const platform::Array<int> &order,
                     const std::string &boxE);

} // namespace unit12
