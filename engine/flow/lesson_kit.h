#pragma once

// Everything a lesson script uses, in one include: the lesson-script frame and its shared
// blocks, the lesson flow (answer boxes, headings, seeds, number and string routines, the flow's
// globals), the lesson window's text output (grid, markup printer, exponents, fractions, display
// headings, boxed text), the graphics and animation routines, the text panels, and the common
// vocabulary of colours and special characters:
//
//   #include "engine/flow/lesson_kit.h"
//
//   ovColorPrint("7 " + chars::Times + " 7", colors::Black);
//
// A lesson's model file (the mathematics) needs none of this; it includes engine/flow/random.h
// and engine/flow/utilities.h for the shared random generator and the number texts.

#include "engine/flow/answer_boxes.h"
#include "engine/flow/headings.h"
#include "engine/flow/lesson_script.h"
#include "engine/flow/random.h"
#include "engine/flow/state.h"
#include "engine/flow/utilities.h"
#include "engine/graphics/graphics.h"
#include "engine/panels/panels.h"
#include "engine/text/boxedtext.h"
#include "engine/text/exponents.h"
#include "engine/text/fractions.h"
#include "engine/text/frmpr.h"
#include "engine/text/headings.h"
#include "engine/text/state.h"
#include "engine/text/textgrid.h"
#include "engine/text/wordwrap.h"

#include "platform/basic.h"
#include "platform/chars.h"
#include "platform/color.h"

// The lesson palette (platform/color.h) and the lesson font's character codes (platform/chars.h)
// under the short names every lesson writes.
namespace colors = platform::colors;
namespace chars = platform::chars;
