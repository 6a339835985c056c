#pragma once
// The screens the two driving scenes (the parking scene and the "waterfront" scene) build alike: the pause
// menu, the settings page opened over it and the loading screen. Each builder lays out the widgets and
// returns them; the scene binds the buttons to its own controller and hands the labels to its localiser.
#include <functional>

#include "content/scenes/SettingsPanel.h"

namespace lw {

class Button;
class GameObject;
class Image;
class Slider;
class Text;

// "pauseMenu" over the level: a shaded cover with a panel holding the "gamePaused" header, the resume and
// settings buttons, the scene's own row (main menu and restart, which `row` adds to the panel at `kRowY`)
// and the paid skip button ("skipLevelButton", its label named `skipLabelName`, the gem and the cost).
struct PauseMenu {
    GameObject* menu = nullptr;
    GameObject* panel = nullptr;
    Text* header = nullptr;
    Button* resume = nullptr;
    Button* settings = nullptr;
    Button* skip = nullptr;
    Text* skipLabel = nullptr;
    static constexpr float kRowY = -520;
};
PauseMenu BuildPauseMenu(GameObject* canvas, const char* skipLabelName, int skipCost,
                         const std::function<void(GameObject* panel)>& row);

// "settingsMenu": opened over the pause menu, which stays open beneath; the page's backdrop hides it (and
// the level) entirely. The panel's Settings component goes on `holder` (see BuildSettingsPanel).
struct SettingsPage {
    GameObject* page = nullptr;
    SettingsPanel parts;
};
SettingsPage BuildSettingsPage(GameObject* canvas, GameObject* holder, bool waterfront = false);

// Hands the settings panel's labels to a driving scene's localiser (both have the same settings fields).
template <class Labels>
void NameSettingsLabels(Labels& labels, const SettingsPanel& parts) {
    labels.controls = parts.controls;
    labels.graphics = parts.graphics;
    labels.sound = parts.audio;
    labels.ultra = parts.ultra;
    labels.high = parts.high;
    labels.medium = parts.medium;
    labels.low = parts.low;
}

// The back key on `holder` (an object active all through the scene): it pauses with the pause button under
// `controlsCanvas`, resumes with `resume` and closes a page with a back button (see BackKeyPause).
void AddBackKeyPause(GameObject* holder, GameObject* controlsCanvas, Button* resume,
                     GameObject* loadingScreen);

// "loadingScreen", hidden: the backdrop, the car icon filling from the left (when
// `carIcon`), the progress bar, the progress text and a random tip under them.
struct LoadingScreen {
    GameObject* screen = nullptr;
    Image* carIcon = nullptr;
    Slider* slider = nullptr;
    Text* text = nullptr;
};
LoadingScreen BuildLoadingScreen(GameObject* canvas, bool carIcon);

}  // namespace lw
