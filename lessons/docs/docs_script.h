#pragma once

// The documentation lesson's script: the frame every topic uses (a new screen, the title bar,
// the wait, the way out) and one member per topic. Topic scripts live in docs_topic*.cpp.

#include <string>
#include <vector>

// The Pythagorean comment of the comment-box topics, and the listing line that builds it (with
// "/" for the backslash of its colour codes, so that a box prints them).
std::string PythagoreanComment();
std::string PythagoreanListingLine();

// The 26 routine names of the drawing-routines list, in the list's order.
std::vector<std::string> DrawingRoutineNames();

class DocsScript {
public:
    // One call of the lesson: the topic menu until the lesson is left or restarted.
    void run();

    // Thrown by Leave, caught by run.
    struct Left {};

private:
    // ---- the frame ---------------------------------------------------------------------------
    void NewScreen();
    // The wait between two steps: the continue button, a click on the panel.
    void Pause();
    void WaitForClick();
    [[noreturn]] void Leave();
    void LocateAt();
    // The first line of every screen of topics 1 to 13: the title inverted over row 3, then
    // (with blankLine) one empty line so that the text begins at row 5.
    void TitleBar(const std::string &title, bool blankLine = true);

    void topicMenu();
    void runTopic(int topic);

    // ---- the topics ------------------------------------------------------------------------
    void Topic0();  // experimental tryouts
    void Topic1();  // notes labels
    void Topic2();  // hidden-form images
    void Topic3();  // transparent images
    void Topic4();  // shadowed heading
    void Topic5();  // printing explorations
    void Topic6();  // comment boxes
    void Topic7();  // comment comparison
    void Topic8();  // print cells
    void Topic9();  // animation types
    void Topic10(); // moving controls
    void Topic11(); // drawing routines
    void Topic12(); // special characters
    void Topic13(); // exponent printing
    void Topic14(); // the image viewer
    void Topic15(); // the testing counter

    double row = 0, col = 0; // LocateAt's position
    std::string message;     // shown with the menu again after an entry it could not take
};
