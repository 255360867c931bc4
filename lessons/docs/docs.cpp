// The documentation lesson's frame: the prologue, the topic menu and its entry rules, the
// subroutines every topic script uses, and the two small topics 14 and 15.

#include "lessons/docs/docs.h"

#include "lessons/docs/docs_pictures.h"
#include "lessons/docs/docs_script.h"

#include "engine/flow/fail.h"
#include "engine/flow/layer_hooks.h"
#include "engine/flow/lesson_kit.h"
#include "engine/flow/screen.h"

#include "platform/runtime.h"

#include <cmath>
#include <cstdlib>

namespace {

constexpr double TwipsLeft = 2500;
constexpr double TwipsTop = 6200;

// The topic menu's lines after its heading, in the menu's order.
constexpr const char *kMenuLines[17] = {
    "  0. See new experimental stuff",
    "  1. Using lblNotes() - to show comments",
    "  2. Displaying images stored on a hidden form",
    "  3. Displaying transparent images",
    "  4. Printing a shadowed heading",
    "  5. Explorations in Printing",
    "  6. Using picCommentBox() - to show comments",
    "  7. Comparing Ways of Showing Comments",
    "  8. Using Print Cells",
    "  9. Types of animation",
    " 10. Moving controls smoothly",
    " 11. Drawing in the lesson window (arrows, etc.)",
    " 12. How i Print 4 Special Characters",
    " 13. Ways of Printing Exponents",
    " 14. View picGallery() images",
    " 15. Enter testing counter",
    " 16. Leave lesson",
};

std::string menuText()
{
    std::string text = std::string(" Pick the documentation you want to see") + '\r' + '\r';
    for (int i = 0; i <= 16; ++i) {
        text += kMenuLines[i];
        if (i < 16)
            text += '\r';
    }
    return text;
}

std::optional<std::string> askNumber(const std::string &prompt)
{
    platform::InputRequest request;
    request.prompt = prompt;
    request.leftTwips = static_cast<int>(TwipsLeft);
    request.topTwips = static_cast<int>(TwipsTop);
    return platform::dialogs().input(request);
}

// A test mode that a section button of this lesson started must not reach a later lesson.
void clearTestMode()
{
    gLessonTestMode = 0;
    gLessonTestItem = 0;
    gTestInProgress = 0;
}

// Blanks, an optional sign, digits with at most one decimal point (at least one digit), an
// optional exponent (e or d, optional sign, digits), blanks; nothing else.
bool IsPlainNumber(const std::string &s)
{
    std::size_t i = 0;
    const auto blanks = [&] {
        while (i < s.size() && (s[i] == ' ' || s[i] == '\t'))
            ++i;
    };
    const auto digits = [&] {
        const std::size_t from = i;
        while (i < s.size() && s[i] >= '0' && s[i] <= '9')
            ++i;
        return i - from;
    };
    blanks();
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        ++i;
    std::size_t mantissa = digits();
    if (i < s.size() && s[i] == '.') {
        ++i;
        mantissa += digits();
    }
    if (mantissa == 0)
        return false;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E' || s[i] == 'd' || s[i] == 'D')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-'))
            ++i;
        if (digits() == 0)
            return false;
    }
    blanks();
    return i == s.size();
}

} // namespace

DocsMenuChoice ReadDocsMenuEntry(const std::optional<std::string> &entry)
{
    using Kind = DocsMenuChoice::Kind;
    if (!entry)
        return {Kind::Leave, 16, {}};
    // A number as a comparison with a number reads it: blanks around it, a sign, digits with one
    // decimal point, an exponent; nothing else.
    if (!IsPlainNumber(*entry))
        return {Kind::MenuAgain, -1, DocsMenuEntryMessage};
    std::string text = *entry;
    for (char &c : text)
        if (c == 'd' || c == 'D')
            c = 'e';
    const double value = std::strtod(text.c_str(), nullptr);
    if (!std::isfinite(value) || value < -32768 || value > 32767)
        return {Kind::MenuAgain, -1, DocsMenuEntryMessage};
    if (value < 0 || value > 16)
        return {Kind::MenuAgain, -1, {}};
    if (value == 0)
        return {Kind::Topic, 0, {}};
    if (value == 16)
        return {Kind::Leave, 16, {}};
    const int topic = platform::CInt(value);
    // A fraction that rounds to 0 or 16 names no topic.
    if (topic == 0 || topic == 16)
        return {Kind::MenuAgain, -1, DocsMenuEntryMessage};
    return {Kind::Topic, topic, {}};
}

int DocsTestingCounterFor(const std::string &typed)
{
    const double value = platform::Val(typed);
    if (!std::isfinite(value))
        return 0;
    if (value >= 32767)
        return 32767;
    if (value <= -32768)
        return -32768;
    return platform::CInt(value);
}

void Docs()
{
    DocsScript script;
    script.run();
}

// ---- the frame ------------------------------------------------------------------------------------

void DocsScript::run()
{
    platform::waitUntil([] { return gLessonWindowActive != 0; });
    gPi = 3.14159265359;
    RegisterDocsPictures();
    // The lesson has no concept screens: no screen counter, no screen-number boxes.
    gNumScreens = 0;
    gScreenNum = 0;
    clearTestMode();
    gLessonName = DocsCaption;
    try {
        for (;;) {
            gScreenType = 9;
            topicMenu();
        }
    } catch (const Left &) {
    }
}

void DocsScript::NewScreen()
{
    Header(gLessonName);
    frmPR().lblScreenNumber.setVisible(false);
}

void DocsScript::Pause()
{
    if (gScreenType != 9)
        return;
    ShowNavButtons();
    frmPR().picScreenBox.setVisible(false);
    WaitForClick();
}

void DocsScript::WaitForClick()
{
    gContinue = 0;
    gScreenStartTime = platform::monotonicSeconds();
    platform::waitUntil([] { return gContinue != 0; });
    if (gReturnToMenu == 1 || gRestartLesson == 1)
        Leave();
}

void DocsScript::Leave()
{
    ReleaseCtrl();
    clearTestMode();
    // The counter answers waits only inside this lesson; a restart stays inside it.
    if (gRestartLesson != 1)
        gTestingCounter = 0;
    throw Left{};
}

void DocsScript::LocateAt()
{
    Locate(row, col);
}

void DocsScript::TitleBar(const std::string &title, bool blankLine)
{
    NewScreen();
    Locate(3, 1);
    ovPrint(title);
    ovDrawBoxInverse(3, 1, 3, static_cast<double>(title.size()));
    if (blankLine)
        ovPrint("");
}

void DocsScript::topicMenu()
{
    NewScreen();
    lblNotesPrepare(1, 2.5f, 1, menuText(), colors::White, colors::Blue, "", -1, 0, 10);
    lblNotesShow(1);
    if (!message.empty()) {
        Locate(22, 1);
        ovColorPrint(message, colors::Yellow);
        message.clear();
    }
    const DocsMenuChoice choice = ReadDocsMenuEntry(askNumber("Enter a number from 0 to 16"));
    switch (choice.kind) {
    case DocsMenuChoice::Kind::Leave:
        Leave();
    case DocsMenuChoice::Kind::MenuAgain:
        message = choice.message;
        return;
    case DocsMenuChoice::Kind::Topic:
        runTopic(choice.topic);
        return;
    }
}

void DocsScript::runTopic(int topic)
{
    switch (topic) {
    case 0:
        Topic0();
        break;
    case 1:
        Topic1();
        break;
    case 2:
        Topic2();
        break;
    case 3:
        Topic3();
        break;
    case 4:
        Topic4();
        break;
    case 5:
        Topic5();
        break;
    case 6:
        Topic6();
        break;
    case 7:
        Topic7();
        break;
    case 8:
        Topic8();
        break;
    case 9:
        Topic9();
        break;
    case 10:
        Topic10();
        break;
    case 11:
        Topic11();
        break;
    case 12:
        Topic12();
        break;
    case 13:
        Topic13();
        break;
    case 14:
        Topic14();
        break;
    case 15:
        Topic15();
        break;
    default:
        break;
    }
}

// ---- topics 14 and 15 -----------------------------------------------------------------------------

void DocsScript::Topic14()
{
    // No screen of its own: the menu stays behind the viewer.
    Required(gDocsHooks.showImageViewer, "the image viewer")();
}

void DocsScript::Topic15()
{
    const std::optional<std::string> typed = askNumber("Enter testing counter (e.g., 25)");
    gTestingCounter = DocsTestingCounterFor(typed.value_or(std::string()));
    Leave();
}
