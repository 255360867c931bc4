// The answer choices of the six whole-number and signed-number lessons, over many seeds, each fit
// whole inside their 16-column boxes (five digits at most, a raised sign and two digits).

#include "lessons/wholenumbers/adding_whole_numbers_model.h"
#include "lessons/wholenumbers/addition_model.h"
#include "lessons/wholenumbers/dividing_by_whole_numbers_model.h"
#include "lessons/wholenumbers/multiplication_model.h"
#include "lessons/wholenumbers/multiplying_by_whole_numbers_model.h"
#include "lessons/wholenumbers/subtracting_whole_numbers_model.h"

#include "tests/support/choice_fit.h"
#include "tests/support/services.h"

#include <gtest/gtest.h>

namespace {

class WholeNumberChoicesFitTest : public testsupport::AppTest {};

// Turns a lesson's generate-and-choose pair into one callable, so the fit check can draw as many
// problems as it wants without knowing the lesson's Problem type.
template <class Generate, class Choose>
std::function<std::array<std::string, 6>()> choicesOf(Generate generate, Choose choose)
{
    // Captures by copy, so the returned function still holds both callables after choicesOf
    // returns; each call draws a fresh problem from the current random state.
    return [=] {
        auto p = generate();
        // makeChoices fills p.choice in place, so it must run after generateProblem and before the
        // array is read.
        choose(p);
        // The array has six slots; the model tests here read the five choices from indices 1 to 5.
        return p.choice;
    };
}

TEST_F(WholeNumberChoicesFitTest, EveryChoiceFitsItsBox)
{
    // Only three of the six calls also check the size of what expectChoicesFit returns.
    EXPECT_EQ(testsupport::expectChoicesFit(4, choicesOf(adding_whole_numbers::generateProblem,
                                                         adding_whole_numbers::makeChoices))
                  .size(),
              4u);
    testsupport::expectChoicesFit(5, choicesOf(subtracting_whole_numbers::generateProblem,
                                               subtracting_whole_numbers::makeChoices));
    EXPECT_EQ(testsupport::expectChoicesFit(4, choicesOf(multiplying_by_whole_numbers::generateProblem,
                                                         multiplying_by_whole_numbers::makeChoices))
                  .size(),
              5u);
    testsupport::expectChoicesFit(4, choicesOf(dividing_by_whole_numbers::generateProblem,
                                               dividing_by_whole_numbers::makeChoices));
    testsupport::expectChoicesFit(4, choicesOf(addition::generateProblem, addition::makeChoices));
    EXPECT_EQ(testsupport::expectChoicesFit(4, choicesOf(multiplication::generateProblem,
                                                         multiplication::makeChoices))
                  .size(),
              4u) << "a raised sign and three digits";
}

} // namespace
