#pragma once

// The scripted student of the decimal and percent review lessons. These lessons stand in no unit
// (a student reaches them from the diagnostic test), so their records carry unit 1, entry 1. Each
// lesson is played the same way: its concept screens, an example explained to its end, practice
// answered right, tried again wrong and explained, a lesson test with its results and records;
// and its diagnostic item asked twice with the item's fixed seed.

#include "engine/flow/state.h"
#include "engine/text/frmpr.h"
#include "lessons/lessons.h"
#include "records/state.h"

#include "platform/basic.h"

#include "tests/lessons/decimals/decimal_text.h"
#include "tests/support/lesson_play.h"

#include <functional>
#include <string>

namespace decimalplay {

using namespace lessonplay;

constexpr int kUnit = 1;
constexpr int kLesson = 1;

// What the wiper box holds, each of its texts followed by `sep`.
inline std::string wiperText(const std::string &sep = " ")
{
    std::string text;
    for (const platform::TextRecord &r : frmPR().picWiperBox.surface().transcript())
        text += r.text + sep;
    return text;
}

// The box the student clicks for the answer `right` when boxes A to D hold answers and box E says
// "None of the above": the box among A to D holding it (by `same`), else E. No two boxes say the
// same; at most one holds `right`, exactly one when the lesson always shows it (`alwaysShown`).
inline int boxOfAnswer(const std::string &right, bool alwaysShown,
                       const std::function<bool(const std::string &, const std::string &)> &same,
                       const std::string &problem)
{
    EXPECT_EQ(boxText(5), "None of the above");
    int holding = 0, box = 5;
    for (int k = 1; k <= 5; ++k) {
        if (k <= 4 && same(boxText(k), right)) {
            ++holding;
            box = k;
        }
        for (int j = 1; j < k; ++j)
            EXPECT_NE(boxText(j), boxText(k)) << problem;
    }
    if (alwaysShown)
        EXPECT_EQ(holding, 1) << problem;
    else
        EXPECT_LE(holding, 1) << problem;
    return box;
}

inline bool sameText(const std::string &a, const std::string &b) { return a == b; }

// What a lesson run showed: the example, the practice problem asked first and on its second try,
// the explanation of the missed one (an Explained has the problem it explains in `problem`), and
// the verdicts and test of the practice run.
template <class Shown, class Explained>
struct DecimalRun {
    Explained example;
    Shown p1{}, p1again{};
    Explained explained;
    PracticeRun practice;
};

// The fixture of one lesson: the lesson's test says how its student reads and answers the boxes
// (answer) and how it follows an example or explanation (explainThrough).
template <class Shown, class Explained>
class DecimalLessonTest : public LessonPlayTest {
protected:
    using Run = DecimalRun<Shown, Explained>;

    // When the boxes wait on a screen of `type`: the problem into *shown (when not null), and the
    // right box clicked, or another for a wrong answer.
    virtual void answer(int type, Answer a, Shown *shown, const std::string &what) = 0;
    // CONTINUE through an example or explanation of screen `type` until `done`, what it shows
    // into *e, a picture of its answer saved as `png` (none for "").
    virtual void explainThrough(int type, std::function<bool()> done, Explained *e,
                                const std::string &png) = 0;

    void SetUp() override
    {
        LessonPlayTest::SetUp();
        setUnit(kUnit, kLesson);
    }

    // CONTINUE through the lesson's `screens` concept screens (at most `most` pauses), the first
    // showing `title`; *pauses counts every pause, and look(pause) sees each one first.
    void continueLessonScreens(const std::string &title, int screens, int most, int *pauses,
                               std::function<void(int pause)> look = {})
    {
        continueConceptScreens(most, title, screens, [pauses, look](int, int) {
            ++*pauses;
            if (look)
                look(*pauses);
        });
    }

    // An example explained (screen type 4) until the lesson offers another, which the student
    // declines; then practice and a lesson test as scriptPracticeAndLessonTest plays them, the
    // missed problem explained (screen type 3); the lesson `main` played from its start into
    // *run. Pictures of the example, of the first problem and of the explanation of the missed one
    // go to <png>_example.png, <png>_problem.png and <png>_explanation.png.
    void playExampleAndPractice(void (*main)(), const std::string &png, Run *run)
    {
        explainThrough(4, [this] { return !dialogs.requests().empty(); }, &run->example,
                       png + "_example.png");
        dialogs.answerMessage(platform::MsgResult::No, "Would you like to see another example?");
        scriptPracticeAndLessonTest(
            {.answer =
                 [this, run](int type, Answer a, PracticeStep step, const std::string &what) {
                     answer(type, a, seenAt(step, &run->p1, &run->p1again), what);
                 },
             .explain =
                 [this, run, png] {
                     explainThrough(3, feedbackShown, &run->explained, png + "_explanation.png");
                 },
             .problemPng = png + "_problem.png"},
            &run->practice);
        playRun(kUnit, kLesson, main);
    }

    // What every practice run shows: the same problem on its second try, the explanation of that
    // problem, and the verdicts, the test and the records of entry 1.
    void expectPractice(const Run &run)
    {
        EXPECT_EQ(run.p1again, run.p1);
        EXPECT_EQ(run.explained.problem, run.p1)
            << "the explanation explains the problem the student saw";
        expectPracticeAndLessonTest(run.practice, kUnit, kLesson);
    }

    // Item 1 of a unit test explained to its end for each seed from `first` on (`count` of them);
    // check(e) sees what each explanation showed.
    void explainSeeds(const std::string &title, void (*main)(), int first, int count,
                      const std::function<void(const Explained &e)> &check)
    {
        for (int seed = first; seed < first + count; ++seed) {
            SCOPED_TRACE("seed " + std::to_string(seed));
            startUnitTestExplanation(title, seed);
            Explained e;
            explainThrough(12, [] { return gChapterTestReviewItem == 0; }, &e, "");
            playOneCall(main);
            dropFinishedContinues();
            check(e);
        }
    }

    // Diagnostic item `item` (the lesson `title`, played by `main`) asked twice with its fixed
    // `seed` and answered right: the test moves on to the next item both times, and both students
    // see the same problem, which goes to *shown.
    void expectDiagnosticItem(int item, const std::string &title, void (*main)(),
                              const std::string &seed, Shown *shown)
    {
        ASSERT_EQ(FindLessonMain(platform::UCase(title)), main) << title;
        Shown seen[2];
        for (Shown &s : seen) {
            startDiagnosticItem(item);
            answer(13, Answer::Right, &s, "answer diagnostic item " + std::to_string(item));
            playOneCall(main);
            EXPECT_EQ(gRestartLesson, 1) << "the dispatcher moves on to the next item";
            EXPECT_EQ(gDiagnosticItem, item + 1);
            EXPECT_EQ(gDiagnosticItems(item, 3), gDiagnosticItems(item, 4)) << "answered right";
        }
        EXPECT_EQ(gDiagnosticItems(item, 2), seed);
        EXPECT_EQ(seen[1], seen[0]);
        *shown = seen[0];
    }
};

} // namespace decimalplay
