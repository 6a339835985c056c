// The settings panel's start-up rules and choices: controls per scene and mode, the quality levels with
// their presets, resolutions and ground materials, and the music and sound toggles.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/localisation/Settings.h"
#include "vehicle/VehicleSettings.h"

namespace lw {
namespace {

// Starts a settings panel on a fixed device state and checks what it applies from the saves, then
// what its choices write back. Start builds an engine and a scene with plain buttons, sounds and a
// road, loads it and runs one frame, so saves that should steer the start are written before it.
// Results show up in the engine's app settings, the saves, the shared vehicle settings and the
// colours and texts of the buttons. The shared vehicle settings and the Prefs target outlive an
// engine, so the fixture resets them around each test.
constexpr float kDt = 1.0f / 60.0f;

class SettingsPanelTest : public ::testing::Test {
  protected:
    SettingsPanelTest() {
        store.OpenInMemory();
        Prefs::Use(&store);
        VehicleSettings::ResetShared();
        Log::ClearCaptured();
    }
    ~SettingsPanelTest() override {
        // The panel goes while its store is still in use; only then is Prefs detached from a
        // member that is about to be destroyed.
        engine.reset();
        Prefs::Use(nullptr);
        VehicleSettings::ResetShared();
    }

    // A panel in a scene of the given name; the device keeps 1920 x 1080 unless the saves say otherwise.
    void Start(const std::string& sceneName = "MainMenu") {
        // A test may call Start many times. Each call replaces the engine and with it the panel
        // and its buttons, so pointers taken from an earlier start must not be used again.
        engine = std::make_unique<Engine>();
        engine->SetPrefs(&store);
        // These values are the baseline for "nothing changed": an unknown saved quality is
        // expected to leave 1920 x 1080 and preset 2 as set here.
        engine->app.SetResolution(1920, 1080, true);
        engine->app.SetQualityLevel(2);
        engine->AddScene(sceneName, [this](Scene& s) {
            GameObject* o = s.CreateObject("settings");
            settings = o->AddComponent<Settings>();
            // The graphic is linked by hand because Chosen and Plain read the colour through it.
            // The text must stay the first child, since TextOf takes child 0, and "label" is what
            // it shows until the panel writes something.
            auto button = [o](const char* name) {
                GameObject* b = o->CreateChild(name);
                auto* image = b->AddComponent<Image>();
                auto* button = b->AddComponent<Button>();
                button->targetGraphic = image;
                b->CreateChild("Text")->AddComponent<Text>("label");
                return button;
            };
            settings->steeringWheelController = button("steering");
            settings->touchScreenController = button("touch");
            settings->gyroController = button("gyro");
            settings->ultraGraphics = button("ultra");
            settings->highGraphics = button("high");
            settings->mediumGraphics = button("medium");
            settings->lowGraphics = button("low");
            settings->musicButton = button("music");
            settings->soundButton = button("sound");
            settings->music = o->CreateChild("musicSource")->AddComponent<AudioSource>("music");
            settings->buttonClick1 = o->CreateChild("click")->AddComponent<AudioSource>("click");
            settings->road = o->CreateChild("road")->AddComponent<MeshRenderer>();
            settings->roadmathigh = MakeMaterial({1, 1, 1, 1});
            settings->roadmatlow = MakeMaterial({0.5f, 0.5f, 0.5f, 1});
        });
        engine->LoadSceneNow(0);
        engine->Tick(kDt);
    }
    // Chosen and Plain are not opposites: a button the panel has not coloured is neither, and the
    // test for control type 0 relies on that.
    bool Chosen(Button* b) const { return b->targetGraphic->color == settings->selectedColor; }
    bool Plain(Button* b) const { return b->targetGraphic->color == settings->deselectedColor; }
    std::string TextOf(Button* b) const { return b->gameObject().child(0)->GetComponent<Text>()->text; }

    PrefsStore store;
    std::unique_ptr<Engine> engine;
    Settings* settings = nullptr;
};

TEST_F(SettingsPanelTest, ControlsAtStartFollowTheSceneAndTheMode) {
    struct Case {
        const char* scene;
        int driftSelected, control, driftControl;
        MobileControlType scheme;
        bool steeringChosen, touchChosen, logged;
    };
    // All rows save the same two controls, 2 for normal and 1 for drift, so only scene and flag
    // decide. The drift control wins in the third row alone: the flag without the right scene (row
    // four) or the scene without the flag (row two) gives touch buttons.
    const Case cases[] = {
        {"MainMenu", 0, 2, 1, MobileControlType::TouchButtons, false, true, false},
        {"waterfront", 0, 2, 1, MobileControlType::TouchButtons, false, true, false},  // fun mode
        {"waterfront", 1, 2, 1, MobileControlType::SteeringWheel, true, false, true},  // a drift run
        {"WebDemoScene 5", 1, 2, 1, MobileControlType::TouchButtons, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.scene) + " drift " + std::to_string(c.driftSelected));
        Prefs::DeleteAll();
        Log::ClearCaptured();
        // No row expects Tilt, so a matching scheme must have been applied by this start and
        // cannot be left over from the row before.
        VehicleSettings::Shared().mobileControlType = MobileControlType::Tilt;
        Prefs::SetInt("DriftModeSelected", c.driftSelected);
        Prefs::SetInt("ControlType", c.control);
        Prefs::SetInt("DriftControlType", c.driftControl);
        Start(c.scene);
        EXPECT_EQ(VehicleSettings::Shared().mobileControlType, c.scheme);
        EXPECT_EQ(Chosen(settings->steeringWheelController), c.steeringChosen);
        EXPECT_EQ(Chosen(settings->touchScreenController), c.touchChosen);
        EXPECT_EQ(Log::Contains("CONTROL 1"), c.logged);
        EXPECT_EQ(Prefs::GetInt("ControlType", 0), c.control) << "applying at start saves nothing new";
    }
}

TEST_F(SettingsPanelTest, ANoneControlTypeAppliesNothingAndColoursNothing) {
    Prefs::SetInt("ControlType", 0);
    VehicleSettings::Shared().mobileControlType = MobileControlType::Tilt;
    Start();
    EXPECT_EQ(VehicleSettings::Shared().mobileControlType, MobileControlType::Tilt);
    // Control type 0 leaves the three buttons in their original colour, neither selected nor
    // deselected.
    for (Button* b :
         {settings->steeringWheelController, settings->touchScreenController, settings->gyroController})
        EXPECT_FALSE(Chosen(b) || Plain(b));
    settings->ChooseControl("Steeringwheel");  // another letter case is no choice
    EXPECT_EQ(Prefs::GetInt("ControlType", 0), 0);
    // The drift choice saves 3 under its own key and marks the gyro button, while the normal key
    // stays at 0.
    settings->ChooseDriftControl("Gyro");
    EXPECT_EQ(Prefs::GetInt("DriftControlType", 0), 3);
    EXPECT_EQ(Prefs::GetInt("ControlType", 0), 0) << "the drift choice leaves the normal one";
    EXPECT_EQ(VehicleSettings::Shared().mobileControlType, MobileControlType::Tilt);
    EXPECT_TRUE(Chosen(settings->gyroController));
}

TEST_F(SettingsPanelTest, QualityAtStartByTheSavedLevel) {
    struct Case {
        bool present;
        int saved;
        int savedAfter, preset, width, height;
        bool richRoad;
        // A pointer to member, because the panel does not exist when the table is built; it is
        // resolved against the current panel after each Start.
        Button* Settings::*chosen;
    };
    // The kept size is 1600 x 900. Level 5 takes it whole, level 3 takes 0.75 of it (1200 x 675)
    // and level 2 takes 0.6 (960 x 540). Level 4 and an unknown level leave the device's 1920 x
    // 1080, and the unknown one keeps the preset too.
    const Case cases[] = {
        {false, 0, 4, 4, 1920, 1080, false, &Settings::highGraphics},  // absent: saves 4, preset only
        {true, 0, 4, 4, 1920, 1080, false, &Settings::highGraphics},
        {true, 5, 5, 5, 1600, 900, true, &Settings::ultraGraphics},
        {true, 3, 3, 0, 1200, 675, true, &Settings::mediumGraphics},
        {true, 2, 2, 0, 960, 540, false, &Settings::lowGraphics},
        {true, 7, 7, 2, 1920, 1080, false, &Settings::highGraphics},  // unknown: colours only
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.saved);
        Prefs::DeleteAll();
        // Different from the device's size on purpose: a row that ends at 1920 x 1080 proves that
        // no resolution was set.
        Prefs::SetFloat("theScreenWidth", 1600);
        Prefs::SetFloat("theScreenHeight", 900);
        if (c.present) Prefs::SetInt("GraphicsQuality", c.saved);
        Start();
        EXPECT_EQ(Prefs::GetInt("GraphicsQuality", -1), c.savedAfter);
        EXPECT_EQ(engine->app.qualityLevel, c.preset);
        EXPECT_EQ(engine->app.screenWidth, c.width);
        EXPECT_EQ(engine->app.screenHeight, c.height);
        EXPECT_TRUE(Chosen(settings->*c.chosen));
        // For the other levels the road is not checked, so richRoad means nothing in their rows.
        if (c.saved == 5 || c.saved == 3 || c.saved == 2) {
            EXPECT_EQ(settings->road->material, c.richRoad ? settings->roadmathigh : settings->roadmatlow);
        }
    }
}

TEST_F(SettingsPanelTest, ChosenQualitiesScaleTheKeptScreenSize) {
    struct Case {
        const char* quality;
        float w, h;
        int saved, preset, width, height;
    };
    // Low scales by 0.6 and Medium by 0.75: 1920 x 1080 becomes 1152 x 648, and 1280 x 720 becomes
    // 960 x 540. High and Ultra use the kept size as it is. Choosing High therefore does set the
    // resolution, unlike starting with a saved 4, which applies the preset only.
    const Case cases[] = {
        {"Low", 1920, 1080, 2, 0, 1152, 648}, {"Medium", 1280, 720, 3, 0, 960, 540},
        {"High", 1280, 720, 4, 4, 1280, 720}, {"Ultra", 2340, 1080, 5, 5, 2340, 1080},
        {"Low", 2341, 1081, 2, 0, 1405, 649},  // 1404.6 and 648.6 to the nearest pixel
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.quality);
        Prefs::DeleteAll();
        Prefs::SetFloat("theScreenWidth", c.w);
        Prefs::SetFloat("theScreenHeight", c.h);
        // With no quality saved, this start first stores 4 and applies its preset; the choice
        // below has to replace both where the row differs.
        Start();
        settings->ChooseGraphicsQuality(c.quality);
        EXPECT_EQ(Prefs::GetInt("GraphicsQuality", 0), c.saved);
        EXPECT_EQ(engine->app.qualityLevel, c.preset);
        EXPECT_EQ(engine->app.screenWidth, c.width);
        EXPECT_EQ(engine->app.screenHeight, c.height);
        EXPECT_TRUE(engine->app.fullScreen);
    }
}

TEST_F(SettingsPanelTest, APanelStartedBeforeTheSizeWasKeptUsesItOnceKnownAndNeverSetsNothing) {
    Start();  // no kept size yet
    settings->ChooseGraphicsQuality("Low");
    // The preset is applied even though the size is missing; only the resolution step is left out.
    EXPECT_EQ(engine->app.qualityLevel, 0);
    EXPECT_EQ(engine->app.screenWidth, 1920) << "no size known: the resolution stays";
    // The size arrives after the panel has started, so the second choice succeeds only if it looks
    // the size up again: 1920 x 0.6 = 1152 and 1080 x 0.6 = 648.
    Prefs::SetFloat("theScreenWidth", 1920);
    Prefs::SetFloat("theScreenHeight", 1080);
    settings->ChooseGraphicsQuality("Low");
    EXPECT_EQ(engine->app.screenWidth, 1152);
    EXPECT_EQ(engine->app.screenHeight, 648);
}

TEST_F(SettingsPanelTest, MusicAndSoundStartFromTheirKeysAndToggleBack) {
    struct Case {
        bool present;
        int value;
        bool on;
        const char* text;
    };
    // A missing key counts as on. The value 5 also leaves the music on but writes no text, so the
    // button still shows the "label" it was built with.
    const Case cases[] = {
        {false, 0, true, "MUSIC: ON"},
        {true, 1, true, "MUSIC: ON"},
        {true, 0, false, "MUSIC: OFF"},
        {true, 5, true, "label"},  // another value: the default state, the text as it was
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        Prefs::DeleteAll();
        if (c.present) Prefs::SetInt("Music", c.value);
        Start();
        EXPECT_EQ(settings->musicOn, c.on);
        EXPECT_EQ(TextOf(settings->musicButton), c.text);
        EXPECT_EQ(settings->music->enabled(), c.on);
    }
    // The last row left 5 in the saves; wiping them gives the toggles a known start, with both on.
    Prefs::DeleteAll();
    Start();
    // The first call switches off and saves 0, the second switches on and saves 1. The audio
    // source is disabled along with the text and the key, not just muted on screen.
    settings->Music();
    EXPECT_EQ(Prefs::GetInt("Music", -1), 0);
    EXPECT_FALSE(settings->music->enabled());
    settings->Music();
    EXPECT_EQ(Prefs::GetInt("Music", -1), 1);
    EXPECT_EQ(TextOf(settings->musicButton), "MUSIC: ON");
    // Sound has a key of its own and acts on the click source.
    settings->Sound();
    EXPECT_EQ(Prefs::GetInt("Sound", -1), 0);
    EXPECT_EQ(TextOf(settings->soundButton), "SOUND: OFF");
    EXPECT_FALSE(settings->buttonClick1->enabled());
}

}  // namespace
}  // namespace lw
