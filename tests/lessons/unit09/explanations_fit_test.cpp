// Every walk-through of unit 9 explains drawn systems without cutting anything off: no ink at the
// lesson panel's edges and no wiper-box row below the box, at any pause.

#include "lessons/unit09/solving_systems_by_elimination.h"
#include "lessons/unit09/solving_systems_by_graphing.h"
#include "lessons/unit09/solving_systems_by_substitution.h"

#include "tests/support/item_explanation.h"

#include "systems_play.h"

namespace {

class Unit9ExplanationsFitTest
    : public itemexplanation::ExplainsItems<systemsplay::SystemsLessonTest> {};

TEST_F(Unit9ExplanationsFitTest, WalkThroughsOfManySeedsStayInsideThePanelAndTheWiperBox)
{
    const struct {
        const char *title;
        void (*lesson)();
    } lessons[] = {
        {"Solving Systems by Graphing", Solving_Systems_By_Graphing},
        {"Solving Systems by Elimination", Solving_Systems_By_Elimination},
        {"Solving Systems by Substitution", Solving_Systems_By_Substitution},
    };
    for (const auto &l : lessons)
        for (int seed = 0; seed < 6; ++seed)
            explainStaysInside(lessonplay::panelText, l.title, seed * 97 + 5, l.lesson);
}

} // namespace
