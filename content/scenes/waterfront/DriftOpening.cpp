// The drift run's opening: the cinematic's object (its animator, the shots round the waiting car and their
// end marker) and the camera move the run controller makes after it. The shots and the move are timed so
// the driving screen opens a little over 8 s after the load, when the run's countdown reads its full time.
#include "content/scenes/waterfront/DriftOpeningShots.h"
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
    auto* shots = cinematic->AddComponent<DriftOpeningShots>();
    shots->camera = run.cameratransform;
    shots->follow = run.camera;
    shots->run = &run;
    shots->duration = 5.6f;
    shots->marker = cinematic->AddComponent<OpeningEndMarker>();
    run.targetscript = shots->marker;
    run.süre = 2.6f;
}

}  // namespace lw
