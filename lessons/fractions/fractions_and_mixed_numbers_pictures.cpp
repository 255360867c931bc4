/*
 * Draws the pie on the lesson panel. DrawPie paints the disc. DrawSlices adds the radii, then
 * floods each eaten slice grey from a fixed seed point that SliceSeed looks up in kSeeds. Draw
 * settings are saved and restored around the circle calls.
 */
#include "lessons/fractions/fractions_and_mixed_numbers_pictures.h"

#include "engine/flow/lesson_kit.h"

namespace {

// The slice angles use full-precision pi, not the frame's stored gPi.
constexpr double PiFull = 3.14159265358979;
constexpr double CentreX = 70, CentreY = 72, Radius = 36;
constexpr platform::Color EatenGrey = platform::rgb(192, 192, 192);

// Fill seeds on the 8-per-cell grid, per pie of 3 to 7 slices, slice 1 first.
struct GridPoint {
    int x, y;
};
// Row slices - 3, column k - 1. A pie of n slices has n - 1 seeds, so its last slice has none.
constexpr GridPoint kSeeds[5][6] = {
    {{90, 65}, {70, 72}},
    {{90, 65}, {70, 65}, {70, 80}},
    {{90, 67}, {80, 65}, {70, 72}, {75, 80}},
    {{90, 67}, {80, 65}, {70, 68}, {70, 77}, {80, 80}},
    {{90, 67}, {80, 65}, {70, 57}, {70, 72}, {70, 87}, {80, 80}},
};

platform::Surface &panel()
{
    return frmPR().pnlLesson.surface();
}

} // namespace

void DrawPie()
{
    SaveDrawSettings();
    SetDrawSettings(0, colors::Yellow, colors::Black, 2);
    panel().circle(PlotX(CentreX), PlotY(CentreY), PlotX(Radius));
    RestoreDrawSettings();
}

PieSeed SliceSeed(int slices, int k)
{
    // Out of range, or the last slice (k = slices, e.g. slice 3 of 3), gives {0, 0}.
    if (slices < 3 || slices > 7 || k < 1 || k >= slices)
        return {};
    const GridPoint g = kSeeds[slices - 3][k - 1];
    return {PlotX8(g.x), PlotY8(g.y)};
}

void DrawSlices(int slices, int eaten)
{
    SaveDrawSettings();
    SetDrawSettings(1, colors::Yellow, colors::Black, 2);
    for (int k = 1; k <= slices; ++k)
        panel().circle(PlotX(CentreX), PlotY(CentreY), PlotX(Radius), std::nullopt, -0.0001,
                       -(k * 2 * PiFull / slices));
    RestoreDrawSettings();
    for (int k = 1; k <= eaten; ++k) {
        const PieSeed s = SliceSeed(slices, k);
        // An x of 0 marks no seed, and the slice is left unpainted; ovPaint takes y before x.
        if (s.x != 0)
            ovPaint(s.y, s.x, EatenGrey, colors::Black);
    }
}
