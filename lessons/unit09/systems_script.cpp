/*
 * Screen routines the unit's lessons share. They place fixed wording and equations on the screen
 * or the whiteboard, and they take a pause callback so that each lesson's own Pause runs between
 * the steps, in the order shown. Wiper clears the whiteboard before each new text, and TurnToY and
 * ShowSolution rely on that.
 */
#include "lessons/unit09/systems_script.h"

#include "engine/flow/lesson_kit.h"

namespace systems_script {

void ShowSystem(double row, const std::string &equation1, const std::string &equation2)
{
    Locate(row, 1);
    ovPrint("Find the solution of the following");
    ovPrint("system of linear equations:");
    SkipLines();
    ovPrint(equation1);
    ovPrint(equation2);
}

void ShowMethodIntro(const std::string &earlier, double row, const std::string &method,
                     const std::function<void()> &pause)
{
    Locate(3, 1);
    WordWrap38(earlier);
    // The earlier text is shown and paused on before the method line, which goes at the row the
    // caller gives.
    pause();
    Locate(row, 1);
    WordWrap("In this lesson we will learn to use \r" + chars::Quote + "\\y" + method + "\\z" +
             chars::Quote + " to solve a system of equations.");
    pause();
}

void ShowMoreExamples(const std::string &method, const std::function<void()> &pause)
{
    Locate(3, 1);
    WordWrap("Next, let's look at more examples that will help us learn to use the method of " +
             method + " to solve systems of linear equations.");
    pause();
}

void ShowMethodSteps(const std::string &method, const MethodStep (&steps)[3],
                     const std::function<void()> &pause)
{
    Locate(3, 1);
    WordWrap38("The \\ymethod of " + method + "\\z uses three steps:");
    pause();
    // Each step's heading goes at its own row and its text 1.5 rows lower, with a pause after
    // each, so the steps appear one at a time. The rows the caller passes (6, 11, 16) leave room
    // for each text.
    for (const MethodStep &s : steps) {
        std::string heading = s.step;
        PrintNiceHeading(0, heading, s.row, 1, "", -1, 0, 24, colors::Yellow, colors::Yellow, 0, 0);
        Locate(s.row + 1.5, 1);
        WordWrap38(s.text);
        pause();
    }
    // The closing line sits at row 22, below the last step.
    Locate(22, 1);
    WordWrap38("Let's use the method of " + method + " now.");
    pause();
}

void TurnToY(const std::string &xLine, int x, const std::function<void()> &pause)
{
    // Three whiteboard texts, each replacing the one before; the second and third name x by its
    // value.
    Wiper("We now know that \\r" + xLine + "\\z is part of the solution of our system of "
          "equations.  We will now solve for " + quotedY + ".");
    pause();
    const std::string xText = NumStr(x);
    Wiper("To solve for " + quotedY + " we can substitute " + xText + " for " + quotedX +
          " in either of the two original equations.  We can then solve the resulting equation "
          "for " + quotedY + ".");
    pause();
    Wiper("We will substitute " + xText + " for " + quotedX + " in the first equation.");
    pause();
}

std::string orderedPairText(int x, int y)
{
    return "We can write x=" + NumStr(x) + ", y=" + NumStr(y) + " as the ordered pair " + "\\r(" +
           NumStr(x) + "," + NumStr(y) + ")\\z.  This is the solution of our system of equations.";
}

std::string checkReminderText()
{
    return "You should always check your solution by substituting the values for x and y in "
           "\\rboth\\z equations.";
}

void ShowSolution(int x, int y, const std::function<void()> &pause)
{
    Wiper("We now know both the x and y values of the solution of our system of equations:");
    // The two values are written under the sentence from row 4.5, with no wipe between them, so
    // both stay in view together.
    wbLocate(4.5, 1);
    wbWordWrap("   \\rx = " + NumStr(x) + "\\z");
    wbWordWrap("   \\ry = " + NumStr(y) + "\\z");
    pause();
    Wiper(orderedPairText(x, y));
    pause();
    Wiper(checkReminderText());
    pause();
}

void ShowMethodProblem(const std::string &method, const std::string &equation1,
                       const std::string &equation2)
{
    Locate(4, 1);
    WordWrap38("Use the " + method + " method to determine which ordered pair below is a solution "
               "of the following system of linear equations:");
    Locate(9.5, 1);
    // A 12-space indent sets the equations in from the left edge, under the instructions.
    ovPrint(std::string(12, ' ') + equation1);
    ovPrint(std::string(12, ' ') + equation2);
}

void SetPairBoxes()
{
    picAnswerSetParameters(2, 15, 3, 23, 0, 15, 50, 27);
}

void Wiper(const std::string &text)
{
    // Wiping first makes each text replace the previous whiteboard contents instead of adding
    // below them.
    wbWipe();
    wbWordWrap(text);
}

} // namespace systems_script
