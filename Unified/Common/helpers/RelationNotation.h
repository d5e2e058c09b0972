// Statements that figures stand in a relation: perpendicular, parallel or congruent, the
// figures' notations joined by the relation's sign in a random order.
#pragma once

class MMathList;

// Each operand is a notation already built (makeLineNotation and its kin); the result holds
// copies of the operands' items with the sign's items between neighbours. The order is drawn
// with the calling thread's generator so that answers do not always list the figures in the
// order of the question: two operands are exchanged half the time, three or four take each of
// their orders with the same chance. An empty operand keeps its place between its signs.

// a " ⊥ " b
MMathList makePerpendicularNotation(const MMathList& a, const MMathList& b);
// a " || " b
MMathList makeParallelNotation(const MMathList& a, const MMathList& b);
MMathList makeParallelChain(const MMathList& a, const MMathList& b, const MMathList& c);
// a " " ≅ " " b, the sign being makeCongruentSignNotation.
MMathList makeCongruentNotation(const MMathList& a, const MMathList& b);
MMathList makeCongruentChain(const MMathList& a, const MMathList& b, const MMathList& c);
MMathList makeCongruentChain(const MMathList& a, const MMathList& b, const MMathList& c,
                             const MMathList& d);
