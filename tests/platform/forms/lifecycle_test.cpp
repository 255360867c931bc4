// The life of a default-instance form: load on first use, activation raised by this layer,
// modal show inside the wait loop (where the scripted student acts), unload with its
// cancellable events, deferred destruction and a fresh instance on the next use.

#include "tests/platform/forms/sample_forms.h"
#include "tests/support/ui.h"

#include <QCoreApplication>
#include <QWidget>

#include <gtest/gtest.h>

using formstest::SampleDialog;
using formstest::SampleForm;
using platform::DefaultInstance;

namespace {

int g_innerLoads = 0;
int g_dialogsDestroyed = 0;

// A dialog that counts its destruction.
struct CountedDialog : SampleDialog {
    ~CountedDialog() override { ++g_dialogsDestroyed; }
};

// A second dialog, shown modally from a button of the first.
struct InnerDialog : SampleDialog {
    InnerDialog() { ++g_innerLoads; }
};

class FormLife : public ::testing::Test {
protected:
    void TearDown() override
    {
        platform::setWaitHook(nullptr);
        testsupport::closeAllForms();
    }

    // The scripted student: runs `act` once, the first time `when` holds inside a wait.
    void studentOnce(std::function<bool()> when, std::function<void()> act)
    {
        auto done = std::make_shared<bool>(false);
        platform::setWaitHook([when, act, done] {
            if (!*done && when()) {
                *done = true;
                act();
            }
        });
    }
};

} // namespace

TEST_F(FormLife, LoadRunsOnFirstUseBeforeAnyShow)
{
    const int before = formstest::g_sampleLoads;
    EXPECT_FALSE(DefaultInstance<SampleForm>::exists());
    SampleForm &f = DefaultInstance<SampleForm>::get();
    EXPECT_TRUE(f.loaded);
    EXPECT_FALSE(f.visible());
    EXPECT_EQ(formstest::g_sampleLoads, before + 1);
    // Touching it again is the same instance, loaded once.
    EXPECT_EQ(&DefaultInstance<SampleForm>::get(), &f);
    EXPECT_EQ(formstest::g_sampleLoads, before + 1);
    EXPECT_EQ(f.activations, 0);
}

TEST_F(FormLife, ShowActivatesOnlyAFormThatIsNotActive)
{
    SampleForm &f = DefaultInstance<SampleForm>::get();
    f.show();
    EXPECT_TRUE(f.visible());
    EXPECT_EQ(f.activations, 1);
    EXPECT_EQ(platform::Form::activeForm(), &f);
    f.show(); // already shown and active
    EXPECT_EQ(f.activations, 1);
    f.hide();
    EXPECT_EQ(platform::Form::activeForm(), nullptr);
    f.show();
    EXPECT_EQ(f.activations, 2);
    EXPECT_EQ(testsupport::visibleForms(), std::vector<platform::Form *>{&f});
}

TEST_F(FormLife, ModalShowWaitsUntilAButtonHidesIt)
{
    SampleForm &main = DefaultInstance<SampleForm>::get();
    main.show();
    SampleDialog &dlg = DefaultInstance<SampleDialog>::get();
    bool mainTookInput = true;
    studentOnce([&] { return dlg.visible(); },
                [&] {
                    mainTookInput = main.widget()->isEnabled();
                    testsupport::click(dlg.cmdHide);
                });
    bool returned = false;
    main.cmdOK.onClick = [&] {
        dlg.showModal();
        returned = true;
    };
    testsupport::click(main.cmdOK);

    EXPECT_TRUE(returned);
    EXPECT_FALSE(dlg.visible());
    EXPECT_FALSE(mainTookInput); // the window behind the modal one took no input
    EXPECT_TRUE(main.widget()->isEnabled());
    EXPECT_TRUE(DefaultInstance<SampleDialog>::exists()); // hidden, still loaded
    // Shown, then active again when the modal dialog it showed closed.
    EXPECT_EQ(main.activations, 2);
    EXPECT_EQ(dlg.activations, 1);
    EXPECT_EQ(platform::Form::activeForm(), &main);
}

TEST_F(FormLife, NestedModalFormsReturnInOrder)
{
    SampleForm &main = DefaultInstance<SampleForm>::get();
    main.show();
    SampleDialog &outer = DefaultInstance<SampleDialog>::get();
    std::vector<std::string> events;
    outer.cmdUnload.onClick = [&] {
        DefaultInstance<InnerDialog>::get().showModal();
        events.push_back("inner returned");
    };
    platform::setWaitHook([&] {
        if (DefaultInstance<InnerDialog>::exists() && DefaultInstance<InnerDialog>::get().visible()) {
            EXPECT_FALSE(outer.widget()->isEnabled());
            EXPECT_FALSE(main.widget()->isEnabled());
            testsupport::click(DefaultInstance<InnerDialog>::get().cmdHide);
        } else if (outer.visible() && outer.widget()->isEnabled()) {
            if (events.empty())
                testsupport::click(outer.cmdUnload); // opens the inner dialog
            else
                testsupport::click(outer.cmdHide);
        }
    });
    outer.showModal();
    events.push_back("outer returned");

    EXPECT_EQ(events, (std::vector<std::string>{"inner returned", "outer returned"}));
    EXPECT_EQ(outer.activations, 2); // shown, and back from the inner dialog
    EXPECT_TRUE(main.widget()->isEnabled());
    EXPECT_TRUE(outer.widget()->isEnabled());
}

TEST_F(FormLife, UnloadFromItsOwnHandlerEndsModalShowAndNextUseLoadsAFreshForm)
{
    CountedDialog &first = DefaultInstance<CountedDialog>::get();
    EXPECT_EQ(first.loads, 1);
    first.cmdHide.setCaption("changed"); // state that a fresh instance must not have
    studentOnce([&] { return first.visible(); }, [&] { testsupport::click(first.cmdUnload); });
    const int destroyedBefore = g_dialogsDestroyed;
    first.showModal();

    // The handler ran to its end on a live form after unloading it.
    EXPECT_EQ(first.afterUnload, "&Close");
    EXPECT_FALSE(DefaultInstance<CountedDialog>::exists());
    EXPECT_TRUE(testsupport::visibleForms().empty());
    // Destroyed once control is back in the event loop, not before.
    EXPECT_EQ(g_dialogsDestroyed, destroyedBefore);
    QCoreApplication::processEvents();
    EXPECT_EQ(g_dialogsDestroyed, destroyedBefore + 1);

    CountedDialog &second = DefaultInstance<CountedDialog>::get();
    EXPECT_EQ(second.loads, 1);
    EXPECT_EQ(second.cmdHide.caption(), "OK");
    EXPECT_FALSE(second.visible());
}

TEST_F(FormLife, QueryUnloadAndUnloadCanKeepTheFormLoaded)
{
    SampleForm &f = DefaultInstance<SampleForm>::get();
    f.show();
    f.cancelQuery = 1;
    f.unload();
    EXPECT_EQ(f.queryModes, std::vector<int>{1});
    EXPECT_EQ(f.unloadEvents, 0);
    EXPECT_TRUE(DefaultInstance<SampleForm>::exists());
    EXPECT_TRUE(f.visible());

    f.cancelQuery = 0;
    f.cancelUnload = 1;
    f.unload();
    EXPECT_EQ(f.unloadEvents, 1);
    EXPECT_TRUE(DefaultInstance<SampleForm>::exists());
    EXPECT_FALSE(f.unloading());

    // The close box asks with unloadMode 0.
    f.cancelUnload = 0;
    f.widget()->close();
    EXPECT_EQ(f.queryModes, (std::vector<int>{1, 1, 0}));
    EXPECT_EQ(f.unloadEvents, 2);
    EXPECT_FALSE(DefaultInstance<SampleForm>::exists());
}

TEST_F(FormLife, ClosingAModalFormByItsCloseBoxEndsTheModalShow)
{
    SampleDialog &dlg = DefaultInstance<SampleDialog>::get();
    studentOnce([&] { return dlg.visible(); }, [&] { dlg.widget()->close(); });
    dlg.showModal();
    EXPECT_FALSE(DefaultInstance<SampleDialog>::exists());
}

TEST_F(FormLife, PaintIsRaisedWhenTheFormIsPainted)
{
    SampleForm &f = DefaultInstance<SampleForm>::get();
    f.show();
    const int before = f.paints;
    (void)f.grab();
    EXPECT_GT(f.paints, before);
}

namespace {
// Refreshes its controls from its Paint handler, as the lesson window refreshes its panel.
struct RefreshingForm : SampleForm {
    void Form_Paint() override
    {
        ++paints;
        picBox.refresh();
        lblNote.refresh();
        cmdOK.refresh();
        fraSpeed.refresh();
    }
};
} // namespace

TEST_F(FormLife, PaintHandlerThatRefreshesControlsDoesNotPaintForever)
{
    RefreshingForm &f = DefaultInstance<RefreshingForm>::get();
    f.show();
    (void)f.grab();
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
    const int settled = f.paints;
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents();
    EXPECT_EQ(f.paints, settled);
}

TEST_F(FormLife, LoadedFormsListsLoadedOnes)
{
    SampleForm &f = DefaultInstance<SampleForm>::get();
    SampleDialog &dlg = DefaultInstance<SampleDialog>::get();
    const auto loaded = platform::Form::loadedForms();
    EXPECT_NE(std::find(loaded.begin(), loaded.end(), &f), loaded.end());
    EXPECT_NE(std::find(loaded.begin(), loaded.end(), &dlg), loaded.end());
    dlg.unload();
    const auto after = platform::Form::loadedForms();
    EXPECT_EQ(std::find(after.begin(), after.end(), &dlg), after.end());
    EXPECT_EQ(f.control("optSpeed", 2), &f.optSpeed(2));
    EXPECT_EQ(f.control("optSpeed", 4), nullptr);
    EXPECT_EQ(f.menuItem("mnuFileExit"), &f.mnuFileExit);
}
