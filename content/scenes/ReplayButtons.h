#pragma once
// The outcome screens' replay buttons and the badge over a watched replay: "watch replay" (the run just
// played) and "watch how" (the level's demonstration), a pill under the screen's panel that slides in with
// it.
#include <functional>
#include <string>

#include "engine/core/Math.h"
#include "game/replay/ReplayWatchButton.h"

namespace lw {

class Button;
class GameObject;

struct ReplayButtonSetup {
    ReplayWatchButton::Source source = ReplayWatchButton::Source::LastRun;
    std::string contentDir;  // the demonstrations are in its "demos" folder
    std::function<int()> level;
    std::function<bool()> leaving;
    std::function<void(int)> changeScene;
};

// A button named "watchReplayButton" or "watchHowButton" under `panel`, `y` canvas pixels from its centre,
// labelled in the language in use.
// Hidden while the scene being built is a watched replay; its own watch button is too.
Button* BuildReplayButton(GameObject* panel, float y, ReplayButtonSetup setup);

// A scene built for a watched replay shows a "REPLAY" badge at the top of `canvas`, over its screens (and
// nothing otherwise).
void BuildReplayBadge(GameObject* canvas);

// A scene built for a watched replay hides `object`: its rewarded videos would pay into the watch's
// scratch save, which is thrown away when the watch ends.
void HideWhileWatching(GameObject* object);

}  // namespace lw
