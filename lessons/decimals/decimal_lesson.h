#pragma once

// The script of the decimal and percent review lessons: their explanations speak a sentence at a
// time in the wiper box, each one replacing the last.

#include "engine/flow/lesson_kit.h"

#include <string>

class DecimalLessonScript : public LessonScript {
protected:
    // A new sentence in the wiper box, the one before wiped away first.
    static void say(const std::string &text)
    {
        wbWipe();
        wbWordWrap(text);
    }
    // The same, then a pause for CONTINUE.
    void sayAndPause(const std::string &text)
    {
        say(text);
        Pause();
    }
};
