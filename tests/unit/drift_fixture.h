/*
 * Builds a drift run in memory and steps it frame by frame, so that a test can steer the drift
 * flag and read back points, texts and widgets. SetUp puts an empty preference store in place
 * before the engine is made; Load then registers a scene, has Build create and wire its objects,
 * and ticks it twice. Build reads runTime and extraBuild, so both must be set before Load. After
 * that a test moves time with Frames, Seconds or SecondsUntil. The pointers run, ui and car refer
 * to objects of the scene loaded last, and each Load replaces them.
 */
#pragma once
// A small "waterfront" scene for the drift tests: the run controller and the results manager on one
// object with the driving-screen texts and the results widgets, and one car whose drifting flag the test
// sets by hand (no physics), all stepped at a fixed frame.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/prefs/Prefs.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/drift/Collision_Drift.h"
#include "game/drift/DriftModeController.h"
#include "game/drift/DriftSystem.h"
#include "game/drift/DriftUIManager.h"
#include "vehicle/VehicleSettings.h"

namespace lw::testing {

inline constexpr float kDriftFrame = 1.0f / 60.0f;

// The scoring with the vehicle's drifting flag replaced by one the test holds.
class ForcedDriftSystem : public DriftSystem {
  public:
    bool drifting = false;
    // Hides the physics-based answer from the scoring, which therefore sees a drift exactly while
    // the test holds the flag true.
    bool isDrifting() const override { return drifting; }
};

class DriftSceneTest : public ::testing::Test {
  protected:
    // Log, preferences and vehicle settings are shared by the whole process, so each test resets
    // them first. Drift mode is selected here; a test that wants fun mode must overwrite the key
    // before Load.
    void SetUp() override {
        Log::SetEcho(false);
        Log::ClearCaptured();
        store_.OpenInMemory();
        Prefs::Use(&store_);
        VehicleSettings::ResetShared();
        engine_ = std::make_unique<Engine>();
        engine_->SetPrefs(&store_);
        Prefs::SetInt("DriftModeSelected", 1);
    }
    void TearDown() override {
        // The time scale is global: a test that ends while paused would leave it at 0 and freeze
        // the next one. The engine goes before the store is detached, so code run by its
        // destruction still finds the preferences.
        Time::SetTimeScale(1);
        engine_.reset();
        VehicleSettings::ResetShared();
        Prefs::Use(nullptr);
        Log::SetEcho(true);
    }

    Text* AddText(Scene& s, GameObject* parent, const std::string& name, const std::string& initial = "") {
        GameObject* o = s.CreateObject(name, parent);
        return o->AddComponent<Text>(initial);
    }

    // Builds and loads the scene (named `sceneName`) and runs its first two frames: the car, shown by the
    // run controller in the first, sets up in the second.
    void Load(const std::string& sceneName = "waterfront") {
        // Build runs during LoadSceneNow. Each Load adds another scene, even under a name already
        // used, and the last index picks the new one.
        engine_->AddScene(sceneName, [this](Scene& s) { Build(s); });
        engine_->LoadSceneNow(engine_->sceneCount() - 1);
        Frames(2);
    }

    void Build(Scene& s) {
        GameObject* controller = s.CreateObject("controller");
        run = controller->AddComponent<DriftModeController>();
        ui = controller->AddComponent<DriftUIManager>();
        GameObject* menu = s.CreateObject("menu", controller);
        run->menu = menu;
        run->currentScoreDisplayer = s.CreateObject("currentScoreDisplayer", menu);
        run->currentDriftText = AddText(s, run->currentScoreDisplayer, "currentDriftText");
        run->totalDriftText = AddText(s, menu, "totalDriftText", "00");
        run->multiplierText = AddText(s, menu, "multiplierText", "x1");
        run->timerText = AddText(s, menu, "timerText", "02:00");
        run->time = runTime;

        ui->drivingControlsCanvas = s.CreateObject("drivingControlsCanvas", controller);
        ui->pauseMenu = s.CreateObject("pauseMenu", controller);
        ui->pauseMenu->SetActive(false);
        ui->settingsMenu = s.CreateObject("settingsMenu", controller);
        ui->settingsMenu->SetActive(false);
        ui->levelCompletedMenu = s.CreateObject("levelCompletedMenu", controller);
        ui->levelCompletedMenu->SetActive(false);
        GameObject* panel = s.CreateObject("levelCompletedPanel", ui->levelCompletedMenu);
        ui->levelCompletedPanel = panel->AddComponent<CanvasGroup>();
        ui->levelCompletedPanel->alpha = 0;
        for (int i = 0; i < 3; ++i) {
            GameObject* star = s.CreateObject("star" + std::to_string(i), panel);
            star->SetActive(false);
            ui->starImages.push_back(star->AddComponent<Image>());
        }
        ui->totalScoreDisplayer = s.CreateObject("totalScoreDisplayer", panel);
        ui->totalScore_text = AddText(s, ui->totalScoreDisplayer, "totalScore_text");
        ui->score_text = AddText(s, ui->totalScoreDisplayer, "score_text");
        ui->moneyDisplayer = s.CreateObject("moneyDisplayer", panel);
        ui->money_text = AddText(s, ui->moneyDisplayer, "money_text");
        ui->moneyNum_text = AddText(s, ui->moneyDisplayer, "moneyNum_text");
        ui->newHighScore_text = AddText(s, panel, "newHighScore_text");
        ui->newHighScore_text->color.a = 0;
        ui->newHighScore_text->gameObject().SetActive(false);
        ui->highScore_text = AddText(s, panel, "highScore_text");
        ui->moreMoney_text = AddText(s, panel, "moreMoney_text");
        // Returns the CanvasGroup, since that is what the results manager holds and fades. The
        // Button sits on the same object and is fetched from there when needed.
        auto button = [&](const std::string& name) {
            GameObject* o = s.CreateObject(name, panel);
            o->AddComponent<Button>();
            auto* group = o->AddComponent<CanvasGroup>();
            group->alpha = 0;
            return group;
        };
        ui->watchADButton = button("watchADButton");
        ui->tripleRewardButton = ui->watchADButton->gameObject().GetComponent<Button>();
        ui->restartButton = button("restartButton");
        ui->mainMenuButton = button("mainMenuButton");
        ui->scoreDisplayer = s.CreateObject("scoreDisplayer", menu);
        ui->timeDisplayer = s.CreateObject("timeDisplayer", menu);

        run->cars = s.CreateObject("cars");
        GameObject* carObject = s.CreateObject("car", run->cars);
        // Switched off before its components are added, so that the car sets up only once the run
        // controller shows it.
        carObject->SetActive(false);
        car = carObject->AddComponent<ForcedDriftSystem>();
        carObject->AddComponent<Collision_Drift>();
        run->spawnPoint = s.CreateObject("spawnPoint");
        // Away from the origin, so a test can tell that the car was really moved to the spawn
        // point.
        run->spawnPoint->transform.localPosition = {3, 0, 4};
        // Comes last, so a test can override anything wired above as well as add objects.
        if (extraBuild) extraBuild(s);
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine_->Tick(kDriftFrame);
    }
    // Adding a half rounds to the nearest frame. Without it, 0.3 s could come out just below 18
    // frames and be cut to 17.
    void Seconds(float s) { Frames(static_cast<int>(s / kDriftFrame + 0.5f)); }
    // Frames until `done` holds; the seconds it took, or -1 after `limit`.
    float SecondsUntil(float limit, const std::function<bool()>& done) {
        // The condition is tested after each tick, so the shortest answer is one frame, about
        // 0.0167 s. Frames are counted even while the game is paused.
        for (int i = 1; i <= static_cast<int>(limit / kDriftFrame + 0.5f); ++i) {
            engine_->Tick(kDriftFrame);
            if (done()) return static_cast<float>(i) * kDriftFrame;
        }
        return -1;
    }
    int LogCount(const std::string& line) const {
        int n = 0;
        for (const std::string& l : Log::Captured()) n += l == line;
        return n;
    }

    Engine& engine() { return *engine_; }

    int runTime = 120;
    // Stays set for later loads until replaced. Locals it captures by reference must outlive the
    // last Load that uses it.
    std::function<void(Scene&)> extraBuild;
    DriftModeController* run = nullptr;
    DriftUIManager* ui = nullptr;
    ForcedDriftSystem* car = nullptr;

  private:
    // Declared before the engine so that it is destroyed after it; the engine keeps a pointer to
    // this store.
    PrefsStore store_;
    std::unique_ptr<Engine> engine_;
};

}  // namespace lw::testing
