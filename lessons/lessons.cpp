/*
 * Maps each upper-case lesson title to its main procedure. kTable holds the fixed rows in course
 * order: the twelve units, then the diagnostic-only whole-number, fraction and decimal rows, and
 * last the documentation row. DispatchTable hands out that vector unchanged. FindLessonMain looks
 * in the test override map first and falls back to a linear search of kTable. The lessons_testing
 * functions write only to the override map, so they change what FindLessonMain answers without
 * touching the table or what DispatchTable returns.
 */
#include "lessons/lessons.h"

#include "lessons/docs/docs.h"

#include "lessons/fractions/adding_fractions.h"
#include "lessons/fractions/finding_the_gcf_and_lcm.h"
#include "lessons/fractions/fractions_and_mixed_numbers.h"
#include "lessons/fractions/multiplying_fractions.h"
#include "lessons/fractions/reducing_fractions_to_lowest_terms.h"
#include "lessons/fractions/subtracting_fractions.h"

#include "lessons/unit01/number_line_and_absolute_value.h"
#include "lessons/unit01/order_of_operations.h"
#include "lessons/unit01/scientific_notation.h"
#include "lessons/unit01/using_exponents.h"
#include "lessons/unit01/variables_and_expressions.h"

#include "lessons/unit02/distributive_property.h"
#include "lessons/unit02/properties_of_addition.h"
#include "lessons/unit02/properties_of_multiplication.h"

#include "lessons/unit03/like_terms.h"
#include "lessons/unit03/properties_of_equations.h"
#include "lessons/unit03/simplifying_expressions.h"
#include "lessons/unit03/solving_linear_equations_with_1_operation.h"
#include "lessons/unit03/solving_linear_equations_with_2_operations.h"
#include "lessons/unit03/solving_literal_equations_and_formulas.h"
#include "lessons/unit03/solving_more_complex_linear_equations.h"

#include "lessons/unit04/advanced_distance_rate_time_problems.h"
#include "lessons/unit04/distance_rate_time_problems.h"
#include "lessons/unit04/mixture_problems.h"
#include "lessons/unit04/simple_word_problems.h"
#include "lessons/unit04/translating_words_into_expressions.h"
#include "lessons/unit04/work_problems.h"

#include "lessons/unit05/dividing_with_exponents.h"
#include "lessons/unit05/multiplying_with_exponents.h"
#include "lessons/unit05/power_of_a_monomial.h"
#include "lessons/unit05/power_of_a_power.h"
#include "lessons/unit05/power_of_a_product.h"

#include "lessons/unit06/adding_and_subtracting_polynomials.h"
#include "lessons/unit06/dividing_polynomials.h"
#include "lessons/unit06/multiplying_binomials.h"
#include "lessons/unit06/simplifying_polynomials.h"

#include "lessons/unit07/difference_of_two_squares.h"
#include "lessons/unit07/perfect_square_trinomials.h"
#include "lessons/unit07/prime_factorization.h"
#include "lessons/unit07/removing_the_greatest_common_factor.h"
#include "lessons/unit07/trinomials_of_the_form_ax2_bx_c.h"
#include "lessons/unit07/trinomials_of_the_form_x2_bx_c.h"
#include "lessons/unit07/using_grouping_to_factor_trinomials.h"

#include "lessons/unit08/coordinate_system.h"
#include "lessons/unit08/equation_of_a_line.h"
#include "lessons/unit08/graphing_linear_equations.h"
#include "lessons/unit08/linear_equations_in_two_variables.h"
#include "lessons/unit08/slope_of_a_line.h"

#include "lessons/unit09/solving_systems_by_elimination.h"
#include "lessons/unit09/solving_systems_by_graphing.h"
#include "lessons/unit09/solving_systems_by_substitution.h"

#include "lessons/unit10/complex_inequalities.h"
#include "lessons/unit10/simple_inequalities.h"
#include "lessons/unit10/solving_inequalities.h"

#include "lessons/unit11/simplifying_radical_expressions.h"
#include "lessons/unit11/simplifying_radicals.h"

#include "lessons/unit12/completing_the_square.h"
#include "lessons/unit12/quadratic_formula.h"
#include "lessons/unit12/solving_quadratic_equations.h"

#include "lessons/wholenumbers/addition.h"
#include "lessons/wholenumbers/adding_whole_numbers.h"
#include "lessons/wholenumbers/dividing_by_whole_numbers.h"
#include "lessons/wholenumbers/multiplication.h"
#include "lessons/wholenumbers/multiplying_by_whole_numbers.h"
#include "lessons/wholenumbers/subtracting_whole_numbers.h"

#include "lessons/decimals/adding_decimal_numbers.h"
#include "lessons/decimals/multiplying_decimal_numbers.h"
#include "lessons/decimals/percents_and_decimal_numbers.h"
#include "lessons/decimals/place_value_and_decimal_numbers.h"
#include "lessons/decimals/square_roots_of_perfect_squares.h"
#include "lessons/decimals/using_the_percent_equation.h"
#include "lessons/decimals/word_problems_involving_percent.h"

#include <map>

namespace {

// Title in upper case -> main procedure. Each lesson module puts its procedure into its row.
const std::vector<DispatchRow> kTable = {
    // unit 1
    {"ORDER OF OPERATIONS", Order_of_Operations},
    {"USING EXPONENTS", Using_Exponents},
    {"VARIABLES AND EXPRESSIONS", Variables_and_Expressions},
    {"THE NUMBER LINE AND ABSOLUTE VALUE", The_Number_Line_and_Absolute_Value},
    {"SCIENTIFIC NOTATION", Scientific_Notation},
    // unit 2
    {"PROPERTIES OF ADDITION", Properties_of_Addition},
    {"PROPERTIES OF MULTIPLICATION", Properties_of_Multiplication},
    {"THE DISTRIBUTIVE PROPERTY", Distributive_Property},
    // unit 3
    {"LIKE TERMS", Like_Terms},
    {"SIMPLIFYING EXPRESSIONS", Simplifying_Expressions},
    {"PROPERTIES OF EQUATIONS", Properties_of_Equations},
    {"SOLVING LINEAR EQUATIONS WITH 1 OPERATION", Solving_Linear_Equations_With_1_Operation},
    {"SOLVING LINEAR EQUATIONS WITH 2 OPERATIONS", Solving_Linear_Equations_With_2_Operations},
    {"SOLVING MORE COMPLEX LINEAR EQUATIONS", Solving_More_Complex_Linear_Equations},
    {"SOLVING LITERAL EQUATIONS AND FORMULAS", Solving_Literal_Equations_And_Formulas},
    // unit 4
    {"TRANSLATING WORDS INTO EXPRESSIONS", Translating_Words_Into_Expressions},
    {"SIMPLE WORD PROBLEMS", Simple_Word_Problems},
    {"WORK PROBLEMS", Work_Problems},
    {"MIXTURE PROBLEMS", Mixture_Problems},
    {"DISTANCE-RATE-TIME PROBLEMS", Distance_Rate_Time_Problems},
    {"ADVANCED DISTANCE-RATE-TIME PROBLEMS", Advanced_Distance_Rate_Time_Problems},
    // unit 5
    {"MULTIPLYING WITH EXPONENTS", Multiplying_With_Exponents},
    {"DIVIDING WITH EXPONENTS", Dividing_With_Exponents},
    {"POWER OF A PRODUCT", Power_of_a_Product},
    {"POWER OF A POWER", Power_of_a_Power},
    {"POWER OF A MONOMIAL", Power_of_a_Monomial},
    // unit 6
    {"SIMPLIFYING POLYNOMIALS", Simplifying_Polynomials},
    {"ADDING AND SUBTRACTING POLYNOMIALS", Adding_and_Subtracting_Polynomials},
    {"MULTIPLYING BINOMIALS", Multiplying_Binomials},
    {"DIVIDING POLYNOMIALS", Dividing_Polynomials},
    // unit 7 ("\xB2" is the superscript two; upper-casing keeps it)
    {"PRIME FACTORIZATION", Prime_Factorization},
    {"REMOVING THE GREATEST COMMON FACTOR", Removing_the_Greatest_Common_Factor},
    {"TRINOMIALS OF THE FORM X\xB2+BX+C", Trinomials_of_the_Form_x2_bx_c},
    {"TRINOMIALS OF THE FORM AX\xB2+BX+C", Trinomials_of_the_Form_ax2_bx_c},
    {"PERFECT SQUARE TRINOMIALS", Perfect_Square_Trinomials},
    {"DIFFERENCE OF TWO SQUARES", Difference_of_Two_Squares},
    {"USING GROUPING TO FACTOR TRINOMIALS", Using_Grouping_to_Factor_Trinomials},
    // unit 8
    {"LINEAR EQUATIONS IN TWO VARIABLES", Linear_Equations_in_Two_Variables},
    {"THE COORDINATE SYSTEM", The_Coordinate_System},
    {"GRAPHING LINEAR EQUATIONS", Graphing_Linear_Equations},
    {"THE SLOPE OF A LINE", The_Slope_of_a_Line},
    {"THE EQUATION OF A LINE", The_Equation_of_a_Line},
    // unit 9
    {"SOLVING SYSTEMS BY GRAPHING", Solving_Systems_By_Graphing},
    {"SOLVING SYSTEMS BY ELIMINATION", Solving_Systems_By_Elimination},
    {"SOLVING SYSTEMS BY SUBSTITUTION", Solving_Systems_By_Substitution},
    // unit 10
    {"SIMPLE INEQUALITIES", Simple_Inequalities},
    {"COMPLEX INEQUALITIES", Complex_Inequalities},
    {"SOLVING INEQUALITIES", Solving_Inequalities},
    // unit 11
    {"SIMPLIFYING RADICALS", Simplifying_Radicals},
    {"SIMPLIFYING RADICAL EXPRESSIONS", Simplifying_Radical_Expressions},
    // unit 12
    {"SOLVING QUADRATIC EQUATIONS", Solving_Quadratic_Equations},
    {"COMPLETING THE SQUARE", Completing_the_Square},
    {"THE QUADRATIC FORMULA", The_Quadratic_Formula},
    // whole numbers (diagnostic test only)
    {"ADDING WHOLE NUMBERS", Adding_Whole_Numbers},
    {"SUBTRACTING WHOLE NUMBERS", Subtracting_Whole_Numbers},
    {"MULTIPLYING BY WHOLE NUMBERS", Multiplying_By_Whole_Numbers},
    {"DIVIDING BY WHOLE NUMBERS", Dividing_by_Whole_Numbers},
    {"ADDITION", Addition},
    {"MULTIPLICATION", Multiplication},
    // fractions (diagnostic test only)
    {"FRACTIONS AND MIXED NUMBERS", Fractions_and_Mixed_Numbers},
    {"REDUCING FRACTIONS TO LOWEST TERMS", Reducing_Fractions_to_Lowest_Terms},
    {"ADDING FRACTIONS", Adding_Fractions},
    {"SUBTRACTING FRACTIONS", Subtracting_Fractions},
    {"MULTIPLYING FRACTIONS", Multiplying_Fractions},
    {"FINDING THE GCF AND LCM", Finding_the_GCF_and_LCM},
    // decimals and percents (diagnostic test only)
    {"PLACE VALUE AND DECIMAL NUMBERS", Place_Value_and_Decimal_Numbers},
    {"ADDING DECIMAL NUMBERS", Adding_Decimal_Numbers},
    {"MULTIPLYING DECIMAL NUMBERS", Multiplying_Decimal_Numbers},
    {"SQUARE ROOTS OF PERFECT SQUARES", Square_Roots_Of_Perfect_Squares},
    {"PERCENTS AND DECIMAL NUMBERS", Percents_and_Decimal_Numbers},
    {"USING THE PERCENT EQUATION", Using_the_Percent_Equation},
    {"WORD PROBLEMS INVOLVING PERCENT", Word_Problems_Involving_Percent},
    // the authors' documentation lesson, started by the menu's hidden key
    {"OURDOCUMENTATION", Docs},
};

// The override map is a function-local static, built on the first call and kept for the whole run,
// so FindLessonMain and the three test functions share one map. An entry stays until
// overrideLesson with nullptr or clearLessonOverrides takes it out. A test that leaves entries
// behind therefore changes later lookups in the same process.
std::map<std::string, LessonMain> &overrides()
{
    // A value may be nullptr; that is how removeLesson marks a title as having no lesson, and such
    // an entry still counts as found.
    static std::map<std::string, LessonMain> m;
    return m;
}

} // namespace

// Returns only the fixed rows: replacements and removals made through lessons_testing do not show
// here. A caller listing titles from this vector sees every row even while a test has removed one,
// and the reference stays valid for the whole run.
const std::vector<DispatchRow> &DispatchTable()
{
    return kTable;
}

// The title must already be upper case, with the same bytes as the row key. The comparison is
// exact and case-sensitive, so "Adding Fractions" finds nothing while "ADDING FRACTIONS" finds
// Adding_Fractions.
LessonMain FindLessonMain(const std::string &upperTitle)
{
    // An override wins even when its value is nullptr. After removeLesson("ADDING FRACTIONS") this
    // returns nullptr although the table has Adding_Fractions; after overrideLesson("ADDING
    // FRACTIONS", f) it returns f.
    if (const auto it = overrides().find(upperTitle); it != overrides().end())
        return it->second;
    // A linear scan in table order; the first row with an equal key answers. Keys containing
    // "\xB2" match only a title that carries that same single byte.
    for (const DispatchRow &row : kTable)
        if (upperTitle == row.key)
            return row.main;
    // With no row and no override the caller gets nullptr, the same answer as for a removed title.
    return nullptr;
}

namespace lessons_testing {

// operator[] inserts a new entry or replaces an existing one, so a later call for the same title
// wins. Passing nullptr erases the entry instead. That undoes a removeLesson as well as an earlier
// replacement, and lets the table's row answer again.
void overrideLesson(const std::string &upperTitle, LessonMain main)
{
    if (main)
        overrides()[upperTitle] = main;
    else
        overrides().erase(upperTitle);
}

// Stores nullptr rather than erasing, because FindLessonMain returns any override it finds;
// erasing would let the table's row answer. It also replaces a replacement made with
// overrideLesson for the same title.
void removeLesson(const std::string &upperTitle)
{
    overrides()[upperTitle] = nullptr;
}

// Empties the map, replacements and removals alike, so every title answers from kTable again.
void clearLessonOverrides()
{
    overrides().clear();
}

} // namespace lessons_testing
