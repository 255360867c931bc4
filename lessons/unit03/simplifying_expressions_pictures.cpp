// The stored picture of the lesson Simplifying Expressions: the three rules its examples use, as
// bulleted lines in blue bold type on light cyan (picture 15).

#include "lessons/unit03/simplifying_expressions.h"

#include "engine/panels/panels.h"

#include "platform/color.h"
#include "platform/fonts.h"
#include "platform/surface.h"

namespace {

using platform::Surface;
namespace colors = platform::colors;

void paintRules(Surface &s)
{
    s.fillRect(0, 0, s.width(), s.height(), colors::PaleCyan);
    platform::Font f;
    f.name = "Arial";
    f.size = 16;
    f.bold = true;
    const char *const lines[] = {"Commutative Property of Addition", "Distributive Property",
                                 "Substitution Property"};
    // Three lines spread over the height, each after a square bullet.
    const int step = s.height() / 3;
    for (int i = 0; i < 3; ++i) {
        const int middle = step / 2 + i * step;
        s.fillRect(28, middle - 5, 38, middle + 5, colors::Blue);
        s.textOut(52, middle - 13, lines[i], f, colors::Blue);
    }
}

} // namespace

void RegisterSimplifyingExpressionsPictures()
{
    static const bool registered = [] {
        registerGalleryPainter(15, &paintRules);
        return true;
    }();
    (void)registered;
}

namespace {
// The picture is in the store from the program's start, for anything that shows stored pictures
// before the lesson has run.
const bool kPicturesRegistered = (RegisterSimplifyingExpressionsPictures(), true);
} // namespace
