// The stored picture of the lesson Multiplying Fractions: the rule a/b . c/d = ac/bd under the
// heading "Multiplication of Fractions", in bold italic type on light cyan (picture 16).

#include "lessons/fractions/multiplying_fractions.h"

#include "engine/panels/panels.h"

#include "platform/chars.h"
#include "platform/color.h"
#include "platform/fonts.h"
#include "platform/surface.h"

namespace {

using platform::Surface;
namespace colors = platform::colors;

// One built-up fraction centred on column x: the parts above and below a 3-pixel bar.
void fraction(Surface &s, int x, int barY, int halfWidth, const std::string &num, const std::string &den,
              const platform::Font &f)
{
    const int nw = int(s.textWidth(num)), dw = int(s.textWidth(den));
    s.textOut(x - nw / 2, barY - 26, num, f, colors::Black);
    s.fillRect(x - halfWidth, barY, x + halfWidth + 1, barY + 3, colors::Black);
    s.textOut(x - dw / 2, barY + 5, den, f, colors::Black);
}

void paintRule(Surface &s)
{
    s.fillRect(0, 0, s.width(), s.height(), colors::LightCyan);
    const platform::Font heading = platform::makeFont("Times New Roman", 14, true, true);
    const std::string title = "Multiplication of Fractions";
    s.setFont(heading);
    s.textOut((s.width() - int(s.textWidth(title))) / 2, 6, title, heading, colors::Red);
    const platform::Font f = platform::makeFont("Times New Roman", 16, true, true);
    s.setFont(f);
    const std::string dot = "\xB7";
    const int bar = 72;
    fraction(s, 36, bar, 10, "a", "b", f);
    s.textOut(56, bar - 11, dot, f, colors::Black);
    fraction(s, 80, bar, 10, "c", "d", f);
    s.textOut(104, bar - 11, "=", f, colors::Black);
    fraction(s, 160, bar, 28, "a " + dot + " c", "b " + dot + " d", f);
}

} // namespace

void RegisterMultiplyingFractionsPictures()
{
    static const bool registered = [] {
        registerGalleryPainter(16, &paintRule);
        return true;
    }();
    (void)registered;
}

namespace {
// The picture is in the store from the program's start, for anything that shows stored pictures
// before the lesson has run.
const bool kPicturesRegistered = (RegisterMultiplyingFractionsPictures(), true);
} // namespace
