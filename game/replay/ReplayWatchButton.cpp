/*
 * Chooses the replay to show, either the level's demonstration file or the recorder's last run,
 * and hands it to ReplayWatch. The scene change is started after Request has accepted, because the
 * watch begins in the build of that scene. Start and Watch share LoadDemo, which keeps its first
 * result, good or bad, for the button's lifetime.
 */
#include "game/replay/ReplayWatchButton.h"

#include <filesystem>
#include <system_error>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/replay/GhostKeeper.h"
#include "game/replay/ReplayRecorder.h"
#include "game/replay/ReplayWatch.h"

namespace lw {

// With demosFolder "demos" and the level name "parking-3" this gives "demos/parking-3.lwreplay".
// LoadDemo takes an empty result as no demonstration.
std::string ReplayWatchButton::DemoPath(int scene, int played) const {
    std::string name = GhostKeeper::LevelName(scene, played);
    return name.empty() ? "" : demosFolder + "/" + name + ".lwreplay";
}

bool ReplayWatchButton::LoadDemo() {
    // A failed try is remembered too, so a refused file is neither read nor logged again.
    if (demoTried_) return demoLoaded_;
    demoTried_ = true;
    const int scene = engine().sceneIndex();
    const int played = level ? level() : 0;
    std::string path = DemoPath(scene, played);
    std::error_code ec;
    std::string error;
    // The error_code form reports a file system error as a missing file instead of throwing.
    if (path.empty() || !std::filesystem::exists(path, ec)) return false;
    if (!Replay::ReadFile(path, demo_, error)) {
        Log::Warning("Demonstration refused: " + path + ": " + error);
        return false;
    }
    // The file name alone is not enough: a demonstration copied under another level's name is
    // caught here. The harbour scene numbers its levels in funLevel, other scenes in level.
    if (demo_.scene != scene ||
        (scene == GhostKeeper::kHarbourScene ? demo_.funLevel : demo_.level) != played) {
        Log::Warning("Demonstration refused: " + path + ": made for another level");
        return false;
    }
    demoLoaded_ = true;
    return true;
}

void ReplayWatchButton::Start() {
    // Nothing to start a watch with (a --replay run), or a watch is what is playing.
    bool usable = ReplayWatch::Live() && !ReplayWatch::Watching();
    // A LastRun button is not checked for a run here; Watch does that at the tap.
    if (usable && source == Source::Demo) usable = LoadDemo();
    if (!usable) gameObject().SetActive(false);
}

void ReplayWatchButton::Watch() {
    ReplayWatch* watch = ReplayWatch::Live();
    if (!watch || (leaving && leaving())) return;
    // Request would refuse as well, but stopping here avoids reading a file or copying a replay
    // for nothing.
    if (watch->requested() || watch->watching()) {
        Log::Info("A replay is already being watched; the tap does nothing.");
        return;
    }
    if (source == Source::Demo) {
        // A tap in the frame the button appeared in comes before its first-frame step.
        if (!LoadDemo()) return;
        const int scene = demo_.scene;
        if (watch->Request(demo_,
                           "the demonstration of " + GhostKeeper::Describe(scene, level ? level() : 0)) &&
            changeScene)
            changeScene(scene);
        return;
    }
    const ReplayRecorder* recorder = ReplayRecorder::Live();
    const Replay* run = recorder ? recorder->run() : nullptr;
    // A null recorder leaves run null, so the second test does not reach through a null pointer.
    if (!run || recorder->StepsInScene(engine()) == 0) {
        Log::Info("There is no run of this level to watch.");
        return;
    }
    const int scene = run->scene;
    // The run belongs to the recorder; Request receives its own copy, so the watch does not depend
    // on the recorder's data through the scene change.
    if (watch->Request(*run, "the run just played") && changeScene) changeScene(scene);
}

}  // namespace lw
