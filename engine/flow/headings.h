#pragma once

// The heading of every example and problem screen ("Try the following problem", "Lesson Test
// Problem 3", ...), chosen by the screen type, and the choice of what follows an explanation.

#include "platform/color.h"

#include <optional>
#include <string>

// The heading text of a screen type as ShowProblemHeading writes it.
std::string ProblemHeadingText(int screenType);
// A blue title on a pale cyan rounded box at the top of the lesson panel; offset rows lower.
void ShowProblemHeading(std::optional<double> offset = std::nullopt);
// The older plain heading at the cursor in colr, followed by a new line.
void PrintProblemHeading(platform::Color colr);
// The answer-feedback dialog with only its option buttons; the choice comes back in gScreenType.
void ShowProblemOptions();
