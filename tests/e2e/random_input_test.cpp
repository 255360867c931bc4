// A student who clicks and types at random: from start-up through the login, the course menu,
// a lesson of every unit, a unit test, the first items of the diagnostic test and the authors'
// documentation lesson, random clicks on whatever controls are showing and random keys (Escape,
// Return, digits, the hidden key), with pauses of random length and clicks while animations run.
// The program must neither crash nor hang, and the lesson window must show the lesson started.
//
// The walk is drawn from a fixed seed, so a failure replays: RANDOM_INPUT_SEED=n runs another.

#include "engine/flow/state.h"
#include "engine/graphics/state.h"
#include "engine/text/frmpr.h"
#include "engine/text/state.h"
#include "lessons/docs/docs.h"
#include "records/login.h"
#include "records/state.h"
#include "shell/frmmenu.h"
#include "shell/info_windows.h"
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
#include <random>
#include <set>
#include <string>
#include <vector>

namespace {

using platform::Control;
using platform::Form;

// The walk of test instance `walk`; RANDOM_INPUT_SEED replaces it.
std::uint32_t g_walk = 0;
std::uint32_t walkSeed()
{
    if (const char *s = std::getenv("RANDOM_INPUT_SEED"))
        return static_cast<std::uint32_t>(std::strtoul(s, nullptr, 10));
    return 20261215u + g_walk;
}

// Message boxes answered at random among their buttons (Yes while the student is leaving), input
// boxes with a random short text: digits mostly, sometimes nothing, a cancel or letters.
class RandomDialogs : public platform::Dialogs {
public:
    explicit RandomDialogs(std::mt19937 &rng) : m_rng(rng) {}
    platform::MsgResult message(const platform::MessageRequest &r) override
    {
        using platform::MsgResult;
        std::vector<MsgResult> choices;
        switch (r.buttons) {
        case platform::MsgButtons::Ok: choices = {MsgResult::Ok}; break;
        case platform::MsgButtons::OkCancel: choices = {MsgResult::Ok, MsgResult::Cancel}; break;
        case platform::MsgButtons::YesNo: choices = {MsgResult::Yes, MsgResult::No}; break;
        case platform::MsgButtons::YesNoCancel:
            choices = {MsgResult::Yes, MsgResult::No, MsgResult::Cancel};
            break;
        // A retry loop must end: Retry only now and then.
        case platform::MsgButtons::RetryCancel: choices = {MsgResult::Cancel}; break;
        }
        if (leaving && (r.buttons == platform::MsgButtons::YesNo ||
                        r.buttons == platform::MsgButtons::YesNoCancel))
            return MsgResult::Yes;
        return choices[m_rng() % choices.size()];
    }
    std::optional<std::string> input(const platform::InputRequest &) override
    {
        switch (m_rng() % 8) {
        case 0: return std::nullopt;
        case 1: return std::string();
        case 2: return std::string("abc");
        default: return std::to_string(m_rng() % 20);
        }
    }
    bool leaving = false;

private:
    std::mt19937 &m_rng;
};

bool lessonShown()
{
    return frmPRLoaded() && frmPR().visible();
}

// Forms a user can act on now: shown and not behind a modal form. The menu's own turns are
// taken between runs (menuNoise), where the walk knows what they may start.
std::vector<Form *> formsTakingInput()
{
    std::vector<Form *> out;
    for (Form *f : testsupport::visibleForms())
        if (f->widget() && f->widget()->isEnabled() && f != &frmMenu())
            out.push_back(f);
    return out;
}

// The installed course of the other end-to-end tests; the walk logs in by itself.
class RandomInput : public testsupport::InstalledCourseTest,
                    public ::testing::WithParamInterface<int> {
protected:
    bool scriptedLogin() const override { return false; }
    void SetUp() override
    {
        g_walk = std::uint32_t(GetParam());
        ASSERT_NO_FATAL_FAILURE(InstalledCourseTest::SetUp());
        rng.seed(walkSeed());
        dialogs_ = new RandomDialogs(rng);
        platform::setDialogs(std::unique_ptr<platform::Dialogs>(dialogs_));
        platform::setWaitHook([this] { turn(); });
    }
    void TearDown() override
    {
        platform::setWaitHook({});
        InstalledCourseTest::TearDown();
    }

    int below(int n) { return n <= 1 ? 0 : int(rng() % std::uint32_t(n)); }
    bool chance(int percent) { return below(100) < percent; }

    // ---- what the student does at one turn ---------------------------------------------

    // One random act on a form that takes input: a click on one of its showing controls (an
    // entry of a list, a tab), typing into a text box, a menu item, or a key.
    void randomAct(Form &f)
    {
        std::vector<Control *> showing;
        for (Control *c : f.controls())
            if (testsupport::isShowing(*c) && c->widget()->isEnabled() &&
                !(startingUp && c->name() == "cmdSkip"))
                showing.push_back(c);
        const int kind = below(10);
        if (kind < 6 && !showing.empty()) {
            Control *c = showing[std::size_t(below(int(showing.size())))];
            clock.advance(0.05 * below(40));
            if (auto *list = dynamic_cast<platform::ListBox *>(c)) {
                if (list->listCount() > 0)
                    testsupport::clickListItem(*list, below(list->listCount()));
            } else if (auto *box = dynamic_cast<platform::TextBox *>(c)) {
                testsupport::typeText(*box, std::to_string(below(100)));
            } else if (auto *tabs = dynamic_cast<platform::TabbedDialog *>(c)) {
                testsupport::clickTab(*tabs, below(tabs->tabCount()));
            } else {
                testsupport::click(*c);
            }
            return;
        }
        if (kind < 9) {
            static const int keys[] = {Qt::Key_Escape, Qt::Key_Return, Qt::Key_0, Qt::Key_1,
                                       Qt::Key_2,      Qt::Key_3,      Qt::Key_5, Qt::Key_9};
            if (chance(10)) {
                testsupport::pressKey(f, Qt::Key_onequarter, Qt::NoModifier, QString(QChar(0xBC)));
                return;
            }
            const int key = keys[below(int(std::size(keys)))];
            // Escape at the login is Skip, and so is Return where Skip has the focus: the walk
            // needs a student logged in.
            if (!(startingUp && (key == Qt::Key_Escape || key == Qt::Key_Return)))
                testsupport::pressKey(f, key);
            return;
        }
        std::vector<platform::MenuItem *> items;
        for (platform::MenuItem *m : f.menuItems())
            if (m->reachable() && !m->isSeparator() && m->name().find("Exit") == std::string::npos)
                items.push_back(m);
        if (!items.empty())
            testsupport::click(*items[std::size_t(below(int(items.size())))]);
    }

    // Each wait of the program gives the student a turn. Turns nest: a click that opens a modal
    // window waits inside it, and the turns inside belong to that window.
    void turn()
    {
        if (++turns > turnLimit) {
            ADD_FAILURE() << "seed " << walkSeed() << ": still waiting after " << turnLimit
                          << " turns (" << episode << ")";
            std::fflush(nullptr);
            std::_Exit(1);
        }
        checkLessonShown();
        std::vector<Form *> forms = formsTakingInput();
        if (forms.empty())
            return;
        Form *front = forms[std::size_t(below(int(forms.size())))];
        const bool inLesson = lessonShown() && front == &frmPR();
        if (leaving) {
            leave(*front);
            return;
        }
        // Random pauses: most turns the student only watches (animations run on).
        if (chance(45)) {
            clock.advance(0.1 * below(30));
            return;
        }
        if (inLesson && ++lessonTurns > lessonTurnBudget) {
            leaving = true;
            dialogs_->leaving = true;
            return;
        }
        if (startingUp && frmLoginLoaded() && front == &frmLogin() && chance(50)) {
            FrmLogin &l = frmLogin();
            if (chance(50)) {
                for (int i = 0; i < l.lstStudents.listCount(); ++i)
                    if (platform::Trim(platform::Left(l.lstStudents.list(i), 21)) == "Pat Doe")
                        testsupport::clickListItem(l.lstStudents, i);
            } else if (l.cmdLogin.enabled()) {
                testsupport::click(l.cmdLogin);
            }
            return;
        }
        // A window other than the lesson is closed after a while, as a student would (not the
        // login, which would leave without a student).
        if (!inLesson && !startingUp && front != &frmMenu() && chance(8)) {
            front->widget()->close();
            return;
        }
        // On through the lesson now and then, so that its later screens are reached.
        if (inLesson && lessonplay::atPause() && chance(40)) {
            clock.advance(1);
            testsupport::click(frmPR().cmdNavigate(2));
            return;
        }
        if (inLesson && lessonplay::atAnswerWait() && chance(40)) {
            platform::Control &box = frmPR().picAnswer(1 + below(4));
            if (testsupport::isShowing(box)) {
                clock.advance(1);
                testsupport::click(box);
                return;
            }
        }
        randomAct(*front);
    }

    // Back to the menu: Escape in the lesson window (it works during animations too) and the
    // close box of any other window; every question answered Yes.
    void leave(Form &front)
    {
        if (++leavingTurns > 3000) {
            ADD_FAILURE() << "seed " << walkSeed() << ": the lesson window would not let the "
                          << "student leave (" << episode << ")";
            std::fflush(nullptr);
            std::_Exit(1);
        }
        clock.advance(1);
        if (&front == &frmMenu())
            return;
        if (lessonShown() && &front == &frmPR()) {
            if (leavingTurns % 2 == 0 && lessonplay::atPause())
                testsupport::click(frmPR().cmdNavigate(2));
            else
                testsupport::pressKey(frmPR(), Qt::Key_Escape);
            return;
        }
        front.widget()->close();
    }

    // The lesson window shows the lesson the student started, once its first screen is drawn.
    void checkLessonShown()
    {
        if (!lessonShown() || allowedCaptions.empty())
            return;
        const std::string caption = frmPR().caption();
        if (caption.empty() || frmPR().pnlLesson.surface().transcript().empty())
            return;
        captionsSeen.insert(caption);
        // Titles compare as the dispatcher compares them, without regard to case (a lesson
        // may show "with" where the menu lists "With").
        const std::string shown = platform::UCase(caption);
        bool allowed = false;
        for (const std::string &c : allowedCaptions)
            allowed = allowed || platform::UCase(c) == shown;
        if (allowedCaptions.count(DiagnosticItem) != 0 && gDiagnosticMode == 1 &&
            gDiagnosticItem >= 1 && gDiagnosticItem <= 30)
            allowed = allowed || platform::UCase(gDiagnosticItems(gDiagnosticItem, 1)) == shown;
        if (!allowed) {
            ADD_FAILURE() << "seed " << walkSeed() << ": the lesson window shows \"" << caption
                          << "\" in " << episode << " (diagnostic mode " << gDiagnosticMode
                          << ", item " << gDiagnosticItem << ")";
            allowedCaptions.insert(caption); // reported once
        }
    }

    // ---- episodes ------------------------------------------------------------------------

    // Random turns of the student at the course menu itself, between runs.
    void menuNoise(int acts)
    {
        for (int i = 0; i < acts; ++i) {
            ASSERT_TRUE(frmMenu().visible()) << episode;
            // What a random act at the menu may start: the lesson highlighted (the unit's
            // lessons for its unit test), the diagnostic test or the documentation lesson.
            const std::string highlighted = highlightedLesson();
            std::set<std::string> captions = diagnosticCaptions();
            captions.insert(DocsCaption);
            captions.insert(highlighted);
            if (highlighted == "Unit Test")
                captions.merge(unitLessonTitles(frmMenu().lstChapter.listIndex() + 1));
            episode = "random acts at the menu";
            allowedCaptions = captions;
            leaving = false;
            dialogs_->leaving = false;
            lessonTurns = leavingTurns = 0;
            lessonTurnBudget = 100;
            randomAct(frmMenu());
            backAtMenu();
        }
    }

    std::string highlightedLesson()
    {
        FrmMenu &m = frmMenu();
        const int at = m.lstLesson.listIndex();
        return at < 0 ? std::string() : m.lstLesson.list(at);
    }

    // After a run: the menu is back, the lesson window gone, nothing left running.
    void backAtMenu()
    {
        leaving = false;
        dialogs_->leaving = false;
        platform::doEvents();
        EXPECT_TRUE(frmMenu().visible()) << "seed " << walkSeed() << ", " << episode;
        EXPECT_FALSE(frmPRLoaded()) << "seed " << walkSeed() << ", " << episode;
        EXPECT_EQ(gLessonRunning, 0) << "seed " << walkSeed() << ", " << episode;
    }

    // A run started from the menu by `start`, the lesson window allowed to show `captions`.
    void run(const std::string &what, std::set<std::string> captions, int budget,
             const std::function<void()> &start)
    {
        episode = what;
        allowedCaptions = std::move(captions);
        leaving = false;
        dialogs_->leaving = false;
        lessonTurns = 0;
        lessonTurnBudget = budget;
        // A run the student left early (Escape, Return to Menu) is started again, so that the
        // walk spends its turns inside.
        for (int attempt = 0; attempt < 4 && lessonTurns < budget; ++attempt) {
            leavingTurns = 0;
            start();
            backAtMenu();
            if (HasFailure())
                return;
        }
    }

    // Unit `unit` (1-based) chosen in the menu, then one of its lessons at random.
    std::string chooseLesson(int unit, bool unitTest)
    {
        FrmMenu &m = frmMenu();
        testsupport::clickListItem(m.lstChapter, unit - 1);
        const int count = m.lstLesson.listCount();
        const int row = unitTest ? count - 1 : below(count - 1);
        testsupport::clickListItem(m.lstLesson, row);
        return m.lstLesson.list(row);
    }

    // Stands in the allowed captions for "the diagnostic item being asked".
    static constexpr const char *DiagnosticItem = "(the diagnostic item asked)";

    std::set<std::string> diagnosticCaptions() { return {DiagnosticItem}; }

    std::set<std::string> unitLessonTitles(int unit)
    {
        std::set<std::string> s;
        for (int e = 1; e <= gLessonCount(unit); ++e)
            s.insert(gLessonTitle(unit, e));
        return s;
    }

    std::mt19937 rng;
    RandomDialogs *dialogs_ = nullptr;
    std::string episode = "start-up";
    std::set<std::string> allowedCaptions;
    std::set<std::string> captionsSeen;
    bool leaving = false;
    bool startingUp = true;
    int turns = 0, lessonTurns = 0, leavingTurns = 0, lessonTurnBudget = 0;
    int turnLimit = 400000;
};

TEST_P(RandomInput, ClicksAndKeysFromStartUpNeitherCrashNorHang)
{
    // Start-up and login: the splash and the login window get random input too, all but the
    // ways out without a student (Skip, Esc, Return on Skip, the close box).
    FrmMenu &menu = testsupport::startCourseProgram();
    ASSERT_TRUE(menu.visible());
    ASSERT_EQ(gRecordKeepingEnabled, 1) << "seed " << walkSeed() << ": no student logged in";
    startingUp = false;

    menuNoise(5);

    // A lesson of every unit, started with Start Lesson or a double click.
    for (int unit = 1; unit <= 12; ++unit) {
        const std::string title = chooseLesson(unit, false);
        run("unit " + std::to_string(unit) + ", " + title, {title}, 150 + below(250), [&] {
            if (chance(50)) {
                testsupport::click(menu.cmdStart);
            } else {
                const int row = menu.lstLesson.listIndex();
                testsupport::doubleClickListItem(menu.lstLesson, row);
            }
        });
        if (HasFailure())
            return;
        menuNoise(2);
    }

    // A unit test: its screen and items are the unit's lessons.
    {
        const int unit = 1 + below(12);
        chooseLesson(unit, true);
        std::set<std::string> captions = unitLessonTitles(unit);
        captions.insert("Unit Test");
        run("the unit test of unit " + std::to_string(unit), captions, 600,
            [&] { testsupport::click(menu.cmdStart); });
    }

    // The diagnostic test's first items (its questions answered at random).
    {
        run("the diagnostic test", diagnosticCaptions(), 600,
            [&] { testsupport::click(menu.mnuDiagnosticsTest); });
    }

    // The documentation lesson from the hidden key.
    run("the documentation lesson", {DocsCaption}, 600, [&] {
        testsupport::pressKey(menu, Qt::Key_onequarter, Qt::NoModifier, QString(QChar(0xBC)));
    });

    // One more lesson afterwards shows the lesson highlighted.
    {
        const std::string title = chooseLesson(1 + below(12), false);
        run("a last lesson, " + title, {title}, 100, [&] { testsupport::click(menu.cmdStart); });
    }
    EXPECT_FALSE(captionsSeen.empty());
}

INSTANTIATE_TEST_SUITE_P(Walks, RandomInput, ::testing::Range(0, 6));

} // namespace
