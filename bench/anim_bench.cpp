// Animation on the real lesson panel: one pixel step of a text row (copy, vacated line,
// refresh), and a whole one-row move through Anim with the waits scaled to nothing, per step.

#include "engine/graphics/anim.h"
#include "engine/text/frmpr.h"
#include "engine/text/state.h"
#include "platform/runtime.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

void preparePanel()
{
    FrmPR &f = frmPR();
    f.show();
    platform::Surface &s = f.pnlLesson.surface();
    s.cls();
    s.textOut(16, 209, std::string(40, 'X'), platform::Font{"Courier New", 20, true}, platform::colors::White);
}

void BM_AnimStepLessonPanel(benchmark::State &state)
{
    preparePanel();
    platform::PictureBox &panel = frmPR().pnlLesson;
    int x = 16, y = 209;
    long i = 0;
    for (auto _ : state) {
        graphics::animStepPixels(panel.surface(), x, y, 640, 25, 2, graphics::AnimMode::Erase, ++i, gAnimEraseColor);
        panel.refresh();
        if (y > 500) {
            y = 209;
            i = 0;
        }
    }
    benchmark::DoNotOptimize(panel.surface().image().constBits());
}
BENCHMARK(BM_AnimStepLessonPanel)->Unit(benchmark::kMicrosecond);

// Anim 10, 1, 40, 1, 2, 1, 0, 1: 25 steps, each with its Delay (scale 0: events delivered once).
void BM_AnimOneRowDownPerStep(benchmark::State &state)
{
    preparePanel();
    platform::setDelayScale(0);
    for (auto _ : state) {
        Anim(10, 1, 40, 1, 2, 1, 0, 1);
        Anim(11, 1, 40, 1, 1, 1, 0, 1);
    }
    state.SetItemsProcessed(state.iterations() * 50);
    platform::setDelayScale(1);
}
BENCHMARK(BM_AnimOneRowDownPerStep)->Unit(benchmark::kMillisecond);

} // namespace
