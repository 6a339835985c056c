// Start-up and main-menu costs: a cold start through the splash to the first main-menu frame (with the
// first-play writes committed to a fresh save file), loading the menu scene, and a steady menu frame.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

#include "AllocCounter.h"
#include "content/Scenes.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/prefs/PrefsStore.h"

namespace {

constexpr float kDt = 1.0f / 60.0f;

lw::GameOptions Options(const std::string& dataDir) {
    lw::GameOptions options;
    options.headless = true;
    options.dataDir = dataDir;
    options.contentDir = LW_CONTENT_DIR;
    return options;
}

// A new, empty folder of its own (removed by the caller), so runs at once or by other users never meet.
std::string FreshDir() {
    std::string dir = (std::filesystem::temp_directory_path() / "lw-menu-bench-XXXXXX").string();
    return mkdtemp(dir.data()) ? dir : std::string();
}

// Launch to the first main-menu frame: open a fresh save, build the splash, wait out its delay, swap the
// menu in and run its first frame (first play included), then commit.
void BM_ColdStartToMainMenu(benchmark::State& state) {
    lw::Log::SetEcho(false);
    for (auto _ : state) {
        state.PauseTiming();
        const std::string dir = FreshDir();
        if (dir.empty()) {
            state.SkipWithError("no temp dir");
            break;
        }
        state.ResumeTiming();
        {
            lw::PrefsStore store;
            store.Open(dir);
            lw::Prefs::Use(&store);
            lw::Engine engine;
            engine.SetPrefs(&store);
            lw::RegisterScenes(engine, Options(dir));
            engine.LoadSceneNow(0);
            while (engine.sceneIndex() != 1) engine.Tick(kDt);
            store.Commit();
            benchmark::DoNotOptimize(lw::Prefs::GetInt("Money", 0));
            lw::Prefs::Use(nullptr);
        }
        state.PauseTiming();
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
        state.ResumeTiming();
    }
    lw::Log::SetEcho(true);
}
BENCHMARK(BM_ColdStartToMainMenu)->Unit(benchmark::kMillisecond);

// A game on an in-memory save, run from the splash until the main menu is up.
struct MenuRun {
    lw::PrefsStore store;
    std::unique_ptr<lw::Engine> engine;
    MenuRun() {
        lw::Log::SetEcho(false);
        store.OpenInMemory();
        lw::Prefs::Use(&store);
        engine = std::make_unique<lw::Engine>();
        engine->SetPrefs(&store);
        lw::RegisterScenes(*engine, Options(""));
        engine->LoadSceneNow(0);
        while (engine->sceneIndex() != 1) engine->Tick(kDt);
    }
    ~MenuRun() {
        engine.reset();
        lw::Prefs::Use(nullptr);
        lw::Log::SetEcho(true);
    }
};

// The menu loaded again (back from a level): destroy the old menu, build the new one, run its first frame.
void BM_MenuSceneLoad(benchmark::State& state) {
    MenuRun run;
    for (auto _ : state) {
        run.engine->LoadSceneNow(1);
        run.engine->Tick(kDt);
    }
}
BENCHMARK(BM_MenuSceneLoad)->Unit(benchmark::kMillisecond);

// A steady frame of the main menu (the wallet refresh, the garage's status, the hub's back-key check),
// with the heap allocations it makes.
void BM_MainMenuFrame(benchmark::State& state) {
    MenuRun run;
    for (int i = 0; i < 60; ++i) run.engine->Tick(kDt);  // past the touch guard and the first fades
    lw::bench::RunSteadyFrames(state, *run.engine, kDt);
}
BENCHMARK(BM_MainMenuFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
