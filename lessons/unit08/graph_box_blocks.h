#pragma once

// What the line lessons of unit 8 (The Slope of a Line, The Equation of a Line) do with graph
// box 1 besides drawing in it.

namespace unit08_lines {

// Graph box 1 hidden and cleared, its fill style back to solid, so the next screen or step shows
// text only.
void HideGraph();

} // namespace unit08_lines
