/*
 * Shows the controls screen, saves the player's pick and then runs whatever was waiting for it.
 * Awake settles whether a choice is owed, Open filters the buttons by device and marks the current
 * choice, and Choose saves, closes and finally calls the stored callback. Closing without a choice
 * drops the callback without running it.
 */
#include "game/guidance/ControlChoice.h"

#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "game/localisation/Settings.h"
#include "game/shell/SavedKeys.h"
#include "vehicle/VehicleSettings.h"

namespace lw {

namespace {

// Returns 0 for anything but a phone scheme. Choose and Highlight use that 0 to send Keyboard and
// Gamepad down the desktop path.
int ControlTypeOf(std::string_view choice) {
    if (choice == "SteeringWheel") return 1;
    if (choice == "TouchScreen") return 2;
    if (choice == "Gyro") return 3;
    return 0;
}

void Tint(Button* button, Color color) {
    if (!button) return;
    // A button without a targetGraphic is tinted through the Graphic on its own object.
    Graphic* g = button->targetGraphic ? button->targetGraphic : button->gameObject().GetComponent<Graphic>();
    if (g) g->color = color;
}

}  // namespace

// A missing key does not count as owed, so the answer is false until Awake has written it.
bool ControlChoice::Owed() {
    return SavedKeys::ControlChoiceMade.Has() && SavedKeys::ControlChoiceMade.Get() == 0;
}

bool ControlChoice::Offered(std::string_view choice, bool handheld) {
    if (ControlTypeOf(choice) != 0) return handheld;
    return !handheld && (choice == "Keyboard" || choice == "Gamepad");
}

void ControlChoice::Awake() {
    Instance.Set(this);
    // A new install owes the choice; one that played before this screen existed has its controls already.
    if (!SavedKeys::ControlChoiceMade.Has())
        SavedKeys::ControlChoiceMade.Set(SavedKeys::FirstPlay.Has() ? 1 : 0);
    if (screen) screen->SetActive(false);
}

void ControlChoice::Update() {
    // The back key closes the screen opened from the settings without a choice.
    if (open_ && closable_ && engine().input.BackKeyDown()) Close();
}

void ControlChoice::Open(std::function<void()> then) {
    const bool handheld = engine().app.handheld;
    for (const Option& o : options)
        if (o.button) o.button->gameObject().SetActive(o.handheld == handheld);
    closable_ = !then;
    then_ = std::move(then);
    open_ = true;
    Highlight();
    if (screen) screen->SetActive(true);
}

void ControlChoice::Close() {
    open_ = false;
    then_ = nullptr;
    if (screen) screen->SetActive(false);
}

void ControlChoice::Choose(std::string_view choice) {
    // Taps after the first (the same frame or the next) find the screen closed.
    if (!open_ || !Offered(choice, engine().app.handheld)) return;
    if (const int type = ControlTypeOf(choice); type != 0) {
        if (settings && waterfront) {
            settings->ChooseControl_waterfront(choice);
        } else if (settings) {
            settings->ChooseControl(choice);
        } else {
            // Without a settings panel, both the saved key and the shared vehicle settings are
            // written here, so that the two agree.
            SavedKeys::ControlType.Set(type);
            VehicleSettings::Shared().mobileControlType = static_cast<MobileControlType>(type);
        }
    } else {
        // On a desktop the on-screen wheel stays: it turns with the keys and the stick, and a mouse can drag
        // it.
        SavedKeys::DesktopControls.Set(choice == "Keyboard" ? 1 : 2);
        if (settings) {
            settings->ChooseControl("SteeringWheel");
        } else {
            SavedKeys::ControlType.Set(1);
            VehicleSettings::Shared().mobileControlType = MobileControlType::SteeringWheel;
        }
    }
    SavedKeys::ControlChoiceMade.Set(1);
    Log::Info("Controls chosen: " + std::string(choice));
    // The callback is moved out first because Close clears then_. Running it after Close also lets
    // it open the screen again without that being undone.
    std::function<void()> then = std::move(then_);
    Close();
    if (then) then();
}

void ControlChoice::Highlight() {
    const int type = SavedKeys::ControlType.Get();
    const int desktop = SavedKeys::DesktopControls.Get();
    // While the first choice is owed no option is marked, whatever the keys hold.
    const bool made = !Owed();
    for (const Option& o : options) {
        bool chosen = false;
        if (made) {
            // Phone options are compared with ControlType and desktop ones with DesktopControls,
            // where 1 marks Keyboard, 2 marks Gamepad and any other value marks neither.
            chosen = ControlTypeOf(o.choice) != 0 ? ControlTypeOf(o.choice) == type
                                                  : desktop == (o.choice == "Keyboard" ? 1 : 2);
        }
        Tint(o.button, chosen ? chosenColor : otherColor);
        if (o.mark) o.mark->SetActive(chosen);
    }
}

}  // namespace lw
