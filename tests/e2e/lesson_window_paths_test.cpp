// The lesson window's ways out and back, at every moment a student can press them: the section
// buttons, Return to Menu and the close box pressed at each pause and at animation steps of a
// lesson's first screens (and of the authors' documentation lesson), then another lesson started
// from the menu. And input the window system queued for the menu while it was still on screen,
// delivered after the lesson window took its place, must start nothing.

#include "engine/flow/state.h"
#include "engine/graphics/state.h"
#include "engine/text/frmpr.h"
#include "engine/text/state.h"
#include "records/state.h"
#include "lessons/docs/docs.h"
#include "shell/frmmenu.h"
#include "shell/settings.h"
#include "shell/state.h"

#include "tests/support/installed_course.h"
#include "tests/support/lesson_play.h"
#include "tests/support/services.h"
#include "tests/support/ui.h"

#include <gtest/gtest.h>

#include <QWidget>

#include <cstdio>
#include <cstdlib>

#include <functional>
#include <memory>
#include <string>

namespace {

using lessonplay::atAnswerWait;
using lessonplay::atPause;

// Message boxes answered Yes (or OK), input boxes with a fixed text: the student ends any test
// asked about, and the documentation lesson's topic menu always gets `typed`.
class AnswerEverything : public platform::Dialogs {
public:
    explicit AnswerEverything(std::string typed) : m_typed(std::move(typed)) {}
    platform::MsgResult message(const platform::MessageRequest &r) override
    {
        ++messages;
        switch (r.buttons) {
        case platform::MsgButtons::YesNo:
        case platform::MsgButtons::YesNoCancel:
            return platform::MsgResult::Yes;
        case platform::MsgButtons::RetryCancel:
            return platform::MsgResult::Cancel;
        default:
            return platform::MsgResult::Ok;
        }
    }
    std::optional<std::string> input(const platform::InputRequest &) override
    {
        ++inputs;
        return m_typed;
    }
    int messages = 0;
    int inputs = 0;

private:
    std::string m_typed;
};

bool lessonShown()
{
    return frmPRLoaded() && frmPR().visible();
}

bool busy()
{
    return gDelayBusy == 1 || gAnimBusy == 1;
}

class LessonWindowPaths : public testsupport::InstalledCourseTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(InstalledCourseTest::SetUp());
        FrmMenu &menu = testsupport::startCourseProgram();
        ASSERT_TRUE(student.finished()) << "logged in";
        ASSERT_TRUE(menu.visible());
    }
    void TearDown() override
    {
        platform::setWaitHook({});
        InstalledCourseTest::TearDown();
    }

    // The hook every wait calls from now on: `act` runs unless it is already running (a
    // modal window it opened waits inside it, and must not see a second turn of the same step).
    void drive(std::function<void()> act)
    {
        m_turns = 0;
        platform::setWaitHook([this, act] {
            if (m_inTurn)
                return;
            // A run that never ends would keep the student here for ever.
            if (++m_turns > 100000) {
                ADD_FAILURE() << "the lesson window kept waiting for more than 100000 turns";
                std::fflush(nullptr);
                std::_Exit(1);
            }
            m_inTurn = true;
            act();
            m_inTurn = false;
        });
    }

    bool m_inTurn = false;
    int m_turns = 0;

    // A student's click comes a moment after the screen appeared (the window ignores clicks
    // during the first tenth of a second of a wait).
    void clickLater(platform::Control &c)
    {
        clock.advance(1);
        testsupport::click(c);
    }

    // At a pause: CONTINUE; elsewhere nothing.
    void continueAtPause()
    {
        if (atPause())
            clickLater(frmPR().cmdNavigate(2));
    }

    // Starts lesson `row` of the selected unit from the menu and, at its first pause, checks that
    // it shows the lesson highlighted, at concept screen 1, then returns to the menu.
    void startAndCheckLesson(int row, const std::string &what)
    {
        FrmMenu &menu = frmMenu();
        testsupport::clickListItem(menu.lstLesson, row);
        const std::string title = menu.lstLesson.list(row);
        std::string caption, counter;
        bool seen = false;
        drive([&] {
            if (!seen && atPause()) {
                seen = true;
                caption = frmPR().caption();
                counter = frmPR().lblScreenNumber.caption();
            }
            if (seen && lessonShown() && frmPR().cmdNavigate(3).visible())
                clickLater(frmPR().cmdNavigate(3));
        });
        testsupport::click(menu.cmdStart);
        platform::setWaitHook({});
        EXPECT_TRUE(seen) << what;
        EXPECT_EQ(caption, title) << what;
        EXPECT_EQ(counter.substr(0, std::string("Lesson\rConcept\rScreen\r1 of").size()),
                  "Lesson\rConcept\rScreen\r1 of")
            << what;
        EXPECT_TRUE(menu.visible()) << what;
        EXPECT_FALSE(frmPRLoaded()) << what;
    }
};

// Input queued for the menu before the lesson window took its place: a click on another lesson,
// on Start Lesson and the authors' hidden key. None of it may start a second run inside the
// first, or change the lesson the menu highlights.
TEST_F(LessonWindowPaths, InputQueuedForTheMenuStartsNothingWhileALessonRuns)
{
    FrmMenu &menu = frmMenu();
    testsupport::clickListItem(menu.lstLesson, 0);
    const std::string first = menu.lstLesson.list(0);
    ASSERT_EQ(first, "Order of Operations");

    std::vector<std::string> captions;
    int pauses = 0;
    drive([&] {
        if (!atPause())
            return;
        ++pauses;
        captions.push_back(frmPR().caption());
        if (pauses == 1) {
            testsupport::queueListItemClick(menu.lstLesson, 2);
            testsupport::queueClick(menu.cmdStart);
            testsupport::queueKey(menu, Qt::Key_onequarter, QString(QChar(0xBC)));
            clickLater(frmPR().cmdNavigate(2));
        } else {
            clickLater(frmPR().cmdNavigate(3));
        }
    });
    testsupport::click(menu.cmdStart);
    platform::setWaitHook({});

    ASSERT_EQ(captions.size(), 2u);
    EXPECT_EQ(captions[0], first);
    EXPECT_EQ(captions[1], first) << "the second pause belongs to the lesson started";
    EXPECT_TRUE(menu.visible());
    EXPECT_FALSE(frmPRLoaded());
    EXPECT_EQ(menu.lstLesson.listIndex(), 0) << "the queued click on the hidden list is dropped";

    startAndCheckLesson(2, "the lesson started next");
}

// File > Restart Lesson during the diagnostic test asks the same item again; the test goes on,
// so its section bar stays hidden (a section button would start a lesson test inside it).
TEST_F(LessonWindowPaths, RestartDuringTheDiagnosticTestAsksTheSameItemAgain)
{
    auto *answers = new AnswerEverything("");
    platform::setDialogs(std::unique_ptr<platform::Dialogs>(answers));
    std::vector<int> items;
    std::vector<bool> sectionBar;
    int messagesAtRestart = 0;
    drive([&] {
        if (!atAnswerWait() || gDiagnosticMode != 1)
            return;
        items.push_back(gDiagnosticItem);
        sectionBar.push_back(testsupport::isShowing(frmPR().picNav(4)));
        clock.advance(1);
        if (items.size() == 1) {
            messagesAtRestart = answers->messages;
            testsupport::click(frmPR().mnuFileRestart);
            EXPECT_EQ(answers->messages, messagesAtRestart) << "nothing asked";
        } else {
            testsupport::pressKey(frmPR(), Qt::Key_Escape);
        }
    });
    testsupport::click(frmMenu().mnuDiagnosticsTest);
    platform::setWaitHook({});

    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0], 1);
    EXPECT_EQ(items[1], 1) << "the same item asked again";
    EXPECT_FALSE(sectionBar[0]);
    EXPECT_FALSE(sectionBar[1]) << "no section bar in the diagnostic test after a restart";
    EXPECT_EQ(gDiagnosticAborted, 1);
    EXPECT_TRUE(frmMenu().visible());
    EXPECT_FALSE(frmPRLoaded());
}

// What a button of the lesson window is, and what pressing it must lead to.
struct Press {
    std::string name;
    std::function<platform::Control *()> control; // nullptr: the close box
    int section;                                  // 0: back to the menu
    bool escapeAfter = false; // Esc at once after the press, before the script waits again
};

std::vector<Press> presses()
{
    std::vector<Press> v;
    const char *names[] = {"", "CONCEPT", "EXAMPLES", "PRACTICE PROBLEMS", "LESSON TEST"};
    for (int i = 1; i <= 4; ++i)
        v.push_back({names[i], [i] { return &frmPR().picNav(i); }, i});
    v.push_back({"Return to Menu", [] { return &frmPR().cmdNavigate(3); }, 0});
    v.push_back({"the close box", [] { return nullptr; }, 0});
    // A section asked for and the menu asked for straight after: the menu wins.
    for (int i = 1; i <= 4; ++i)
        v.push_back({std::string(names[i]) + " then Esc", [i] { return &frmPR().picNav(i); }, 0,
                     true});
    return v;
}

// The screen a section starts with, showing its first pause or its answer boxes.
bool showsSectionStart(int section)
{
    switch (section) {
    case 1:
        return atPause() && gScreenType == 9 && gScreenNum == 1;
    case 2:
        return atPause() && gScreenType == 4;
    case 3:
        return atAnswerWait() && gScreenType == 2;
    case 4:
        return atAnswerWait() && gScreenType == 6 && gLessonTestItem == 1;
    default:
        return false;
    }
}

} // namespace

// What a run under test is: how the student starts it from the menu, its caption, and the screen
// that shows once a section button has taken effect.
struct Subject {
    std::string name;
    std::function<void()> start;
    std::string caption;
    std::function<bool(int section)> showsSection;
};

class LessonWindowPressSweep : public LessonWindowPaths {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(LessonWindowPaths::SetUp());
        // The documentation lesson's topic menu is always answered with topic 1.
        answers = new AnswerEverything("1");
        platform::setDialogs(std::unique_ptr<platform::Dialogs>(answers));
    }

    // The first screens of a run: its turns up to its `pauses`-th pause, each busy (an animation
    // step or a Delay, when the window drops clicks) or not.
    std::vector<bool> surveyTurns(const Subject &subject, int pauses)
    {
        std::vector<bool> busyAt;
        int seen = 0;
        drive([&] {
            if (!lessonShown())
                return;
            if (seen >= pauses) {
                if (atPause())
                    clickLater(frmPR().cmdNavigate(3));
                return;
            }
            busyAt.push_back(busy());
            if (atPause()) {
                ++seen;
                clickLater(frmPR().cmdNavigate(2));
            }
        });
        subject.start();
        platform::setWaitHook({});
        return busyAt;
    }

    // One press at the `turn`-th turn of the run (1 is the first), then on to what the press asks
    // for, back to the menu.
    void pressAt(const Subject &subject, const Press &press, int turn)
    {
        const std::string what =
            subject.name + ": " + press.name + " at turn " + std::to_string(turn);
        enum class Phase { Counting, Settling, Leaving } phase = Phase::Counting;
        int turns = 0, settleTurns = 0, inputsAtPress = 0;
        bool pressed = false, ignored = false, reached = false;
        std::string captionAtGoal;
        drive([&] {
            if (!lessonShown())
                return;
            switch (phase) {
            case Phase::Counting: {
                platform::Control *c = press.control();
                if (++turns < turn || (c && !testsupport::isShowing(*c))) {
                    // On through the screens; the press comes at the first turn from `turn` on
                    // where the button shows.
                    continueAtPause();
                    return;
                }
                ignored = busy() && c != nullptr && !press.escapeAfter;
                inputsAtPress = answers->inputs;
                clock.advance(1);
                if (c)
                    testsupport::click(*c);
                else
                    frmPR().widget()->close();
                pressed = true;
                if (press.escapeAfter)
                    testsupport::pressKey(frmPR(), Qt::Key_Escape);
                if (!ignored && press.section != 0) {
                    EXPECT_EQ(gRestartLesson, 1) << what;
                    EXPECT_EQ(gStartSection, press.section) << what;
                }
                phase = ignored ? Phase::Leaving : Phase::Settling;
                return;
            }
            case Phase::Settling:
                // The run starts again in the section asked for (a request made while the
                // screen was still drawing takes effect at the end of the next pause).
                if (press.section != 0 && gRestartLesson == 0 &&
                    answers->inputs >= inputsAtPress && subject.showsSection(press.section) &&
                    (subject.caption != DocsCaption || answers->inputs > inputsAtPress)) {
                    reached = true;
                    captionAtGoal = frmPR().caption();
                    phase = Phase::Leaving;
                    return;
                }
                if (++settleTurns > 1000) {
                    ADD_FAILURE() << what << ": the screen asked for never came";
                    phase = Phase::Leaving;
                    return;
                }
                continueAtPause();
                return;
            case Phase::Leaving:
                if (frmPR().cmdNavigate(3).visible() && (atPause() || atAnswerWait()))
                    clickLater(frmPR().cmdNavigate(3));
                else
                    continueAtPause();
                return;
            }
        });
        subject.start();
        platform::setWaitHook({});

        EXPECT_TRUE(pressed) << what;
        if (!ignored && press.section != 0) {
            EXPECT_TRUE(reached) << what;
            EXPECT_EQ(captionAtGoal, subject.caption) << what;
        }
        EXPECT_TRUE(frmMenu().visible()) << what;
        EXPECT_FALSE(frmPRLoaded()) << what;
    }

    // Every button at every turn of the first screens that takes clicks, and at every 20th
    // step of their animations and Delays; then another lesson from the menu.
    void sweep(const Subject &subject, int pauses)
    {
        const std::vector<bool> busyAt = surveyTurns(subject, pauses);
        ASSERT_GT(busyAt.size(), 3u) << subject.name;
        int busyTurns = 0;
        for (std::size_t i = 0; i < busyAt.size(); ++i) {
            if (busyAt[i] && busyTurns++ % 20 != 0)
                continue;
            for (const Press &press : presses()) {
                pressAt(subject, press, int(i) + 1);
                if (HasFailure())
                    return;
            }
        }
        startAndCheckLesson(3, "after " + subject.name);
    }

    AnswerEverything *answers = nullptr;
};

TEST_F(LessonWindowPressSweep, EveryButtonAtEveryTurnOfALessonsFirstScreens)
{
    FrmMenu &menu = frmMenu();
    testsupport::clickListItem(menu.lstLesson, 0);
    sweep({"Order of Operations", [&] { testsupport::click(menu.cmdStart); },
           "Order of Operations", showsSectionStart},
          3);
}

TEST_F(LessonWindowPressSweep, EveryButtonAtEveryTurnOfTheDocumentationLesson)
{
    FrmMenu &menu = frmMenu();
    // The documentation lesson restarts at its topic menu, whatever section is asked for.
    sweep({"the documentation lesson",
           [&] { testsupport::pressKey(menu, Qt::Key_onequarter, Qt::NoModifier, QString(QChar(0xBC))); },
           DocsCaption, [](int) { return atPause(); }},
          4);
}
