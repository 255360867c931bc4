#pragma once

// "Word Problems Involving Percent": discounts, the price paid at a percent off and the percent
// saved at a sale price. Reached through the diagnostic test (item 24) and, in sections 1 to 4,
// through the dispatcher.

void Word_Problems_Involving_Percent();
