#pragma once

// "Adding Decimal Numbers": the sum of two decimal numbers below 10, rewritten in vertical form
// with the points lined up and added column by column with its carries. Reached through the
// diagnostic test (item 11) and, in sections 1 to 4, through the dispatcher.

void Adding_Decimal_Numbers();
