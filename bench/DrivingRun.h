#pragma once
// What the driving scenes' benchmarks share: a headless game on an in-memory save with the physics world
// (the bench writes what to play into the store, then loads the scene), and a car shuttling back and forth
// on a clear stretch so that every measured frame drives the vehicle and the scene's checks.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <functional>
#include <memory>

#include "AllocCounter.h"
#include "content/Scenes.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/prefs/Prefs.h"
#include "engine/prefs/PrefsStore.h"
#include "vehicle/ConsoleDriveInput.h"

namespace lw::bench {

inline constexpr float kFrameDt = 1.0f / 60.0f;

struct DrivingRun {
    PrefsStore store;
    std::unique_ptr<Engine> engine;
    std::unique_ptr<PhysicsWorld> physics;

    DrivingRun() {
        Log::SetEcho(false);
        store.OpenInMemory();
        Prefs::Use(&store);
        engine = std::make_unique<Engine>();
        physics = std::make_unique<PhysicsWorld>(*engine);
        engine->SetPrefs(&store);
        GameOptions options;
        options.headless = true;
        options.contentDir = LW_CONTENT_DIR;
        options.seed = 1;
        RegisterScenes(*engine, options);
    }
    ~DrivingRun() {
        ConsoleDriveInput::Get().Reset();
        physics.reset();
        engine.reset();
        Prefs::Use(nullptr);
        Log::SetEcho(true);
    }
};

// Drives the car of a loaded scene up and down a clear stretch at creep speed, measured over steady frames
// (see RunSteadyFrames): a touch of gas starts the engine, then the car creeps in drive until `along()` (its
// coordinate on the stretch) passes `high` and in reverse until it passes below `low`. Returns the frames.
inline std::int64_t RunShuttleFrames(benchmark::State& state, Engine& engine,
                                     const std::function<float()>& along, float low, float high) {
    ConsoleDriveInput& drive = ConsoleDriveInput::Get();
    drive.active = true;
    drive.gas = 0.3f;
    for (int i = 0; i < 20; ++i) engine.Tick(kFrameDt);
    drive.gas = 0;
    auto shift = [&drive](float gear) {
        if (drive.gear == gear) return;
        drive.gear = gear;
        ++drive.gearSerial;
    };
    auto turn = [&] {
        const float at = along();
        if (at > high) shift(0.0f);
        if (at < low) shift(1.0f);
    };
    for (int i = 0; i < 240; ++i) {  // up to creep speed
        turn();
        engine.Tick(kFrameDt);
    }
    return RunSteadyFrames(state, engine, kFrameDt, turn);
}

}  // namespace lw::bench
