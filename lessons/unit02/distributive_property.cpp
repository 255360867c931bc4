/*
 * Plays the Distributive Property lesson through LessonScript, with two concept screens listed in
 * the constructor and then the problem hooks. GenerateProblem takes a model problem and hands its
 * choices, right choice and box order to the script. ShowProblem places the question and
 * AskProblem prints each box's choice. Explain examines boxes A to D in a wiper box and highlights
 * the false identity's row. The cursor is placed by setting rp and cp and then calling LocateAt,
 * either through at() or by hand.
 */
#include "lessons/unit02/distributive_property.h"

#include "lessons/unit02/distributive_property_model.h"
#include "lessons/unit02/rule_box.h"

#include "engine/flow/lesson_kit.h"

namespace {

// Gives the box letter of a 1-based index: 1 gives A and 4 gives D.
std::string letter(int i)
{
    return std::string(1, static_cast<char>('A' + i - 1));
}

class DistributiveProperty : public LessonScript {
public:
    DistributiveProperty()
    {
        ListConceptScreens({&DistributiveProperty::screen1, &DistributiveProperty::screen2});
    }

protected:
    std::string LessonTitle() const override { return "The Distributive Property"; }
    void GenerateProblem() override;
    void ShowProblem() override;
    void Explain() override;
    void AskProblem() override;

private:
    void at(double r, double c)
    {
        rp = r;
        cp = c;
        LocateAt();
    }
    void screen1();
    void screen2();

    distributive_property::Problem problem;
};

void DistributiveProperty::screen1()
{
    at(2, 1);
    ovPrint("The area of the rectangle below is equal");
    ovPrint("to the product of its width (a) and");
    ovPrint("its length (b+c).");
    // The rectangle, its length split into b above and c below.
    ovDrawBox(7, 4.2f, 15, 8, colors::White, 2);
    // The line at row 9.3 falls between the b label at row 8 and the c label at row 12.
    ovDrawHorizLine(9.3f, 4.2f, 8, 2);
    at(5.7, 6);
    ovPrint("a");
    at(8, 3);
    ovPrint("b");
    at(12, 3);
    ovPrint("c");
    Pause();
    at(7, 12);
    ovPrint("We can also obtain its area");
    at(8, 12);
    ovPrint("by adding the areas of the");
    at(9, 12);
    ovPrint("two smaller rectangles.");
    Pause();
    at(11, 12);
    ovPrint("Area = a" + chars::Dot + "(b+c)");
    Pause();
    at(13, 12);
    ovPrint("or");
    at(15, 12);
    ovPrint("Area = ab + ac");
    Pause();
    at(17, 1);
    ovPrint("From this we can see that a" + chars::Dot + "(b+c)");
    ovPrint("is equal to ab + ac.  We call this");
    ovPrints("property the ");
    ovColorPrints("DISTRIBUTIVE PROPERTY", colors::Cyan);
    ovPrint(".");
    Pause();
}

void DistributiveProperty::screen2()
{
    at(3, 1);
    ovPrint("We can summarize the distributive");
    ovPrint("property in this way:");
    ShowRuleBox({6, 32, 6.7f, 18, 3, 5.8f}, "Distributive Property", "a ^.^ (b + c) = ab + ac",
                "where " + Quoted("a") + ", " + Quoted("b") + ", and " + Quoted("c") +
                    " are any numbers");
    Pause();
    at(14, 1);
    WordWrap("Next, we'll look at some examples that illustrate the distributive property.");
    Pause();
}

void DistributiveProperty::GenerateProblem()
{
    problem = distributive_property::generateProblem();
    // choiceOrder(k) becomes the choice number shown in box k, so box 5 always holds choice 5.
    TakeChoices(problem.choice, problem.rightChoice);
    for (int k = 1; k <= 5; ++k)
        choiceOrder(k) = problem.order[static_cast<std::size_t>(k)];
}

void DistributiveProperty::ShowProblem()
{
    // These six screen types start the question one row lower than the others.
    switch (static_cast<int>(gScreenType)) {
    case 1:
    case 2:
    case 6:
    case 7:
    case 10:
    case 11:
        rp = 5;
        break;
    default:
        rp = 4;
    }
    cp = 1;
    LocateAt();
    WordWrap38("Which of the following \\cDOES NOT\\z obey the Distributive Property?");
}

void DistributiveProperty::AskProblem()
{
    gChoiceCount = 5;
    picAnswerSetParameters(1, 10, 1, 21, 0, 30, 50, 20);
    picAnswerArrange();
    // Each box prints the choice it holds, which need not be the choice with its own number.
    for (int k = 1; k <= 5; ++k) {
        picAnswerLocatePixel(k, 8, 55);
        picAnswerovPrint(k, choiceText(choiceOrder(k)));
    }
    AnswerCheckOwnBoxes();
}

void DistributiveProperty::Explain()
{
    cp = 1;
    // Box i goes on row i + 6, so A to D fill rows 7 to 10; the final highlight uses the same
    // rows.
    for (int i = 1; i <= 4; ++i) {
        rp = i + 6;
        LocateAt();
        ovPrint(letter(i) + ") " + choiceText(choiceOrder(i)));
    }
    wbPrepare(13, 38, 12, colors::White, colors::Black);
    wbShow();
    wbWordWrap("Let's examine each answer to see which does not obey the Distributive Property.");
    Pause();
    // p records the box, 1 to 4, of the false identity. It stays 0 when the right choice is 5,
    // "All are correct.", which never sits in boxes A to D.
    int p = 0;
    for (int i = 1; i <= 4; ++i) {
        wbWipe();
        wbWordWrap("Choice " + letter(i) + ": " + choiceText(choiceOrder(i)));
        Pause();
        wbLocate(3, 1);
        wbWordWrap("Let's see if it obeys the distributive property:  a" + chars::Dot +
                   "(b+c) = ab+ac.");
        Pause();
        std::string verdict;
        // rightChoice is a choice number, so it is compared with the box's choice and not with i.
        if (choiceOrder(i) != rightChoice) {
            verdict = "Since it \\rDOES\\z obey the distributive property, it is not the correct "
                      "answer.";
        } else {
            verdict = "Since it \\rDOES NOT\\z obey the distributive property, it is the correct "
                      "answer.";
            p = i;
        }
        wbLocate(6, 1);
        wbWordWrap(verdict);
        Pause();
    }
    wbWipe();
    if (p == 0) {
        wbWordWrap("All of the answer choices obey the Distributive Property.");
        Pause();
        return;
    }
    // Mid picks the p-th letter of "ABCD", so box 2 gives B.
    wbWordWrap("Thus the answer that \\rDOES NOT\\z obey the Distributive Property is Choice " +
               platform::Mid("ABCD", p, 1) + ".");
    Pause();
    // The false choice's whole line highlighted.
    ovDrawBoxInverse(p + 6, 1, p + 6, 40);
    Pause();
}

} // namespace

void Distributive_Property()
{
    RunLessonScript<DistributiveProperty>();
}
