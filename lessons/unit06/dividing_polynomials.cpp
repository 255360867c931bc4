/*
 * Plays the Dividing Polynomials lesson as a LessonScript: the constructor lists the one concept
 * screen, and the overridden steps draw a problem, fill the five answer texts, show the fraction,
 * ask with four shuffled boxes and a fixed fifth, and animate the worked solution. ShowProblem
 * stores the numerator, the divisor and the width that Explain takes its columns from, so it must
 * run before Explain. Explain recomputes the quotients in the shared problem, and SimplifyTerm
 * widens problemWidth by 2 per call, which moves the final answer right.
 */
#include "lessons/unit06/dividing_polynomials.h"

#include "lessons/unit06/dividing_polynomials_model.h"

#include "engine/flow/lesson_kit.h"


#include <algorithm>
#include <string>

namespace {

using platform::Len;

using namespace dividing_polynomials;

const std::string &Dot = chars::Dot;

constexpr platform::Color Black = colors::Black;
constexpr platform::Color White = colors::White;
constexpr platform::Color Yellow = colors::Yellow;

class DividingPolynomials : public LessonScript {
public:
    DividingPolynomials() { ListConceptScreens({&DividingPolynomials::Screen1}); }

protected:
    std::string LessonTitle() const override { return "Dividing Polynomials"; }
    void GenerateProblem() override;
    void MakeChoices() override;
    void ShowProblem() override;
    void Explain() override;
    void AskProblem() override;

private:
    void Screen1();
    void SimplifyTerm(int a);
    void BracketGroup();
    void Say(const std::string &s);

    Problem problem;
    std::string numerator, divisor;
    int problemWidth = 0;
};

// Each message clears the wiper box first and waits for the student before the next step.
void DividingPolynomials::Say(const std::string &s)
{
    wbWipe();
    wbWordWrap(s);
    Pause();
}

void DividingPolynomials::Screen1()
{
    Locate(3, 1);
    WordWrap38(std::string("In this lesson we will practice solving division ") +
               "problems such as the following:");
    SetColor(Yellow);
    Locate(8, 13);
    ovPrintExponentExpression("20x^6^y^5^ + 16x^7^y^7^", 14);
    ovDrawHorizLineWithColor(9, 13, 27, 2, Yellow);
    Locate(10, 18);
    ovPrintExponentExpression("4x^2^y^2^", 14);
    SetColor(White);
    Pause();
    Locate(13, 1);
    WordWrap38(std::string("In these problems the numerator contains a polynomial ") +
               "and the denominator contains a monomial.");
    Pause();
    SkipLines();
    WordWrap38(std::string("We will separate the division into two separate ") +
               "divisions.  Then we will add the result of each " +
               "division to find the final solution.");
    Pause();
    SkipLines();
    WordWrap38("Let's look at some examples.");
    Pause();
}

// ---- the problem ------------------------------------------------------------------------------

void DividingPolynomials::GenerateProblem()
{
    problem = generateProblem();
}

void DividingPolynomials::MakeChoices()
{
    // Practice answers are factored; test answers are the plain sums.
    const Choices c = makeChoices(problem, gScreenType == 1 || gScreenType == 2);
    // All five texts are copied, the fifth too, though no box shows it; when rightChoice is 5, box
    // 5 reads "None of the above" and no box from 1 to 4 holds the right answer.
    for (int j = 1; j <= 5; ++j)
        choiceText(j) = c.text[static_cast<std::size_t>(j)];
    rightChoice = c.right;
}

void DividingPolynomials::ShowProblem()
{
    Locate(5, 1);
    ovPrint("Find the quotient:");
    // Joined as first term, blank, sign, blank, second term; Explain counts on this layout to find
    // the sign after L1 and the second term at L1 + 4.
    numerator = termText(problem, 1) + " " + problem.sign() + " " + termText(problem, 4);
    divisor = termText(problem, 7);
    problemWidth = std::max(Len(numerator), Len(divisor));
    // Centres the wider line on column 20: a width of 15 gives 20 - 7.5 = 12.5 before Int; the
    // shorter line is padded by half the difference.
    const int c0 = static_cast<int>(platform::Int(20 - problemWidth / 2.0));
    Locate(7, c0);
    WordWrap(std::string(static_cast<std::size_t>((problemWidth - Len(numerator)) / 2), ' ') +
             SuperscriptCodesToCarets(numerator));
    ovDrawHorizLineWithColor(8, c0, c0 + problemWidth - 1, 3, White);
    Locate(9, c0);
    WordWrap(std::string(static_cast<std::size_t>((problemWidth - Len(divisor)) / 2), ' ') +
             SuperscriptCodesToCarets(divisor));
}

void DividingPolynomials::AskProblem()
{
    pickRange = 4;
    pickCount = 4;
    ShuffleOrder();
    // Only boxes 1 to 4 are shuffled; the fifth stays last and holds "None of the above".
    choiceOrder(5) = 5;
    answerMode = 2;
    rp = 15;
    gChoiceCount = 5;
    picAnswerSetParameters(1, 11.5, 1, 21, 0, 32.7, 50, 20);
    picAnswerArrange();
    for (int box = 1; box <= 4; ++box) {
        picAnswerLocatePixel(box, 8, 55);
        picAnswerovPrintExponentExpression(box, SuperscriptCodesToCarets(choiceText(choiceOrder(box))),
                                           14);
    }
    // Box 5 gets its own font for the words and then the lesson font back.
    picAnswerSetFont(5, "Times New Roman", -1, 18);
    picAnswerLocatePixel(5, 8, 55);
    picAnswerovPrint(5, "None of the above");
    picAnswerRestoreZemboFont(5);
    AnswerCheckOwnBoxes();
}

// ---- the worked example -----------------------------------------------------------------------

void DividingPolynomials::Explain()
{
    Pause();
    // W and c0 repeat ShowProblem's values since problemWidth is not yet changed here; cd is the
    // divisor's 1-based column inside that width, as its padding centred it.
    const int W = problemWidth;
    const int c0 = static_cast<int>(platform::Int(20 - W / 2.0));
    const int L1 = Len(termText(problem, 1));
    const int Ld = Len(divisor);
    const int cd = (W - Ld) / 2 + 1;
    // The problem to column 1; er has not been set in this call.
    AnimStep(7, c0, W, 3, 3, c0 - 1, 50, 0);
    wbPrepare(20, 38, 4.5f, White, Black);
    wbShow();
    wbLocate(1, 1);
    wbWordWrap("Let's separate our division problem into two divisions.");
    Pause();
    // Two fractions with the same divisor.
    AnimStep(9, 1, W, 3, 2, 1, 50, 1);
    // Moves the three characters from L1 + 1, the blank, sign and blank between the terms: with a
    // 6-character first term they are columns 7 to 9, and the second term starts at 10, where the
    // divisor copy goes next.
    AnimStep(7, L1 + 1, 3, 1, 2, 1, 50, 1);
    AnimStep(10, cd, Ld, 1, 1, 1, 50, 0);
    AnimStep(9, cd, Ld, 1, 3, cd - 1, 50, 0);
    AnimStep(10, cd, Ld, 1, 4, L1 + 4 - cd, 50, 1);
    AnimStep(10, L1 + 4, Ld, 1, 1, 1, 50, 1);
    Pause();
    AnimStep(7, 1, W, 3, 2, 5, 50, 0);
    Say("Now, we can simplify.");
    // SimplifyTerm reads its start column from numberWork(12): the first term's work starts at
    // column 1, the second's at L1 + 6.
    numberWork(11) = numberWork(12) = 1;
    SimplifyTerm(1);
    numberWork(11) = numberWork(12) = L1 + 6;
    SimplifyTerm(4);
    // The quotients must be set before plainAnswer, and factoredAnswer comes after it because it
    // divides those stored quotients down; problemWidth is by now 4 more than ShowProblem set.
    computeQuotients(problem);
    const std::string plain = plainAnswer(problem);
    Locate(13, problemWidth + 2);
    WordWrap(SuperscriptCodesToCarets(" = " + plain));
    Pause();
    Say("We can factor to simplify our final answer.");
    const std::string factored = factoredAnswer(problem);
    Locate(15, problemWidth + 2);
    WordWrap(SuperscriptCodesToCarets(" = " + factored));
    // The box starts half a column before the factored text, which follows the three characters of
    // " = ", and spans its length.
    ovDrawBox(14.7f, problemWidth + 4.5f, 15.7f, problemWidth + 4.5f + Len(factored), Yellow, 2);
    Say("Now, we are done!");
}

void DividingPolynomials::BracketGroup()
{
    // Bracket takes the current rp, cp and wd, so each caller sets them first.
    Bracket(static_cast<float>(rp), static_cast<float>(cp), static_cast<float>(wd), 2);
}

void DividingPolynomials::SimplifyTerm(int a)
{
    // Columns from col: the coefficient quotient at col, var1's exponent at col + 3 and var2's at
    // col + 6, each two wide, with the dots at col + 2 and col + 5.
    const int col = static_cast<int>(numberWork(12));
    const int Ld = Len(divisor);
    // The divisor's coefficient under the last digit of the term's; a column opened after the
    // coefficients and one after the first letter, each with a multiplication dot.
    if (Len(NumStr(problem.n(a))) > Len(NumStr(problem.n(7))))
        AnimStep(14, col, Ld, 1, 4, 1, 100, er);
    AnimStep(12, col + 2, 36 - col, 3, 4, 1, 100, er);
    Locate(13, col + 2);
    ovPrint(Dot);
    AnimStep(12, col + 5, 33 - col, 3, 4, 1, 100, er);
    Locate(13, col + 5);
    ovPrint(Dot);
    Pause();
    Say("Now, we can simplify each term.");

    rp = 15;
    cp = col;
    wd = 2;
    BracketGroup();
    Locate(17, col);
    // The division is exact, since generateProblem makes each numerator coefficient a multiple of
    // the divisor's; the leading blank fills the two bracketed columns for a one-digit quotient.
    ovPrint(" " + NumStr(problem.n(a) / problem.n(7)));
    Pause();
    AnimStep(16, col, 2, 2, 1, 4, 100, 1);
    Pause();
    // Each letter's exponent after division is the term's minus the divisor's, so 5 over 2 gives
    // 3; the letters are held by reference to problem's strings.
    const struct {
        const std::string &letter;
        int exponent;
        int column;
    } groups[2] = {{problem.var1, problem.n(a + 1) - problem.n(8), col + 3},
                   {problem.var2, problem.n(a + 2) - problem.n(9), col + 6}};
    for (const auto &g : groups) {
        rp = 15;
        cp = g.column;
        wd = 2;
        BracketGroup();
        Locate(17, g.column);
        ovPrintExponentExpression(g.letter + "^" + std::to_string(g.exponent) + "^", 14);
        Pause();
        AnimStep(16, g.column, 2, 2, 1, 4, 100, 1);
        Pause();
    }
    // A difference of 0 is shown first and then replaced by 1; ht is set only on this path and
    // stays 2 afterwards.
    if (groups[0].exponent == 0 || groups[1].exponent == 0) {
        Say("Remember, when anything other than zero is raised to the zero power, it is equal "
            "to 1.");
        for (const auto &g : groups) {
            if (g.exponent != 0)
                continue;
            rp = 15;
            cp = g.column;
            wd = 2;
            ht = 2;
            BracketGroup();
            Locate(17, g.column);
            ovPrint("1");
            Pause();
            AnimStep(16, g.column, 2, 2, 1, 4, 100, 1);
            Pause();
        }
    }
    // Each call widens the problem by 2, shifting where Explain writes the answers.
    problemWidth += 2;
}

} // namespace

void Dividing_Polynomials()
{
    RunLessonScript<DividingPolynomials>();
}
