/*
 * Plays the "Like Terms" lesson on the shared LessonScript flow: the constructor lists the two
 * concept screens, and the overridden hooks generate the item, print it, explain it and ask it.
 * GenerateProblem has to run before MakeChoices, because the statements and boxes are drawn after
 * the expression's draws and written into the same Problem. Explain brackets each set of like
 * terms under the expression on row 3, using the model's middle columns and links.
 */
#include "lessons/unit03/like_terms.h"

#include "lessons/unit03/like_terms_model.h"

#include "engine/flow/lesson_kit.h"

namespace {

using namespace like_terms;

class LikeTerms : public LessonScript {
public:
    LikeTerms() { ListConceptScreens({&LikeTerms::Screen1, &LikeTerms::Screen2}); }

protected:
    std::string LessonTitle() const override { return "Like Terms"; }
    void GenerateProblem() override { problem = generateProblem(); }
    void MakeChoices() override
    {
        // The statement and box draws continue the random sequence left by GenerateProblem;
        // TakeChoices then receives boxes 1 to 5 and the number of the right box.
        makeStatementsAndChoices(problem);
        TakeChoices(problem.choice, problem.right);
    }
    double ExampleHeadingRow() const override { return 1.7; }
    double ProblemHeadingRow() const override { return 1.7; }
    void ExampleHeading() override;
    void ExampleProblem() override;
    void ShowProblem() override;
    void Explain() override;
    void AskProblem() override;

private:
    void Screen1();
    void Screen2();
    void ShowWiperMessage(const std::string &message);

    Problem problem;
};

// ---- concept screens ----------------------------------------------------------------------

void LikeTerms::Screen1()
{
    PrintAt(3, 1, "  You have already learned that a term");
    ovPrint("has two parts: the constant part and");
    ovPrint("the variable part.");
    Pause();

    // The 6 lands in column 20 and the r in column 21. The arrows below start on row 9.7 in the
    // gap between the two labels (columns 14.5 and 26.5) and point up to those two cells at row
    // 7.9.
    PrintAt(7.5, 20, "6r");
    rp = 9.7;
    cp = 1;
    LocateAt();
    SetColor(colors::Yellow);
    ovPrint("     Constant" + std::string(14, ' ') + "Variable");
    SetColor(colors::White);
    gSmallArrowheads = -1;
    ovDrawArrow2Segment(9.7, 14.5, 7.9, 20, colors::Yellow, "NA", "A", "H");
    ovDrawArrow2Segment(9.7, 26.5, 7.9, 21, colors::Yellow, "NA", "A", "H");
    Pause();

    rp = 12;
    cp = 3;
    LocateAt();
    // ovPrints keeps the cursor on the line, so the cyan name and the white rest of the sentence
    // share a row.
    SetColor(colors::Cyan);
    ovPrints("LIKE TERMS");
    SetColor(colors::White);
    ovPrint(" are terms which have the");
    ovPrint("same variable part. The constant part");
    ovPrint("is not taken into consideration.");
    Pause();

    rp = 17;
    LocateAt();
    ovPrint("17e and -28.2e are like terms.");
    Pause();
    rp = 18;
    LocateAt();
    ovPrint("  --> the variable part is e.");
    Pause();
    Locate(20, 3);
    ovPrintExponentExpression("4rw^3^ and 19382rw^3^ are like terms.", 14);
    Pause();
    rp = 21;
    LocateAt();
    ovPrintExponentExpression("  --> the variable part is rw^3^.", 14);
    Pause();

    // The two examples slide up out of the way; rows 8 to 21 are left blank.
    rp = 16;
    // AnimStep takes its settings from rp, cp, wd, ht, dr, ds, sp and er, so all eight are set
    // just before the call.
    cp = 1;
    wd = 40;
    ht = 6;
    dr = 1;
    ds = 14;
    sp = 30;
    er = 1;
    AnimStep();

    rp = 9;
    LocateAt();
    ovPrint("16 and 27 are like terms.");
    Pause();
    rp = 10;
    LocateAt();
    ovPrint("  --> the variable part does not");
    ovPrint("      exist; these terms are called");
    ovPrints("      ");
    SetColor(colors::Cyan);
    ovPrints("CONSTANTS");
    SetColor(colors::White);
    ovPrint(". They are always like");
    ovPrint("      terms.");
    Pause();

    rp = 15;
    LocateAt();
    ovPrintExponentExpression("2xy^2^ and 3x^2^y are not like terms.", 14);
    Pause();
    rp = 16;
    LocateAt();
    ovPrint("  --> even though each term has an x");
    ovPrint("      and a y, the variable parts are");
    ovPrint("      not exactly the same. To be like");
    ovPrint("      terms, the variable parts must be");
    ovPrint("      exactly the same.");
    Pause();
}

void LikeTerms::Screen2()
{
    PrintAt(3, 1, "Let's look at some examples involving");
    ovPrint("like terms.");
    Pause();
}

// ---- the example and the explanation ------------------------------------------------------

void LikeTerms::ExampleHeading()
{
    PrintProblemHeading(colors::Cyan);
    ovDrawHorizLineWithColor(2.4f, 1, 40, 3, colors::Cyan);
}

void LikeTerms::ExampleProblem()
{
    // Column col + 1 puts the expression's first character where the model's middle columns expect
    // it, centred on the 40 columns.
    PrintAt(3, problem.col + 1, problem.expression);
}

void LikeTerms::ShowWiperMessage(const std::string &message)
{
    // Only the opening message prepares the wiper box. Each later message from Explain is shown in
    // that same box, so the text matched here must stay Explain's first message.
    if (message.find("Let's locate all the like terms.") != std::string::npos)
        wbPrepare(16, 38, 5, colors::White, colors::Black);
    wbShow();
    wbWordWrap(message);
    Pause();
}

void LikeTerms::Explain()
{
    ShowWiperMessage("Let's locate all the like terms.");
    // Every further term of a set is linked to the set's first term; one message per set.
    std::size_t next = 0;
    for (const LikeSet &set : problem.sets) {
        for (; next < problem.links.size() && problem.links[next].from == set.first; ++next) {
            const Link &l = problem.links[next];
            // Level 0 brackets run along row 5.5 and level 1 along row 6.5, so each set has a row
            // of its own. A bracket goes down from row 4 under the set's first term, across, and
            // back up to row 4 under the joined term.
            const double row = l.level + 5.5;
            ovDrawArrow3Segment(4, problem.middle[static_cast<std::size_t>(l.from)], row,
                                problem.middle[static_cast<std::size_t>(l.from)], row,
                                problem.middle[static_cast<std::size_t>(l.to)], 4,
                                problem.middle[static_cast<std::size_t>(l.to)], colors::Yellow,
                                "A", "A");
        }
        ShowWiperMessage(setMessage(problem, set));
    }
    ShowWiperMessage(termCountMessage(problem));
    ShowWiperMessage(setCountMessage(problem));
}

// ---- the problem ------------------------------------------------------------------------

void LikeTerms::ShowProblem()
{
    Locate(4, 1);
    WordWrap("Examine the expression below and decide which of the three statements are correct.");
    // The statements follow on rows 10.5, 11.5 and 12.5 (9.5 + k).
    PrintAt(8, problem.col + 1, problem.expression);
    rp = 10.5;
    cp = 1;
    LocateAt();
    for (int k = 1; k <= 3; ++k) {
        Locate(9.5 + k, 1);
        ovPrint(problem.statement[static_cast<std::size_t>(k)]);
    }
}

void LikeTerms::AskProblem()
{
    // Five choices in their order: three combinations, "All are correct", "None are correct".
    answerMode = -3;
    rp = 13;
    picAnswerSetParameters(2, 16, 1, 21, 0, 18, 50, 27, std::string("Times New Roman"), 18);
    AnswerCheck();
}

} // namespace

void Like_Terms()
{
    RunLessonScript<LikeTerms>();
}
