// Each of the six whole-number and signed-number lessons, started through the dispatcher in
// each of the sections 1 to 4, opens there: its first concept screen, an example, a practice
// problem or (from its section button) the first lesson-test problem, each under its heading;
// Return to Menu leaves it.

#include "tests/lessons/wholenumbers/wholenumbers_play.h"

#include <algorithm>

namespace {

using namespace wholenumbersplay;

class WholeNumberSectionsTest : public WholeNumbersPlayTest {};

TEST_F(WholeNumberSectionsTest, EveryLessonStartsInEverySection)
{
    struct Opening {
        int section;
        int screenType;
        const char *heading; // "" for the concept screen
    };
    const Opening openings[] = {{1, 9, ""},
                                {2, 4, "Here's an example"},
                                {3, 2, "Try the following problem"},
                                {4, 6, "Lesson Test Problem 1"}};
    for (const char *title : {"Adding Whole Numbers", "Subtracting Whole Numbers",
                              "Multiplying by Whole Numbers", "Dividing by Whole Numbers",
                              "Addition", "Multiplication"}) {
        for (const Opening &o : openings) {
            SCOPED_TRACE(std::string(title) + ", section " + std::to_string(o.section));
            // The lesson test starts from its section button, which draws the test's seeds.
            if (o.section == 4)
                student.when([] { return atAnswerWait() && gScreenType == 2; },
                             [] { testsupport::click(frmPR().picNav(4)); }, "start the lesson test");
            int type = 0;
            std::string caption, panel;
            student.when([] { return atPause() || atAnswerWait(); },
                         [&, this] {
                             type = gScreenType;
                             caption = frmPR().caption();
                             panel = panelText();
                             clickButton(3);
                         },
                         "look, then Return to Menu");
            if (o.section == 4)
                dialogs.answerMessage(platform::MsgResult::Yes, "Do you want to end the test?");
            playRun(kUnit, kLesson, FindLessonMain(platform::UCase(title)), std::min(o.section, 3));
            ASSERT_TRUE(student.finished());
            EXPECT_EQ(type, o.screenType);
            EXPECT_EQ(caption, title);
            EXPECT_NE(panel.find(o.heading), std::string::npos) << panel;
        }
    }
}

} // namespace
