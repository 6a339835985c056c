#pragma once
// The settings panel's screen, shared by the main menu, the parking scene and the "waterfront" scene.
//
// BuildSettingsPanel fills `page` (a covering rectangle; shown and hidden by its scene) with the header, the
// control, quality, audio and language rows, and puts the Settings component on `holder`. Settings applies
// the saved choices in its first-frame step, so `holder` should be an object that is active when the scene
// starts (the scene's controller object); pass `page` itself to apply them only when the panel is first
// shown. The buttons are bound to Settings; the back button is left for the scene to bind. A scene with
// ground surfaces sets `road`, `sidewalk`, `floor` and their six materials on the returned Settings.
//
// Object names (under `page`): settingsHeader, controls, steeringWheelController, touchScreenController,
// gyroController, graphics, ultraGraphics, highGraphics, mediumGraphics, lowGraphics, audio, musicButton,
// soundButton, language, ENG, TUR, GER, RUS, SPA, FRE, ARA, BackButton (tagged "BackButton").
#include <array>

namespace lw {

class Button;
class GameObject;
class Settings;
class Text;

struct SettingsPanel {
    Settings* settings = nullptr;
    Text* header = nullptr;    // language field `settings`
    Text* controls = nullptr;  // `controls`
    Text* graphics = nullptr;  // `graphics`
    Text* ultra = nullptr;     // the quality buttons' labels
    Text* high = nullptr;
    Text* medium = nullptr;
    Text* low = nullptr;
    Text* audio = nullptr;  // the audio row's title: `music` in the main menu, `sound` in the driving scenes
    Text* language = nullptr;  // `language`
    Button* backButton = nullptr;
    std::array<Button*, 7> languageButtons{};
};

// `waterfront`: the control buttons follow the scene's mode (ChooseControl_waterfront) instead of always
// choosing the normal-driving controls.
SettingsPanel BuildSettingsPanel(GameObject* page, GameObject* holder, bool waterfront = false);

}  // namespace lw
