// Drawing costs of the lesson panel: one animation step and one full screen of lesson text.

#include "platform/fonts.h"
#include "platform/surface.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using platform::Font;
using platform::Surface;

// The lesson panel is 672 x 589 pixels; an animated band of one text row (640 x 25) moves one
// pixel down per step: a block copy onto itself, overlapping in all but one line, then the
// vacated line painted in the background colour.
void BM_AnimationStep(benchmark::State &state)
{
    Surface panel(672, 589, platform::colors::Blue);
    panel.textOut(16, 100, std::string(40, 'X'), Font{"Courier New", 20, true}, platform::colors::White);
    int y = 100;
    for (auto _ : state) {
        panel.bitBlt(16, y + 1, 640, 25, panel, 16, y);
        panel.fillRect(16, y, 656, y + 1, platform::colors::Blue);
        y = y < 500 ? y + 1 : 100;
    }
    benchmark::DoNotOptimize(panel.image().constBits());
}
BENCHMARK(BM_AnimationStep)->Unit(benchmark::kMicrosecond);

// A full screen of lesson text: 22 lines of 40 characters in the lesson font, one textOut per line.
void BM_FullTextScreen(benchmark::State &state)
{
    Surface panel(672, 589, platform::colors::Blue);
    const Font lesson{"Courier New", 20, true};
    std::string lines[22];
    for (int r = 0; r < 22; ++r) {
        for (int c = 0; c < 40; ++c)
            lines[r].push_back(char(33 + (r * 40 + c) % 94));
    }
    for (auto _ : state) {
        for (int r = 0; r < 22; ++r)
            panel.textOut(16, 5 + 25 * r, lines[r], lesson, platform::colors::White);
        state.PauseTiming();
        panel.cls(); // the transcript would otherwise grow without bound
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * 22 * 40);
}
BENCHMARK(BM_FullTextScreen)->Unit(benchmark::kMicrosecond);

} // namespace
