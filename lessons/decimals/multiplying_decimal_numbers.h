#pragma once

// "Multiplying Decimal Numbers": a three-digit decimal times a two-digit one, worked by hand
// (long multiplication, the partial products added) and the decimal point placed by counting
// the decimal places of both factors. Reached through the diagnostic test (item 12) and, in
// sections 1 to 4, through the dispatcher.

void Multiplying_Decimal_Numbers();
