/*
 * Fills in the Properties of Multiplication lesson on top of PropertyStepsLesson: the title, the
 * multiplication operation for the steps, five concept screens and the example question. Every
 * printed product joins the member dot, which StartUp sets; while dot is empty, the factors would
 * print with no dot between them. The first two screens act out the commutative and associative
 * moves the same way as the addition lesson and redraw the result. The third and fourth print two
 * examples each, and the fifth leads into the examples. Each rule box takes one of the two shared
 * shapes.
 */
#include "lessons/unit02/properties_of_multiplication.h"

#include "lessons/unit02/property_steps.h"
#include "lessons/unit02/rule_box.h"

namespace {

class PropertiesOfMultiplication : public PropertyStepsLesson {
public:
    // The screens play in the listed order.
    PropertiesOfMultiplication()
    {
        ListConceptScreens({&PropertiesOfMultiplication::screen1,
                            &PropertiesOfMultiplication::screen2,
                            &PropertiesOfMultiplication::screen3,
                            &PropertiesOfMultiplication::screen4,
                            &PropertiesOfMultiplication::screen5});
    }

protected:
    std::string LessonTitle() const override { return "Properties of Multiplication"; }
    // The dot joined into every product, built at the start of every run.
    void StartUp() override { dot = chars::Dot; }
    const property_steps::Operation &Operation() const override
    {
        return property_steps::multiplication();
    }
    void ShowExampleQuestion() override;

private:
    void screen1();
    void screen2();
    void screen3();
    void screen4();
    void screen5();

    std::string dot; // the multiplication dot of the lesson font
};

// The two rule boxes' shapes: the first two rules, and the two one-line rules.
const RuleBox TallBox{16, 38, 6.7f, 18, 3, 5.8f};
const RuleBox ShortBox{17, 38, 5.7f, 18, 2.5f, 5};

void PropertiesOfMultiplication::screen1()
{
    ovPrint("Consider this multiplication problem:");
    at(5, 16);
    ovPrint("4 " + dot + " 5 = 20");
    Pause();
    at(8, 1);
    WordWrapNarrow(std::string("We can \\yswitch the order\\w of the two numbers being multiplied, ") +
                       "and the answer remains the same.",
                   35);
    Pause();
    // The 4 and the 5 change places.
    Anim3(5, 16, 1, 1, 2, 5, 20, 1, 1, 1, 1, 100, 1);
    Anim3(6, 16, 1, 1, 4, 4, 20, 1, 1, 3, 4, 100, 1);
    Anim3(6, 20, 1, 1, 1, 4, 16, 1, 1, 2, 1, 100, 1);
    // Clears the same area as the addition lesson's first screen and prints the product with its
    // factors exchanged, built with dot like the original.
    RedrawRows(4, 6, 15, 25, 5, 16, "5 " + dot + " 4 = 20");
    Pause();
    at(13, 1);
    ovPrint("This demonstrates an important fact");
    ovPrint("about multiplication:");
    Pause();
    // The rule text writes its products with "^.^" rather than dot and goes to ShowRuleBox exactly
    // as written.
    ShowRuleBox(TallBox, "Commutative Property of Multiplication", "a ^.^ b = b ^.^ a",
                "where " + Quoted("a") + " and " + Quoted("b") + " are any numbers");
    Pause();
}

void PropertiesOfMultiplication::screen2()
{
    at(2, 1);
    ovPrint("Now let's multiply three numbers:");
    at(5, 15);
    ovPrint("(2 " + dot + " 3) " + dot + " 4 = 24");
    Pause();
    at(8, 1);
    WordWrapNarrow(std::string("We can change the way we \\ygroup\\w the numbers being multiplied, ") +
                       "and the answer remains the same.",
                   35);
    Pause();
    // The parentheses move from around 2 . 3 to around 3 . 4.
    Anim3(5, 15, 1, 1, 1, 5, 21, 1, 1, 1, 1, 100, 1);
    Anim(4, 15, 7, 1, 4, 4, 200, 1);
    Anim(5, 16, 3, 1, 3, 1, 200, 1);
    Anim(5, 23, 3, 1, 3, 1, 200, 1);
    Anim3(4, 19, 1, 1, 2, 4, 25, 1, 1, 2, 1, 100, 1);
    // Columns 14 to 31 are cleared, and the regrouped product is printed from column 15, where the
    // original started.
    RedrawRows(4, 6, 14, 31, 5, 15, "2 " + dot + " (3 " + dot + " 4) = 24");
    Pause();
    at(13, 1);
    ovPrint("This leads us to another fact");
    ovPrint("about multiplication:");
    Pause();
    ShowRuleBox(TallBox, "Associative Property of Multiplication",
                "(a ^.^ b) ^.^ c = a ^.^ (b ^.^ c)",
                "where " + Quoted("a") + ", " + Quoted("b") + ", and " + Quoted("c") +
                    " are any numbers");
    Pause();
}

void PropertiesOfMultiplication::screen3()
{
    at(3, 1);
    ovPrint("Now let's look at more examples of");
    ovPrint("multiplication.");
    Pause();
    // The two products are printed two rows apart without animation.
    at(7, 16);
    ovPrint("8 " + dot + " 1 = 8");
    at(9, 16);
    ovPrint("3 " + dot + " 1 = 3");
    Pause();
    at(11, 1);
    ovPrint("We see that multiplying a number by one");
    ovPrint("leaves the number unchanged.");
    Pause();
    at(14, 1);
    ovPrint("This leads to another important fact");
    ovPrint("about multiplication:");
    Pause();
    // ShortBox serves this rule and the property of zero, the two rules whose statement is a
    // single short equation.
    ShowRuleBox(ShortBox, "Multiplicative Identity Property", "a ^.^ 1 = a",
                "where " + Quoted("a") + " is any number");
    Pause();
}

void PropertiesOfMultiplication::screen4()
{
    at(3, 1);
    ovPrint("Now let's look at the last rule of");
    ovPrint("multiplication.  Let's multiply a");
    ovPrint("number by zero:");
    Pause();
    at(7, 16);
    ovPrint("8 " + dot + " 0 = 0");
    at(9, 16);
    ovPrint("3 " + dot + " 0 = 0");
    Pause();
    at(11, 1);
    ovPrint("We see that multiplying by zero results");
    ovPrint("in a product of zero.");
    Pause();
    at(14, 1);
    ovPrint("So, here's one more fact about");
    ovPrint("multiplication:");
    Pause();
    ShowRuleBox(ShortBox, "Multiplicative Property of Zero", "a ^.^ 0 = 0",
                "where " + Quoted("a") + " is any number");
    Pause();
}

void PropertiesOfMultiplication::screen5()
{
    at(3, 1);
    WordWrap("Next, we'll look at some examples that illustrate the properties of "
             "multiplication.");
    Pause();
}

void PropertiesOfMultiplication::ShowExampleQuestion()
{
    // Row 11, column 1 is where the addition lesson's question also starts, just below the line
    // Explain draws at row 10. WordWrap38 carries the sentence onto the following rows.
    rp = 11;
    cp = 1;
    LocateAt();
    WordWrap38(std::string("How can we use the properties of multiplication to show that the ") +
               "left side is equal to the right side?");
}

} // namespace

void Properties_of_Multiplication()
{
    RunLessonScript<PropertiesOfMultiplication>();
}
