/*
 * Plays Reducing Fractions to Lowest Terms. A concept screen defines lowest terms. Each item then
 * prints a fraction from the model to be reduced and asks it in four answer boxes with an empty
 * fifth. The explanation factors both parts, forms the GCF from the shared factors, and divides by
 * it. Explain reads numFactors, denFactors, gcf, reducedNum and reducedDen from the problem the
 * model built. factorLine and gcfLine turn these into the printed lines.
 */
#include "lessons/fractions/reducing_fractions_to_lowest_terms.h"

#include "lessons/fractions/fraction_boxes.h"
#include "lessons/fractions/reducing_fractions_to_lowest_terms_model.h"

#include "engine/flow/lesson_kit.h"

namespace {

using namespace reducing_fractions_to_lowest_terms;

class ReducingFractionsToLowestTerms : public FractionBoxLesson {
public:
    ReducingFractionsToLowestTerms() { ListConceptScreens({&ReducingFractionsToLowestTerms::Screen1}); }

protected:
    std::string LessonTitle() const override { return "Reducing Fractions to Lowest Terms"; }
    void GenerateProblem() override { problem = generateProblem(); }
    void MakeChoices() override { makeChoices(problem); }
    void ShowProblem() override;
    void Explain() override;
    void AskProblem() override;

private:
    void Screen1();

    Problem problem;
};

// ---- concept screen -----------------------------------------------------------------------

void ReducingFractionsToLowestTerms::Screen1()
{
    Locate(3, 1);
    WordWrap("In this lesson we will learn to reduce fractions to \\ylowest terms\\z.");
    Pause();
    Locate(6, 1);
    WordWrap("A fraction in lowest terms is equivalent to the original fraction.");
    Pause();
    Locate(9, 1);
    WordWrap(std::string("To reduce a fraction to lowest terms, divide the numerator and ") +
             "denominator by the greatest common factor larger than 1.  " +
             "If there is no common factor larger than 1, the fraction is " + "already in lowest terms.");
    Pause();
}

// ---- the problem ------------------------------------------------------------------------

void ReducingFractionsToLowestTerms::ShowProblem()
{
    Locate(5, 1);
    WordWrap("Reduce the fraction below to lowest terms.");
    Locate(10, 5);
    PrintFraction(NumStr(problem.numerator), NumStr(problem.denominator));
}

void ReducingFractionsToLowestTerms::AskProblem()
{
    // The box order is drawn after the problem, as the boxes are laid out; box E is never right:
    // it stands for no choice.
    const std::array<int, 5> drawn = drawBoxOrder();
    // Slots 0 and 5 hold 0; boxes 1 to 4 take the drawn order.
    const std::array<int, 6> order{0, drawn[1], drawn[2], drawn[3], drawn[4], 0};
    AskInFractionBoxes(order, problem.rightChoice, 15, [this](int box, std::size_t k) {
        picAnswerLocate(box, 2.2, 5.5);
        // Each box prints choice k as a built-up fraction from its text.
        picAnswerPrintFractionString(box, problem.choice[k], 2);
    });
}

// ---- the example and the explanation ------------------------------------------------------

void ReducingFractionsToLowestTerms::Explain()
{
    Pause();
    wbPrepare(19.5f, 38, 5, colors::White, colors::Black);
    wbShow();
    wbWordWrap("To reduce the fraction to lowest terms, we first find the greatest common factor of the "
               "numerator and denominator.");
    Pause();
    wbWipe();
    wbWordWrap("First factor the numerator and denominator.");
    Pause();
    // The numbers end in column 7, so the equals signs line up.
    Locate(13.5, 8 - double(NumStr(problem.numerator).size()));
    ovPrint(factorLine(problem.numerator, problem.numFactors));
    Pause();
    Locate(15.5, 8 - double(NumStr(problem.denominator).size()));
    ovPrint(factorLine(problem.denominator, problem.denFactors));
    Pause();
    wbWipe();
    wbWordWrap("The \\rgreatest common factor\\z (GCF) is the product of the factors that both numerator "
               "and denominator have in common.");
    Pause();
    Locate(17.5, 5);
    ovPrint(gcfLine(problem));
    Pause();
    wbWipe();
    wbWordWrap("Let's divide numerator and denominator of our fraction by the GCF.");
    Pause();
    Locate(10, 9);
    ovPrint("= ");
    // The bar spans columns 11 to 19. The numbers are right-aligned to end at column 13; for
    // example, 36 starts at column 12.
    ovDrawHorizLineWithColor(10.1f, 11, 19, 3, colors::White);
    Locate(9, 14 - double(NumStr(problem.numerator).size()));
    ovPrint(NumStr(problem.numerator));
    Locate(11, 14 - double(NumStr(problem.denominator).size()));
    ovPrint(NumStr(problem.denominator));
    Pause();
    // The same division by the GCF is printed beside both numbers at column 15.
    const std::string byGcf = chars::Division + " " + NumStr(problem.gcf);
    Locate(9, 15);
    ovPrint(byGcf);
    Locate(11, 15);
    ovPrint(byGcf);
    Pause();
    wbWipe();
    wbWordWrap("Let's simplify the numerator and the denominator of our fraction.");
    Pause();
    Locate(10, 21);
    ovPrints("= ");
    // The reduced fraction follows a second equals sign at column 21.
    PrintFraction(NumStr(problem.reducedNum), NumStr(problem.reducedDen), 2);
    Pause();
    wbWipe();
    wbWordWrap("Our fraction is now in lowest terms.");
    Pause();
}

} // namespace

void Reducing_Fractions_to_Lowest_Terms()
{
    RunLessonScript<ReducingFractionsToLowestTerms>();
}
