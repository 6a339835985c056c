// The soak: the whole game played at random for a set number of frames (LW_SOAK_FRAMES, default 6000; a
// long run: LW_SOAK_FRAMES=200000) with taps on whatever the player could tap, driving inputs, scene loads
// and setting changes. What survives scene loads, the scheduled tasks (routines, delayed calls) and the
// tweens must stay bounded, and nothing may crash; run under the sanitisers by the asan preset.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "content/Scenes.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Tween.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/prefs/Prefs.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/ui/Button.h"
#include "game/localisation/Settings.h"
#include "game/services/LocalAdNetwork.h"
#include "vehicle/ConsoleDriveInput.h"
#include "vehicle/VehicleSettings.h"

namespace lw {
namespace {

// Plays the game with random input, frame by frame, and watches three peaks: persistent root
// objects, scheduled tasks and tweens. In each frame the generator decides whether to tap a
// button, change the driving input, use the settings panel or load a scene; then the engine ticks
// and the peaks are updated. A fixed seed and an in-memory store give runs the same starting
// point. The peaks are judged once, after the last frame, so a brief excess anywhere in the run
// counts.
constexpr float kDt = 1.0f / 60.0f;

// A xorshift generator. The state must not be zero, since shifts and exclusive-ors of zero give
// zero for ever.
struct Rng {
    std::uint64_t s = 0x2545f4914f6cdd1dull;
    std::uint32_t Next() {
        s ^= s << 13;
        s ^= s >> 7;
        s ^= s << 17;
        return static_cast<std::uint32_t>(s >> 16);
    }
    // Gives 0 to n - 1, so n must be above zero; callers check for an empty list first.
    int Below(int n) { return static_cast<int>(Next() % static_cast<std::uint32_t>(n)); }
    // Steps of 1/10000 with both ends included: a remainder of 10000 gives exactly 1.
    float Unit() { return static_cast<float>(Next() % 10001) / 10000.0f; }
};

// Looks through the persistent scene as well as the current one, as buttons may live in either.
// The pointers are for use at once: a tick or a load may destroy their objects.
std::vector<Button*> TappableButtons(Engine& engine) {
    std::vector<Button*> all, out;
    for (Scene* s : {&engine.persistent(), &engine.scene()})
        for (const auto& root : s->roots())
            if (root->IsAlive()) root->GetComponentsInChildren<Button>(all, false);
    for (Button* b : all)
        if (b->CanBeTapped()) out.push_back(b);
    return out;
}

int SoakFrames() {
    const char* env = std::getenv("LW_SOAK_FRAMES");
    // atoi gives 0 for text that is no number, so an unset, unreadable, zero or negative setting
    // falls back to 6000.
    const int n = env ? std::atoi(env) : 0;
    return n > 0 ? n : 6000;
}

TEST(Soak, RandomPlayKeepsSurvivorsTasksAndTweensBounded) {
    Log::SetEcho(false);
    PrefsStore store;
    store.OpenInMemory();
    Prefs::Use(&store);
    auto engine = std::make_unique<Engine>();
    PhysicsWorld physics(*engine);
    engine->SetPrefs(&store);
    // The vehicle settings and the drive input are shared by the whole process, so they are
    // cleared of what earlier tests left.
    VehicleSettings::ResetShared();
    ConsoleDriveInput& drive = ConsoleDriveInput::Get();
    drive.Reset();
    GameOptions options;
    options.headless = true;
    options.contentDir = LW_CONTENT_DIR;
    options.seed = 7;
    options.adsMode = AdsMode::Reward;
    RegisterScenes(*engine, options);
    engine->LoadSceneNow(0);
    // A second of play comes before the count, so that objects made during start-up belong to the
    // baseline and not to the growth.
    for (int i = 0; i < 60; ++i) engine->Tick(kDt);
    const size_t roots = engine->persistent().rootCount();

    Rng rng;
    const int frames = SoakFrames();
    int taps = 0, loads = 0, settings = 0;
    size_t maxTasks = 0, maxRoots = 0;
    int maxTweens = 0;
    int sceneFrames[4] = {};
    const char* qualities[] = {"Ultra", "High", "Medium", "Low"};
    const char* languages[] = {"ENG", "TUR", "GER", "ARA"};
    for (int frame = 0; frame < frames; ++frame) {
        if (rng.Below(8) == 0) {
            std::vector<Button*> buttons = TappableButtons(*engine);
            if (!buttons.empty()) {
                buttons[rng.Below(static_cast<int>(buttons.size()))]->OnTap();
                ++taps;
            }
        }
        if (rng.Below(30) == 0) {
            drive.active = true;
            // Spreads 0 to 1 over -1 to 1: 0.75 becomes 0.5.
            drive.steer = rng.Unit() * 2 - 1;
            drive.gas = rng.Unit();
            drive.brake = rng.Below(4) == 0 ? rng.Unit() : 0.0f;
            drive.handbrake = rng.Below(10) == 0 ? 1.0f : 0.0f;
            if (rng.Below(5) == 0) {
                drive.gear = rng.Below(2) ? 1.0f : 0.0f;
                // Raised even when the same gear is drawn again.
                ++drive.gearSerial;
            }
        }
        if (rng.Below(400) == 0) {
            GameObject* holder = engine->Find("**/settingsMenu");
            Settings* panel = holder ? holder->GetComponentInChildren<Settings>(true) : nullptr;
            // Without a panel under settingsMenu, the roots of the scene are searched and the
            // first one found is kept.
            if (!panel)
                for (const auto& root : engine->scene().roots())
                    if (!panel && root->IsAlive()) panel = root->GetComponentInChildren<Settings>(true);
            if (panel) {
                ++settings;
                switch (rng.Below(4)) {
                    case 0:
                        panel->ChooseGraphicsQuality(qualities[rng.Below(4)]);
                        break;
                    case 1:
                        panel->Music();
                        break;
                    case 2:
                        panel->Sound();
                        break;
                    default:
                        panel->ChangeLanguage(languages[rng.Below(4)]);
                        break;
                }
            }
        }
        if (rng.Below(600) == 0) {
            // Levels run from 1, hence the added one: 1 to 60 here and 1 to 42 below. All three
            // choices are saved whichever scene is drawn.
            Prefs::SetInt("SelectedLevel", 1 + rng.Below(60));
            Prefs::SetInt("DriftModeSelected", rng.Below(2));
            Prefs::SetInt("SelectedFunLevel", 1 + rng.Below(42));
            // An earlier tap may have paused the game; the next scene must not begin with time
            // standing still.
            Time::SetTimeScale(1);
            engine->LoadScene(rng.Below(engine->sceneCount()));
            ++loads;
        }
        engine->Tick(kDt);
        // Scenes from index 3 upwards share the last counter, which keeps the index inside the
        // array.
        ++sceneFrames[std::min(engine->sceneIndex(), 3)];
        maxTasks = std::max(maxTasks, engine->scheduler.Count());
        maxTweens = std::max(maxTweens, Tweens::Count());
        maxRoots = std::max(maxRoots, engine->persistent().rootCount());
    }
    std::printf(
        "soak: %d frames (scenes 0-3: %d %d %d %d), %d taps, %d scene loads, %d setting changes; most "
        "scheduled tasks %zu, most tweens %d, persistent objects %zu (at start %zu)\n",
        frames, sceneFrames[0], sceneFrames[1], sceneFrames[2], sceneFrames[3], taps, loads, settings,
        maxTasks, maxTweens, maxRoots, roots);
    // Survivors may not exceed the baseline at all, as one extra object per load would add up.
    // Tasks and tweens come and go, so they get a fixed ceiling.
    EXPECT_LE(maxRoots, roots);
    EXPECT_LT(maxTasks, 200u);
    EXPECT_LT(maxTweens, 200);
    drive.Reset();
    Time::SetTimeScale(1);
    // The store is local to this test, so Prefs must let go of it before it is destroyed.
    Prefs::Use(nullptr);
    Log::SetEcho(true);
}

}  // namespace
}  // namespace lw
