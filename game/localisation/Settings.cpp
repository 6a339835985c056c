/*
 * Runs the settings panel: controls, graphics quality, language, music and sound. Start reads the
 * saved choices and applies them to the buttons, the vehicle settings, the renderer and the audio
 * sources. The button handlers go through the same helpers but also save the new choice, which is
 * what the save flag of ApplyControl and ApplyQuality decides. Changing the language is the
 * exception: it leaves the panel by loading another scene.
 */
#include "game/localisation/Settings.h"

#include <string>

#include "engine/core/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "game/localisation/Language.h"
#include "game/localisation/LanguageManager.h"
#include "game/menus/MenuQuality.h"
#include "game/shell/SavedKeys.h"
#include "vehicle/VehicleSettings.h"

namespace lw {

namespace {

constexpr int kSplashScene = 0;

// The argument of a control button for a saved control type (1, 2, 3); "" for any other value.
std::string_view ControlName(int saved) {
    // These numbers must agree with the ones ApplyControl saves. The empty name for other values
    // makes ApplyControl return without changing anything.
    switch (saved) {
        case 1:
            return "SteeringWheel";
        case 2:
            return "TouchScreen";
        case 3:
            return "Gyro";
        default:
            return "";
    }
}

// Colours the button's own target graphic, or, if it has none, a Graphic on the same object.
void Tint(Button* button, Color color) {
    if (!button) return;
    if (button->targetGraphic) {
        button->targetGraphic->color = color;
    } else if (auto* graphic = button->gameObject().GetComponent<Graphic>()) {
        graphic->color = color;
    }
}

void Switch(AudioSource* source, bool on) {
    if (!source) return;
    source->SetEnabled(on);
}

}  // namespace

// Medium and Low share preset 0 and differ in the factor, 0.75 against 0.6, and in the ground
// materials. The first number is the one that is saved, and Start's switch has to know it too. An
// unknown name gives no level, and ApplyQuality then does nothing.
std::optional<Settings::QualityLevel> Settings::QualityFor(std::string_view quality) {
    if (quality == "Ultra") return QualityLevel{5, 5, 1.0, true};
    if (quality == "High") return QualityLevel{4, 4, 1.0, true};
    if (quality == "Medium") return QualityLevel{3, 0, 0.75, true};
    if (quality == "Low") return QualityLevel{2, 0, 0.6, false};
    return std::nullopt;
}

void Settings::SetButtonText(Button* button, std::string_view text) {
    if (!button) return;
    if (Text* label = button->gameObject().GetComponentInChildren<Text>(true)) label->SetText(text);
}

// One name settles three things together: the number to save, the control scheme and the button to
// highlight. "Gyro", for instance, gives 3, Tilt and gyroController. An unknown name returns
// before anything is saved or recoloured. The key is passed in so that drift mode can keep a
// choice of its own.
void Settings::ApplyControl(const IntKey& key, std::string_view controlType, bool save) {
    MobileControlType scheme;
    Button* chosen;
    int saved;
    if (controlType == "SteeringWheel") {
        saved = 1, scheme = MobileControlType::SteeringWheel, chosen = steeringWheelController;
    } else if (controlType == "TouchScreen") {
        saved = 2, scheme = MobileControlType::TouchButtons, chosen = touchScreenController;
    } else if (controlType == "Gyro") {
        saved = 3, scheme = MobileControlType::Tilt, chosen = gyroController;
    } else {
        return;
    }
    if (save) key.Set(saved);
    VehicleSettings::Shared().mobileControlType = scheme;
    for (Button* b : {steeringWheelController, touchScreenController, gyroController})
        Tint(b, b == chosen ? selectedColor : deselectedColor);
}

void Settings::ChooseControl(std::string_view controlType) {
    ApplyControl(SavedKeys::ControlType, controlType, true);
}

void Settings::ChooseDriftControl(std::string_view controlType) {
    ApplyControl(SavedKeys::DriftControlType, controlType, true);
}

void Settings::ChooseControl_waterfront(std::string_view control) {
    // The mode decides which key receives the choice: 1 saves it for drift, 0 saves the general
    // one, and another value ignores the press.
    const int drift = SavedKeys::DriftModeSelected.Get();
    if (drift == 1) {
        ChooseDriftControl(control);
    } else if (drift == 0) {
        ChooseControl(control);
    }
}

void Settings::ColorQualityButtons(Button* chosen) {
    for (Button* b : {ultraGraphics, highGraphics, mediumGraphics, lowGraphics})
        Tint(b, b == chosen ? selectedColor : deselectedColor);
}

void Settings::ApplyQuality(std::string_view quality, bool save) {
    std::optional<QualityLevel> level = QualityFor(quality);
    if (!level) return;
    if (save) SavedKeys::GraphicsQuality.Set(level->saved);
    // Low needs no test of its own, as it is the one level left after 5, 4 and 3.
    Button* chosen = level->saved == 5   ? ultraGraphics
                     : level->saved == 4 ? highGraphics
                     : level->saved == 3 ? mediumGraphics
                                         : lowGraphics;
    ColorQualityButtons(chosen);
    if (level->richGround) {
        highmaterials();
    } else {
        lowmaterials();
    }
    // A panel that started before the main menu kept the screen size (the very first start) takes the size
    // once it is known; without one the resolution is left alone rather than set to nothing.
    if (theScreenWidth <= 0 || theScreenHeight <= 0) {
        theScreenWidth = SavedKeys::TheScreenWidth.Get();
        theScreenHeight = SavedKeys::TheScreenHeight.Get();
    }
    if (theScreenWidth > 0 && theScreenHeight > 0) {
        // The lw:: prefix is needed: inside the class the plain name finds the member
        // ApplyQuality, which hides the free function.
        lw::ApplyQuality(engine().app, QualityChoice{level->preset, level->factor}, theScreenWidth,
                         theScreenHeight);
    } else {
        engine().app.SetQualityLevel(level->preset);
    }
}

void Settings::ChooseGraphicsQuality(std::string_view quality) {
    ApplyQuality(quality, true);
}

// Without a road renderer nothing is swapped, not even sidewalk or floor. A material that is not
// set leaves the current one in place.
void Settings::highmaterials() {
    if (!road) return;
    road->material = roadmathigh ? roadmathigh : road->material;
    if (sidewalk && sidewalkhigh) sidewalk->material = sidewalkhigh;
    if (floor && floormathigh) floor->material = floormathigh;
}

void Settings::lowmaterials() {
    if (!road) return;
    road->material = roadmatlow ? roadmatlow : road->material;
    if (sidewalk && sidewalklow) sidewalk->material = sidewalklow;
    if (floor && floormatlow) floor->material = floormatlow;
}

void Settings::ChangeLanguage(std::string_view language) {
    // Saved before the scene is loaded, because a manager starting up there reads this key to
    // choose its table.
    SavedKeys::Language.Set(language);
    if (LanguageManager* manager = LanguageManager::Instance.Get()) manager->SetLanguage(language);
    // In a level the panel is opened from the paused game: leaving this way gives the clock back as every
    // other way out of a pause does, or the start scene would wait forever.
    Time::SetTimeScale(1);
    engine().LoadScene(kSplashScene);
}

void Settings::Music() {
    musicOn = !musicOn;
    // Both music sources follow the one flag, so a scene may have either of them; Switch ignores a
    // null source.
    Switch(music, musicOn);
    Switch(driftMusic, musicOn);
    const Language& lang = LanguageManager::Current();
    SetButtonText(musicButton, musicOn ? lang.musicOn : lang.musicOff);
    SavedKeys::Music.Set(musicOn ? 1 : 0);
}

void Settings::Sound() {
    soundOn = !soundOn;
    Switch(buttonClick1, soundOn);
    Switch(buttonClick2, soundOn);
    const Language& lang = LanguageManager::Current();
    SetButtonText(soundButton, soundOn ? lang.soundOn : lang.soundOff);
    SavedKeys::Sound.Set(soundOn ? 1 : 0);
}

// Brings the sources in line with the flags without flipping them, unlike Music and Sound.
void Settings::SwitchSources() {
    Switch(music, musicOn);
    Switch(driftMusic, musicOn);
    Switch(buttonClick1, soundOn);
    Switch(buttonClick2, soundOn);
}

void Settings::ColorLanguageButtons() {
    const std::string& active = LanguageManager::Current().name;
    // A language button is recognised by its object's name, which must equal the table's name,
    // such as TUR, to be highlighted.
    for (Button* b : languageButtons)
        if (b) Tint(b, b->gameObject().name == active ? selectedColor : deselectedColor);
}

void Settings::Start() {
    ColorLanguageButtons();
    theScreenWidth = SavedKeys::TheScreenWidth.Get();
    theScreenHeight = SavedKeys::TheScreenHeight.Get();

    // The drift key counts only in this scene with drift mode selected, matching where
    // ChooseControl_waterfront saves. Otherwise the general key is used. Nothing is saved, since
    // the values come from the keys themselves.
    if (engine().scene().name() == "waterfront" && SavedKeys::DriftModeSelected.Get() == 1) {
        const int drift = SavedKeys::DriftControlType.Get();
        Log::Info("CONTROL " + std::to_string(drift));
        ApplyControl(SavedKeys::DriftControlType, ControlName(drift), false);
    } else {
        ApplyControl(SavedKeys::ControlType, ControlName(SavedKeys::ControlType.Get()), false);
    }

    // Turns the saved number back into the name that QualityFor knows: 3 becomes "Medium", which
    // leads to preset 0 and factor 0.75.
    switch (const int quality = SavedKeys::GraphicsQuality.Get()) {
        case 5:
            ApplyQuality("Ultra", false);
            break;
        case 4:
            ApplyQuality("High", false);
            break;
        case 3:
            ApplyQuality("Medium", false);
            break;
        case 2:
            ApplyQuality("Low", false);
            break;
        case 0:
            // A value of 0 is replaced by 4, the number of High, and saved, so the next start
            // takes the case for 4. Here only the preset is set; ground materials and screen size
            // are not touched.
            SavedKeys::GraphicsQuality.Set(4);
            ColorQualityButtons(highGraphics);
            engine().app.SetQualityLevel(4);
            break;
        default:
            (void)quality;
            ColorQualityButtons(highGraphics);
            break;
    }

    const Language& lang = LanguageManager::Current();
    // A key that was never saved counts as on. A saved value other than 0 or 1 leaves the flag and
    // the button text as they are.
    if (!SavedKeys::Music.Has() || SavedKeys::Music.Get() == 1) {
        SetButtonText(musicButton, lang.musicOn);
        musicOn = true;
    } else if (SavedKeys::Music.Get() == 0) {
        SetButtonText(musicButton, lang.musicOff);
        musicOn = false;
    }
    if (!SavedKeys::Sound.Has() || SavedKeys::Sound.Get() == 1) {
        SetButtonText(soundButton, lang.soundOn);
        soundOn = true;
    } else if (SavedKeys::Sound.Get() == 0) {
        SetButtonText(soundButton, lang.soundOff);
        soundOn = false;
    }
    // Comes last because it reads both flags, which are settled just above.
    SwitchSources();
}

}  // namespace lw
