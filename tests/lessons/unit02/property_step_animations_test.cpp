// The step animations of the properties lessons, each played on its own on the working row for
// both groupings and both operations: the cells of the row afterwards show the expression the
// step gives (written here by hand), and the rows above and below are left clear. The animations
// are compared before the row is printed afresh, below the two pixel rows at the top of a cell
// that the moves of two rectangles do not carry.

#include "lessons/unit02/property_steps.h"

#include "engine/flow/screen.h"
#include "engine/text/textgrid.h"

#include "unit2_play.h"

namespace {

using namespace unit2play;
using namespace property_steps;

class Bench : public PropertyStepsLesson {
public:
    explicit Bench(const property_steps::Operation &op) : op(op) {}
    // Writes `before` on the working row and acts the step out on it.
    void play(const std::string &before, int code)
    {
        Locate(8, 15);
        ovPrint(before);
        er = 0; // as the copy brought down leaves it
        AnimateStep(code, before);
    }

protected:
    std::string LessonTitle() const override { return "Bench"; }
    const property_steps::Operation &Operation() const override { return op; }
    void ShowExampleQuestion() override {}

private:
    const property_steps::Operation &op;
};

bool sameBelowTop(double row1, double col1, double row2, double col2)
{
    const auto a = cell(row1, col1), b = cell(row2, col2);
    for (std::size_t i = 2 * 16; i < a.size(); ++i)
        if (a[i] != b[i])
            return false;
    return true;
}

bool clearBand(double row, double col)
{
    const auto c = cell(row, col);
    for (std::size_t i = 2 * 16; i < 22 * 16; ++i)
        if (c[i] != gAnimEraseColor)
            return false;
    return true;
}

class PropertyStepAnimationsTest : public Unit2PlayTest {};

TEST_F(PropertyStepAnimationsTest, EveryStepLeavesTheWorkingRowAsItsExpression)
{
    struct Case {
        std::string before;
        int code;
        std::string after;
    };
    const Case cases[] = {
        {"1 + (2 + 3)", Regroup, "(1 + 2) + 3"},    {"(1 + 2) + 3", Regroup, "1 + (2 + 3)"},
        {"1 + (2 + 3)", SwapInside, "1 + (3 + 2)"}, {"(1 + 2) + 3", SwapInside, "(2 + 1) + 3"},
        {"1 + (2 + 3)", SwapGroup, "(2 + 3) + 1"},  {"(1 + 2) + 3", SwapGroup, "3 + (1 + 2)"},
        {"0 + (2 + 3)", DropIdentity, "    (2 + 3)"}, {"(1 + 2) + 0", DropIdentity, "(1 + 2)    "},
        {"    (2 + 3)", SwapInside, "    (3 + 2)"}, {"(2 + 3) + 1", Regroup, "2 + (3 + 1)"},
    };
    frmPR().show();
    for (const Operation *op : {&addition(), &multiplication()}) {
        for (const Case &c : cases) {
            std::string before = c.before, after = c.after;
            for (std::string *s : {&before, &after})
                for (char &ch : *s)
                    if (ch == '+')
                        ch = op->sign[0];
            SCOPED_TRACE(before + " by step " + std::to_string(c.code));
            Header("Bench");
            Locate(14, 15);
            ovPrint(after); // the reference the row must end as
            Bench bench(*op);
            bench.play(before, c.code);
            for (int col = 15; col <= 25; ++col) {
                EXPECT_TRUE(sameBelowTop(8, col, 14, col)) << "column " << col;
                EXPECT_TRUE(clearBand(7, col)) << "row 7, column " << col;
                EXPECT_TRUE(clearBand(9, col)) << "row 9, column " << col;
            }
            if (::testing::Test::HasFailure()) {
                testsupport::savePng(frmPR(), "u2_step_failed.png");
                return;
            }
        }
    }
}

} // namespace
