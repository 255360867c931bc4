#pragma once

// The pie of "Fractions and Mixed Numbers": a yellow disc with a black edge at fine-grid (70, 72),
// cut into equal slices by black radii, the first slices eaten (filled light grey).

// The disc, radius PlotX(36) pixels.
void DrawPie();
// The radii of `slices` equal slices (slice k between (k - 1) and k times 360 / slices degrees,
// counter-clockwise from 3 o'clock), then slices 1 to `eaten` filled grey from their seeds.
void DrawSlices(int slices, int eaten);
// The pixel (x, y) from which slice k of a pie of `slices` is filled; {0, 0} when none is given.
struct PieSeed {
    int x = 0, y = 0;
};
PieSeed SliceSeed(int slices, int k);
