#pragma once

// The mathematics of "The Coordinate System": five different points of the plane with whole
// coordinates off the axes, one of them shown as point A, and the coordinate texts of the first
// four as the answer choices ("None of the above" is right when A is the fifth). Drawn from the
// shared random generator in a fixed order, so that a retry, a review, an explanation and a test
// item of the same seed show the same points. No drawing here.

#include <array>
#include <string>

namespace coordinate_system {

struct Problem {
    std::array<int, 6> pointX{}; // points 1 to 5: x in -5..-2 or 2..5
    std::array<int, 6> pointY{}; //                 y in -3, -2, 2, 3
    std::array<std::string, 6> pointText{}; // "(3,\x82" "2)": minus signs as the short stroke
    int rightChoice = 0;                    // the point shown as A, 1 to 5

    // Choices 1 to 4 (the first four points' texts); box E says "None of the above".
    std::array<std::string, 6> choice{};

    int ax() const { return pointX[static_cast<std::size_t>(rightChoice)]; }
    int ay() const { return pointY[static_cast<std::size_t>(rightChoice)]; }
};

// The draws: five points (each drawn again until it is admissible and new), then the point shown;
// an example (`example`) draws once more so that it shows one of the first four.
Problem generateProblem(bool example);

// A coordinate as the choices write it: the minus sign is the short stroke, code 130.
std::string coordinateText(int v);
// The quadrant of point A, 1 to 4.
int quadrant(const Problem &p);

} // namespace coordinate_system
