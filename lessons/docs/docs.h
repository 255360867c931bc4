#pragma once

// The authors' documentation lesson: a topic menu in a notes label, a topic number typed into an
// input box, and for each topic screens that explain a family of the engine's routines, show
// example calls as code listings and then make those calls, so that the result stands beside
// its explanation. No unit of the course lists it; the course menu's hidden key starts it.

#include <optional>
#include <string>

// The lesson module's main procedure, as the dispatcher calls it for "OURDOCUMENTATION".
void Docs();

// What the shell hands in: the authors' image viewer of topic 14, shown modally.
struct DocsHooks {
    void (*showImageViewer)() = nullptr;
};
inline DocsHooks gDocsHooks;

// The caption of every screen of the lesson.
inline constexpr const char *DocsCaption = "Our Documentation";

// What a typed entry of the topic menu asks for: a topic 0 to 15, leaving the lesson (16, or
// Cancel), or the menu again, with a short message where the entry is no number the menu can
// take (no message for a plain number outside 0 to 16).
struct DocsMenuChoice {
    enum class Kind { Topic, Leave, MenuAgain };
    Kind kind = Kind::MenuAgain;
    int topic = -1;
    std::string message;
    bool operator==(const DocsMenuChoice &) const = default;
};

// The message shown with the menu again for an entry the menu cannot take.
inline constexpr const char *DocsMenuEntryMessage = "Enter a whole number from 0 to 16.";

// nullopt is Cancel.
DocsMenuChoice ReadDocsMenuEntry(const std::optional<std::string> &entry);

// The testing counter topic 15 stores for a typed text: the number at its start (0 when it
// starts with none), rounded half to even and kept within the 16-bit range.
int DocsTestingCounterFor(const std::string &typed);
