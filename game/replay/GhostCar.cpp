/*
 * Replays the level's kept best run as a see-through car. Start loads the run, builds the look and
 * leaves it hidden; LateUpdate then picks the pose by the recorder's step count and shows or hides
 * the car.
 */
#include "game/replay/GhostCar.h"

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/MeshRenderer.h"
#include "game/replay/GhostKeeper.h"
#include "game/replay/ReplayRecorder.h"
#include "game/replay/ReplayWatch.h"
#include "game/shell/SavedKeys.h"

namespace lw {

namespace {
// A pale blue glass: light enough to read as a ghost against asphalt and grass, clear enough to see the
// lot through.
constexpr Color kGhostColor{0.55f, 0.85f, 1.0f, 0.42f};
constexpr Color kGhostGlow{0.10f, 0.32f, 0.45f, 1};
}  // namespace

void GhostCar::MakeSeeThrough(GameObject& root) {
    // One material serves all the renderers, so changing it on one of them later changes the whole
    // ghost.
    auto glass = MakeMaterial(kGhostColor);
    glass->name = "ghost";
    glass->blend = BlendMode::Transparent;
    glass->glossiness = 0.2f;
    glass->specColor = {0.2f, 0.2f, 0.2f, 1};
    glass->emissionColor = kGhostGlow;
    glass->EnableKeyword("_EMISSION");
    std::vector<MeshRenderer*> renderers;
    root.GetComponentsInChildren<MeshRenderer>(renderers, true);
    for (MeshRenderer* r : renderers) {
        r->material = glass;
        r->castShadows = false;
        r->receiveShadows = false;
    }
}

void GhostCar::Start() {
    GhostKeeper* keeper = GhostKeeper::Live();
    const int scene = engine().sceneIndex();
    const int played = level ? level() : 0;
    // A watched replay drives its own run: no ghost beside it.
    if (!keeper || !buildLook || ReplayWatch::Watching() || !keeper->Load(scene, played, run_)) return;
    look_ = buildLook(&gameObject(), run_.car);
    if (!look_) return;
    MakeSeeThrough(*look_);
    // The look starts hidden to agree with shown_, which is false until LateUpdate first shows it.
    look_->SetActive(false);
    loaded_ = true;
    Log::Info("Ghost car: the best run of " + GhostKeeper::Describe(scene, played) + " drives along");
}

void GhostCar::LateUpdate() {
    if (!loaded_) return;
    const ReplayRecorder* recorder = ReplayRecorder::Live();
    const size_t step = recorder ? recorder->StepsInScene(engine()) : 0;
    // The step indexes the poses directly, so the size check must come before the lookup: with 300
    // poses, step 299 is the last one shown and step 300 hides the car. Without a recorder the
    // step is 0.
    const bool show = SavedKeys::ShowGhost.Get() != 0 && !ReplayWatch::Watching() && step < run_.poses.size();
    if (show) {
        const ReplayPose& pose = run_.poses[step];
        look_->transform.SetPosition({pose.position[0], pose.position[1], pose.position[2]});
        look_->transform.SetRotation(
            {pose.rotation[0], pose.rotation[1], pose.rotation[2], pose.rotation[3]});
    }
    // SetActive is called only on a change, which works as long as shown_ mirrors the look's
    // state.
    if (show != shown_) look_->SetActive(show);
    shown_ = show;
}

}  // namespace lw
