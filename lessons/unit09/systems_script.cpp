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

void SetPairBoxes()
{
    picAnswerSetParameters(2, 15, 3, 23, 0, 15, 50, 27);
}

void Wiper(const std::string &text)
{
    wbWipe();
    wbWordWrap(text);
}

} // namespace systems_script
