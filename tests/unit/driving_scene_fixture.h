#pragma once
// What the tests of the two driving scenes share: the real scene list, an in-memory store, the physics
// world, analytics recorded in memory and the local ad network in a chosen mode, a fixed frame, and small
// lookups of the scene's widgets. The parking and "waterfront" fixtures add their scene's loading and
// controllers.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>

#include "content/Scenes.h"
#include "content/scenes/parking/ShellObjects.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/prefs/Prefs.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/services/AnalyticsRecorder.h"
#include "game/services/AnalyticsServices.h"
#include "game/services/LocalAdNetwork.h"
#include "vehicle/ConsoleDriveInput.h"
#include "vehicle/VehicleSettings.h"

namespace lw::testing {

inline constexpr float kSceneFrame = 1.0f / 60.0f;

class DrivingSceneTest : public ::testing::Test {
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

    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine_->Tick(kSceneFrame);
    }
    void Seconds(float s) { Frames(static_cast<int>(s / kSceneFrame + 0.5f)); }
    // Runs frames until the scene now loading has replaced this one (at most two seconds).
    void UntilSceneChanged() {
        Scene* before = &engine_->scene();
        for (int i = 0; i < 120 && &engine_->scene() == before; ++i) Frames(1);
    }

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
    bool Interactable(std::string_view path) {
        GameObject* o = Find(path);
        Button* b = o ? o->GetComponent<Button>() : nullptr;
        return b && b->interactable;
    }
    // How often a log line equal to `line` was written since the test began.
    static int LogCount(std::string_view line) {
        const auto& lines = Log::Captured();
        return static_cast<int>(
            std::count_if(lines.begin(), lines.end(), [&](const std::string& l) { return l == line; }));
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
