// The drift run's displays on the driving screen, all under "driftPointDisplayer" (hidden in fun mode): the
// score display with its caption, the total and the multiplier, the time display, and the current drift's
// points panel.
#include "content/scenes/UiKit.h"
#include "content/scenes/waterfront/WaterfrontBuild.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/drift/DriftModeController.h"
#include "game/drift/DriftUIManager.h"
#include "game/localisation/LanguageElements_DriftMode.h"
#include "game/menus/FunModeController.h"

namespace lw {

using namespace ui;

// Hangs the displays under the run controller's menu, which must therefore be set beforehand. The
// texts go to the run controller, the score and time panels to the UI manager, and the caption to
// the localiser's labels.
void BuildDriftRunHud(WaterfrontBuild& b) {
    DriftModeController& run = *b.drift;
    GameObject* menu = run.menu;
    GameObject* points = Cover(menu, "driftPointDisplayer");
    // One switch for everything below: deactivating this parent hides all the displays without
    // touching their own active flags.
    b.fun->driftPointDisplayer = points;

    Image* score = Panel(points, "scoreDisplayer", at::kTopLeft, {250, -72}, {440, 92}, colors::kPill);
    GameObject* s = &score->gameObject();
    b.labels->score = Label(s, "score", "", at::kLeft, {90, 0}, {170, 88}, 36, colors::kYellow,
                            TextAlignment::MiddleCenter, true);
    run.totalDriftText = Label(s, "totalDriftText", "00", at::kLeft, {290, 0}, {220, 88}, 46, colors::kWhite,
                               TextAlignment::MiddleCenter, true);
    // A child of the common parent, not of the score panel, so hiding scoreDisplayer leaves the
    // multiplier on screen.
    run.multiplierText = Label(points, "multiplierText", "", at::kTopLeft, {250, -160}, {300, 70}, 44,
                               colors::kOrange, TextAlignment::MiddleCenter, true);
    b.ui->scoreDisplayer = s;

    Image* time = Panel(points, "timeDisplayer", at::kTop, {0, -72}, {270, 88}, colors::kPill);
    // Reads two minutes until the first write to timerText; the text shown here sets no time limit
    // by itself.
    run.timerText = Label(&time->gameObject(), "timerText", "02:00", at::kCenter, {0, 0}, {250, 88}, 46,
                          colors::kWhite, TextAlignment::MiddleCenter, true);
    b.ui->timeDisplayer = &time->gameObject();

    Image* current = Panel(points, "currentScoreDisplayer", at::kTop, {0, -190}, {360, 96}, colors::kPurple);
    // Keeps this panel from catching touches meant for what lies beneath it.
    current->raycastTarget = false;
    run.currentDriftText = Label(&current->gameObject(), "currentDriftText", "", at::kCenter, {0, 0},
                                 {340, 96}, 50, colors::kWhite, TextAlignment::MiddleCenter, true);
    run.currentScoreDisplayer = &current->gameObject();
    // Unlike the score and time panels, this one starts hidden, and its text with it, until
    // currentScoreDisplayer is activated.
    current->gameObject().SetActive(false);
}

}  // namespace lw
