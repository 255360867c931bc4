// Every choice of the seven decimal and percent lessons, over 2000 seeds each, fits whole inside
// its answer box (16 columns at the boxes' font): place names such as "thousandths", products with
// all their decimals, percents with their blank and sign, prices in dollars.

#include "lessons/decimals/adding_decimal_numbers_model.h"
#include "lessons/decimals/multiplying_decimal_numbers_model.h"
#include "lessons/decimals/percents_and_decimal_numbers_model.h"
#include "lessons/decimals/place_value_and_decimal_numbers_model.h"
#include "lessons/decimals/square_roots_of_perfect_squares_model.h"
#include "lessons/decimals/using_the_percent_equation_model.h"
#include "lessons/decimals/word_problems_involving_percent_model.h"

#include "tests/support/choice_fit.h"
#include "tests/support/services.h"

#include <gtest/gtest.h>

namespace {

class DecimalChoicesFitTest : public testsupport::AppTest {};

// The choices a lesson's model gives for the seed in use.
template <class Problem>
std::array<std::string, 6> choicesOf(Problem (*generate)(), void (*make)(Problem &))
{
    Problem p = generate();
    make(p);
    return p.choice;
}

TEST_F(DecimalChoicesFitTest, EveryChoiceFitsItsBox)
{
    using namespace testsupport;
    {
        using namespace place_value_and_decimal_numbers;
        EXPECT_EQ(expectChoicesFit(5, [] { return choicesOf(generateProblem, makeChoices); }),
                  "thousandths");
    }
    {
        using namespace adding_decimal_numbers;
        expectChoicesFit(4, [] { return choicesOf(generateProblem, makeChoices); });
    }
    {
        using namespace multiplying_decimal_numbers;
        expectChoicesFit(5, [] { return choicesOf(generateProblem, makeChoices); });
    }
    {
        using namespace square_roots_of_perfect_squares;
        expectChoicesFit(4, [] { return choicesOf(generateProblem, makeChoices); });
    }
    {
        using namespace percents_and_decimal_numbers;
        expectChoicesFit(4, [] { return choicesOf(generateProblem, makeChoices); });
    }
    {
        using namespace using_the_percent_equation;
        expectChoicesFit(5, [] { return choicesOf(generateProblem, makeChoices); });
    }
    {
        using namespace word_problems_involving_percent;
        expectChoicesFit(5, [] { return choicesOf(generateProblem, makeChoices); });
    }
}

} // namespace
