// The drift run's opening: the cinematic's object (its animator, the shots round the waiting car and their
// end marker) and the camera move the run controller makes after it. The shots and the move are timed so
// the driving screen opens a little over 8 s after the load, when the run's countdown reads its full time.
#include <string_view>

#include "content/scenes/UiKit.h"
#include "content/scenes/waterfront/DriftOpeningShots.h"
#include "content/scenes/waterfront/WaterfrontBuild.h"
#include "engine/core/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/drift/DriftModeController.h"
#include "game/guidance/Animationended.h"
#include "game/guidance/StartAnimation.h"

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
    // Markers for the designers: where the opening's animation starts and where it has ended.
    cinematic->AddComponent<StartAnimation>();
    cinematic->AddComponent<Animationended>();
    run.süre = 2.6f;
}

void BuildDriftOpeningBars(WaterfrontBuild& b) {
    DriftModeController& run = *b.drift;
    auto* shots = run.cinematicanimator
                      ? run.cinematicanimator->gameObject().GetComponent<DriftOpeningShots>()
                      : nullptr;
    if (!shots) return;
    constexpr float kBarHeight = 120;
    GameObject* bars = ui::Cover(b.canvas, "cinematicBars");
    Image* top =
        ui::Panel(bars, "topBar", ui::at::kTop, {0, -kBarHeight / 2}, {4000, kBarHeight}, {0, 0, 0, 1}, "");
    Image* bottom = ui::Panel(bars, "bottomBar", ui::at::kBottom, {0, kBarHeight / 2}, {4000, kBarHeight},
                              {0, 0, 0, 1}, "");
    top->raycastTarget = bottom->raycastTarget = false;
    shots->bars = bars;
    shots->topBar = top->gameObject().GetComponent<RectTransform>();
    shots->bottomBar = bottom->gameObject().GetComponent<RectTransform>();
    // The cinematic is told to "Play" its end when the camera move begins.
    run.cinematicanimator->onTrigger = [shots](std::string_view trigger) {
        if (trigger == "Play") shots->HideBars();
    };
    bars->SetActive(false);  // shown by the shots, which play in a drift run only
}

}  // namespace lw
