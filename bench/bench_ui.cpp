// Speed of the ui layer: a long lesson's word labels, and the virtual clock.
#include <benchmark/benchmark.h>

#include "ui/headless/headless_environment.h"
#include "ui/ui.h"

namespace bench_ui {

class LessonForm : public ui::Form {
public:
    explicit LessonForm(ui::Environment& env) : ui::Form(env, "LessonForm") {}
    ui::PictureBox& Page = Add<ui::PictureBox>("Page");
    ui::ControlArray<ui::Label> Words{*this, "Words"};
    ui::Timer& Watcher = Add<ui::Timer>("Watcher");
};

// 5,000 labels loaded into an array, each given a word and measured by auto-size:
// the full text of a long lesson.
void BM_LabelArrayLoad5000(benchmark::State& state) {
    static const char* const words[] = {"The", " ", "quick", "学习", "brown", ",", "fox", "英语"};
    for (auto _ : state) {
        ui::HeadlessEnvironment env;
        LessonForm form(env);
        auto& tpl = form.Words[0];
        tpl.SetContainer(&form.Page);
        tpl.SetAutoSize(true);
        tpl.SetBackStyle(ui::Transparent);
        double x = 0;
        for (int i = 1; i <= 5000; ++i) {
            ui::Label& w = form.Words.Load(i);
            w.SetCaption(words[i % 8]);
            w.Move(x, 0);
            w.SetVisible(true);
            x += w.Width();
        }
        benchmark::DoNotOptimize(x);
    }
    state.SetItemsProcessed(state.iterations() * 5000);
}
BENCHMARK(BM_LabelArrayLoad5000)->Unit(benchmark::kMillisecond);

// 1,000,000 ticks of a 10 ms timer on the virtual clock.
void BM_VirtualTimerTicks(benchmark::State& state) {
    for (auto _ : state) {
        ui::HeadlessEnvironment env;
        LessonForm form(env);
        long ticks = 0;
        form.Watcher.Tick = [&] { ++ticks; };
        form.Watcher.SetInterval(10);
        env.Advance(10'000'000);
        if (ticks != 1'000'000) state.SkipWithError("wrong tick count");
        benchmark::DoNotOptimize(ticks);
    }
    state.SetItemsProcessed(state.iterations() * 1'000'000);
}
BENCHMARK(BM_VirtualTimerTicks)->Unit(benchmark::kMillisecond);

}  // namespace bench_ui
