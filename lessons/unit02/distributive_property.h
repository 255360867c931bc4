#pragma once

// Lesson 3 of unit 2, "The Distributive Property": two concept screens that find the property in
// the area of a rectangle and state it in a rule box; problems that ask which of four identities
// does not obey the property, "All are correct." being the fifth choice; explanations that
// examine each identity in a wiper box and highlight the false one.

// The lesson module's main procedure: plays one item, as the dispatcher calls it.
void Distributive_Property();
