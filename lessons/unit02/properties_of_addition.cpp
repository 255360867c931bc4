/*
 * Fills in the Properties of Addition lesson on top of PropertyStepsLesson, which runs the
 * problems and worked examples. This class supplies the title, the addition operation used by
 * those steps, four concept screens and the example question. The first two screens print a sum,
 * act the property out with Anim and Anim3 moves, redraw the result as plain text and state the
 * rule in a rule box. The third shows the rule by example, and the fourth only leads into the
 * examples.
 */
#include "lessons/unit02/properties_of_addition.h"

#include "lessons/unit02/property_steps.h"
#include "lessons/unit02/rule_box.h"

namespace {

class PropertiesOfAddition : public PropertyStepsLesson {
public:
    PropertiesOfAddition()
    {
        // The screens play in the listed order.
        ListConceptScreens({&PropertiesOfAddition::screen1, &PropertiesOfAddition::screen2,
                            &PropertiesOfAddition::screen3, &PropertiesOfAddition::screen4});
    }

protected:
    std::string LessonTitle() const override { return "Properties of Addition"; }
    const property_steps::Operation &Operation() const override
    {
        return property_steps::addition();
    }
    void ShowExampleQuestion() override;

private:
    void screen1();
    void screen2();
    void screen3();
    void screen4();
};

void PropertiesOfAddition::screen1()
{
    ovPrint("Let's consider the addition shown below:");
    at(5, 16);
    ovPrint("6 + 3 = 9");
    Pause();
    at(8, 1);
    WordWrap(std::string("We can \\yswitch the order\\w of the two") +
             " numbers being added, and the answer remains the same.");
    Pause();
    // The 6 and the 3 change places.
    Anim3(5, 16, 1, 1, 2, 5, 20, 1, 1, 1, 1, 100, 1);
    Anim3(6, 16, 1, 1, 4, 4, 20, 1, 1, 3, 4, 100, 1);
    Anim3(4, 16, 1, 1, 2, 6, 20, 1, 1, 1, 1, 100, 1);
    // Clears rows 3.7 to 6, columns 15 to 25, where the moves left their cells, and prints the
    // swapped sum in the place where the original sum started.
    RedrawRows(4, 6, 15, 25, 5, 16, "3 + 6 = 9");
    Pause();
    at(12, 1);
    ovPrint("This demonstrates an important fact");
    ovPrint("about addition:");
    Pause();
    ShowRuleBox({16, 36, 6.7f, 20, 3, 5.8f}, "Commutative Property of Addition", "a + b = b + a",
                "where " + Quoted("a") + " and " + Quoted("b") + " are any numbers");
    Pause();
}

void PropertiesOfAddition::screen2()
{
    at(2, 1);
    ovPrint("Now look at another example of addition:");
    at(5, 15);
    ovPrint("(6 + 3) + 7 = 16");
    Pause();
    at(8, 1);
    WordWrap(std::string("We can change \\yhow we group\\w the numbers being added, ") +
             "and the answer will remain the same.");
    Pause();
    // The parentheses move from around 6 + 3 to around 3 + 7.
    Anim3(5, 15, 1, 1, 1, 5, 21, 1, 1, 1, 1, 100, 1);
    Anim(4, 15, 7, 1, 4, 4, 200, 1);
    Anim(5, 16, 3, 1, 3, 1, 200, 1);
    Anim(5, 23, 3, 1, 3, 1, 200, 1);
    Anim3(4, 19, 1, 1, 2, 4, 25, 1, 1, 2, 1, 100, 1);
    // The wider clear, columns 14 to 31, covers the longer grouped sum printed from column 15.
    RedrawRows(4, 6, 14, 31, 5, 15, "6 + (3 + 7) = 16");
    Pause();
    at(12, 1);
    ovPrint("This leads us to another fact");
    ovPrint("about addition:");
    Pause();
    ShowRuleBox({15.5f, 36, 6.7f, 20, 3, 5.8f}, "Associative Property of Addition",
                "(a + b) + c = a + (b + c)",
                "where " + Quoted("a") + ", " + Quoted("b") + " and " + Quoted("c") +
                    " are any numbers");
    Pause();
}

void PropertiesOfAddition::screen3()
{
    at(3, 1);
    ovPrint("Now let's look at some more examples");
    ovPrint("of addition:");
    at(6, 16);
    ovPrint("8 + 0 = 8");
    at(8, 16);
    ovPrint("3 + 0 = 3");
    // No animation here: both examples stand together before the explanation.
    Pause();
    at(10, 1);
    WordWrap(std::string("We can see that when we add \\yzero\\w to a number, ") +
             "the result is the original number.");
    Pause();
    at(14, 1);
    ovPrint("This leads to another important fact");
    ovPrint("about addition:");
    Pause();
    ShowRuleBox({17, 36, 5.7f, 20, 3, 5}, "Additive Identity Property", "a + 0 = a",
                "where " + Quoted("a") + " is any number");
    Pause();
}

void PropertiesOfAddition::screen4()
{
    at(3, 1);
    WordWrap("Next, we'll look at some examples that illustrate the properties of addition.");
    Pause();
}

void PropertiesOfAddition::ShowExampleQuestion()
{
    // Row 11 is just below the line Explain draws at row 10 before calling this. The two ovPrint
    // lines continue on the rows after PrintAt's line.
    PrintAt(11, 1, "How can we use the properties of");
    ovPrint("addition to show that the left side");
    ovPrint("is equal to the right side?");
}

} // namespace

void Properties_of_Addition()
{
    RunLessonScript<PropertiesOfAddition>();
}
