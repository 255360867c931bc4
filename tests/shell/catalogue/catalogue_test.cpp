// The course catalogue, the diagnostic item table and the dispatch table as data: what the menu
// lists, what the records store by number, and which title reaches which lesson.

#include "lessons/lessons.h"
#include "platform/basic.h"
#include "shell/catalogue.h"
#include "shell/state.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

// Resets the shell globals and loads the catalogue before each test, so every test sees the
// catalogue as first loaded. Resets again afterwards.
struct CatalogueTest : ::testing::Test {
    void SetUp() override
    {
        resetShellState();
        LoadCourseCatalogue();
    }
    void TearDown() override { resetShellState(); }
};

// A unit as the catalogue should hold it. The last entry of each unit is "Unit Test".
struct ExpectedUnit {
    std::string title;
    std::vector<std::pair<std::string, std::string>> entries; // full, short
};

// The catalogue as the menu and the records know it; "\xB2" is the superscript two.
const std::vector<ExpectedUnit> &expectedUnits()
{
    // Thirteen units are listed here, one more than gChapterCount. The thirteenth is loaded into
    // the globals but not offered on the menu.
    static const std::vector<ExpectedUnit> units = {
        {"Review of Arithmetic",
         {{"Order of Operations", "Order of Operations"},
          {"Using Exponents", "Using Exponents"},
          {"Variables and Expressions", "Variables and Exp."},
          {"The Number Line and Absolute Value", "The Number Line"},
          {"Scientific Notation", "Scientific Notation"},
          {"Unit Test", "Unit Test"}}},
        {"Fundamental Operations",
         {{"Properties of Addition", "Prop. of Addition"},
          {"Properties of Multiplication", "Prop. of Mult."},
          {"The Distributive Property", "Distributive Prop."},
          {"Unit Test", "Unit Test"}}},
        {"Equations",
         {{"Like Terms", "Like Terms"},
          {"Simplifying Expressions", "Simplifying Expr."},
          {"Properties of Equations", "Prop. of Equations"},
          {"Solving Linear Equations With 1 Operation", "Solving Eqns-1 Oper"},
          {"Solving Linear Equations With 2 Operations", "Solving Eqns-2 Oper"},
          {"Solving More Complex Linear Equations", "Solv Complex Eqns"},
          {"Solving Literal Equations and Formulas", "Solv Literal Eqns"},
          {"Unit Test", "Unit Test"}}},
        {"Solving Word Problems",
         {{"Translating Words Into Expressions", "Trans Words To Expr"},
          {"Simple Word Problems", "Simple Word Probs"},
          {"Work Problems", "Work Problems"},
          {"Mixture Problems", "Mixture Problems"},
          {"Distance-Rate-Time Problems", "DRT Problems"},
          {"Advanced Distance-Rate-Time Problems", "Adv. DRT Problems"},
          {"Unit Test", "Unit Test"}}},
        {"Exponents and Powers",
         {{"Multiplying with Exponents", "Mult with Exponents"},
          {"Dividing with Exponents", "Div. with Exponents"},
          {"Power of a Product", "Power of a Product"},
          {"Power of a Power", "Power of a Power"},
          {"Power of a Monomial", "Power of a Monomial"},
          {"Unit Test", "Unit Test"}}},
        {"Polynomials",
         {{"Simplifying Polynomials", "Simp. Polynomials"},
          {"Adding and Subtracting Polynomials", "Add/Subt Polynomials"},
          {"Multiplying Binomials", "Mult Binomials"},
          {"Dividing Polynomials", "Div. Polynomials"},
          {"Unit Test", "Unit Test"}}},
        {"Factoring",
         {{"Prime Factorization", "Prime Factorization"},
          {"Removing the Greatest Common Factor", "Removing the GCF"},
          {"Trinomials of the Form x\xB2+bx+c", "Trinomials: x\xB2+bx+c"},
          {"Trinomials of the Form ax\xB2+bx+c", "Trinomials: ax\xB2+bx+c"},
          {"Perfect Square Trinomials", "Perfect Sq Trinomials"},
          {"Difference of Two Squares", "Diff of Two Squares"},
          {"Using Grouping to Factor Trinomials", "Using Grouping"},
          {"Unit Test", "Unit Test"}}},
        {"Graphs and Linear Equations",
         {{"Linear Equations in Two Variables", "Lin Eqns in 2 Vars"},
          {"The Coordinate System", "Coordinate System"},
          {"Graphing Linear Equations", "Graphing Linear Eqns"},
          {"The Slope of a Line", "The Slope of a Line"},
          {"The Equation of a Line", "Equation of a Line"},
          {"Unit Test", "Unit Test"}}},
        {"Systems of Linear Equations",
         {{"Solving Systems by Graphing", "Solving Systems by Graphing"},
          {"Solving Systems by Elimination", "Solving Systems by Elimination"},
          {"Solving Systems by Substitution", "Solving Systems by Substitution"},
          {"Unit Test", "Unit Test"}}},
        {"Inequalities",
         {{"Simple Inequalities", "Simple Inequalities"},
          {"Complex Inequalities", "Complex Inequalities"},
          {"Solving Inequalities", "Solving Inequalities"},
          {"Unit Test", "Unit Test"}}},
        {"Radicals",
         {{"Simplifying Radicals", "Simp Radicals"},
          {"Simplifying Radical Expressions", "Simp Radical Expr"},
          {"Unit Test", "Unit Test"}}},
        {"Quadratic Equations",
         {{"Solving Quadratic Equations", "Solv Quadratic Eqns"},
          {"Completing the Square", "Compl. the Square"},
          {"The Quadratic Formula", "Quadratic Formula"},
          {"Unit Test", "Unit Test"}}},
        {"Rational Expressions",
         {{"Rational Expressions 1", "Rational Expressions 1"},
          {"Rational Expressions 2", "Rational Expressions 2"},
          {"Rational Expressions 3", "Rational Expressions 3"},
          {"Rational Expressions 4", "Rational Expressions 4"},
          {"Unit Test", "Unit Test"}}},
    };
    return units;
}

struct ExpectedItem {
    const char *title;
    const char *seed;
};

// The 30 diagnostic items in order, with titles upper-cased as the dispatch keys are and seeds as
// decimal strings. "USING EXPONENTS" appears twice, with different seeds.
const ExpectedItem kItems[30] = {
    {"ADDING WHOLE NUMBERS", "1"},
    {"SUBTRACTING WHOLE NUMBERS", "1"},
    {"MULTIPLYING BY WHOLE NUMBERS", "1"},
    {"DIVIDING BY WHOLE NUMBERS", "1"},
    {"FRACTIONS AND MIXED NUMBERS", "1"},
    {"REDUCING FRACTIONS TO LOWEST TERMS", "1"},
    {"ADDING FRACTIONS", "1"},
    {"SUBTRACTING FRACTIONS", "1"},
    {"MULTIPLYING FRACTIONS", "1"},
    {"PLACE VALUE AND DECIMAL NUMBERS", "32258"},
    {"ADDING DECIMAL NUMBERS", "1"},
    {"MULTIPLYING DECIMAL NUMBERS", "1"},
    {"PRIME FACTORIZATION", "1"},
    {"SQUARE ROOTS OF PERFECT SQUARES", "1"},
    {"THE NUMBER LINE AND ABSOLUTE VALUE", "1"},
    {"ADDITION", "1"},
    {"MULTIPLICATION", "32329"},
    {"FINDING THE GCF AND LCM", "1"},
    {"USING EXPONENTS", "15380"},
    {"ORDER OF OPERATIONS", "2950"},
    {"USING EXPONENTS", "28024"},
    {"PERCENTS AND DECIMAL NUMBERS", "24029"},
    {"USING THE PERCENT EQUATION", "1"},
    {"WORD PROBLEMS INVOLVING PERCENT", "1"},
    {"VARIABLES AND EXPRESSIONS", "1"},
    {"LIKE TERMS", "29165"},
    {"SIMPLIFYING EXPRESSIONS", "1"},
    {"SOLVING LINEAR EQUATIONS WITH 2 OPERATIONS", "16678"},
    {"SOLVING LITERAL EQUATIONS AND FORMULAS", "1"},
    {"MULTIPLYING WITH EXPONENTS", "1"},
};

// gChapterCount is 12, yet the counts run over 13 units, because unit 13 is loaded too. Each count
// includes the Unit Test entry; unit 2 has 3 lessons and a count of 4.
TEST_F(CatalogueTest, ListsTwelveUnitsWithTheirEntryCounts)
{
    EXPECT_EQ(gChapterCount, 12);
    const int counts[13] = {6, 4, 8, 7, 6, 5, 8, 6, 4, 4, 3, 4, 5};
    for (int u = 1; u <= 13; ++u)
        EXPECT_EQ(gLessonCount(u), counts[u - 1]) << "unit " << u;
    // Units 14 to 20 hold nothing: no entries and an empty title.
    for (int u = 14; u <= 20; ++u) {
        EXPECT_EQ(gLessonCount(u), 0) << "unit " << u;
        EXPECT_EQ(gChapterTitle(u), "") << "unit " << u;
    }
}

TEST_F(CatalogueTest, HoldsEveryTitleAndShortTitleExactly)
{
    const auto &units = expectedUnits();
    // Runs over all 13 expected units, including the one the menu does not list.
    for (int u = 1; u <= int(units.size()); ++u) {
        const ExpectedUnit &unit = units[std::size_t(u - 1)];
        EXPECT_EQ(gChapterTitle(u), unit.title);
        for (int e = 1; e <= int(unit.entries.size()); ++e) {
            EXPECT_EQ(gLessonTitle(u, e), unit.entries[std::size_t(e - 1)].first) << u << "," << e;
            EXPECT_EQ(gLessonShortTitle(u, e), unit.entries[std::size_t(e - 1)].second) << u << "," << e;
        }
        // Nothing after the closing "Unit Test".
        EXPECT_EQ(gLessonTitle(u, int(unit.entries.size()) + 1), "") << "unit " << u;
        // The last counted entry is the Unit Test, which ties gLessonCount to the list: for unit 2
        // the count is 4 and entry 4 is "Unit Test".
        EXPECT_EQ(gLessonTitle(u, gLessonCount(u)), "Unit Test");
    }
}

TEST_F(CatalogueTest, EveryListedLessonHasADispatchRowAndTheHiddenUnitHasNone)
{
    // insert returns false in .second for a key already present, so each key must appear only once
    // in the table.
    std::set<std::string> keys;
    for (const DispatchRow &row : DispatchTable())
        EXPECT_TRUE(keys.insert(row.key).second) << "twice: " << row.key;
    // `e < gLessonCount(u)` skips the closing Unit Test entry, which has no row of its own.
    for (int u = 1; u <= gChapterCount; ++u)
        for (int e = 1; e < gLessonCount(u); ++e)
            EXPECT_TRUE(keys.count(platform::UCase(gLessonTitle(u, e)))) << gLessonTitle(u, e);
    // Unit 13's lessons have no rows, so they can be loaded but never run.
    for (int e = 1; e < gLessonCount(13); ++e)
        EXPECT_FALSE(keys.count(platform::UCase(gLessonTitle(13, e)))) << gLessonTitle(13, e);
    // Upper-casing keeps the superscript two of unit 7.
    EXPECT_EQ(platform::UCase(gLessonTitle(7, 3)), "TRINOMIALS OF THE FORM X\xB2+BX+C");
    // The key is the upper-cased title byte for byte, with the superscript byte unchanged.
    EXPECT_TRUE(keys.count("TRINOMIALS OF THE FORM AX\xB2+BX+C"));
    EXPECT_TRUE(keys.count("OURDOCUMENTATION"));
    EXPECT_FALSE(keys.count("UNIT TEST")); // the unit-test driver, not a lesson
    // Every diagnostic item has a row, and the table holds nothing else.
    std::set<std::string> needed{"OURDOCUMENTATION"};
    for (int u = 1; u <= gChapterCount; ++u)
        for (int e = 1; e < gLessonCount(u); ++e)
            needed.insert(platform::UCase(gLessonTitle(u, e)));
    // Several item titles are also lesson titles, such as "LIKE TERMS", and one repeats; the set
    // merges them, so one row serves each title.
    for (const ExpectedItem &item : kItems) {
        EXPECT_TRUE(keys.count(item.title)) << item.title;
        needed.insert(item.title);
    }
    // Equality means the table holds exactly the listed lessons, the items and the documentation
    // row.
    EXPECT_EQ(keys, needed);
}

TEST_F(CatalogueTest, DiagnosticItemsHoldTheirTitlesSeedsAndBlankAnswers)
{
    // The item count is set when the catalogue loads; the item table itself fills only when
    // LoadDiagnosticTestItems runs.
    EXPECT_EQ(gDiagnosticItemCount, 30);
    EXPECT_EQ(gDiagnosticStatus, 0); // filled only when a test starts
    LoadDiagnosticTestItems();
    EXPECT_EQ(gDiagnosticStatus, 1);
    // Column 1 holds the title and column 2 the seed string. Columns 3 and 4 each hold a single
    // blank, the two answer columns.
    for (int i = 1; i <= 30; ++i) {
        EXPECT_EQ(gDiagnosticItems(i, 1), kItems[i - 1].title) << "item " << i;
        EXPECT_EQ(gDiagnosticItems(i, 2), kItems[i - 1].seed) << "item " << i;
        EXPECT_EQ(gDiagnosticItems(i, 3), " ") << "item " << i;
        EXPECT_EQ(gDiagnosticItems(i, 4), " ") << "item " << i;
        // Val parses the seed string; each seed must lie in 0 to 32767.
        const double seed = platform::Val(gDiagnosticItems(i, 2));
        EXPECT_GE(seed, 0);
        EXPECT_LE(seed, 32767);
    }
}

// A second load overwrites changed seeds and answers, and resets a status of 2 back to 1.
TEST_F(CatalogueTest, ASecondDiagnosticTestStartsFromBlankAnswersAndTheSameSeeds)
{
    LoadDiagnosticTestItems();
    for (int i = 1; i <= 30; ++i) {
        gDiagnosticItems(i, 2) = "7";
        gDiagnosticItems(i, 3) = "B";
        gDiagnosticItems(i, 4) = "C";
    }
    gDiagnosticStatus = 2;
    LoadDiagnosticTestItems();
    EXPECT_EQ(gDiagnosticStatus, 1);
    for (int i = 1; i <= 30; ++i) {
        EXPECT_EQ(gDiagnosticItems(i, 2), kItems[i - 1].seed);
        EXPECT_EQ(gDiagnosticItems(i, 3), " ");
        EXPECT_EQ(gDiagnosticItems(i, 4), " ");
    }
}

// A plain test without the fixture; overrideLesson replaces the function that the row for a title
// returns.
TEST(DispatchTable, FindsOnlyWholeUpperCaseTitlesAndHonoursTestLessons)
{
    // The counter is static because the lambda captures nothing, yet it can still count its calls.
    static int calls = 0;
    lessons_testing::overrideLesson("ORDER OF OPERATIONS", [] { ++calls; });
    FindLessonMain("ORDER OF OPERATIONS")();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(FindLessonMain("Order of Operations"), nullptr); // the caller upper-cases
    // Lookup needs the whole title: a prefix finds nothing.
    EXPECT_EQ(FindLessonMain("ORDER OF OPERATION"), nullptr);
    // Unit 13 has no rows, so its titles find nothing even when upper-cased.
    EXPECT_EQ(FindLessonMain("RATIONAL EXPRESSIONS 1"), nullptr);
    lessons_testing::clearLessonOverrides();
    // After the overrides are cleared, an unknown title still finds nothing.
    EXPECT_EQ(FindLessonMain("NO SUCH LESSON"), nullptr);
}

} // namespace
