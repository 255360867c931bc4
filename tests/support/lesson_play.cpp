/*
 * Helpers for lesson tests that read frmPR's lesson panel and answer boxes and drive a scripted
 * student through lessons, explanations and lesson tests. The free functions read drawn-text
 * transcripts and count pixels, and atPause, atAnswerWait and the *Shown checks are the conditions
 * that queued steps wait on. LessonPlayTest methods queue steps on `student`, in the order the
 * lesson is expected to reach them, and each step acts once its condition holds. scriptWholeLesson
 * and scriptPracticeAndLessonTest queue whole runs and fill a run struct. expectWholeLesson and
 * expectLessonRecords then check that struct and the two 25-byte records in records.dat.
 */
#include "tests/support/lesson_play.h"

#include "records/activity_records.h"
#include "shell/catalogue.h"
#include "shell/run_lesson.h"

#include "platform/basic.h"
#include "platform/surface.h"
#include "platform/recordfile.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>

namespace lessonplay {

// Each transcript record becomes one line, in transcript order, with its x and y dropped.
std::string panelText()
{
    std::string all;
    for (const platform::TextRecord &r : frmPR().pnlLesson.surface().transcript())
        all += r.text + "\n";
    return all;
}

// The match is on exact y only, so text one pixel above or below is left out.
std::vector<platform::TextRecord> textsAtY(int y)
{
    std::vector<platform::TextRecord> out;
    for (const platform::TextRecord &r : frmPR().pnlLesson.surface().transcript())
        if (r.y == y)
            out.push_back(r);
    return out;
}

// Keeps records whose y is above cellY(top) - reach and at most 4 pixels below cellY(bottom), and
// whose x is from 8 pixels left of column `from` up to column to + 1. It then walks newest to
// oldest and keeps only the latest record at each (x, y), so text redrawn in place shows only its
// last version. The result is newest first.
std::vector<platform::TextRecord> panelRecords(double top, double bottom, double from, double to,
                                               int reach)
{
    std::vector<platform::TextRecord> recs;
    for (const platform::TextRecord &r : frmPR().pnlLesson.surface().transcript())
        if (r.y > cellY(top) - reach && r.y <= cellY(bottom) + 4 && r.x >= cellX(from) - 8 &&
            r.x < cellX(to + 1))
            recs.push_back(r);
    std::vector<platform::TextRecord> last;
    for (auto it = recs.rbegin(); it != recs.rend(); ++it)
        if (std::none_of(last.begin(), last.end(),
                         [&](const auto &o) { return o.x == it->x && o.y == it->y; }))
            last.push_back(*it);
    return last;
}

// Boxes are tried in order 1 to 5 and `box` is overwritten on each match, so a match in boxes 2
// and 4 gives count 2, box 4.
BoxesHolding boxesHolding(const std::function<std::string(int k)> &read, const std::string &text)
{
    BoxesHolding h;
    for (int k = 1; k <= 5; ++k)
        if (read(k) == text) {
            ++h.count;
            h.box = k;
        }
    return h;
}

// Records are sorted by y, stably, and a new line starts when a record lies more than 15 pixels
// below the last record of the current line. Records at y 0, 10 and 20 form one line, because each
// gap is 10. Each line is then ordered by x.
std::vector<std::vector<platform::TextRecord>> textLines(std::vector<platform::TextRecord> recs)
{
    std::stable_sort(recs.begin(), recs.end(),
                     [](const auto &a, const auto &b) { return a.y < b.y; });
    std::vector<std::vector<platform::TextRecord>> lines;
    for (const auto &r : recs) {
        if (lines.empty() || r.y - lines.back().back().y > 15)
            lines.emplace_back();
        lines.back().push_back(r);
    }
    for (auto &line : lines)
        std::stable_sort(line.begin(), line.end(),
                         [](const auto &a, const auto &b) { return a.x < b.x; });
    return lines;
}

// A hidden box gives no records, just as boxText gives an empty string.
std::vector<platform::TextRecord> boxRecords(int k)
{
    if (!frmPR().picAnswer(k).visible())
        return {};
    return frmPR().picAnswer(k).surface().transcript();
}

// Texts are joined with no separator.
std::string boxText(int k)
{
    if (!frmPR().picAnswer(k).visible())
        return {};
    std::string s;
    for (const platform::TextRecord &r : frmPR().picAnswer(k).surface().transcript())
        s += r.text;
    return s;
}

// Returns the first visible box whose joined text equals `text` exactly, or 0 when none does.
int boxShowing(const std::string &text)
{
    for (int k = 1; k <= 5; ++k)
        if (frmPR().picAnswer(k).visible() && boxText(k) == text)
            return k;
    return 0;
}

// Walks the boxes after k cyclically (k = 5 tries 1, 2, 3, 4) and returns the first visible one. k
// itself comes back only when no other box is visible, and that is also recorded as a test
// failure.
int otherBox(int k)
{
    for (int step = 1; step <= 4; ++step) {
        const int j = (k - 1 + step) % 5 + 1;
        if (frmPR().picAnswer(j).visible())
            return j;
    }
    ADD_FAILURE() << "no other answer box than " << k << " is showing";
    return k;
}

// A pause is when gContinue is 0, the button that continueThrough clicks (cmdNavigate(2)) is
// visible and no answer prompt (lblSelect) shows.
bool atPause()
{
    return frmPRLoaded() && gContinue == 0 && frmPR().cmdNavigate(2).visible() &&
        !frmPR().lblSelect.visible();
}

// True while an answer is awaited. It turns false as soon as a click sets gAnswerChosen, or when a
// restart or a return to the menu is flagged.
bool atAnswerWait()
{
    return frmPRLoaded() && frmPR().lblSelect.visible() && frmPR().picAnswer(1).visible() &&
        gAnswerChosen == 0 && gRestartLesson == 0 && gReturnToMenu == 0;
}

bool feedbackShown()
{
    return frmCorrectLoaded() && frmCorrect().visible();
}

bool resultsShown()
{
    return frmLessonTestResultsLoaded() && frmLessonTestResults().visible();
}

bool reviewShown()
{
    return frmTestProbReviewLoaded() && frmTestProbReview().visible();
}

// Picks the seed by screen type. Types 6–8 index gRandomSeeds by the reviewed lesson-test item
// when there is one, otherwise the current item. Types 10–12 parse column 2 of the unit-test item
// row, preferring the reviewed item in the same way. Type 13 parses the diagnostic item's column
// 2. Any other type uses gRandomSeed.
int currentSeed()
{
    switch (static_cast<int>(gScreenType)) {
    case 6:
    case 7:
    case 8:
        return gRandomSeeds(gLessonTestReviewItem > 0 ? gLessonTestReviewItem : gLessonTestItem);
    case 10:
    case 11:
    case 12:
        return platform::CInt(platform::Val(gChapterTestItems(
            gChapterTestReviewItem > 0 ? gChapterTestReviewItem : gChapterTestItem, 2)));
    case 13:
        return platform::CInt(platform::Val(gDiagnosticItems(gDiagnosticItem, 2)));
    default:
        return gRandomSeed;
    }
}

PixelRect wholeSurface(const platform::Surface &s)
{
    return {0, 0, s.width(), s.height()};
}

// `top` and `height` are pixel offsets from the row's y, and the right edge reaches 16 pixels past
// column c2's x.
PixelRect cellsOfRow(double row, double c1, double c2, int top, int height)
{
    return {cellX(c1), cellY(row) + top, cellX(c2) + 16, cellY(row) + top + height};
}

// The rectangle is half-open (right and bottom excluded) and is read as given, so it is expected
// to lie inside s.
int countPixels(const platform::Surface &s, const PixelRect &r, platform::Color c)
{
    int n = 0;
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x)
            n += s.pixel(x, y) == c;
    return n;
}

// Area minus the matching pixels: a 4 x 2 rectangle holding 3 pixels of c gives 5.
int countPixelsOtherThan(const platform::Surface &s, const PixelRect &r, platform::Color c)
{
    return (r.right - r.left) * (r.bottom - r.top) - countPixels(s, r, c);
}

int countPanelPixels(const PixelRect &r, platform::Color c)
{
    return countPixels(frmPR().pnlLesson.surface(), r, c);
}

// Ink is any pixel that is not PanelBlue.
int countPanelInk(const PixelRect &r)
{
    return countPixelsOtherThan(frmPR().pnlLesson.surface(), r, platform::colors::PanelBlue);
}

// State is reset before the globals are set, so nothing carries over from an earlier test. Records
// go to the temporary folder. Student, class, unit and the clock's day are the values
// expectLessonRecords expects in each record's prefix.
void LessonPlayTest::SetUp()
{
    AppTest::SetUp();
    resetAllState();
    ASSERT_TRUE(dir.isValid());
    gRecordsPath = dir.path().toStdString() + "/";
    gRecordKeepingEnabled = 1;
    gversion = 2;
    gStudentName = "Pat Doe";
    gClassNum = 99;
    gStudentNum = 7;
    setUnit(1, 5);
    clock.setToday(QDate(2024, 1, 15));
    clock.setTime(10, 0, 0);
}

void LessonPlayTest::TearDown()
{
    testsupport::closeAllForms();
    resetAllState();
    AppTest::TearDown();
}

// gChapterCount is only ever raised. gLessonCount gets lessonCount + 1, so setUnit(1, 5) stores 6.
void LessonPlayTest::setUnit(int unit, int lessonCount)
{
    if (gChapterCount < unit)
        gChapterCount = unit;
    gLessonCount(unit) = lessonCount + 1;
}

// The lesson is called again while it flags a restart and not a return to the menu. The practice
// record is saved once after the last call, and frmPR is then unloaded. Returns the number of
// calls, which is 1 when no restart happened.
int LessonPlayTest::playRun(int unit, int lesson, void (*main)(), int section)
{
    frmPR().show();
    // A lesson of the course: neither a test nor the documentation lesson.
    ResetLessonRunState(unit, lesson, std::string());
    gStartSection = section;
    int calls = 0;
    do {
        PrepareLessonCall();
        main();
        ++calls;
    } while (gRestartLesson == 1 && gReturnToMenu != 1);
    SavePracticeRecord();
    frmPR().unload();
    platform::doEvents();
    return calls;
}

// Makes exactly one call and leaves frmPR loaded with no record saved, so the caller can inspect
// the screen or drop finished steps afterwards.
void LessonPlayTest::playOneCall(void (*main)())
{
    frmPR().show();
    platform::doEvents();
    PrepareLessonCall();
    main();
}

// The items are loaded before one is chosen, so gDiagnosticItem indexes the list whose column 2
// currentSeed reads.
void LessonPlayTest::startDiagnosticItem(int item)
{
    LoadDiagnosticTestItems();
    gDiagnosticMode = 1;
    gDiagnosticItem = item;
    gStartSection = 6;
}

// Only row `item` is written: column 1 gets the title and column 2 the seed as text, which
// currentSeed parses back with Val.
void LessonPlayTest::startUnitTestItem(int item, const std::string &title, int seed,
                                       int itemCount)
{
    gStartSection = 5;
    gChapterTestMode = 1;
    gChapterTestStatus = 2;
    gChapterTestNumProbs = itemCount;
    gChapterTestItem = item;
    gChapterTestItems(item, 1) = title;
    gChapterTestItems(item, 2) = std::to_string(seed);
}

void LessonPlayTest::startUnitTestExplanation(const std::string &title, int seed)
{
    startUnitTestItem(1, title, seed);
    chooseUnitTestExplanation(1);
}

void LessonPlayTest::chooseUnitTestExplanation(int item)
{
    gChapterTestReviewItem = item;
    gChapterTestExplain = 1;
}

// Queues two steps. On the results window it copies lblPercent when `percent` is non-null and
// clicks Continue. Then, at a pause on screen type 9, it clicks navigation button 3.
void LessonPlayTest::leaveResultsAndReturnToMenu(std::string *percent)
{
    student.when(resultsShown,
                 [percent] {
                     if (percent)
                         *percent = frmLessonTestResults().lblPercent.caption();
                     testsupport::click(frmLessonTestResults().cmdContinue);
                 },
                 "leave the results");
    student.when([] { return atPause() && gScreenType == 9; }, [this] { clickButton(3); },
                 "Return to Menu");
}

// Queues the whole lesson in order: up to 60 concept continues, then the example explained until a
// dialog request appears, which is answered No. The first problem is answered wrong and then right
// on its retry, explained, and a different problem is taken. In the lesson test, problems 1, 3 and
// 5 are answered right and 2 and 4 wrong (i % 2 == 1), which is the 3 of 5 that expectWholeLesson
// checks. Problem 2 is then reviewed and its explanation shown.
void LessonPlayTest::scriptWholeLesson(const WholeLessonSteps &s, WholeLessonRun *run)
{
    continueThrough([] { return atPause() && gScreenType == 9; }, [] { return gScreenType != 9; },
                    60, "continue the concept screens", [s, run] {
                        // insert(1).second is true only on the first visit to screen 1, so caption
                        // and screen box are captured once; the later insert of the same number
                        // changes nothing.
                        if (gScreenNum == 1 && run->screens.insert(1).second) {
                            run->caption = frmPR().caption();
                            run->screenBox = frmPR().lblScreenNumber.caption();
                        }
                        run->screens.insert(gScreenNum);
                        if (s.lookAtConcept)
                            s.lookAtConcept();
                        testsupport::savePng(frmPR(), QString::fromStdString(
                                                          s.png + "_concept" +
                                                          std::to_string(gScreenNum) + ".png"));
                    });
    // The example's explanation counts as done once a message request is pending; that request is
    // the one answered next.
    s.explain(4, [this] { return !dialogs.requests().empty(); }, &run->example, &run->exampleFinal,
              s.png + "_example.png");
    dialogs.answerMessage(platform::MsgResult::No, "Would you like to see another example?");

    const std::string png = s.png;
    s.answer(2, false, &run->p1, &run->boxes1, "answer the first problem wrong", [png] {
        testsupport::savePng(frmPR(), QString::fromStdString(png + "_problem.png"));
    });
    feedback(0, &run->v1, "try the problem again");
    s.answer(1, true, &run->p1again, &run->boxes1again, "answer the second try right", {});
    feedback(2, &run->v2, "see the explanation");
    s.explain(3, feedbackShown, &run->explained, &run->explainedFinal, s.png + "_explanation.png");
    feedback(1, &run->optionsOnly, "a different problem");
    // The new problem is left unanswered; picNav(4) is clicked while it waits and the lesson test
    // starts.
    student.when([] { return atAnswerWait() && gScreenType == 2; },
                 [] { testsupport::click(frmPR().picNav(4)); }, "start the lesson test");
    for (int i = 1; i <= 5; ++i) {
        std::function<void()> look;
        if (s.lookAtTestProblem)
            look = [s, i] { s.lookAtTestProblem(i); };
        s.answer(6, i % 2 == 1, &run->tests[i], nullptr, "lesson-test problem " + std::to_string(i),
                 look);
    }
    student.when(resultsShown,
                 [run] {
                     run->percent = frmLessonTestResults().lblPercent.caption();
                     testsupport::click(frmLessonTestResults().cmdReview(2));
                 },
                 "review problem 2");
    student.when(reviewShown,
                 [s, run] {
                     run->reviewed = s.problem();
                     testsupport::click(frmTestProbReview().cmdExplanation);
                 },
                 "see the explanation of problem 2");
    // With testExplanationToItsEnd, the review explanation is continued until the results
    // reappear. Otherwise the problem is read at the first type-8 pause and button 7 ends the
    // explanation.
    if (s.testExplanationToItsEnd)
        s.explain(8, resultsShown, &run->testExplained, &run->testFinal, "");
    else
        student.when([] { return atPause() && gScreenType == 8; },
                     [this, s, run] {
                         run->testExplained = s.problem();
                         clickButton(7);
                     },
                     "END EXPLANATION");
    leaveResultsAndReturnToMenu();
}

void LessonPlayTest::expectWholeLesson(const WholeLessonRun &run, const std::string &title,
                                       int screens, int lesson)
{
    EXPECT_EQ(run.caption, title);
    EXPECT_EQ(run.screenBox, "Lesson\rConcept\rScreen\r1 of " + std::to_string(screens));
    EXPECT_EQ(int(run.screens.size()), screens);
    EXPECT_FALSE(run.example.empty());
    EXPECT_EQ(run.v1, "Incorrect");
    EXPECT_FALSE(run.p1.empty());
    EXPECT_EQ(run.p1again, run.p1);
    EXPECT_EQ(run.boxes1again, run.boxes1) << "the same boxes in the same order";
    EXPECT_EQ(run.v2, "Correct");
    EXPECT_EQ(run.explained, run.p1) << "the explanation explains the problem asked";
    EXPECT_EQ(run.optionsOnly, "(options only)");
    EXPECT_EQ(run.percent, "Percent Correct: 60% (3 out of 5)");
    EXPECT_EQ(run.reviewed, run.tests[2]);
    EXPECT_EQ(run.testExplained, run.tests[2]);
    // The practice record (one problem counted, the retry not), then the test's: 3 of 5.
    const std::string records = activityFile();
    // Two 25-byte records. Bytes 14–15 hold the lesson number, 16–18 the counted problems and
    // 19–21 the right ones; the test record repeats this layout from byte 25.
    ASSERT_EQ(records.size(), 50u) << records;
    EXPECT_EQ(records.substr(14, 2), (lesson < 10 ? "0" : "") + std::to_string(lesson)) << records;
    EXPECT_EQ(records.substr(16, 6), "001" "000") << records;
    EXPECT_EQ(records.substr(25 + 16, 6), "005" "003") << records;
}

void expectTestHeading(int i)
{
    EXPECT_NE(panelText().find("Lesson Test Problem " + std::to_string(i)), std::string::npos);
}

void LessonPlayTest::scriptPracticeAndLessonTest(const PracticeSteps &s, PracticeRun *run)
{
    // The student's looks at a waiting problem come before the answer, at the same screen.
    const auto ask = [&](int type, Answer a, PracticeStep step, const std::string &what,
                         std::function<void()> look) {
        // When this step is the one chosen for a screenshot, `look` is wrapped so that the PNG is
        // saved first and any given look runs after it.
        if (step == s.problemPngAt && !s.problemPng.empty())
            look = [look, png = s.problemPng] {
                testsupport::savePng(frmPR(), QString::fromStdString(png));
                if (look)
                    look();
            };
        // The look is queued as a separate step ahead of the answer, and both wait on the same
        // screen type.
        if (look)
            student.when([type] { return atAnswerWait() && gScreenType == type; }, look,
                         "look at the problem");
        s.answer(type, a, step, what);
    };
    ask(2, Answer::Right, PracticeStep::First, "answer the first problem right", {});
    feedback(0, &run->v1, "try the problem again");
    ask(1, Answer::Wrong, PracticeStep::SecondTry, "answer the second try wrong", {});
    feedback(2, &run->v2, "see the explanation");
    s.explain();
    feedback(1, &run->optionsOnly, "a different problem");
    ask(2, Answer::Wrong, PracticeStep::Next, "answer the second problem wrong", {});
    feedback(1, &run->v3, "a different problem");
    student.when([] { return atAnswerWait() && gScreenType == 2; },
                 [] { testsupport::click(frmPR().picNav(4)); }, "start the lesson test");
    run->testRight = 0;
    for (int i = 1; i <= 5; ++i) {
        // at() throws when s.test holds fewer than five characters; any character but 'R' means a
        // wrong answer.
        const bool right = s.test.at(std::size_t(i - 1)) == 'R';
        run->testRight += right;
        std::function<void()> look;
        if (s.lookAtTestProblem)
            look = [see = s.lookAtTestProblem, i] { see(i); };
        ask(6, right ? Answer::Right : Answer::Wrong, PracticeStep::Test,
            "lesson-test problem " + std::to_string(i), look);
    }
    leaveResultsAndReturnToMenu(&run->percent);
}

// Counted 2, right 1 follows from the first problem right and the second wrong, with the retry not
// counted. testRight 3 gives "Percent Correct: 60% (3 out of 5)". frmPR must be unloaded by the
// end.
void LessonPlayTest::expectPracticeAndLessonTest(const PracticeRun &run, int unit, int lesson)
{
    EXPECT_EQ(run.v1, "Correct");
    EXPECT_EQ(run.v2, "Incorrect");
    EXPECT_EQ(run.optionsOnly, "(options only)");
    EXPECT_EQ(run.v3, "Incorrect");
    EXPECT_EQ(run.percent, "Percent Correct: " + std::to_string(20 * run.testRight) + "% (" +
                               std::to_string(run.testRight) + " out of 5)");
    expectLessonRecords(unit, lesson, 2, 1, run.testRight);
    EXPECT_FALSE(frmPRLoaded());
}

void LessonPlayTest::expectLessonRecords(int unit, int lesson, int counted, int right,
                                         int testRight)
{
    // Pads on the left with zeros and never truncates: digits(7, 2) is "07" and digits(123, 2) is
    // "123".
    const auto digits = [](int n, int width) {
        const std::string s = std::to_string(n);
        return std::string(std::size_t(std::max(0, width - int(s.size()))), '0') + s;
    };
    const std::string who = "Q5" "99" "07" "011524" + digits(unit, 2);
    const std::string records = activityFile();
    ASSERT_EQ(records.size(), 50u) << records;
    EXPECT_EQ(records.substr(0, 22), who + digits(lesson, 2) + digits(counted, 3) + digits(right, 3));
    // The test record's lesson field is 50 + lesson (lesson 3 writes 53) and always counts 5
    // problems.
    EXPECT_EQ(records.substr(25, 22), who + digits(50 + lesson, 2) + "005" + digits(testRight, 3));
}

void LessonPlayTest::continueConceptScreens(int most, const std::string &title, int screens,
                                            std::function<void(int screen, int pause)> look)
{
    // The map is held through a shared_ptr, so all the queued copies of the lambda count into the
    // same map. It counts pauses per screen, so look receives (2, 1), then (2, 2) on that screen's
    // second pause. Title and screen-count box are checked only on the first pause of screen 1.
    auto pauses = std::make_shared<std::map<int, int>>();
    continueThrough([] { return atPause() && gScreenType == 9; }, [] { return gScreenType != 9; },
                    most, "continue the concept screens", [pauses, look, title, screens] {
                        const int screen = gScreenNum;
                        const int pause = ++(*pauses)[screen];
                        if (screen == 1 && pause == 1) {
                            EXPECT_EQ(frmPR().caption(), title);
                            EXPECT_EQ(frmPR().lblScreenNumber.caption(),
                                      "Lesson\rConcept\rScreen\r1 of " + std::to_string(screens));
                        }
                        look(screen, pause);
                    });
}

void LessonPlayTest::clickButton(int index)
{
    // The test clock advances by 1 before every navigation click.
    clock.advance(1);
    testsupport::click(frmPR().cmdNavigate(index));
}

void LessonPlayTest::continueThrough(std::function<bool()> ready, std::function<bool()> done,
                                     int most, const std::string &what,
                                     std::function<void()> look)
{
    // Queues `most` identical steps. A step is satisfied at once when done() already holds, so
    // surplus steps clear without clicking. Otherwise it returns false and waits until ready(),
    // then runs look and clicks button 2. A part with more pauses than `most` is left with
    // unclicked pauses.
    for (int i = 0; i < most; ++i)
        student.add(
            [=, this] {
                if (done())
                    return true;
                if (!ready())
                    return false;
                if (look)
                    look();
                clickButton(2);
                return true;
            },
            what);
}

// Runs at most 1000 rounds, so a step that never finishes cannot keep the loop going.
void LessonPlayTest::dropFinishedContinues()
{
    // Each one whose part is done acts at once; one that still waits stays and fails the test.
    for (int i = 0; i < 1000 && !student.finished(); ++i)
        student.onWait();
}

// read() gives the 1-based box holding the right answer, and a wrong answer clicks the next
// visible box after it. ASSERT_GE inside the lambda only returns from that lambda.
void LessonPlayTest::answerWhenAsked(int type, Answer answer, std::function<int()> read,
                                     const std::string &what)
{
    student.when([type] { return atAnswerWait() && gScreenType == type; },
                 [=] {
                     const int right = read();
                     ASSERT_GE(right, 1) << what << ": the right answer is in no box";
                     testsupport::click(
                         frmPR().picAnswer(answer == Answer::Right ? right : otherBox(right)));
                 },
                 what);
}

// The problem text and all five box readings are captured before the click, so a retry can be
// compared box by box. rightBox is read before look runs, and `shown` and `boxes` may be null.
void LessonPlayTest::answerWhenAsked(const ScreenReader &reader, int type, bool right,
                                     std::string *shown, std::vector<std::string> *boxes,
                                     const std::string &what, std::function<void()> look)
{
    student.when([type] { return atAnswerWait() && gScreenType == type; },
                 [=] {
                     if (shown)
                         *shown = reader.problem();
                     if (boxes) {
                         boxes->clear();
                         for (int k = 1; k <= 5; ++k)
                             boxes->push_back(reader.box(k));
                     }
                     const int box = reader.rightBox();
                     if (look)
                         look();
                     ASSERT_NE(box, 0) << "the right answer in no box for " << reader.problem();
                     testsupport::click(frmPR().picAnswer(right ? box : reader.wrongBox(box)));
                 },
                 what);
}

void LessonPlayTest::explainThrough(const ScreenReader &reader, int type,
                                    std::function<bool()> done, std::string *explained,
                                    std::string *final, const std::string &png,
                                    std::function<void()> look)
{
    // Both counters are shared_ptrs so that every queued continue step sees the same values.
    // `explained` and `final` are dereferenced, so they must not be null.
    auto first = std::make_shared<bool>(true);
    auto pauses = std::make_shared<int>(0);
    continueThrough([type] { return atPause() && gScreenType == type; }, std::move(done),
                    reader.explanationPauses, "continue the explanation", [=] {
                        if (*first)
                            *explained = reader.problem();
                        *first = false;
                        if (look)
                            look();
                        const std::string shown = reader.finalShown();
                        // firstFinal is computed before *final is assigned. With finalKept, an
                        // empty reading leaves the last non-empty one in place.
                        const bool firstFinal = !shown.empty() && final->empty();
                        if (!reader.finalKept || !shown.empty())
                            *final = shown;
                        // A PNG is saved either at the first non-empty final reading, or on every
                        // pngEvery-th pause counted from 0: with pngEvery 3, that is pauses 0, 3
                        // and 6.
                        const bool save = reader.pngAtFirstFinal
                            ? firstFinal
                            : (*pauses)++ % reader.pngEvery == 0;
                        if (!png.empty() && save)
                            testsupport::savePng(frmPR(), QString::fromStdString(png));
                    });
}

// The reader is copied into each callback, so later changes to the caller's reader do not reach
// the steps.
WholeLessonSteps LessonPlayTest::wholeLessonSteps(const std::string &png,
                                                  const ScreenReader &reader)
{
    WholeLessonSteps steps;
    steps.png = png;
    steps.problem = reader.problem;
    steps.answer = [this, reader](int type, bool right, std::string *shown,
                                  std::vector<std::string> *boxes, const std::string &what,
                                  std::function<void()> look) {
        answerWhenAsked(reader, type, right, shown, boxes, what, std::move(look));
    };
    steps.explain = [this, reader](int type, std::function<bool()> done, std::string *explained,
                                   std::string *final, const std::string &png) {
        explainThrough(reader, type, std::move(done), explained, final, png);
    };
    return steps;
}

// The verdict is lblInfo2's caption when it shows, otherwise "(options only)". `verdict` may be
// null.
void LessonPlayTest::feedback(int option, std::string *verdict, const std::string &what)
{
    student.when(feedbackShown,
                 [=] {
                     if (verdict)
                         *verdict = frmCorrect().lblInfo2.visible()
                             ? frmCorrect().lblInfo2.caption()
                             : std::string("(options only)");
                     testsupport::click(frmCorrect().cmdOption(option));
                 },
                 what);
}

// Returns an empty string when records.dat is not found under gRecordsPath. The file is read in
// binary so the byte offsets checked above hold.
std::string LessonPlayTest::activityFile() const
{
    const auto path = platform::findFile(gRecordsPath, "records.dat");
    if (!path)
        return {};
    std::ifstream in(*path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

} // namespace lessonplay
