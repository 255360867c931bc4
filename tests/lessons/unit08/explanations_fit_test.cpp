// Every lesson of unit 8 explains drawn problems of every kind without cutting anything off: no
// ink at the lesson panel's edges and no wiper-box row below the box, at any pause.

#include "lessons/unit08/coordinate_system.h"
#include "lessons/unit08/equation_of_a_line.h"
#include "lessons/unit08/graphing_linear_equations.h"
#include "lessons/unit08/linear_equations_in_two_variables.h"
#include "lessons/unit08/slope_of_a_line.h"

#include "tests/support/lesson_play.h"

#include "unit8_lesson_test.h"

namespace {

class Unit8ExplanationsFitTest : public unit8play::Unit8LessonTest {};

TEST_F(Unit8ExplanationsFitTest, ExplanationsOfManySeedsStayInsideThePanelAndTheWiperBox)
{
    const struct {
        const char *title;
        void (*lesson)();
    } lessons[] = {
        {"Linear Equations in Two Variables", Linear_Equations_in_Two_Variables},
        {"The Coordinate System", The_Coordinate_System},
        {"Graphing Linear Equations", Graphing_Linear_Equations},
        {"The Slope of a Line", The_Slope_of_a_Line},
        {"The Equation of a Line", The_Equation_of_a_Line},
    };
    for (const auto &l : lessons)
        for (int seed = 0; seed < 6; ++seed)
            explainStaysInside(lessonplay::panelText, l.title, seed * 97 + 5, l.lesson);
}

} // namespace
