/*
 * Holds the course's fixed table of units, with the long and short title of each entry, and the
 * thirty diagnostic test items, and copies them into the 1-based global tables.
 * LoadCourseCatalogue sets the unit count and, for each unit of the table, its title, its entry
 * count and the titles of each entry, the Unit Test entry included. LoadDiagnosticTestItems writes
 * each item's title, its seed and two one-space columns, then sets gDiagnosticStatus to 1. The two
 * functions share no state, and both tables are constant.
 */
#include "shell/catalogue.h"

#include "shell/state.h"

#include <array>
#include <vector>

namespace {

// Some short forms are identical to the full title; the short form goes to gLessonShortTitle and
// the full one to gLessonTitle.
struct Entry {
    const char *title;
    const char *shortTitle;
};

// Entry e of the vector becomes lesson e of the unit in the globals, so the order here is the
// lesson numbering.
struct Unit {
    const char *title;
    std::vector<Entry> entries; // "Unit Test" last
};

// Unit 13 is defined but not listed: gChapterCount stops at 12. "\xB2" is the superscript two.
const std::array<Unit, 13> &units()
{
    // The table is built once, on the first call, as a function-local static. It holds 13 units
    // even though only 12 are counted.
    static const std::array<Unit, 13> table = {{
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
    }};
    return table;
}

// Column 1 of the diagnostic items: the dispatch titles of the lessons that pose them.
const std::array<const char *, 30> kDiagnosticTitles = {
    "ADDING WHOLE NUMBERS",
    "SUBTRACTING WHOLE NUMBERS",
    "MULTIPLYING BY WHOLE NUMBERS",
    "DIVIDING BY WHOLE NUMBERS",
    "FRACTIONS AND MIXED NUMBERS",
    "REDUCING FRACTIONS TO LOWEST TERMS",
    "ADDING FRACTIONS",
    "SUBTRACTING FRACTIONS",
    "MULTIPLYING FRACTIONS",
    "PLACE VALUE AND DECIMAL NUMBERS",
    "ADDING DECIMAL NUMBERS",
    "MULTIPLYING DECIMAL NUMBERS",
    "PRIME FACTORIZATION",
    "SQUARE ROOTS OF PERFECT SQUARES",
    "THE NUMBER LINE AND ABSOLUTE VALUE",
    "ADDITION",
    "MULTIPLICATION",
    "FINDING THE GCF AND LCM",
    "USING EXPONENTS",
    "ORDER OF OPERATIONS",
    "USING EXPONENTS",
    "PERCENTS AND DECIMAL NUMBERS",
    "USING THE PERCENT EQUATION",
    "WORD PROBLEMS INVOLVING PERCENT",
    "VARIABLES AND EXPRESSIONS",
    "LIKE TERMS",
    "SIMPLIFYING EXPRESSIONS",
    "SOLVING LINEAR EQUATIONS WITH 2 OPERATIONS",
    "SOLVING LITERAL EQUATIONS AND FORMULAS",
    "MULTIPLYING WITH EXPONENTS",
};

// The items whose seed is not "1"; the seed picks the problem, so every student gets the same.
struct SeedOverride {
    int item;
    const char *seed;
};
// Every item number here lies within 1 to 30, the rows that LoadDiagnosticTestItems fills. These
// entries are applied after the defaults, so a repeated item would take the last seed listed.
const std::array<SeedOverride, 8> kDiagnosticSeeds = {{
    {10, "32258"},
    {17, "32329"},
    {19, "15380"},
    {20, "2950"},
    {21, "28024"},
    {22, "24029"},
    {26, "29165"},
    {28, "16678"},
}};

} // namespace

void LoadCourseCatalogue()
{
    // The count 30 matches the length of kDiagnosticTitles and the bound of both loops in
    // LoadDiagnosticTestItems, so changing one means changing all three.
    gDiagnosticItemCount = 30;
    // Only 12 units are counted, yet the loops below run over all 13 table entries, so unit 13's
    // title, lesson count and titles are written into the globals too.
    gChapterCount = 12;
    const auto &table = units();
    for (int u = 1; u <= int(table.size()); ++u)
        gChapterTitle(u) = table[std::size_t(u - 1)].title;
    for (int u = 1; u <= int(table.size()); ++u) {
        const Unit &unit = table[std::size_t(u - 1)];
        // The count includes the Unit Test entry. For example, unit 1 has 6 entries, so
        // gLessonCount(1) is 6 although it has 5 lessons; the unit test start dialog subtracts
        // that one entry again.
        gLessonCount(u) = int(unit.entries.size());
        for (int e = 1; e <= gLessonCount(u); ++e)
            gLessonTitle(u, e) = unit.entries[std::size_t(e - 1)].title;
    }
    for (int u = 1; u <= int(table.size()); ++u) {
        const Unit &unit = table[std::size_t(u - 1)];
        for (int e = 1; e <= int(unit.entries.size()); ++e)
            gLessonShortTitle(u, e) = unit.entries[std::size_t(e - 1)].shortTitle;
    }
}

void LoadDiagnosticTestItems()
{
    // Row i takes the i-th title. Items 19 and 21 both read USING EXPONENTS and differ only in
    // their seeds, 15380 and 28024.
    for (int i = 1; i <= 30; ++i)
        gDiagnosticItems(i, 1) = kDiagnosticTitles[std::size_t(i - 1)];
    for (int i = 1; i <= 30; ++i) {
        // Every item first gets seed "1" and a single space in columns 3 and 4. The overrides must
        // run after this loop, or these defaults would overwrite them.
        gDiagnosticItems(i, 2) = "1";
        gDiagnosticItems(i, 3) = " ";
        gDiagnosticItems(i, 4) = " ";
    }
    // Eight items get a seed of their own: for example, item 10 takes "32258", while the other 22
    // items keep "1".
    for (const SeedOverride &s : kDiagnosticSeeds)
        gDiagnosticItems(s.item, 2) = s.seed;
    gDiagnosticStatus = 1;
}
