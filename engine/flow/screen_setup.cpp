// SetUpScreen: the section requested for this run becomes the screen type, and for examples and
// problems the generator restarts from the item's stored seed, so that a review, an explanation
// or a second try draws the very numbers of the first showing.

#include "engine/flow/screen.h"

#include "engine/flow/random.h"
#include "engine/flow/layer_hooks.h"
#include "engine/flow/state.h"
#include "engine/text/frmpr.h"
#include "engine/text/state.h"

#include "platform/basic.h"
#include "platform/runtime.h"

namespace {

void showSectionBar()
{
    FrmPR &f = frmPR();
    if (gTestInProgress != 0) {
        f.fraNav.setVisible(false);
        return;
    }
    f.fraNav.setVisible(true);
    for (int i = 1; i <= 4; ++i) {
        f.picNav(i).setVisible(true);
        // The current section's image is the bright one; the others are pale.
        const int image = i == gStartSection ? i : i + 4;
        f.picNav(i).setPicture(f.picHoldImage(image).surface().picture());
    }
}

std::string practiceCaption(int attempted, int correct)
{
    return " Practice Probs Attempted: " + std::to_string(attempted) + "  Correct: " +
        std::to_string(correct) + " ";
}

// The test and diagnostic tables keep each seed as decimal text in column 2; this turns it back
// into the int that UseRandomSeed takes.
int itemSeed(const std::string &text)
{
    return platform::CInt(platform::Val(text));
}

} // namespace

void SetUpScreen()
{
    FrmPR &f = frmPR();
    // A section of 0 counts as section 1, the concept screens.
    if (gStartSection == 0)
        gStartSection = 1;
    const int s = gStartSection;
    // Leaving practice for another section records the practice done so far.
    if (s != 3 && gPrevSection == "3")
        Required(gEngineHooks.savePracticeRecord, "savePracticeRecord")();

    showSectionBar();

    if (gStartSection == 3) {
        // gPrevSection still names the previous set-up here. Staying in practice keeps the running
        // counts, and coming from any other section shows 0 and 0.
        f.lblPracticeResults.setCaption(gPrevSection == "3"
                                            ? practiceCaption(gProbsAttempted, gProbsCorrect)
                                            : practiceCaption(0, 0));
        f.lblPracticeResults.setVisible(true);
    } else {
        f.lblPracticeResults.setVisible(false);
    }
    if (gStartSection != 4) {
        f.lblTestProbNo1.setVisible(false);
        f.lblTestProbNo2.setVisible(false);
    }
    // Updated only after the checks above, because they need the old value.
    gPrevSection = std::to_string(gStartSection);

    switch (gStartSection) {
    case 1:
        gScreenType = 9;
        if (gScreenNum == 0)
            gScreenNum = 1;
        break;
    case 2:
        gScreenType = 4;
        // A replay keeps gRandomSeed, so the same example is drawn again; otherwise a fresh seed
        // is drawn first.
        if (gReplayExample != 1)
            NewRandomSeed();
        UseRandomSeed(gRandomSeed);
        gReplayExample = 0;
        break;
    case 3:
        // Asking for the same problem and its explanation at once is not an allowed request pair
        // and ends the program.
        if (gRedisplayScreen == 1 && gExplainPrevious == 1)
            platform::endProgram();
        if (gRedisplayScreen == 1) {
            gScreenType = 1;
        } else if (gExplainPrevious == 1) {
            gScreenType = 3;
            f.lblPracticeResults.setVisible(false);
        } else {
            // Only a new practice problem takes a new seed; a redisplay (type 1) and an
            // explanation (type 3) restart from the seed already stored.
            NewRandomSeed();
            gScreenType = 2;
            gPracticeAnswerCounted = 0;
        }
        UseRandomSeed(gRandomSeed);
        // Both requests are one-shot and are cleared, so the next run draws a new problem unless
        // it is asked for again.
        gRedisplayScreen = 0;
        gExplainPrevious = 0;
        break;
    case 4: {
        const bool reviewing = gLessonTestReviewItem >= 1;
        // Reviewing takes the seed of the reviewed problem; otherwise it takes the seed of the
        // problem being answered.
        const int k = reviewing ? gLessonTestReviewItem : gLessonTestItem;
        UseRandomSeed(gRandomSeeds(k));
        f.lblTestProbNo2.setCaption(std::to_string(k));
        // For example, reviewing with gLessonTestExplain 1 gives type 8, reviewing without it
        // gives 7, and answering gives 6.
        gScreenType = !reviewing ? 6 : (gLessonTestExplain == 1 ? 8 : 7);
        break;
    }
    case 5: {
        const bool reviewing = gChapterTestReviewItem >= 1;
        const int k = reviewing ? gChapterTestReviewItem : gChapterTestItem;
        UseRandomSeed(itemSeed(gChapterTestItems(k, 2)));
        f.lblTestProbNo2.setCaption(std::to_string(k));
        gScreenType = !reviewing ? 10 : (gChapterTestExplain == 1 ? 12 : 11);
        break;
    }
    case 6:
        gScreenType = 13;
        UseRandomSeed(itemSeed(gDiagnosticItems(gDiagnosticItem, 2)));
        break;
    default:
        platform::endProgram();
    }

    // Every section sets one of types 1 to 4 or 6 to 13; any other value ends the program.
    if (gScreenType < 1 || gScreenType > 13 || gScreenType == 5)
        platform::endProgram();
}
