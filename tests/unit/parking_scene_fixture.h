#pragma once
// A running parking scene for the focused tests: the real scene list, an in-memory store, the physics
// world, analytics recorded in memory and the local ad network in a chosen mode.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "content/Scenes.h"
#include "content/scenes/parking/ShellObjects.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/prefs/Prefs.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/ui/Text.h"
#include "game/parking/CrashSystem.h"
#include "game/parking/LevelController.h"
#include "game/parking/LevelDetection.h"
#include "game/parking/ParkingAreas.h"
#include "game/parking/ParkingSystem.h"
#include "game/parking/UIController.h"
#include "game/services/AnalyticsRecorder.h"
#include "game/services/AnalyticsServices.h"
#include "game/services/LocalAdNetwork.h"
#include "vehicle/ConsoleDriveInput.h"
#include "vehicle/VehicleSettings.h"

namespace lw::testing {

inline constexpr float kFrame = 1.0f / 60.0f;

class ParkingSceneTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Log::SetEcho(false);
        Log::ClearCaptured();
        store_.OpenInMemory();
        Prefs::Use(&store_);
        engine_ = std::make_unique<Engine>();
        physics_ = std::make_unique<PhysicsWorld>(*engine_);
        engine_->SetPrefs(&store_);
        VehicleSettings::ResetShared();
        ConsoleDriveInput::Get().Reset();
        GameOptions options;
        options.headless = true;
        options.contentDir = LW_CONTENT_DIR;
        options.seed = 1;
        options.adsMode = adsMode;
        RegisterScenes(*engine_, options);
        recorder = std::make_shared<AnalyticsRecorder>();
        AnalyticsServices::Install(recorder, recorder);
        ads = InstalledAdNetwork();
    }

    void TearDown() override {
        Time::SetTimeScale(1);
        physics_.reset();
        engine_.reset();
        Prefs::Use(nullptr);
        Log::SetEcho(true);
    }

    // Loads the parking scene for a level (or -1 free mode, -2 test drive) and runs its first frame.
    void Load(int level, int car = 0) {
        Prefs::SetInt("SelectedLevel", level);
        Prefs::SetInt("SelectedCar", car);
        if (!Prefs::HasKey("MaxCrashes")) Prefs::SetInt("MaxCrashes", 3);
        engine_->LoadSceneNow(2);
        Frames(1);
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine_->Tick(kFrame);
    }
    void Seconds(float s) { Frames(static_cast<int>(s / kFrame + 0.5f)); }

    Engine& engine() { return *engine_; }
    GameObject* Find(std::string_view path) { return engine_->Find(path); }
    std::string TextOf(std::string_view path) {
        GameObject* o = Find(path);
        Text* t = o ? o->GetComponent<Text>() : nullptr;
        return t ? t->text : std::string("<no text at ") + std::string(path) + ">";
    }
    bool Active(std::string_view path) {
        GameObject* o = Find(path);
        return o && o->activeInHierarchy();
    }

    LevelController* level() { return LevelController::Instance.Get(); }
    UIController* ui() { return UIController::Instance.Get(); }
    LevelDetection* detection() { return level() ? level()->levelDetection : nullptr; }
    GameObject* car() { return level() ? level()->currentCar : nullptr; }
    ParkingSystem* parking() { return car() ? car()->GetComponent<ParkingSystem>() : nullptr; }
    CrashSystem* crashes() { return car() ? car()->GetComponent<CrashSystem>() : nullptr; }
    // Area k (0-based) of the level being played.
    GameObject* Area(size_t k) {
        auto* record = detection() ? detection()->parkingAreasController : nullptr;
        return record && k < record->parkingAreas.size() ? record->parkingAreas[k] : nullptr;
    }

    AdsMode adsMode = AdsMode::Reward;
    std::shared_ptr<AnalyticsRecorder> recorder;
    LocalAdNetwork* ads = nullptr;

  private:
    PrefsStore store_;
    std::unique_ptr<Engine> engine_;
    std::unique_ptr<PhysicsWorld> physics_;
};

}  // namespace lw::testing
