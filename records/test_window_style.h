#pragma once

// The look the test windows share (lesson test and unit test results, the problem review and
// the unit test start dialog): pale yellow windows, bold Arial, a dark blue centred title.

#include "platform/color.h"
#include "platform/fonts.h"
#include "platform/forms.h"
#include "platform/runtime.h"

#include <string>

namespace testwindow {

constexpr platform::Color Back = platform::rgb(255, 255, 224);
constexpr platform::Color TitleColor = platform::rgb(0, 0, 192);

inline platform::Font arial(double size, bool bold)
{
    return platform::makeFont("Arial", size, bold);
}

inline void styleLabel(platform::Label &l, double size, bool bold,
                       platform::Align align = platform::Align::Left)
{
    l.setFont(arial(size, bold));
    l.setAlignment(align);
    l.setBackTransparent(true);
}

// A bold, centred, dark blue title label.
inline void styleTitle(platform::Label &l, double size)
{
    styleLabel(l, size, true, platform::Align::Center);
    l.setForeColor(TitleColor);
}

// A window closes by its own buttons; the handlers let pending events run once afterwards.
inline void closeWindow(platform::Form &f)
{
    f.unload();
    platform::doEvents();
}

// A button with its caption in bold Arial.
inline void placeButton(platform::CommandButton &b, const std::string &caption, double size,
                        double left, double top, double width, double height)
{
    b.setCaption(caption);
    b.setFont(arial(size, true));
    b.move(left, top, width, height);
}

} // namespace testwindow
