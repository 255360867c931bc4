// Translating Words Into Expressions played whole by the scripted student: the student reads the
// English phrase off the screen, translates it with its own grammar, and picks the box whose
// expression means the same (or "None of the above" when no box does); the explanation ends on
// an expression that means the phrase.

#include "lessons/unit04/translating_words_into_expressions.h"

#include "phrase_reader.h"
#include "unit04_play.h"

namespace {

using namespace unit04play;
using namespace unit04test;

bool means(const std::string &phrase, const std::string &expression)
{
    const std::vector<Value> readings = readSentence(phrase);
    const auto v = readAlgebraic(expression);
    return readings.size() == 1 && v && same(*v, readings[0]);
}

LessonPlay lessonPlay()
{
    LessonPlay s;
    s.main = Translating_Words_Into_Expressions;
    s.lesson = 1;
    s.title = "Translating Words Into Expressions";
    s.screens = 6;
    s.png = "u4_translating";
    s.problem = [] { return panelLines(7, 10); };
    s.isRight = means;
    s.finalShown = [] {
        // What was written after the heading of the final expression: the filled box drawn
        // before it hides what earlier steps wrote on those rows.
        const auto &transcript = frmPR().pnlLesson.surface().transcript();
        std::size_t first = 0;
        for (std::size_t k = 0; k < transcript.size(); ++k)
            if (transcript[k].text == "Final equivalent expression:")
                first = k + 1;
        return panelLines(22, 23, 1, "", first);
    };
    s.finalRight = means;
    return s;
}

class TranslatingWordsTest : public Unit4LessonTest {};

TEST_F(TranslatingWordsTest, PlaysConceptExamplePracticeAndALessonTestEndToEnd)
{
    playWholeLesson(lessonPlay());
}

} // namespace
