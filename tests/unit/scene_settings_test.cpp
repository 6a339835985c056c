// The settings panel inside a parking level: reached from the pause menu, its choices reach the vehicle
// controller and the level's sounds, and the saved choices apply when a level starts.
#include <gtest/gtest.h>

#include "engine/core/AudioSource.h"
#include "engine/ui/Button.h"
#include "game/localisation/Settings.h"
#include "parking_scene_fixture.h"

namespace lw::testing {
namespace {

// Works the settings panel of a loaded parking level by clicking buttons found by scene path, then
// reads the outcome in the saved values, the shared vehicle settings and the playing state of the
// ambient sound. Tap insists that a button is there and shown, so a test has to walk the player's
// way: pause, settings, back, resume. A value saved before Load shows what a level takes up as it
// starts; a click after it shows what changes at once.
class LevelSettingsTest : public ParkingSceneTest {
  protected:
    void Tap(std::string_view path) {
        GameObject* o = Find(path);
        ASSERT_NE(o, nullptr) << path;
        ASSERT_TRUE(o->activeInHierarchy()) << path;
        auto* button = o->GetComponent<Button>();
        ASSERT_NE(button, nullptr) << path;
        button->Click();
    }
    void OpenSettings() {
        Tap("canvas/drivingControlsCanvas/pauseButton");
        Tap("canvas/pauseMenu/pausePanel/settingsButton");
    }
    // Call it only when a level with an ambientAudio object is loaded: the result of Find is used
    // directly.
    AudioSource* Ambience() { return Find("ambientAudio")->GetComponent<AudioSource>(); }
};

TEST_F(LevelSettingsTest, TheControlButtonsSetTheVehicleControllersScheme) {
    struct Case {
        const char* button;
        int saved;
        MobileControlType scheme;
    };
    Load(2);
    OpenSettings();
    ASSERT_TRUE(Active("canvas/settingsMenu"));
    // The saved numbers do not follow the order of the rows. The panel stays open from one choice
    // to the next, so it is opened once.
    for (Case c : {Case{"touchScreenController", 2, MobileControlType::TouchButtons},
                   Case{"gyroController", 3, MobileControlType::Tilt},
                   Case{"steeringWheelController", 1, MobileControlType::SteeringWheel}}) {
        SCOPED_TRACE(c.button);
        Tap(std::string("canvas/settingsMenu/panel/") + c.button);
        EXPECT_EQ(Prefs::GetInt("ControlType", 0), c.saved);
        EXPECT_EQ(VehicleSettings::Shared().mobileControlType, c.scheme);
    }
    EXPECT_EQ(Prefs::GetInt("DriftControlType", 0), 0) << "a parking level chooses the normal controls only";
}

TEST_F(LevelSettingsTest, TheSavedControlsApplyWhenTheLevelStarts) {
    Prefs::SetInt("ControlType", 2);
    Load(2);
    EXPECT_EQ(VehicleSettings::Shared().mobileControlType, MobileControlType::TouchButtons);
    EXPECT_TRUE(Active("canvas/drivingControlsCanvas/leftButton"));
    EXPECT_FALSE(Active("canvas/drivingControlsCanvas/steeringWheel"));
    auto* settings = Find("_LevelController")->GetComponent<Settings>();
    ASSERT_NE(settings, nullptr);
    // The panel must show the saved choice as well: its button has the selected colour, another
    // the deselected one.
    EXPECT_EQ(settings->touchScreenController->targetGraphic->color, settings->selectedColor);
    EXPECT_EQ(settings->steeringWheelController->targetGraphic->color, settings->deselectedColor);
}

TEST_F(LevelSettingsTest, SoundSwitchedOffInThePanelStaysOffWhenPlayResumes) {
    Load(2);
    ASSERT_TRUE(Ambience()->isPlaying());
    OpenSettings();
    EXPECT_FALSE(Ambience()->isPlaying()) << "the pause stops the level's sounds";
    Tap("canvas/settingsMenu/panel/soundButton");
    // The default of 1 differs from the expected 0, so a value that was not saved fails. The later
    // check turns both round for the same reason.
    EXPECT_EQ(Prefs::GetInt("Sound", 1), 0);
    Tap("canvas/settingsMenu/BackButton");
    EXPECT_FALSE(Active("canvas/settingsMenu"));
    EXPECT_TRUE(Active("canvas/pauseMenu"));
    Tap("canvas/pauseMenu/pausePanel/resumeButton");
    EXPECT_FALSE(Ambience()->isPlaying());

    // Switched on again, the sounds come back with the next resume.
    OpenSettings();
    Tap("canvas/settingsMenu/panel/soundButton");
    EXPECT_EQ(Prefs::GetInt("Sound", 0), 1);
    Tap("canvas/settingsMenu/BackButton");
    Tap("canvas/pauseMenu/pausePanel/resumeButton");
    EXPECT_TRUE(Ambience()->isPlaying());
}

}  // namespace
}  // namespace lw::testing
