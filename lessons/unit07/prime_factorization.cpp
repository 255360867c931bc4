/*
 * Teaches prime factorization as a scripted lesson: a LessonScript subclass plays six concept
 * screens, then draws, offers and checks problems through the prime_factorization model. Each
 * screen line goes through Step, which sets the cursor row rp and column cp, prints with the given
 * printer and usually waits for a key. GenerateProblem fills problem before MakeChoices reads it.
 * Explain draws the factor tree one split at a time. It and its helpers share the scratch slots
 * numberWork(20) onward, which hold the primes found so far and what is left; ShowFactorStep and
 * ShowStepText read them back.
 */
#include "lessons/unit07/prime_factorization.h"

#include "lessons/unit07/prime_factorization_model.h"

#include "engine/flow/lesson_kit.h"

#include <string>

namespace {

using platform::Len;

using namespace prime_factorization;

// Short aliases for the multiplication dot and bullet characters used in the screen texts.
const std::string &D = chars::Dot;
const std::string &B = chars::Bullet;

class PrimeFactorization : public LessonScript {
public:
    PrimeFactorization()
    {
        // The screens play in this order and are handed to the base class as member pointers.
        ListConceptScreens({&PrimeFactorization::Screen1, &PrimeFactorization::Screen2,
                            &PrimeFactorization::Screen3, &PrimeFactorization::Screen4,
                            &PrimeFactorization::Screen5, &PrimeFactorization::Screen6});
    }

protected:
    std::string LessonTitle() const override { return "Prime Factorization"; }
    void GenerateProblem() override { problem = generateProblem(); }
    void MakeChoices() override
    {
        // makeChoices reads the problem drawn by GenerateProblem, so this must run after it.
        const Choices c = makeChoices(problem);
        TakeChoices(c.text, c.right);
    }
    void ShowProblem() override;
    void ExampleProblem() override;
    void Explain() override;
    void AskProblem() override;

private:
    void Screen1();
    void Screen2();
    void Screen3();
    void Screen4();
    void Screen5();
    void Screen6();
    void Step(double row, void (*print)(const std::string &), const std::string &text,
              bool pause = true);
    void ShowFactorStep(int s, const std::string &line);
    void ShowStepText(int s);

    Problem problem;
};

// Every placed line goes through here. The row may be fractional and the column is always 1. pause
// defaults to true, so each line waits for a key unless told otherwise.
void PrimeFactorization::Step(double row, void (*print)(const std::string &),
                              const std::string &text, bool pause)
{
    rp = row;
    cp = 1;
    LocateAt();
    print(text);
    if (pause)
        Pause();
}

// ---- concept screens ----------------------------------------------------------------------

void PrimeFactorization::Screen1()
{
    Step(3, WordWrap, "In mathematics, there are two types of counting numbers:  \\yPRIME\\w and "
                      "\\yCOMPOSITE\\w.");
    Step(6, WordWrap38, "A \\yPRIME\\w number is a number that can only be divided by itself and 1.");
    Step(9, WordWrap, "  Here are some prime numbers:", false);
    // Seven primes packed two characters each; a two-digit prime fills both characters.
    const std::string primes = " 2 3 5 7111317";
    for (int row = 11; row <= 17; ++row) {
        // Row r takes the two characters from position 2(r - 10) - 1: row 11 gives " 2", row 15
        // gives "11" and row 17 gives "17".
        const std::string p = platform::Mid(primes, 2 * (row - 10) - 1, 2);
        Step(row, ovPrint, "  " + p + "   It's divisible only by " + p + " and 1.");
    }
    Step(19, WordWrap, "Is 1 a prime number?  No.  So the smallest prime number is 2.");
}

void PrimeFactorization::Screen2()
{
    Step(3, WordWrap, "A \\yCOMPOSITE\\w number is a number that is divisible by numbers other "
                      "than just 1 and itself.");
    Step(8, WordWrap, "Here are some composite numbers:", false);
    for (int row = 9; row <= 15; ++row) {
        // k runs from 1 to 7, and the three packed strings give the composite, a divisor and its
        // cofactor at the same k. For example, k = 4 gives "12", "3" and " 4", and k = 7 gives
        // "35", "5" and " 7".
        const int k = row - 8;
        const std::string n = platform::Mid(" 4 61012153335", 2 * k - 1, 2);
        const std::string a = platform::Mid("2223335", k, 1);
        const std::string b = platform::Mid(" 2 3 5 4 511 7", 2 * k - 1, 2);
        // The two-digit 11 has no leading blank of its own.
        const std::string d = row == 14 ? "d " : "d";
        Step(row, WordWrap, "  " + n + "   It's divisible by " + a + " an" + d + b + ".");
    }
    Step(17, WordWrap38,
         std::string("An interesting fact about composite numbers is that all \\yEVEN\\w numbers ") +
             "greater than 2 are composite, because they are all divisible by 2.  " +
             "Therefore, all the prime numbers, except for 2, are \\yODD\\w.");
}

void PrimeFactorization::Screen3()
{
    Step(3, WordWrap38, std::string("When we write a number as the product of other numbers, this is ") +
                            "called \\yFACTORIZATION\\w.");
    Step(7, WordWrap, "Let's look at a few examples:");
    Step(9, ovPrint, "      20 = 4 " + D + " 5");
    Step(10, ovPrint, "      50 = 2 " + D + " 25");
    Step(12, WordWrap38,
         "When we write a number as the product of prime numbers, this is called \\yPRIME "
         "FACTORIZATION\\w.");
    Step(16, ovPrint, "      20 = 2 " + D + " 2 " + D + " 5");
    Step(17, ovPrint, "      50 = 2 " + D + " 5 " + D + " 5");
    Step(18, ovPrint,
         "   13860 = 2 " + D + " 2 " + D + " 3 " + D + " 3 " + D + " 5 " + D + " 7 " + D + " 11");
    // The prime factorizations slide up over the first examples.
    Anim(12, 1, 40, 7, 1, 9, 100, 1);
    Step(13, WordWrap,
         std::string("The first two examples of prime factorization above can easily be ") +
             "figured out mentally.  But the third example is much more difficult.  " +
             "Is there a way to factor large numbers?");
}

void PrimeFactorization::Screen4()
{
    Step(3, WordWrap, std::string("Generally, the approach to factoring a number is trial and error.  ") +
                          "However, there are a few hints that help in factoring a number.");
    Step(8, WordWrap,
         std::string("Begin checking for factors with small prime numbers, such as 2, 3, and 5.  ") +
             "After finding all such factors, work up the list of prime numbers.");
}

void PrimeFactorization::Screen5()
{
    Step(3, WordWrap, "Remember divisibility rules:");
    Step(5, WordWrap, "\\y" + B + "\\w If a number is even, it is divisible", false);
    Step(6, ovPrint, "  by two.");
    Step(8, WordWrap, "\\y" + B + "\\w If its digits sum to a multiple of 3,", false);
    Step(9, ovPrint, "  it is divisible by three.");
    Step(11, WordWrap, "\\y" + B + "\\w If it ends in a 5 or a 0, it is", false);
    Step(12, ovPrint, "  divisible by five.");
    Step(14, WordWrap, "These rules will help factor the number quickly.");
    Step(17, WordWrap, std::string("After you finish with these, if the number is still not factored, ") +
                           "try dividing by 7, then 11, and so on....");
}

void PrimeFactorization::Screen6()
{
    Step(3, WordWrap, std::string("Now that you know a little bit about prime numbers and prime ") +
                          "factorization, let's look at a few examples.");
}

// ---- the problem ------------------------------------------------------------------------

void PrimeFactorization::ShowProblem()
{
    PrintAt(4.5, 1, "Factor: " + NumStr(problem.n));
}

void PrimeFactorization::AskProblem()
{
    answerMode = 2;
    rp = 8;
    picAnswerSetParameters(1, 10, 1, 21, 0, 32.7, 50, 27);
    AnswerCheck();
}

// ---- the example and the explanation: the factor tree ---------------------------------------

void PrimeFactorization::ExampleProblem()
{
    // The example shows only the number; Explain draws the factoring itself.
    PrintAt(4, 1, "Factor: " + NumStr(problem.n));
    Pause();
}

void PrimeFactorization::Explain()
{
    // numberWork(20) on: after s steps the primes found, then what is left.
    const std::vector<TreeStep> steps = treeSteps(problem);
    // step counts the splits done so far; slot 20 + step always holds what is still to be
    // factored.
    int step = 0;
    numberWork(20) = problem.n;
    ShowFactorStep(0, treeLine(problem, 0));
    for (;;) {
        const TreeStep &t = steps[std::size_t(step)];
        // Both slots must be written before ShowFactorStep(step) reads them: numberWork(19 + s) is
        // the prime and numberWork(20 + s) is the rest. For 60 the slots go 60, then 2, 30, then
        // 2, 2, 15, then 2, 2, 3, 5, and the split of 5 leaves 1, which ends the loop.
        numberWork(20 + step) = t.prime;
        numberWork(21 + step) = t.after;
        ++step;
        // The pause comes before the test, so the last line stays on screen before the closing
        // note.
        Pause();
        if (t.after == 1)
            break;
        ShowFactorStep(step, treeLine(problem, step));
    }
    // The line that would follow ends in " . 1"; the last line drawn is that line without it.
    const std::string line = treeLine(problem, step);
    wbWipe();
    wbWordWrap(std::string("Notice that all the factors in the last expression are prime.  ") +
               "Since they are all prime, the process of factoring is complete.");
    // Each line sits three rows below the one before, so the box row grows by 3 per step; for 60,
    // step ends at 4 and R is 16.
    const double R = 3 * step + 4;
    ovDrawBoxInverse(R - 0.1, 1, R, Len(line) - 3);
    lblNotesPrepare(1, static_cast<float>(R - 0.5), static_cast<float>(Len(line) + 2),
                    "          PRIME\r  FACTORIZATION  ", colors::White, colors::Red,
                    "Times New Roman", -1, -1, 16);
    lblNotesShow(1);
    ovDrawArrowPointingLeftWithColor(R, Len(line) - 1, colors::Cyan, 5);
    Pause();
}

void PrimeFactorization::ShowFactorStep(int s, const std::string &line)
{
    // The white box for the step texts is made once, at the first line, before any text is written
    // into it.
    if (s == 0) {
        wbPrepareAt(4.5f, 18, 20, 8, colors::LightCyan, colors::Black);
        wbShow();
    }
    ShowStepText(s);
    // Each factorization line goes three rows below the previous one, and the branch rows below
    // rely on that spacing.
    rp += 3;
    cp = 1;
    LocateAt();
    ovPrint(line);
    if (s == 0)
        return;
    // The tree: every item of the line above drops to the same item here, and the number split
    // in this step branches to its prime and what is left.
    const double rp1 = rp - 2, rp2 = rp - 0.7;
    // The number split at step s is its prime numberWork(19 + s) times its rest numberWork(20 +
    // s).
    const long split = static_cast<long>(numberWork(19 + s) * numberWork(20 + s));
    // U and L are the starting columns of item i on the upper and lower lines. Items are separated
    // by " . ", which is three columns, hence the + 3.
    double U = 1, L = 1;
    for (int i = 0; i <= s; ++i) {
        const double wL = Len(NumStr(numberWork(20 + i)));
        // The last two items below both hang from the one number split above, so both take that
        // number's width.
        const double wU = (i == s - 1 || i == s) ? Len(NumStr(split)) : wL;
        const double cU = U + wU / 2 + 1;
        const double cL = L + wL / 2;
        // Items before the split are unchanged and keep their column, so their branch is vertical;
        // the last two slant from the split's centre to their own centres. Example, 60 at s = 1:
        // the upper line is " 60" and the lower " 2 . 30". Item i = 0 gives cU = 3 and cL = 1.5,
        // and i = 1 gives cU = 3 and cL = 6.
        if (i < s - 1)
            ovDrawDiagonalLineWithColor(rp1, cU - 0.5, rp2, cU - 0.5, 2, colors::White);
        else
            ovDrawDiagonalLineWithColor(rp1, cU - 0.4, rp2, cL + 0.5, 2, colors::White);
        L += wL + 3;
        // U stays put after item s - 1, so that item s reads the same upper number.
        if (i != s - 1)
            U += wU + 3;
    }
}

void PrimeFactorization::ShowStepText(int s)
{
    std::string text;
    if (s == 0) {
        text = "Let's analyze " + NumStr(problem.n) + " and separate it into its factors.";
    } else {
        // This uses the same product as ShowFactorStep. For 60 at s = 2 it reads "The number 30 is
        // equal to the product of the prime 2 and the number 15."
        text = "The number " + NumStr(numberWork(19 + s) * numberWork(20 + s)) +
            " is equal to the product of the prime " + NumStr(numberWork(19 + s)) +
            " and the number " + NumStr(numberWork(20 + s)) + ".";
        // Each later text replaces the previous one instead of running on below it.
        wbWipe();
    }
    wbWordWrap(text);
}

} // namespace

void Prime_Factorization()
{
    // Runs the whole lesson through the shared script driver.
    RunLessonScript<PrimeFactorization>();
}
