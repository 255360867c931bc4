#pragma once

// "Percents and Decimal Numbers": percent as hundredths, a decimal number written as a percent
// and a percent as a decimal number by moving the point two places. Reached through the
// diagnostic test (item 22) and, in sections 1 to 4, through the dispatcher.

void Percents_and_Decimal_Numbers();
