// The drift run's opening: the cinematic's object (its animator and the shot that ends it) and the camera
// move the run controller makes after it.
#include "content/scenes/waterfront/OpeningCinematic.h"
#include "content/scenes/waterfront/WaterfrontBuild.h"
#include "engine/core/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/drift/DriftModeController.h"

namespace lw {

void BuildDriftOpening(WaterfrontBuild& b) {
    DriftModeController& run = *b.drift;
    GameObject* cinematic = b.scene->CreateObject("cinematic");
    run.cinematicanimator = cinematic->AddComponent<Animator>();
    auto* shot = cinematic->AddComponent<OpeningCinematic>();
    shot->cameraTransform = run.cameratransform;
    shot->lookAt = run.spawnPoint;
    shot->from = {-5, 16, -34};
    shot->to = {-50, 6, -57};
    shot->seconds = 3.0f;
    run.targetscript = shot;
    run.süre = 1.2f;
}

}  // namespace lw
