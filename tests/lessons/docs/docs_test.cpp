// The documentation lesson from the course menu's hidden key: the topic menu and its entry
// rules, each topic built so far run through by the scripted student, the testing counter kept
// inside the lesson, and the way back to the menu.

#include "lessons/docs/docs.h"

#include "engine/flow/state.h"
#include "engine/panels/panels.h"
#include "engine/text/frmpr.h"
#include "shell/gallery_viewer.h"

#include "tests/support/installed_course.h"


#include <algorithm>
#include <optional>
#include <set>

namespace {

using lessonplay::atPause;
using Kind = DocsMenuChoice::Kind;
namespace colors = platform::colors;

// The lesson font's raised-digit codes (144 to 152) in what `s` says: how many there are, and
// how many of them show their digit small (in the face 0.7 times the font's size) with its foot
// at least 3 pixels above the foot of the letter before it (cells of `cellWidth` pixels,
// `cellHeight` rows from a text's top).
struct RaisedCodes {
    // Codes 144 to 152 met in full-size records, whether or not they look right.
    int count = 0;
    // Of those, the ones whose ink matches the small digit and whose foot is at least 3 pixels
    // above the last lowercase letter's foot.
    int raised = 0;
};
using Figure = std::set<std::pair<int, int>>;
// Gathers every pixel in the w by h window that differs from the background and shifts the set so
// the leftmost and topmost ink sit at 0, so two figures compare by shape wherever they were drawn;
// a window without ink gives an empty set.
Figure figureAt(const platform::Surface &s, platform::Color back, int x0, int y0, int w, int h)
{
    Figure ink;
    // Starting at w and h lets the first ink pixel found lower both bounds.
    int left = w, top = h;
    for (int y = y0; y < y0 + h; ++y)
        for (int x = x0; x < x0 + w; ++x)
            if (s.contains(x, y) && s.pixel(x, y) != back) {
                ink.insert({x - x0, y - y0});
                left = std::min(left, x - x0);
                top = std::min(top, y - y0);
            }
    Figure out;
    for (const auto &[x, y] : ink)
        out.insert({x - left, y - top});
    return out;
}
// The lowest row holding ink in the window, as a surface y (the largest y seen, since rows are
// scanned top down); -1 when the window is empty.
int footOf(const platform::Surface &s, platform::Color back, int x0, int y0, int w, int h)
{
    int foot = -1;
    for (int y = y0; y < y0 + h; ++y)
        for (int x = x0; x < x0 + w; ++x)
            if (s.contains(x, y) && s.pixel(x, y) != back)
                foot = y;
    return foot;
}
// Walks the transcript record by record and character by character, finds each code from 144 to
// 152, redraws the digit it should show in the smaller face on a scratch surface and compares
// shapes, then compares its foot with the foot of the lowercase letter before it on the same line.
RaisedCodes raisedCodesIn(const platform::Surface &s, platform::Color back, int cellWidth, int cellHeight)
{
    // The face the raised digit should use: the surface's own font at 0.7 of its size.
    platform::Font small = s.font();
    small.size *= 0.7;
    RaisedCodes out;
    int letterFoot = -1;
    int lineY = -1;
    for (const platform::TextRecord &r : s.transcript()) {
        if (r.size != s.font().size)
            continue; // a smaller letter drawn as a special code, between two runs of a line
        // A new line forgets the last letter's foot, so a code that opens a line is never measured
        // against a letter of the line above and counts as not raised.
        if (r.y != lineY)
            letterFoot = -1;
        lineY = r.y;
        for (std::size_t k = 0; k < r.text.size(); ++k) {
            const int code = static_cast<unsigned char>(r.text[k]);
            // Cells have fixed width, so character k of a record starts k cells right of the
            // record: with 10-pixel cells the third character starts 20 pixels in.
            const int x = r.x + cellWidth * static_cast<int>(k);
            // Only lowercase letters set the reference foot; digits, capitals and the codes
            // themselves leave it unchanged.
            if (code >= 'a' && code <= 'z')
                letterFoot = footOf(s, back, x, r.y, cellWidth, cellHeight);
            if (code < 144 || code > 152)
                continue;
            ++out.count;
            // The scratch surface is 4 cells by 2 so the whole small digit fits; code 144 draws
            // "1" and 152 draws "9" (code minus 143), in white on a black background and black
            // otherwise. Its place on the scratch surface does not matter, since figureAt aligns
            // both figures to their corner.
            platform::Surface digit(4 * cellWidth, 2 * cellHeight, back);
            digit.textOut(cellWidth, cellHeight / 2, std::string(1, char('0' + code - 143)), small,
                          back == 0 ? 0xFFFFFF : 0);
            const bool isSmallDigit = figureAt(s, back, x, r.y, cellWidth, cellHeight) ==
                                      figureAt(digit, back, 0, 0, 4 * cellWidth, 2 * cellHeight);
            const int foot = footOf(s, back, x, r.y, cellWidth, cellHeight);
            // Smaller y is higher on the surface: with a letter foot at y 40 the digit's foot must
            // be at 37 or above.
            if (isSmallDigit && letterFoot >= 0 && foot <= letterFoot - 3)
                ++out.raised;
        }
    }
    return out;
}

// Each typed entry, or Cancel, is mapped to what the topic menu does with it: show a topic, leave,
// or show the menu again with or without the entry message.
TEST(DocsMenuEntry, ReadsTheTopicOrSaysWhyNot)
{
    const std::string why = DocsMenuEntryMessage;
    struct Case {
        std::optional<std::string> typed;
        DocsMenuChoice expected;
    };
    // Whole values 0 to 15 pick a topic and 16 or Cancel leaves; halves round to the even number
    // (7.5 to 8, 6.5 to 6); an in-range value that does not round to a topic, text that is not a
    // number, and values beyond 16 bits bring the entry message; other whole numbers out of range
    // bring the menu back silently.
    const Case cases[] = {
        {"0", {Kind::Topic, 0, ""}},
        {"1", {Kind::Topic, 1, ""}},
        {" 7 ", {Kind::Topic, 7, ""}},
        {"7.4", {Kind::Topic, 7, ""}},
        {"7.5", {Kind::Topic, 8, ""}},   // a half goes to the even number
        {"6.5", {Kind::Topic, 6, ""}},
        {"15", {Kind::Topic, 15, ""}},
        {"1e1", {Kind::Topic, 10, ""}},
        {"16", {Kind::Leave, 16, ""}},
        {"16.0", {Kind::Leave, 16, ""}},
        {std::nullopt, {Kind::Leave, 16, ""}}, // Cancel
        {"-1", {Kind::MenuAgain, -1, ""}},     // out of range: the menu again, no message
        {"17", {Kind::MenuAgain, -1, ""}},
        {"100", {Kind::MenuAgain, -1, ""}},
        {"0.3", {Kind::MenuAgain, -1, why}},   // rounds to 0 without being 0
        {"15.5", {Kind::MenuAgain, -1, why}},  // rounds to 16 without being 16
        {"", {Kind::MenuAgain, -1, why}},
        {"seven", {Kind::MenuAgain, -1, why}},
        {"7 topics", {Kind::MenuAgain, -1, why}},
        {"&H7", {Kind::MenuAgain, -1, why}},
        {"99999", {Kind::MenuAgain, -1, why}}, // beyond 16 bits
        {"-40000", {Kind::MenuAgain, -1, why}},
        {"1e400", {Kind::MenuAgain, -1, why}},
    };
    // The failure message names the typed text in quotes, or Cancel.
    for (const Case &c : cases)
        EXPECT_EQ(ReadDocsMenuEntry(c.typed), c.expected) << (c.typed ? "\"" + *c.typed + "\"" : "Cancel");
}

TEST(DocsTestingCounter, TakesTheLeadingNumberRoundedWithinSixteenBits)
{
    // The counter takes the leading number of the text, rounds halves to even (2.5 to 2, 3.5 to
    // 4), clamps to -32768 and 32767, and is 0 for empty or non-numeric text.
    const std::pair<std::string, int> cases[] = {
        {"25", 25}, {"25 problems", 25}, {"", 0}, {"abc", 0}, {"2.5", 2}, {"3.5", 4},
        {"-4", -4}, {"99999", 32767}, {"-99999", -32768}, {"1e300", 32767},
    };
    for (const auto &[typed, counter] : cases)
        EXPECT_EQ(DocsTestingCounterFor(typed), counter) << typed;
}

// Each test starts the installed course program, queues the student's steps and the dialog
// answers, then presses the hidden key; the lesson plays inside that key press, so everything must
// be queued before it.
class DocsFromMenuTest : public testsupport::InstalledCourseTest {
protected:
    FrmMenu &openMenu()
    {
        FrmMenu &m = testsupport::startCourseProgram();
        return m;
    }
    void pressHiddenKey(FrmMenu &m)
    {
        // The hidden key is Qt's one-quarter key carrying the character U+00BC as its text.
        testsupport::pressKey(m, Qt::Key_onequarter, Qt::NoModifier, QString(QChar(0xBC)));
    }
    // The student types `typed` into the topic menu's input box (nullopt: Cancel), after
    // checking that the menu stands in its notes label.
    void menuEntry(std::optional<std::string> typed)
    {
        // Queues one answer for the next input box with this prompt. The handler checks where the
        // box stands and that it has no title, counts the menu, and records the notes label, its
        // visibility, the window caption and the panel text as they stand when the menu asks.
        dialogs.answerInputWith(
            [this, typed](const platform::InputRequest &r) {
                EXPECT_EQ(r.leftTwips, 2500);
                EXPECT_EQ(r.topTwips, 6200);
                EXPECT_FALSE(r.title.has_value());
                ++menusShown;
                menuLabel = frmPR().lblNotes(1).caption();
                menuVisible = frmPR().picNotes(1).visible();
                caption = frmPR().caption();
                panel = lessonplay::panelText();
                return typed;
            },
            "Enter a number from 0 to 16");
    }
    // CONTINUE at `count` pauses; each pause's panel text is kept.
    void continuePauses(int count, std::vector<std::string> *seen = nullptr)
    {
        // Each pass queues one CONTINUE at the next pause, so exactly `count` pauses are answered
        // in order.
        for (int i = 0; i < count; ++i)
            student.when(atPause, [this, seen] {
                // The documentation lesson shows neither the screen number nor its box at any
                // wait.
                EXPECT_FALSE(frmPR().lblScreenNumber.visible());
                EXPECT_FALSE(frmPR().picScreenBox.visible());
                if (seen)
                    seen->push_back(lessonplay::panelText());
                clock.advance(1);
                testsupport::click(frmPR().cmdNavigate(2));
            }, "continue");
    }
    void savePicture(const std::string &name)
    {
        testsupport::savePng(frmPR(), QString::fromStdString("docs_" + name + ".png"));
    }

    // Topic `entry` from the menu with exactly `pauses` waits, `look` seeing wait i (from 0) with
    // the panel's text, then the menu's 16: the lesson ends and the course menu is back.
    std::vector<std::string> playTopic(const std::string &entry, int pauses,
                                       std::function<void(int i)> look = {})
    {
        FrmMenu &m = openMenu();
        menuEntry(entry);
        // Raised so the long glides of boxes do not exhaust the student's event allowance before a
        // wait is reached.
        student.setWaitLimit(100000); // the slow glides of a box deliver many events
        std::vector<std::string> seen;
        // The topic's waits are queued before the menu's 16, matching the order in which the
        // lesson asks for them.
        for (int i = 0; i < pauses; ++i)
            student.when(atPause, [&, i, look] {
                EXPECT_FALSE(frmPR().lblScreenNumber.visible());
                seen.push_back(lessonplay::panelText());
                if (look)
                    look(i);
                clock.advance(1);
                testsupport::click(frmPR().cmdNavigate(2));
            }, "continue");
        menuEntry("16");
        pressHiddenKey(m);
        EXPECT_TRUE(student.finished());
        // Two menus: the one that picked the topic and the one answered with 16.
        EXPECT_EQ(menusShown, 2); // the menu again right after the topic's last wait
        EXPECT_TRUE(m.visible());
        // Leaving the topic unloads the lesson window and shows the course menu again.
        EXPECT_FALSE(frmPRLoaded());
        return seen;
    }

    int menusShown = 0;
    std::string menuLabel, caption, panel;
    bool menuVisible = false;
};

TEST_F(DocsFromMenuTest, TheHiddenKeyShowsTheTopicMenuAndItsRulesAndReturnsToTheCourseMenu)
{
    FrmMenu &m = openMenu();
    gNumScreens = 7; // left by an earlier lesson: no stale counter or boxes
    // The menu is answered four times here: "seven" brings the entry message, "17" brings the menu
    // back silently, "99999" brings the message again, and Cancel leaves. Only the first and last
    // answers go through menuEntry, so menusShown is 2.
    menuEntry("seven");
    std::string afterWords;
    dialogs.answerInputWith(
        [&](const platform::InputRequest &) {
            afterWords = lessonplay::panelText();
            return std::optional<std::string>("17");
        },
        "Enter a number from 0 to 16");
    std::string afterSeventeen;
    dialogs.answerInputWith(
        [&](const platform::InputRequest &) {
            afterSeventeen = lessonplay::panelText();
            return std::optional<std::string>("99999");
        },
        "Enter a number from 0 to 16");
    menuEntry(std::nullopt);
    pressHiddenKey(m);

    EXPECT_EQ(menusShown, 2);
    EXPECT_TRUE(menuVisible);
    EXPECT_EQ(caption, DocsCaption);
    EXPECT_NE(menuLabel.find(" Pick the documentation you want to see\r\r  0. See new experimental stuff\r"),
              std::string::npos);
    EXPECT_NE(menuLabel.find("\r 16. Leave lesson"), std::string::npos);
    // The label's last 17 characters are exactly " 16. Leave lesson", so nothing follows the leave
    // entry.
    EXPECT_EQ(menuLabel.substr(menuLabel.size() - 17), " 16. Leave lesson");
    EXPECT_NE(afterWords.find(DocsMenuEntryMessage), std::string::npos);
    // An out-of-range whole number shows the menu again without the message.
    EXPECT_EQ(afterSeventeen.find(DocsMenuEntryMessage), std::string::npos);
    EXPECT_NE(panel.find(DocsMenuEntryMessage), std::string::npos); // after 99999
    // Every queued answer was used, so each of the four menus was shown.
    EXPECT_EQ(dialogs.pendingAnswers(), 0u);
    EXPECT_TRUE(m.visible());
    EXPECT_FALSE(frmPRLoaded());
}

// Topic 1 is played through all 18 of its waits; four of them are inspected for the label the
// listing above them builds.
TEST_F(DocsFromMenuTest, TopicOneShowsItsListingsBesideTheLabelsTheyMake)
{
    FrmMenu &m = openMenu();
    menuEntry("1");
    std::vector<std::string> seen;
    std::string label3, label5, label7;
    bool labelSteadyAfterAnim = false;
    for (int i = 0; i < 18; ++i)
        student.when(atPause, [&, i] {
            seen.push_back(lessonplay::panelText());
            if (i == 3)
                label3 = frmPR().lblNotes(1).caption();
            if (i == 6) {
                savePicture("topic01-screen3");
                labelSteadyAfterAnim = frmPR().picNotes(1).visible();
            }
            if (i == 8) {
                label5 = frmPR().lblNotes(1).caption();
                savePicture("topic01-screen5");
            }
            if (i == 14) {
                label7 = frmPR().lblNotes(1).caption();
                savePicture("topic01-screen7");
            }
            clock.advance(1);
            testsupport::click(frmPR().cmdNavigate(2));
        }, "continue");
    menuEntry("16");
    pressHiddenKey(m);

    ASSERT_EQ(seen.size(), 18u);
    EXPECT_TRUE(student.finished());
    EXPECT_EQ(menusShown, 2); // back to the menu after the last wait
    EXPECT_NE(seen[0].find("Using lblNotes() - to show comments"), std::string::npos);
    EXPECT_NE(seen[0].find("lblNotes(1-5)"), std::string::npos);
    EXPECT_NE(seen[2].find("lblNotesHide"), std::string::npos);
    EXPECT_NE(seen[3].find("r,c upr lft corner"), std::string::npos);
    EXPECT_NE(seen[3].find(" 7.5, 30,"), std::string::npos);
    EXPECT_EQ(label3, " Hello ");
    EXPECT_TRUE(labelSteadyAfterAnim);
    // The listing as written names code 145; the label holds what the call passed, 178.
    EXPECT_NE(seen[8].find("+chr$(145),"), std::string::npos);
    // The label holds the raw characters 249 and 178 around the r, as the call passed them.
    EXPECT_EQ(label5, " A = " + platform::Chr(249) + "r" + platform::Chr(178));
    EXPECT_EQ(label7, std::string(" Select a section to see\r\r  1. Use of lblNotes\r  2. Displaying images\r"
                                  "  3. Leave lesson"));
    EXPECT_NE(seen[14].find(" 3, 20,"), std::string::npos);
    EXPECT_NE(seen[17].find("SUB lblNotesPrepare"), std::string::npos);
    EXPECT_FALSE(frmPRLoaded());
}

// Topic 0 runs its 33 waits and goes straight back to the topic menu, which is answered with 16.
TEST_F(DocsFromMenuTest, TopicZeroPassesItsWaitsAndRunsIntoTheMenu)
{
    FrmMenu &m = openMenu();
    menuEntry("0");
    std::vector<std::string> seen;
    RaisedCodes pythagorean;
    for (int i = 0; i < 33; ++i)
        student.when(atPause, [&, i] {
            seen.push_back(lessonplay::panelText());
            const platform::Surface &comment = frmPR().picCommentBox(1).surface();
            // The comment box is measured at the first wait whose text mentions Pythagorean; once
            // a code has been counted, later waits leave the result alone.
            if (pythagorean.count == 0 && comment.transcriptText().find("Pythagorean") != std::string::npos) {
                // Size 12: cells of 10 by 15 pixels on light yellow.
                pythagorean = raisedCodesIn(comment, platform::rgb(255, 255, 224), 10, 15);
                savePicture("topic00-pythagorean-comment");
            }
            if (i == 8 || i == 32)
                savePicture("topic00-wait" + std::to_string(i + 1));
            clock.advance(1);
            testsupport::click(frmPR().cmdNavigate(2));
        }, "continue");
    menuEntry("16");
    pressHiddenKey(m);
    ASSERT_EQ(seen.size(), 33u);
    // a, b and c each with a raised 2, not a quotation mark.
    EXPECT_EQ(pythagorean.count, 3);
    EXPECT_EQ(pythagorean.raised, 3);
    EXPECT_EQ(menusShown, 2);
    EXPECT_FALSE(frmPRLoaded());
}

// At the first wait picNav(4) restarts the lesson, which shows the topic menu again instead of
// starting a test. The second "1" answers that menu, and the return-to-menu button at the next
// wait ends the lesson without another menu.
TEST_F(DocsFromMenuTest, ReturnToMenuAtAWaitEndsTheLessonAndARestartShowsTheMenuAgain)
{
    FrmMenu &m = openMenu();
    menuEntry("1");
    student.when(atPause, [&] {
        clock.advance(1);
        testsupport::click(frmPR().picNav(4)); // LESSON TEST: a restart, no test mode after
    }, "a section button");
    menuEntry("1");
    student.when(atPause, [&] {
        clock.advance(1);
        testsupport::click(frmPR().cmdNavigate(3));
    }, "return to menu");
    pressHiddenKey(m);
    EXPECT_EQ(menusShown, 2);
    EXPECT_TRUE(student.finished());
    // The test button leaves neither lesson-test mode nor a test in progress behind.
    EXPECT_EQ(gLessonTestMode, 0);
    EXPECT_EQ(gTestInProgress, 0);
    EXPECT_TRUE(m.visible());
    EXPECT_FALSE(frmPRLoaded());
}

// Topic 14 opens the picture viewer over the topic menu; the student asks for picture 99, which is
// refused with a message answered OK, then picture 4, then closes the viewer and the menu asks
// again.
TEST_F(DocsFromMenuTest, TheImageViewerOpensOverTheMenuAndTheMenuComesBack)
{
    FrmMenu &m = openMenu();
    menuEntry("14");
    bool menuBehind = false;
    std::string imageInfo;
    student.when([] { return frmViewpicGalleryImagesLoaded() && frmViewpicGalleryImages().visible(); },
                 [&] {
                     menuBehind = frmPR().picNotes(1).visible();
                     FrmViewpicGalleryImages &v = frmViewpicGalleryImages();
                     // A number beyond the chosen store is refused with a message.
                     testsupport::typeText(v.txtImageNumber, std::string("99"));
                     testsupport::click(v.cmdDisplay);
                     // The field is emptied first so that typing 4 does not add to the 99 already
                     // there.
                     v.txtImageNumber.setText("");
                     testsupport::typeText(v.txtImageNumber, std::string("4"));
                     testsupport::click(v.cmdDisplay);
                     imageInfo = v.lblImageInfo.caption();
                     testsupport::click(v.cmdExit);
                 },
                 "look at pictures 99 and 4, then close the viewer");
    dialogs.answerMessage(platform::MsgResult::Ok, "This source has no image 99.");
    menuEntry("16");
    pressHiddenKey(m);
    EXPECT_TRUE(menuBehind);
    EXPECT_FALSE(imageInfo.empty()); // the summary card's size
    EXPECT_EQ(dialogs.pendingAnswers(), 0u);
    EXPECT_EQ(menusShown, 2);
    EXPECT_TRUE(student.finished());
}

// Topic 15 asks for a testing counter; after the lesson the global counter must still be 0, and a
// student's practice problem opened afterwards must wait for an answer with the counter still 0.
TEST_F(DocsFromMenuTest, TheTestingCounterNeverReachesAStudentsLesson)
{
    FrmMenu &m = openMenu();
    menuEntry("15");
    dialogs.answerInput("25", "Enter testing counter (e.g., 25)");
    pressHiddenKey(m);
    // Only one menu is shown, because topic 15 ends the lesson without returning to it.
    EXPECT_EQ(menusShown, 1); // the lesson ends at once
    EXPECT_EQ(gTestingCounter, 0);
    EXPECT_TRUE(m.visible());
    EXPECT_FALSE(frmPRLoaded());

    // A student's practice problem afterwards waits for the student's answer.
    testsupport::clickListItem(m.lstChapter, 0);
    // The first chapter's first lesson is played until its screen-type-9 wait, where picNav(3)
    // jumps to practice; at the answer wait the student leaves at once.
    testsupport::clickListItem(m.lstLesson, 0);
    bool waited = false;
    student.when([] { return atPause() && gScreenType == 9; },
                 [this] {
                     clock.advance(1);
                     testsupport::click(frmPR().picNav(3));
                 },
                 "go to the practice problems");
    student.when(lessonplay::atAnswerWait, [&] {
        waited = gTestingCounter == 0;
        clock.advance(1);
        testsupport::click(frmPR().cmdNavigate(3));
    }, "leave at the answer wait");
    testsupport::click(m.cmdStart);
    EXPECT_TRUE(student.finished());
    EXPECT_TRUE(waited);
    EXPECT_TRUE(m.visible());
}

// Topic 2 has 15 waits; both stored pictures must still show at wait 11, after the wipes, and be
// gone at wait 12.
TEST_F(DocsFromMenuTest, TopicTwoShowsTheStoredPictureTwiceAndKeepsItThroughTheWipes)
{
    // goneOnLastScreen starts true, so the check fails unless wait 12 is reached and both pictures
    // are hidden there.
    bool bothAfterWipes = false, goneOnLastScreen = true;
    const auto seen = playTopic("2", 15, [&](int i) {
        if (i == 4)
            savePicture("topic02-screen3");
        if (i == 9)
            savePicture("topic02-wiped");
        if (i == 11)
            bothAfterWipes = frmPR().picGalleryImage(1).visible() && frmPR().picGalleryImage(2).visible();
        if (i == 12)
            goneOnLastScreen = frmPR().picGalleryImage(1).visible() || frmPR().picGalleryImage(2).visible();
    });
    ASSERT_EQ(seen.size(), 15u);
    EXPECT_NE(seen[0].find("Displaying images"), std::string::npos);
    EXPECT_NE(seen[4].find("SHOWBORDER/NOBORDER"), std::string::npos);
    EXPECT_TRUE(bothAfterWipes);
    EXPECT_NE(seen[10].find("already in use."), std::string::npos);
    EXPECT_FALSE(goneOnLastScreen);
}

TEST_F(DocsFromMenuTest, TopicThreeDrawsTheCheckMarkOverTheTextAndRestoresThePanel)
{
    // The check mark's rectangle: 150 x 150 pixels from row 7, column 12.
    const lessonplay::PixelRect mark{lessonplay::cellX(12), lessonplay::cellY(7), lessonplay::cellX(12) + 150,
                                     lessonplay::cellY(7) + 150};
    // redAfterRestore starts at -1, so the check for 0 fails if wait 10 is never reached.
    int redDrawn = 0, redAfterRestore = -1;
    bool regularShown = false;
    const auto seen = playTopic("3", 15, [&](int i) {
        if (i == 1) {
            redDrawn = lessonplay::countPanelPixels(mark, colors::Red);
            savePicture("topic03-transparent");
        }
        if (i == 10) {
            redAfterRestore = lessonplay::countPanelPixels(mark, colors::Red);
            regularShown = frmPR().picGalleryImage(1).visible();
            savePicture("topic03-restored");
        }
    });
    ASSERT_EQ(seen.size(), 15u);
    // More than 2000 red pixels of the 22500 in the 150 by 150 rectangle means the mark was drawn
    // over the text.
    EXPECT_GT(redDrawn, 2000);
    EXPECT_EQ(redAfterRestore, 0);
    EXPECT_TRUE(regularShown);
    EXPECT_NE(seen[10].find("Hello"), std::string::npos); // below the rectangle: it stays
    EXPECT_NE(seen[12].find("DisplayTransparentImage"), std::string::npos);
}

// The colour the panel's transcript gives the first text record that holds `text`.
std::optional<platform::Color> colourOf(const std::string &text)
{
    // The transcript is in drawing order, so the first record holding the text decides; with no
    // such record the result is empty and any colour check fails.
    for (const platform::TextRecord &r : frmPR().pnlLesson.surface().transcript())
        if (r.text.find(text) != std::string::npos)
            return r.color;
    return std::nullopt;
}

// Topic 4 has 16 waits; the first comment box must show at the first wait, and its top is read at
// waits 14 and 15 to measure its glide.
TEST_F(DocsFromMenuTest, TopicFourPrintsItsHeadingsAndTheCodeThatMadeThem)
{
    bool box1Shown = false;
    std::string box2;
    int boxTop = 0, boxTopAfterMove = 0;
    const auto seen = playTopic("4", 16, [&](int i) {
        if (i == 0) {
            box1Shown = frmPR().picCommentBox(1).visible();
            savePicture("topic04-screen1");
        }
        if (i == 14)
            boxTop = static_cast<int>(frmPR().picCommentBox(1).top());
        if (i == 15) {
            boxTopAfterMove = static_cast<int>(frmPR().picCommentBox(1).top());
            for (const platform::TextRecord &r : frmPR().picCommentBox(2).surface().transcript())
                box2 += r.text + "\n";
            savePicture("topic04-screen6");
        }
    });
    ASSERT_EQ(seen.size(), 16u);
    EXPECT_TRUE(box1Shown);
    EXPECT_NE(seen[7].find("horiz, vert padding"), std::string::npos);
    EXPECT_NE(seen[7].find(" \"Exponents\","), std::string::npos);
    EXPECT_NE(seen[11].find(" vbYellow, vbYellow, "), std::string::npos);
    // The box glides up nine rows: 225 pixels.
    EXPECT_NEAR(boxTop - boxTopAfterMove, 225 * platform::screen::twipsPerPixelY(), 1);
    EXPECT_NE(box2.find("'@ is really carat"), std::string::npos);
}

// Topic 5 has 27 waits; at wait 15 the colours of three printed lines are read from the panel's
// transcript and the first comment box's text is kept.
TEST_F(DocsFromMenuTest, TopicFiveShowsTheColoursAndTheirCode)
{
    std::optional<platform::Color> stillCyan, red, yellowRun;
    std::string box;
    const auto seen = playTopic("5", 27, [&](int i) {
        if (i == 15) {
            stillCyan = colourOf("Forecolor is still cyan");
            red = colourOf("i'm red just for this line");
            yellowRun = colourOf("embedded color codes");
            for (const platform::TextRecord &r : frmPR().picCommentBox(1).surface().transcript())
                box += r.text + "\n";
            savePicture("topic05-screen5");
        }
        if (i == 18)
            savePicture("topic05-screen7");
        if (i == 22)
            savePicture("topic05-screen8");
    });
    ASSERT_EQ(seen.size(), 27u);
    EXPECT_EQ(stillCyan, colors::Cyan);
    EXPECT_EQ(red, colors::Red);
    EXPECT_EQ(yellowRun, colors::Yellow);
    EXPECT_NE(box.find("/yembedded"), std::string::npos); // printed, not a colour switch
}

// The k-th comment box's transcript, one record per line, each followed by a newline.
std::string boxText(int k)
{
    std::string all;
    for (const platform::TextRecord &r : frmPR().picCommentBox(k).surface().transcript())
        all += r.text + "\n";
    return all;
}

// Topic 6 has 28 waits; between waits 2 and 3 the first comment box rises 250 pixels, and at wait
// 19 the second box must be narrower and shorter than the first.
TEST_F(DocsFromMenuTest, TopicSixDrawsByHandThenPrintsAndShrinksItsBoxes)
{
    double movedTop = 0, preparedTop = 0, wideBox = 0, tightBox = 0, wideHeight = 0, tightHeight = 0;
    std::string listing3;
    const auto seen = playTopic("6", 28, [&](int i) {
        if (i == 2)
            preparedTop = frmPR().picCommentBox(1).top();
        if (i == 3) {
            movedTop = frmPR().picCommentBox(1).top();
            savePicture("topic06-screen1");
        }
        if (i == 11)
            listing3 = boxText(2);
        if (i == 19) {
            wideBox = frmPR().picCommentBox(1).width();
            tightBox = frmPR().picCommentBox(2).width();
            wideHeight = frmPR().picCommentBox(1).height();
            tightHeight = frmPR().picCommentBox(2).height();
            savePicture("topic06-screen5");
        }
    });
    ASSERT_EQ(seen.size(), 28u);
    // Tops are in twips, so 250 pixels become 250 times twips per pixel, within one twip.
    EXPECT_NEAR(preparedTop - movedTop, 250 * platform::screen::twipsPerPixelY(), 1);
    EXPECT_NE(listing3.find("/rPythagorean Theorem/z"), std::string::npos);
    EXPECT_LT(tightBox, wideBox);
    EXPECT_LT(tightHeight, wideHeight);
    EXPECT_NE(seen[27].find("- picCommentBoxWordWrapIndentNarrows"), std::string::npos);
}

// Topic 7 has 22 waits; at wait 6 two notes labels, a stored picture and the second comment box
// are all on screen together.
TEST_F(DocsFromMenuTest, TopicSevenComparesTheThreeWaysSideBySide)
{
    bool allThree = false, arrowsLabelled = false;
    std::string menuLabel;
    const auto seen = playTopic("7", 22, [&](int i) {
        if (i == 6) {
            allThree = frmPR().picNotes(1).visible() && frmPR().picNotes(2).visible() &&
                frmPR().picGalleryImage(1).visible() && frmPR().picCommentBox(2).visible();
            menuLabel = frmPR().lblNotes(2).caption();
            savePicture("topic07-screen2");
        }
        if (i == 9) {
            arrowsLabelled = frmPR().picNotes(2).visible() && frmPR().picNotes(3).visible();
            savePicture("topic07-screen3");
        }
        if (i == 13)
            savePicture("topic07-screen4");
    });
    ASSERT_EQ(seen.size(), 22u);
    EXPECT_TRUE(allThree);
    // Four carriage returns in the second label's caption give five lines.
    EXPECT_EQ(std::count(menuLabel.begin(), menuLabel.end(), '\r'), 4);
    EXPECT_TRUE(arrowsLabelled);
    EXPECT_NE(seen[7].find("\"Tom is t years old\""), std::string::npos);
}

// Topic 8 has 13 waits; between waits 11 and 12 the print-cell table slides down 62 pixels, and at
// wait 12 its first two cells read 3.45 and 4.56.
TEST_F(DocsFromMenuTest, TopicEightFillsTwoPrintCellsAndSlidesTheTableDown)
{
    double before = 0, after = 0;
    std::string cell1, cell2;
    const auto seen = playTopic("8", 13, [&](int i) {
        if (i == 11)
            before = frmPR().picPrintCellBox.top();
        if (i == 12) {
            after = frmPR().picPrintCellBox.top();
            for (const platform::TextRecord &r : frmPR().picPrintCell(1).surface().transcript())
                cell1 += r.text;
            for (const platform::TextRecord &r : frmPR().picPrintCell(2).surface().transcript())
                cell2 += r.text;
            savePicture("topic08-screen4");
        }
    });
    ASSERT_EQ(seen.size(), 13u);
    EXPECT_NEAR(after - before, 62 * platform::screen::twipsPerPixelY(), 1);
    EXPECT_EQ(cell1, "3.45");
    EXPECT_EQ(cell2, "4.56");
    EXPECT_NE(seen[10].find("picPrintCellPrint 1, wstring$, vbBlack"), std::string::npos);
}

// Topic 9 has 35 waits; at wait 6 the ink in row 15, columns 14 to 27, must be found again in
// equal amount two rows below, in row 17.
TEST_F(DocsFromMenuTest, TopicNineCopiesTheEquationAndWalksTheAnimationRoutines)
{
    int inkRow15 = 0, inkRow17 = 0;
    const auto seen = playTopic("9", 35, [&](int i) {
        if (i == 6) {
            inkRow15 = lessonplay::countPanelInk(lessonplay::cellsOfRow(15, 14, 27));
            inkRow17 = lessonplay::countPanelInk(lessonplay::cellsOfRow(17, 14, 27));
            savePicture("topic09-copy");
        }
        if (i == 16)
            savePicture("topic09-parameters");
        if (i == 26)
            savePicture("topic09-anim3");
        if (i == 34)
            savePicture("topic09-end");
    });
    ASSERT_EQ(seen.size(), 35u);
    EXPECT_GT(inkRow15, 100); // the original stays
    EXPECT_EQ(inkRow17, inkRow15); // and a copy stands two rows down
}

// Topic 10 has 11 waits; between waits 5 and 6 the first comment box moves 80 pixels right and 50
// pixels down, compared in twips within one twip.
TEST_F(DocsFromMenuTest, TopicTenGlidesTheCommentBoxRightThenDown)
{
    double left0 = 0, top0 = 0, left1 = 0, top1 = 0;
    const auto seen = playTopic("10", 11, [&](int i) {
        if (i == 5) {
            left0 = frmPR().picCommentBox(1).left();
            top0 = frmPR().picCommentBox(1).top();
        }
        if (i == 6) {
            left1 = frmPR().picCommentBox(1).left();
            top1 = frmPR().picCommentBox(1).top();
            savePicture("topic10-moved");
        }
    });
    ASSERT_EQ(seen.size(), 11u);
    EXPECT_NEAR(left1 - left0, 80 * platform::screen::twipsPerPixelX(), 1);
    EXPECT_NEAR(top1 - top0, 50 * platform::screen::twipsPerPixelY(), 1);
    EXPECT_NE(seen[10].find("ctrlMove lblNotes(2),-3,4,\"V\",50"), std::string::npos);
}

// Topic 11 is played by hand because it restarts and picks from the routine list. The first wait
// restarts the lesson with picNav(1), the topic menu is answered with 11 again, and the list must
// hold 26 routines both times, not twice as many. The student then picks items 23 and 24 and
// returns to the menu.
TEST_F(DocsFromMenuTest, TopicElevenListsTheDrawingRoutinesOnceAndKeepsTheFloodFillInItsArea)
{
    FrmMenu &m = openMenu();
    student.setWaitLimit(100000);
    menuEntry("11");
    int firstCount = 0, secondCount = 0;
    std::string firstSignature, paintSignature;
    int redAbove = -1, redInside = 0, redInsideTriangle = 0;
    student.when(atPause, [&] {
        firstCount = frmPR().lstDrawingSubs.listCount();
        firstSignature = boxText(1);
        savePicture("topic11-bracket");
        clock.advance(1);
        testsupport::click(frmPR().picNav(1)); // a restart: the topic menu again
    }, "restart the lesson");
    menuEntry("11");
    student.when(atPause, [&] {
        secondCount = frmPR().lstDrawingSubs.listCount();
        clock.advance(1);
        testsupport::clickListItem(frmPR().lstDrawingSubs, 23); // ovPaint
    }, "choose ovPaint");
    student.when(atPause, [&] {
        paintSignature = boxText(1);
        // Above the demonstration area (rows 2 to 13) nothing turned red; inside it did.
        redAbove = lessonplay::countPanelPixels({0, 0, 672, 5 + 25 * 12 + 4}, colors::Red);
        redInside = lessonplay::countPanelPixels({16, 5 + 25 * 12 + 4, 656, 5 + 25 * 21 + 4}, colors::Red);
        savePicture("topic11-ovpaint");
        clock.advance(1);
        testsupport::clickListItem(frmPR().lstDrawingSubs, 24); // Paint2
    }, "choose Paint2");
    student.when(atPause, [&] {
        // The triangle (pixels (616, 442), (504, 468), (584, 492)) filled inside only.
        redInsideTriangle = lessonplay::countPanelPixels({504, 442, 617, 493}, colors::Red);
        // redAbove is the sum of both counts taken after each fill, so it is 0 only if neither
        // fill reached above the area.
        redAbove += lessonplay::countPanelPixels({0, 0, 672, 5 + 25 * 12 + 4}, colors::Red);
        savePicture("topic11-paint2");
        clock.advance(1);
        testsupport::click(frmPR().cmdNavigate(3));
    }, "return to menu");
    pressHiddenKey(m);
    EXPECT_TRUE(student.finished());
    EXPECT_EQ(firstCount, 26);
    EXPECT_EQ(secondCount, 26);
    EXPECT_NE(firstSignature.find("Sub Bracket(rp, cp, wd, th, Optional dir)"), std::string::npos);
    EXPECT_NE(paintSignature.find("Sub ovPaint("), std::string::npos);
    EXPECT_EQ(redAbove, 0);
    EXPECT_GT(redInside, 10000);
    EXPECT_GT(redInsideTriangle, 300);
    EXPECT_FALSE(frmPRLoaded());
}

// Topic 12 has 9 waits; at wait 7 the four drawn codes after "New way: " in row 20 must leave more
// than 50 ink pixels in columns 10 to 16.
TEST_F(DocsFromMenuTest, TopicTwelvePrintsTheFourCharactersTheOldWayAndTheNewWay)
{
    int newWayInk = 0;
    const auto seen = playTopic("12", 9, [&](int i) {
        if (i == 7) {
            // "New way: " on row 20 takes columns 1 to 9; the four drawn codes follow.
            newWayInk = lessonplay::countPanelInk(lessonplay::cellsOfRow(20, 10, 16));
            savePicture("topic12-old-and-new");
        }
    });
    ASSERT_EQ(seen.size(), 9u);
    EXPECT_NE(seen[1].find("CHR$(249)"), std::string::npos);
    EXPECT_NE(seen[4].find("routines that print in these end up\ncalling these routines:\n"),
              std::string::npos);
    EXPECT_NE(seen[7].find("Old way: "), std::string::npos);
    EXPECT_GT(newWayInk, 50);
    EXPECT_NE(seen[8].find("frmPR.pnlLesson.Print"), std::string::npos);
}

// Topic 13 has 20 waits; at wait 3 the panel is read in 16 by 29 pixel cells on its blue
// background for the raised digits.
TEST_F(DocsFromMenuTest, TopicThirteenRunsTheFourWaysOfPrintingExponentsBesideTheirCode)
{
    RaisedCodes sample;
    const auto seen = playTopic("13", 20, [&](int i) {
        if (i == 3) {
            sample = raisedCodesIn(frmPR().pnlLesson.surface(), colors::Blue, 16, 29);
            savePicture("topic13-exponent-characters");
        }
        if (i == 5)
            savePicture("topic13-exponent1");
        if (i == 9)
            savePicture("topic13-wordwrap");
    });
    ASSERT_EQ(seen.size(), 20u);
    // Way (1): x followed by the raised digits 1 to 9, all above the x's foot.
    EXPECT_EQ(sample.count, 9);
    EXPECT_EQ(sample.raised, 9);
    EXPECT_NE(seen[5].find("ovPrintExponent1 \"23\", 12"), std::string::npos);
    EXPECT_NE(seen[7].find("ovPrintExponentExpression \"x^a^x^b^"), std::string::npos); // "^" as it is
    EXPECT_NE(seen[9].find("\\rPythagorean"), std::string::npos);
    EXPECT_NE(seen[19].find("exponent size of 8 or 10."), std::string::npos);
}

} // namespace
