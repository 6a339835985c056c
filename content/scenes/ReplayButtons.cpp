/*
 * Builds the button that starts a replay, the badge shown over one, and the hiding of objects
 * meanwhile. Whether a replay is being watched is asked while the scene is built. An object hidden
 * here is not shown again by this code.
 */
#include "content/scenes/ReplayButtons.h"

#include "content/scenes/UiKit.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/localisation/Language.h"
#include "game/localisation/LanguageManager.h"
#include "game/replay/ReplayWatch.h"

namespace lw {

// Any source other than Demo takes the "watch replay" name and label.
Button* BuildReplayButton(GameObject* panel, float y, ReplayButtonSetup setup) {
    const bool demo = setup.source == ReplayWatchButton::Source::Demo;
    const Language& lang = LanguageManager::Current();
    Button* b = ui::MakeButton(panel, demo ? "watchHowButton" : "watchReplayButton", ui::at::kCenter, {0, y},
                               {460, 84}, ui::colors::kTeal, demo ? lang.watchHow : lang.watchReplay, 36);
    auto* watch = b->gameObject().AddComponent<ReplayWatchButton>();
    watch->source = setup.source;
    watch->demosFolder = setup.contentDir + "/demos";
    // `setup` is this function's own copy, so its callbacks can be moved out; do not use them from
    // `setup` afterwards.
    watch->level = std::move(setup.level);
    watch->leaving = std::move(setup.leaving);
    watch->changeScene = std::move(setup.changeScene);
    b->oncePerOpening = true;
    b->onClick.Add([watch] { watch->Watch(); });
    HideWhileWatching(&b->gameObject());
    return b;
}

void BuildReplayBadge(GameObject* canvas) {
    if (!ReplayWatch::Watching()) return;
    Image* pill = ui::Panel(canvas, "replayBadge", ui::at::kTop, {0, -62}, {300, 76}, ui::colors::kTeal);
    // Badge and label ignore raycasts, so presses reach what lies beneath.
    pill->raycastTarget = false;
    Text* label = ui::Label(&pill->gameObject(), "replayBadgeText", LanguageManager::Current().replayBadge,
                            ui::at::kCenter, {0, 0}, {290, 72}, 40, ui::colors::kWhite,
                            TextAlignment::MiddleCenter, true);
    label->raycastTarget = false;
}

void HideWhileWatching(GameObject* object) {
    // A null object is accepted and ignored.
    if (object && ReplayWatch::Watching()) object->SetActive(false);
}

}  // namespace lw
