#pragma once
// The parking scene's canvas, built in parts. Every part names its objects after the component fields
// that refer to them and wires those fields and the button bindings.
#include <string>

namespace lw {

class GameObject;
class LanguageElements_Gameplay;
class LevelController;
class Scene;
class SoundCue;
class UIController;

struct ParkingHudContext {
    Scene* scene = nullptr;
    GameObject* canvas = nullptr;
    UIController* ui = nullptr;
    LevelController* level = nullptr;
    LanguageElements_Gameplay* labels = nullptr;
    // Gold paid for a skip.
    int skipCost = 100;
    // The content folder (the levels' demonstrations).
    std::string contentDir;
};

// Counters, timer, signs, hint arrow, the debug lines.
void BuildPlayHud(ParkingHudContext& c);
// The top panel with the level wallet (built after the outcome screens, so it draws over them).
void BuildTopPanel(ParkingHudContext& c);
// The on-screen driving controls with the gear selector and the pause button.
void BuildDrivingControls(ParkingHudContext& c);
// The first levels' reminder that N finishes a parking, on the driving controls (built after them).
void BuildGearPopUp(ParkingHudContext& c);
// Sounds and flashes of the drive: crash, parking, countdown, reverse, coins (after the top panel, whose
// money figure it listens to, so the flash covers the play screen).
void BuildDrivingFeedback(ParkingHudContext& c);
// A child of `holder` with a clip that waits to be played and the cue that plays it.
SoundCue* AddSoundCue(GameObject* holder, std::string name, std::string clip, float seconds, float volume,
                      bool loop);
// The completed and game-over screens.
void BuildOutcomeScreens(ParkingHudContext& c);
// Pause menu, in-level settings panel, not-enough-gold notice, test-drive panel, tutorial, loading screen.
void BuildMenus(ParkingHudContext& c);

}  // namespace lw
