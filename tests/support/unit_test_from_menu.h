#pragma once

// A unit test taken from the course menu by the scripted student, as every unit's test of it
// takes it: the unit chosen in the menu, "Unit Test" started with two problems of every lesson,
// the odd items answered right and the even ones wrong (where the test can tell the right box),
// the results window read, one item reviewed and its explanation worked through to its end, the
// results left and the menu back. What is common to every unit is checked on the way (the start
// window's counts, the item titles in the unit's lesson order, the window caption, no section bar
// in a test, the results window's rows, the end state); what the test read comes back for the
// unit's own checks.

#include "tests/support/installed_course.h"

#include <array>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace testsupport {

struct UnitTestPlay {
    int unit = 1;                     // its row in the menu's unit list is unit - 1
    std::vector<std::string> lessons; // the unit's lesson titles in menu order
    int reviewItem = 1;               // reviewed and explained from the results window
    // The box that holds the right answer of the item on the screen (its lesson's title given);
    // 0 when the test cannot tell: box A is clicked and no verdict is expected.
    std::function<int(const std::string &title)> rightBox;
    // What the student reads of the problem of `reviewItem` when it is asked, in the review and
    // at the first pause of its explanation (empty: nothing read).
    std::function<std::string()> readAsked, readReviewed, readExplained;
    // Sees every pause of the explanation (for example to look for its last step).
    std::function<void()> atExplanationPause;
    // Where a picture of the review item as asked is saved ("" for none).
    std::string png;
};

struct UnitTestOutcome {
    std::map<int, std::string> expected; // item -> "Y" or "N" where the right box was known
    std::map<int, bool> headed;          // the panel said "Unit Test Problem <item>"
    std::vector<std::string> names;      // the results window's lesson column
    std::vector<std::string> verdicts;   // its Y/N column
    int correct = 0;
    std::string percent;
    std::string asked, reviewed, explained;
};

// Runs `find` with the random generator restarted from the seed of the item on the screen, as its
// lesson restarted it, and puts the generator back: for working out the right box from the
// lesson's own model.
int fromItemSeed(const std::function<int()> &find);

// The box of choice `rightChoice` when boxes A to D show the choices that `order` gives and box E
// stands for choice 5 ("None of the above"); 0 when no box shows it.
int boxOf(const std::array<int, 6> &order, int rightChoice);

class UnitTestFromMenuTest : public InstalledCourseTest {
protected:
    UnitTestOutcome playUnitTest(const UnitTestPlay &play);

    // Every item's panel said "Unit Test Problem <item>".
    static void expectEveryItemHeaded(const UnitTestOutcome &out);
    // All `items` items had a known right box, half were answered right and the results window
    // says so.
    static void expectHalfRight(const UnitTestOutcome &out, int items);
    // Something was read of the problem asked, and the review and the explanation's first pause
    // show it again.
    static void expectReviewShowsAsked(const UnitTestOutcome &out);
    // Back at the menu: the unit-test record of Pat Doe on the course's day (unit + 50, the menu
    // entry of the test, the items asked and right) and the progress code the menu gives it.
    void expectUnitTestRecord(int unit, int entry, int asked, int correct,
                              const std::string &progressCode) const;
};

} // namespace testsupport
