/*
 * Lays out the five answer boxes with the answer-box kit. Boxes 1 to 4 print "x", "=" and the
 * solution that order picks from written. Box 5 prints the caller's sentence in an 18-point Times
 * New Roman font, which is switched back afterwards.
 */
#include "lessons/unit12/root_choices.h"

#include "engine/flow/lesson_kit.h"

#include <cstddef>

namespace unit12 {

void ShowRootChoices(std::span<const WrittenRoots> written, const platform::Array<int> &order,
                     const std::string &boxE)
{
    gChoiceCount = 5;
    picAnswerSetParameters(3, 12, 1, 22, 0, AnswerBoxColumns, 92, 20);
    picAnswerArrange();
    for (int k = 1; k <= 4; ++k) {
        // written is indexed by the choice number taken from order, not by the box, so it needs
        // entries up to the highest number order holds.
        const WrittenRoots &w = written[static_cast<std::size_t>(order(k))];
        picAnswerLocate(k, 2.2, 4);
        picAnswerovPrint(k, "x");
        picAnswerLocate(k, 2.3, 6);
        picAnswerovPrint(k, "=");
        const std::string num = SuperscriptCodesToCarets(radicalMarks(w.num));
        // A solution with a denominator is printed as a fraction from row 2.35; one without is
        // printed as a single line from row 2.2.
        if (!w.den.empty()) {
            picAnswerLocate(k, 2.35, RootColumn);
            picAnswerPrintRadicalFraction(k, num, SuperscriptCodesToCarets(radicalMarks(w.den)));
        } else {
            picAnswerLocate(k, 2.2, RootColumn);
            picAnswerPrintRadicalExpression(k, num);
        }
    }
    picAnswerSetFont(5, "Times New Roman", -1, 18);
    picAnswerLocate(5, 2.2, 4.2);
    picAnswerovPrint(5, boxE);
    picAnswerRestoreZemboFont(5);
}

} // namespace unit12
