// The rule cards of the three power lessons, read off the comment box where each concept run
// ends: the same words for the numbers ("nonzero real number(s)"), and the condition line
// standing whole inside the card.

#include "lessons/unit05/power_of_a_monomial.h"
#include "lessons/unit05/power_of_a_power.h"
#include "lessons/unit05/power_of_a_product.h"

#include "platform/fonts.h"

#include "unit05_play.h"

namespace {

using namespace unit05play;

class PowerRuleCardsTest : public Unit5LessonTest {};

TEST_F(PowerRuleCardsTest, EveryCardSaysNonzeroRealNumbersAndFitsItsBox)
{
    // Each card pairs a lesson's entry point with its lesson number in unit 5 and the condition
    // line its card must show word for word.
    const struct {
        void (*main)();
        int lesson;
        const char *condition;
    } cards[] = {
        {Power_of_a_Product, 3, "for any nonzero real numbers a and b and integer m"},
        {Power_of_a_Power, 4, "for any nonzero real number a and integers m and n"},
        {Power_of_a_Monomial, 5, "for any nonzero real numbers a and b and any integers m, n, and p"},
    };
    for (const auto &card : cards) {
        SCOPED_TRACE(card.condition);
        // The step below fills these with the condition's text record and the comment box's width;
        // boxWidth stays 0 if no card is ever found.
        platform::TextRecord line;
        int boxWidth = 0;
        student.add(
            [&] {
                // Nothing is read until the run pauses on a concept screen (screen type 9).
                if (!(atPause() && gScreenType == 9))
                    return false;
                const platform::Surface &box = frmPR().picCommentBox(1).surface();
                for (const platform::TextRecord &r : box.transcript())
                    if (frmPR().picCommentBox(1).visible() && r.text.rfind("for any", 0) == 0) {
                        line = r;
                        boxWidth = box.width();
                        testsupport::pressKey(frmPR(), Qt::Key_Escape);
                        return true;
                    }
                // When no card is on this pause, button 2 is clicked and false is returned, so the
                // search goes on at a later pause.
                clickButton(2);
                return false;
            },
            "read the rule card");
        playRun(5, card.lesson, card.main);
        EXPECT_EQ(line.text, card.condition);
        // This is the condition's drawn width at its recorded size; e.g. x = 12 and width 290 fit
        // a box 310 wide, since 302 ≤ 310.
        const int width = platform::fonts::textWidth(
            platform::makeFont("Times New Roman", line.size, true), line.text);
        EXPECT_GE(line.x, 0);
        EXPECT_LE(line.x + width, boxWidth) << "the condition stands inside the card";
    }
}

} // namespace
