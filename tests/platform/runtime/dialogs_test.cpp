// The real message and input boxes: Qt dialogs run in a modal loop of our own, so the scripted
// student acts inside them like a student clicking.

#include "platform/runtime.h"
#include "tests/support/services.h"
#include "tests/support/test_output.h"

#include <QApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

namespace {

// Returns the first visible top-level widget of type T, or nullptr when none is shown; the
// visibility check lets a dialog that has been answered and hidden count as closed.
template <typename T> T *openDialog()
{
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (auto *d = qobject_cast<T *>(w); d != nullptr && d->isVisible())
            return d;
    }
    return nullptr;
}

class RealDialogs : public testsupport::AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        platform::setDialogs(nullptr); // the Qt dialogs
        // Message boxes that get no title of their own show this program title, as the first test
        // expects.
        platform::setProgramTitle("Algebra Course");
    }
    void TearDown() override
    {
        // Cleared so that later tests do not inherit this fixture's title.
        platform::setProgramTitle("");
        AppTest::TearDown();
    }

    // Queues a student action for the next message box: note what it shows, then press.
    struct Seen {
        QString title, text;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QMessageBox::StandardButtons buttons;
        QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
    };
    // The action is queued and fires inside msgBox's modal loop once a box is visible; it captures
    // `seen` by reference, so `seen` must outlive the call that shows the box. An empty png skips
    // the screenshot.
    void pressInMessageBox(Seen &seen, QMessageBox::StandardButton press, QString png = {})
    {
        student.when([] { return openDialog<QMessageBox>() != nullptr; },
                     [&seen, press, png] {
                         QMessageBox *box = openDialog<QMessageBox>();
                         seen.title = box->windowTitle();
                         seen.text = box->text();
                         seen.icon = box->icon();
                         seen.buttons = box->standardButtons();
                         // A box with no default button leaves defaultButton at NoButton.
                         if (QPushButton *d = box->defaultButton())
                             seen.defaultButton = box->standardButton(d);
                         if (!png.isEmpty())
                             testsupport::savePng(box->grab().toImage(), png);
                         // The click closes the box and ends its modal loop, which lets msgBox
                         // return the pressed answer.
                         QTest::mouseClick(box->button(press), Qt::LeftButton);
                     },
                     "press a message box button");
    }
};

TEST_F(RealDialogs, MessageBoxShowsTextLinesTitleIconAndButtons)
{
    Seen seen;
    // Queued before msgBox because msgBox blocks until the box is answered.
    pressInMessageBox(seen, QMessageBox::No, QStringLiteral("course_msgbox.png"));
    const platform::MsgResult result =
        platform::msgBox("Do you want to end the test?\rLine two\r\nLine three",
                         platform::MsgButtons::YesNo, platform::MsgIcon::Question);
    EXPECT_EQ(result, platform::MsgResult::No);
    EXPECT_EQ(seen.title, QStringLiteral("Algebra Course"));
    // Both "\r" and "\r\n" become a single "\n" line break.
    EXPECT_EQ(seen.text, QStringLiteral("Do you want to end the test?\nLine two\nLine three"));
    EXPECT_EQ(seen.icon, QMessageBox::Question);
    EXPECT_EQ(seen.buttons, QMessageBox::Yes | QMessageBox::No);
    // For Yes/No, Yes is the default button although the student presses No.
    EXPECT_EQ(seen.defaultButton, QMessageBox::Yes);
    EXPECT_TRUE(student.finished());
    EXPECT_EQ(openDialog<QMessageBox>(), nullptr) << "the box stays open after its answer";
}

TEST_F(RealDialogs, EachButtonGivesItsAnswer)
{
    struct Case {
        platform::MsgButtons buttons;
        platform::MsgIcon icon;
        QMessageBox::StandardButton press;
        platform::MsgResult expected;
        QMessageBox::Icon qtIcon;
    };
    // Each case pairs a platform button set and icon with the Qt icon it maps to, for example
    // Exclamation to QMessageBox::Warning.
    const std::vector<Case> cases = {
        {platform::MsgButtons::Ok, platform::MsgIcon::None, QMessageBox::Ok,
         platform::MsgResult::Ok, QMessageBox::NoIcon},
        {platform::MsgButtons::OkCancel, platform::MsgIcon::Exclamation, QMessageBox::Cancel,
         platform::MsgResult::Cancel, QMessageBox::Warning},
        {platform::MsgButtons::YesNo, platform::MsgIcon::Question, QMessageBox::Yes,
         platform::MsgResult::Yes, QMessageBox::Question},
        {platform::MsgButtons::YesNoCancel, platform::MsgIcon::Information, QMessageBox::Cancel,
         platform::MsgResult::Cancel, QMessageBox::Information},
        {platform::MsgButtons::RetryCancel, platform::MsgIcon::Critical, QMessageBox::Retry,
         platform::MsgResult::Retry, QMessageBox::Critical},
    };
    for (const Case &c : cases) {
        // A fresh Seen and one queued press per case, used up by that case's single msgBox.
        Seen seen;
        pressInMessageBox(seen, c.press);
        // An explicitly empty title stays empty; Windows-1252 text arrives as Unicode.
        EXPECT_EQ(platform::msgBox("Caf\xE9 \x80 5", c.buttons, c.icon, std::string()),
                  c.expected);
        // An explicitly empty title differs from an absent one, which would show "Algebra Course".
        EXPECT_EQ(seen.title, QString());
        EXPECT_EQ(seen.text, QStringLiteral(u"Caf\u00e9 \u20ac 5"));
        EXPECT_EQ(seen.icon, c.qtIcon);
    }
}

TEST_F(RealDialogs, EscapeCancels)
{
    // Esc on an Ok/Cancel box gives Cancel.
    student.when([] { return openDialog<QMessageBox>() != nullptr; },
                 [] { QTest::keyClick(openDialog<QMessageBox>(), Qt::Key_Escape); }, "Esc");
    EXPECT_EQ(platform::msgBox("Print the report?", platform::MsgButtons::OkCancel),
              platform::MsgResult::Cancel);
}

TEST_F(RealDialogs, InputBoxReturnsTheTypedTextOrNothingWhenCancelled)
{
    QString prompt, title, defaultText;
    student.when([] { return openDialog<QInputDialog>() != nullptr; },
                 [&] {
                     QInputDialog *d = openDialog<QInputDialog>();
                     prompt = d->labelText();
                     title = d->windowTitle();
                     defaultText = d->textValue();
                     // selectAll makes the typed text replace the default "Ann" instead of adding
                     // to it.
                     QLineEdit *edit = d->findChild<QLineEdit *>();
                     edit->selectAll();
                     QTest::keyClicks(edit, QStringLiteral("Jos"));
                     edit->insert(QStringLiteral(u"\u00e9")); // not on the test keyboard
                     QTest::keyClick(edit, Qt::Key_Return);
                 },
                 "type a name");
    // The typed Unicode text comes back in Windows-1252, so é returns as the single byte 0xE9.
    EXPECT_EQ(platform::inputBox("Your name:", std::string("Login"), "Ann"), "Jos\xE9");
    EXPECT_EQ(prompt, QStringLiteral("Your name:"));
    EXPECT_EQ(title, QStringLiteral("Login"));
    EXPECT_EQ(defaultText, QStringLiteral("Ann"));

    QPoint where;
    // This wait records the dialog's position before cancelling it.
    student.when([] { return openDialog<QInputDialog>() != nullptr; },
                 [&] {
                     where = openDialog<QInputDialog>()->pos();
                     openDialog<QInputDialog>()->reject();
                 },
                 "cancel");
    // A cancelled inputBox returns an empty string, the same as an empty answer.
    EXPECT_EQ(platform::inputBox("Enter a number from 0 to 16", std::nullopt, "", 2500, 6200), "");
    // Twips become pixels at 15 per pixel and are truncated rather than rounded: 2500/15 ≈ 166.7
    // gives 166, and 6200/15 ≈ 413.3 gives 413.
    EXPECT_EQ(where, QPoint(166, 413)); // 2500 and 6200 twips

    student.when([] { return openDialog<QInputDialog>() != nullptr; },
                 [] { openDialog<QInputDialog>()->reject(); }, "cancel");
    // Only the prompt is set; the other fields keep their defaults.
    platform::InputRequest request;
    request.prompt = "Seed?";
    // Called directly, the dialogs service reports a cancel as nullopt, which inputBox turns into
    // an empty string.
    EXPECT_EQ(platform::dialogs().input(request), std::nullopt);
}

} // namespace
