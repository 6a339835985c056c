// Tween and UI costs: a steady frame with many running tweens (value, typing, shake) and pointer
// hit-testing over a menu-sized UI tree. Both report heap allocations per steady frame.
#include <benchmark/benchmark.h>

#include <string>

#include "AllocCounter.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"

namespace {

struct Target : lw::Component {
    float value = 0;
};

// N forever-looping float tweens plus a long typing tween and a shake, all running.
void BM_FrameRunningTweens(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    lw::Engine engine;
    lw::GameObject* go = engine.scene().CreateObject("tweened");
    auto* target = go->AddComponent<Target>();
    for (int i = 0; i < count; ++i) {
        lw::Tweens::To(
            *target, [target] { return target->value; }, [target](float v) { target->value = v; }, 1.0f,
            0.5f + 0.001f * static_cast<float>(i))
            ->SetEase(lw::Ease::InOutQuad)
            ->SetLoops(-1, lw::LoopType::Yoyo);
    }
    auto* text = go->AddComponent<lw::Text>();
    lw::Tweens::TypeText(*text, std::string(4000, 'x'), 1e6f)->SetEase(lw::Ease::Linear);
    lw::Tweens::ShakePosition(go->transform, 1e6f, 20.0f, 2, 40.0f);
    for (int i = 0; i < 3; ++i) engine.Tick(1.0f / 60.0f);
    std::int64_t frames = lw::bench::RunSteadyFrames(state, engine);
    state.counters["ns_per_tween"] = lw::bench::PerItem(frames, count);
}
BENCHMARK(BM_FrameRunningTweens)->Arg(1000);

// One hit-test per frame through the event system over 20 panels of 10 buttons.
void BM_HitTest(benchmark::State& state) {
    lw::Engine engine;
    lw::Scene& scene = engine.scene();
    auto* events = scene.CreateObject("EventSystem")->AddComponent<lw::EventSystem>();
    lw::GameObject* canvas = scene.CreateObject("canvas");
    canvas->AddComponent<lw::RectTransform>();
    canvas->AddComponent<lw::Canvas>();
    for (int p = 0; p < 20; ++p) {
        lw::GameObject* panel = canvas->CreateChild("panel");
        panel->AddComponent<lw::RectTransform>()->FillParent();
        for (int b = 0; b < 10; ++b) {
            lw::GameObject* button = panel->CreateChild("button");
            button->AddComponent<lw::RectTransform>()->Place({0, 0}, {100.0f + 150 * b, 100.0f + 40 * p},
                                                             {140, 30});
            button->AddComponent<lw::Image>();
            button->AddComponent<lw::Button>();
            button->CreateChild("label")->AddComponent<lw::Text>("Level");
        }
    }
    std::size_t before = lw::bench::Allocations();
    std::int64_t n = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(events->Raycast({700, 500}));
        ++n;
    }
    state.counters["allocs_per_hit_test"] =
        static_cast<double>(lw::bench::Allocations() - before) / static_cast<double>(n);
}
BENCHMARK(BM_HitTest);

}  // namespace
