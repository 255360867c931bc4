#pragma once

// Item 1 of a unit test explained to its end by the scripted student, for the lesson tests that
// check what one drawn problem's explanation shows (units 8 and 9): the fixture of those tests
// gains explainItem.

#include "tests/support/lesson_play.h"

#include "engine/flow/state.h"

#include <string>

namespace itemexplanation {

struct Explained {
    std::string problem;    // the problem at the explanation's first pause
    std::string finalShown; // what its last pause shows of the answer
};

template <class Fixture>
class ExplainsItems : public Fixture {
protected:
    // Explains the unit-test item of lesson `title` drawn from `seed` by the next call of
    // `lesson`, read with `reader`; each pause saved as `png` (none for "").
    Explained explainItem(const lessonplay::ScreenReader &reader, const std::string &title,
                          int seed, void (*lesson)(), const std::string &png = "")
    {
        this->startUnitTestExplanation(title, seed);
        Explained e;
        this->explainThrough(reader, 12, [] { return gChapterTestReviewItem == 0; }, &e.problem,
                             &e.finalShown, png);
        this->playOneCall(lesson);
        this->dropFinishedContinues();
        return e;
    }
};

} // namespace itemexplanation
