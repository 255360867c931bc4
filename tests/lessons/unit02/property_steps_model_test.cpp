// The equations of Properties of Addition and Properties of Multiplication: over many seeds and
// both operations the printed equation is read back into a tree, every pair of the table is
// applied to the left side as a tree rewrite of this test's own, and exactly one answer text
// takes the left side to the right side, the drawn one; the five choices differ, the right one
// stands in exactly one place, and the draws come in their order. Plus the rewriting table's
// cases by hand.

#include "lessons/unit02/property_steps_model.h"

#include "engine/flow/random.h"

#include "platform/runtime.h"

#include "tests/support/seed_fingerprint.h"
#include "tests/support/services.h"

#include "property_tree.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

namespace {

using namespace property_steps;

using namespace proptree;

class PropertyStepsModelTest : public testsupport::AppTest {};

TEST_F(PropertyStepsModelTest, EveryEquationAdmitsExactlyOneAnswerTextTheRightOne)
{
    for (const Operation *op : {&addition(), &multiplication()}) {
        const char sign = op->sign[0];
        const auto texts = answerTexts(op->identityName);
        std::set<std::string> pairsSeen;
        std::set<bool> groupings;
        for (int seed = 0; seed < 3000; ++seed) {
            SCOPED_TRACE("seed " + std::to_string(seed) + " " + op->identityName);
            UseRandomSeed(seed);
            Problem pr = generateProblem(*op);
            const std::string eq = pr.equation();
            const auto at = eq.find(" = ");
            ASSERT_NE(at, std::string::npos) << eq;
            Reader leftReader(eq.substr(0, at), sign), rightReader(eq.substr(at + 3), sign);
            const P left = leftReader.side();
            const P right = rightReader.side();
            ASSERT_TRUE(leftReader.ok && rightReader.ok) << eq;
            ASSERT_EQ(pr.expression.size(), 11u) << eq;
            ASSERT_EQ(eq.find("  "), std::string::npos) << "right side printed trimmed: " << eq;

            std::set<std::string> admitted;
            for (const auto &[code, text] : texts) {
                auto t1 = step(code[0], left, op->identity);
                if (!t1)
                    continue;
                auto t2 = step(code[1], *t1, op->identity);
                if (t2 && same(*t2, right))
                    admitted.insert(text);
            }
            ASSERT_EQ(admitted.size(), 1u) << eq;
            EXPECT_EQ(*admitted.begin(), pr.choice[1]) << eq;
            EXPECT_EQ(texts.at(pairCodes()[std::size_t(pr.p[1])]), pr.choice[1]);
            pairsSeen.insert(pairCodes()[std::size_t(pr.p[1])]);
            groupings.insert(pr.left);

            // Three different numbers from 1 to 9; an identity pair puts the identity outside.
            std::set<int> numbers{pr.a, pr.b, pr.c};
            if (pr.first == DropIdentity) {
                EXPECT_EQ(pr.left ? pr.c : pr.a, op->identity) << eq;
                if (op->identity == 0) {
                    EXPECT_EQ(numbers.size(), 3u) << "0 never repeats a term: " << eq;
                }
            } else {
                EXPECT_EQ(numbers.size(), 3u) << eq;
                for (int v : numbers) {
                    EXPECT_GE(v, 1);
                    EXPECT_LE(v, 9);
                }
            }
        }
        EXPECT_EQ(pairsSeen.size(), 10u);
        EXPECT_EQ(groupings.size(), 2u);
    }
}

TEST_F(PropertyStepsModelTest, FiveDifferentChoicesAndTheRightTextInExactlyOnePlace)
{
    for (const Operation *op : {&addition(), &multiplication()}) {
        int none = 0;
        for (int seed = 0; seed < 3000; ++seed) {
            SCOPED_TRACE("seed " + std::to_string(seed));
            UseRandomSeed(seed);
            Problem pr = generateProblem(*op);
            makeChoices(pr, *op);
            const std::string right = pr.choice[1];
            drawNoneOfTheAbove(pr);
            std::set<std::string> shown(pr.choice.begin() + 1, pr.choice.begin() + 5);
            EXPECT_EQ(shown.size(), 4u) << "boxes A to D differ";
            if (pr.rightChoice == 5) {
                ++none;
                EXPECT_EQ(shown.count(right), 0u) << "no box A-D shows the right text";
            } else {
                EXPECT_EQ(pr.rightChoice, 1);
                std::set<std::string> all(pr.choice.begin() + 1, pr.choice.end());
                EXPECT_EQ(all.size(), 5u);
            }
        }
        // About one time in five.
        EXPECT_GT(none, 450);
        EXPECT_LT(none, 750);
    }
}

TEST_F(PropertyStepsModelTest, NoOtherShownTextProvesTheEquation)
{
    // With a 1 among the factors the identity can also be taken out inside the parentheses:
    // 1 . (8 . 1) = (1 . 8) is proved by "Multip. Identity" as well as by the drawn pair. Such a
    // problem is drawn again, so the texts that prove the equation (read here from the printed
    // equation) stand in exactly the right box, and in none when "None of the above" is right.
    for (const Operation *op : {&addition(), &multiplication()}) {
        int redrawn = 0;
        for (int seed = 0; seed < 20000; ++seed) {
            SCOPED_TRACE("seed " + std::to_string(seed) + " " + op->identityName);
            UseRandomSeed(seed);
            Problem pr = generateProblem(*op);
            makeChoices(pr, *op);
            // Fourteen draws unless the problem was drawn again.
            const std::uint32_t after = platform::random().state();
            UseRandomSeed(seed);
            for (int i = 0; i < 14; ++i)
                platform::random().next();
            redrawn += platform::random().state() != after;
            platform::random().setState(after);
            drawNoneOfTheAbove(pr);
            const std::string eq = pr.equation();
            const auto proving = defensibleTexts(eq, op->sign[0], op->identity, op->identityName);
            int boxes = 0;
            for (int k = 1; k <= 4; ++k)
                boxes += proving.count(pr.choice[std::size_t(k)]) > 0;
            ASSERT_EQ(boxes, pr.rightChoice == 1 ? 1 : 0) << eq << " " << pr.choice[1];
            if (pr.rightChoice == 1) {
                EXPECT_EQ(proving.count(pr.choice[1]), 1u) << eq;
            }
            EXPECT_EQ(proving.count(pr.choice[5]), 0u) << "box 5's hidden text: " << eq;
        }
        if (op->identity == 0) {
            EXPECT_EQ(redrawn, 0) << "a sum never has a second 0";
        } else {
            // About one problem in a hundred had a second proving text.
            EXPECT_GT(redrawn, 50);
            EXPECT_LT(redrawn, 600);
        }
    }
    // The seeds where it was found: another problem now, and the same one on every replay.
    for (int seed : {67, 15138}) {
        UseRandomSeed(seed);
        Problem pr = generateProblem(multiplication());
        EXPECT_NE(pr.equation(), seed == 67 ? "1 \xF8 (8 \xF8 1) = (1 \xF8 8)"
                                            : "(1 \xF8 4) \xF8 1 = (4 \xF8 1)");
    }
}

TEST_F(PropertyStepsModelTest, DrawsComeInTheirOrderAndTheSameSeedGivesTheSameEquation)
{
    for (int seed : {1, 77, 4242}) {
        UseRandomSeed(seed);
        Problem first = generateProblem(addition());
        makeChoices(first, addition());
        const std::uint32_t afterGenerator = platform::random().state();
        // Fourteen draws: three numbers, the grouping, ten pairs; the choices draw nothing.
        UseRandomSeed(seed);
        for (int i = 0; i < 14; ++i)
            platform::random().next();
        EXPECT_EQ(platform::random().state(), afterGenerator);
        UseRandomSeed(seed);
        Problem again = generateProblem(addition());
        makeChoices(again, addition());
        EXPECT_EQ(again.equation(), first.equation());
        EXPECT_EQ(again.choice, first.choice);
    }
}

TEST_F(PropertyStepsModelTest, RewritingCutsTheStringsByPosition)
{
    const Operation &add = addition();
    const Operation &mul = multiplication();
    const std::string dot = "\xF8";
    struct Case {
        const Operation *op;
        std::string before;
        int code;
        std::string after;
    };
    const Case cases[] = {
        {&add, "1 + (2 + 3)", Regroup, "(1 + 2) + 3"},
        {&add, "(1 + 2) + 3", Regroup, "1 + (2 + 3)"},
        {&add, "1 + (2 + 3)", SwapInside, "1 + (3 + 2)"},
        {&add, "(1 + 2) + 3", SwapInside, "(2 + 1) + 3"},
        {&add, "1 + (2 + 3)", SwapGroup, "(2 + 3) + 1"},
        {&add, "(1 + 2) + 3", SwapGroup, "3 + (1 + 2)"},
        {&add, "0 + (2 + 3)", DropIdentity, "    (2 + 3)"},
        {&add, "(1 + 2) + 0", DropIdentity, "(1 + 2)"},
        {&add, "    (2 + 3)", SwapInside, "    (3 + 2)"},
        {&add, "(1 + 2)", SwapInside, "(2 + 1)"},
        {&add, "(2 + 3) + 1", Regroup, "2 + (3 + 1)"},
        {&add, "1 + (2 + 3)", NoStep, "1 + (2 + 3)"},
        {&mul, "1 " + dot + " (2 " + dot + " 3)", SwapGroup, "(2 " + dot + " 3) " + dot + " 1"},
        {&mul, "(4 " + dot + " 5) " + dot + " 6", SwapGroup, "6 " + dot + " (4 " + dot + " 5)"},
        {&mul, "(4 " + dot + " 1) " + dot + " 1", DropIdentity, "(4 " + dot + " 1)"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(applyStep(c.before, c.code, *c.op), c.after) << c.before << " by " << c.code;
    EXPECT_EQ(expressionText(4, 7, 2, false, mul), "4 " + dot + " (7 " + dot + " 2)");
    EXPECT_EQ(answerText(SwapInside, SwapGroup, add), "Commutative");
    EXPECT_EQ(answerText(DropIdentity, SwapInside, mul), "Multip. Identity then Commutative");
}

TEST_F(PropertyStepsModelTest, SeedsKeepTheirProblems)
{
    // Retries, reviews and unit-test items replay a seed: a change that gives any of these seeds
    // another equation or other choices fails here.
    for (const auto &[op, pinned] :
         {std::pair{&addition(), 750862345787166520ull},
          std::pair{&multiplication(), 15489556797579025767ull}}) {
        const std::uint64_t print = testsupport::seedFingerprint(500, [op = op] {
            Problem pr = generateProblem(*op);
            makeChoices(pr, *op);
            drawNoneOfTheAbove(pr);
            std::string line = pr.equation() + " " + std::to_string(pr.rightChoice);
            for (int k = 1; k <= 5; ++k)
                line += "|" + pr.choice[std::size_t(k)];
            return line;
        });
        EXPECT_EQ(print, pinned) << op->identityName;
    }
}

} // namespace
