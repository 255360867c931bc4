#pragma once

// "Simplifying Expressions", unit 3 lesson 2: what a simplified expression is and the three rules
// used to get there; examples that simplify a four-term expression step by step (rearranged by the
// Commutative Property of Addition, combined by the Distributive Property, added up by the
// Substitution Property), and problems with five choices. Also diagnostic item 27.

// The lesson module's main procedure: plays one item, as the dispatcher calls it.
void Simplifying_Expressions();

// Puts the lesson's picture (the three rules, picture 15) into the gallery store.
void RegisterSimplifyingExpressionsPictures();
