#pragma once

// "Place Value and Decimal Numbers": the whole and fractional parts of a decimal number, its
// expanded form, and place value shown by labelling every place with an arrow; problems ask for
// the digit in a named place or the place of a given digit, with five choices in boxes A to E.
// Reached through the diagnostic test (item 10) and, in sections 1 to 4, through the dispatcher.

void Place_Value_and_Decimal_Numbers();
