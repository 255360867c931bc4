/*
 * Runs the "Finding the GCF and LCM" lesson: ten concept screens registered in the constructor,
 * then problem hooks overridden from LessonScript that all work on the one Problem field.
 * GenerateProblem fills it from the model, MakeChoices fills its choices and hands them with the
 * right index to TakeChoices, ShowProblem prints its prompt, AskProblem sets up the answer boxes
 * and calls AnswerCheck, and Explain walks through the prime factorizations of its two numbers.
 * ShowFactorization animates one factorization by peeling primes off the number one at a time, and
 * Explain then shows the GCF as a product or the LCM as a fraction.
 */
#include "lessons/fractions/finding_the_gcf_and_lcm.h"

#include "lessons/fractions/finding_the_gcf_and_lcm_model.h"

#include "engine/flow/lesson_kit.h"

namespace {

using namespace finding_the_gcf_and_lcm;

class FindingTheGcfAndLcm : public LessonScript {
public:
    FindingTheGcfAndLcm()
    {
        ListConceptScreens({&FindingTheGcfAndLcm::Screen1, &FindingTheGcfAndLcm::Screen2,
                            &FindingTheGcfAndLcm::Screen3, &FindingTheGcfAndLcm::Screen4,
                            &FindingTheGcfAndLcm::Screen5, &FindingTheGcfAndLcm::Screen6,
                            &FindingTheGcfAndLcm::Screen7, &FindingTheGcfAndLcm::Screen8,
                            &FindingTheGcfAndLcm::Screen9, &FindingTheGcfAndLcm::Screen10});
    }

protected:
    std::string LessonTitle() const override { return "FINDING THE GCF AND LCM"; }
    void GenerateProblem() override { problem = generateProblem(); }
    void MakeChoices() override
    {
        makeChoices(problem);
        // makeChoices must run first, since it fills both problem.choice and the index
        // problem.rightChoice of the correct entry that TakeChoices receives.
        TakeChoices(problem.choice, problem.rightChoice);
    }
    void ShowProblem() override;
    void Explain() override;
    void AskProblem() override;

private:
    void Screen1();
    void Screen2();
    void Screen3();
    void Screen4();
    void Screen5();
    void Screen6();
    void Screen7();
    void Screen8();
    void Screen9();
    void Screen10();
    // Splits the number at the cursor into its prime factors one at a time, a pause before each.
    void ShowFactorization(int number);

    // The current problem, shared by every hook from generation to explanation; GenerateProblem
    // replaces it wholesale.
    Problem problem;
};

// Moves to column 1 of a row; the row is a double so it can carry half rows, as Locate accepts
// them elsewhere.
void At(double row)
{
    Locate(row, 1);
}

// The multiplication dot placed between factors in the worked factorizations.
const std::string Dot = chars::Dot;

// ---- concept screens ----------------------------------------------------------------------

void FindingTheGcfAndLcm::Screen1()
{
    At(3);
    WordWrap("When dealing with whole numbers and factoring, you must learn about the \\ygreatest common factor\\z.");
    Pause();
    At(7);
    WordWrap("The \\yGREATEST COMMON FACTOR (GCF)\\z of two or more numbers is the greatest number which is a "
             "common factor of all the numbers.");
    Pause();
    At(12);
    ovPrint("Here's an example:");
    At(14);
    ovPrint("   The GCF of 20 and 24 is 4.");
    Pause();
    At(16);
    WordWrap38("4 is a factor of both 20 and 24, and no larger number is, so 4 is their greatest common factor.");
    Pause();
}

void FindingTheGcfAndLcm::Screen2()
{
    At(3);
    WordWrap("2 is a common factor of 12, 18 and 30, but is it the GCF?");
    Pause();
    At(7);
    WordWrap("Factoring 2 out of 12, 18 and 30 gives 6, 9 and 15, and 3 is a common factor of these.");
    Pause();
    At(11);
    WordWrap38("Factoring 3 out of 6, 9 and 15 gives 2, 3 and 5: primes with no common factor other than 1.");
    Pause();
}

void FindingTheGcfAndLcm::Screen3()
{
    At(3);
    WordWrap("So 12, 18 and 30 have the common factors 1, 2 and 3.");
    Pause();
    // 1 is no prime factor: the GCF is the product of the common prime factors 2 and 3.
    At(6);
    WordWrap("But 6 is a larger common factor.  Notice that 2 " + Dot + " 3 = 6.");
    Pause();
    At(10);
    WordWrap38("2 and 3 are the common prime factors of 12, 18 and 30, and their product 6 is the GCF.");
    Pause();
}

void FindingTheGcfAndLcm::Screen4()
{
    At(3);
    WordWrap38("When you multiply together the prime factors that are common to a set of numbers, you arrive at "
               "the GCF.  This is the quickest way to find the GCF of large numbers.");
    Pause();
}

void FindingTheGcfAndLcm::Screen5()
{
    At(3);
    WordWrap("First, find the prime factorization for each number in the set.  Then       compare them to find "
             "the prime factors that are common to all.  Multiply these common factors together to find the GCF.");
    Pause();
    At(9);
    WordWrap("Note: If a prime number occurs more than once in each number of the set, then you must include it "
             "more than once in calculating the GCF.  For example:");
    At(15);
    ovPrint("  Let's find the GCF of 40 and 60.");
    Pause();
    At(17);
    // Counted with repetition, 40 and 60 share 2, 2 and 5, so GCF = 2 · 2 · 5 = 20, the product
    // the next rows print.
    ovPrint(" 40 = 2 " + Dot + " 2 " + Dot + " 2 " + Dot + " 5");
    Pause();
    At(18);
    ovPrint(" 60 = 2 " + Dot + " 2 " + Dot + " 3 " + Dot + " 5 ");
    Pause();
    At(19);
    ovPrint("GCF = 2 " + Dot + " 2 " + Dot + " 5");
    Pause();
    At(20);
    ovPrint("GCF = 20");
    Pause();
}

void FindingTheGcfAndLcm::Screen6()
{
    At(3);
    WordWrap("Remember that every number has 1 as a factor.  If the numbers have no factors in common other than "
             "1, then 1 is the GCF.");
    Pause();
}

void FindingTheGcfAndLcm::Screen7()
{
    At(3);
    WordWrap("The opposite of the GCF is the \\yLEAST COMMON MULTIPLE (LCM)\\z.  The LCM of a group of numbers "
             "is the smallest whole number that is a multiple of all the numbers.");
    Pause();
    At(9);
    WordWrap("For example,");
    WordWrap("\r     The LCM of 6 and 8 is 24.");
    Pause();
    At(13);
    // 6 · 4 and 8 · 3 both reach 24, showing that it is a multiple of each number.
    ovPrint("     6 " + Dot + " 4 = 24    8 " + Dot + " 3 = 24");
    Pause();
    At(15);
    WordWrap("24 is a multiple of both 6 and 8, and no smaller number is, so the least common multiple of 6 and 8 "
             "is 24.");
    Pause();
}

void FindingTheGcfAndLcm::Screen8()
{
    At(3);
    WordWrap("The LCM of 3 and 4 is 12.");
    Pause();
    At(5);
    WordWrap("In this case the LCM is the product of the numbers.");
    Pause();
    At(8);
    WordWrap("The LCM of a set of numbers will never be larger than the product of those numbers, although it "
             "will often be smaller.");
    Pause();
}

void FindingTheGcfAndLcm::Screen9()
{
    At(3);
    ovPrint("What is the LCM of 4, 7, and 12?");
    Pause();
    // Counted in copies of primes, so that the method holds as read for any set of numbers: a
    // composite such as 4 can stand in two numbers without all of its primes being extra.
    At(5);
    WordWrap("A method of finding the LCM is to divide the product of the numbers by each prime factor once "
             "for every copy of it in the product beyond the most that any one number holds.");
    Pause();
    // The method takes five rows (5 to 9), so the worked case stands after a blank row.
    At(11);
    WordWrap("The product of 4, 7 and 12 is 336, and 336 = 2 " + Dot + " 2 " + Dot + " 2 " + Dot + " 2 " + Dot + " 3 " +
             Dot + " 7.  No number holds more than two 2s (12 = 2 " + Dot + " 2 " + Dot +
             " 3), so two 2s are extra; 3 and 7 are not.  The LCM is 336 / 2 / 2 = 84.");
    Pause();
}

void FindingTheGcfAndLcm::Screen10()
{
    At(3);
    WordWrap("When working with a set of numbers, remember these hints:");
    Pause();
    At(6);
    WordWrap(" " + chars::Bullet + " the GCF is never GREATER than the SMALLEST number of the set.");
    Pause();
    At(9);
    WordWrap(" " + chars::Bullet + " the LCM is never LESS than the LARGEST number of the set.");
    Pause();
    At(12);
    WordWrap(" " + chars::Bullet + " the LCM is never GREATER than the product of the numbers in the set.");
    Pause();
}

// ---- the problem ------------------------------------------------------------------------

void FindingTheGcfAndLcm::ShowProblem()
{
    rp = 5;
    cp = 1;
    LocateAt();
    // gDiagnosticMode == 1 is passed as prompt's flag, so the model decides what diagnostic mode
    // adds to the text.
    WordWrap38(prompt(problem, gDiagnosticMode == 1));
}

void FindingTheGcfAndLcm::AskProblem()
{
    // All the answer settings are made before AnswerCheck, which runs the answer step with them.
    answerMode = 2;
    rp = 10;
    picAnswerSetParameters(2, 14, 1, 21, 0, 16, 50, 27);
    AnswerCheck();
}

// ---- the example and the explanation ------------------------------------------------------

void FindingTheGcfAndLcm::ShowFactorization(int number)
{
    // FactorString gives the primes joined by the dot. Each pass prints the remaining quotient at
    // the cursor, takes the first prime with its trailing dot, divides it out and moves the base
    // past it. For 12 written "2·2·3", the passes print 12, then 6 after "2·", then 3 after
    // "2·2·", so each quotient is overwritten by the factor that splits it. A prime input prints
    // once and returns.
    std::string factorText = FactorString(number);
    GetCurPos();
    // GetCol minus one, so that cp = factorBase + 1 puts the first pass back at the column the
    // caller left, just after "n = ".
    double factorBase = GetCol() - 1;
    dr = 4;
    ht = 1;
    sp = 230;
    er = 0;
    for (;;) {
        cp = factorBase + 1;
        LocateAt();
        ovPrint(NumStr(number) + " ");
        const auto dot = factorText.find(chars::Dot);
        const std::string firstFactor = dot == std::string::npos ? factorText : factorText.substr(0, dot + 1);
        factorText = dot == std::string::npos ? std::string() : factorText.substr(dot + 1);
        // wd is set to the quotient's printed width plus its trailing space and ds to the factor's
        // width just before AnimStep uses them.
        wd = double(NumStr(number).size()) + 1;
        ds = double(firstFactor.size());
        // Val reads only the leading digits, so the trailing dot of a middle factor does no harm.
        number /= int(platform::Val(firstFactor));
        factorBase += ds;
        // Returning here leaves the last prime printed by ovPrint as the final factor, with no
        // pause after it.
        if (number == 1)
            return;
        Pause();
        AnimStep();
        LocateAt();
        ovPrints(firstFactor);
    }
}

void FindingTheGcfAndLcm::Explain()
{
    const Problem &p = problem;
    Pause();
    Locate(7, 1);
    ovPrint(std::string("In order to find the ") + (p.kind == 0 ? "LCM" : "GCF") + ", we must obtain");
    ovPrint("the prime factorization of each number.");
    Pause();
    // rp gets the same row number as the Locate that follows, before ShowFactorization runs its
    // LocateAt calls.
    rp = 10;
    Locate(10, 1);
    ovPrints(NumStr(p.numberA) + " = ");
    ShowFactorization(p.numberA);
    rp = 12;
    Locate(12, 1);
    ovPrints(NumStr(p.numberB) + " = ");
    ShowFactorization(p.numberB);
    Pause();
    Locate(14, 1);
    if (p.kind == 0) {
        ovPrint("To determine the LCM, we must multiply");
        ovPrint("our two numbers and then divide by the");
        ovPrint("common primes.");
    } else {
        ovPrint("To determine the GCF, we must multiply");
        ovPrint("all the common primes together.");
    }
    Locate(18, 1);
    ovPrints("Common Primes = ");
    // The common primes are the factorization of the GCF with the dots changed to commas; for 12
    // and 18 the GCF 6 is listed as 2,3.
    std::string list = FactorString(p.gcf);
    for (char &c : list)
        if (std::string(1, c) == chars::Dot)
            c = ',';
    ovPrints(list);
    Pause();
    if (p.kind == 1) {
        Locate(20, 1);
        ovPrints("GCF = ");
        ovPrint(FactorString(p.gcf) + " = " + NumStr(p.gcf));
        Pause();
    } else {
        Locate(21, 1);
        ovPrint("LCM = ");
        // Draws lcm = A · B / gcf as a fraction: the factorization of A · B at row 20, a bar at
        // row 21, and the GCF's factors centred below it. For 4 and 6 the numerator is the factors
        // of 24, the denominator 2, and the result 12.
        const std::string product = FactorString(p.numberA * p.numberB);
        const double n = double(product.size());
        Locate(20, 7);
        ovPrint(product);
        // The bar runs from column 7, just after the six-character "LCM = " label, to column n +
        // 6, under the n-character product.
        ovDrawHorizLine(21, 7, float(n + 6), 3);
        const std::string common = FactorString(p.gcf);
        // Centring offset: with a seven-character product and a one-character GCF, the denominator
        // starts at column 7 + 3 = 10, with any half column truncated by int.
        Locate(22, int(7 + (n - double(common.size())) / 2));
        ovPrints(common);
        Pause();
        // Column n + 8 places the result just right of the bar on its row, in line with the "LCM =
        // " label.
        Locate(21, n + 8);
        ovPrint("= " + NumStr(p.lcm));
        Pause();
    }
}

} // namespace

void Finding_the_GCF_and_LCM()
{
    RunLessonScript<FindingTheGcfAndLcm>();
}
