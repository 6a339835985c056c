#pragma once
// The real main menu from a fresh install (or a returning player's save), opened on the garage, for the
// garage's tests: paint, purchases and test drives.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "content/CarBodyMaterials.h"
#include "content/Scenes.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/render/Material.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/garage/CarCustomizer.h"
#include "game/garage/CarSelection.h"
#include "game/menus/MenuController.h"
#include "game/services/AdService.h"
#include "game/services/RewardDispatcher.h"
#include "recording_ads.h"

namespace lw::testing_garage {

inline constexpr float kDt = 1.0f / 60.0f;

class GarageFixture : public ::testing::Test {
  protected:
    GarageFixture() {
        store.OpenInMemory();
        Prefs::Use(&store);
        engine.SetPrefs(&store);
        GameOptions options;
        options.headless = true;
        options.contentDir = LW_CONTENT_DIR;
        RegisterScenes(engine, options);
        ads.interstitialReady = false;
        AdService::Install(&ads);
        RewardDispatcher::ResetForTests();
        RewardDispatcher::Subscribe();
        ResetCarBodyMaterials();
        Log::ClearCaptured();
    }
    ~GarageFixture() override {
        AdService::Install(nullptr);
        RewardDispatcher::ResetForTests();
        Prefs::Use(nullptr);
    }

    // Starts the main menu and runs its first frames.
    void StartMenu() {
        engine.LoadSceneNow(1);
        Frames(2);
        garage = engine.Find("MenuController")->GetComponent<CarSelection>();
        paint = engine.Find("MenuController")->GetComponent<CarCustomizer>();
        hub = MenuController::Instance.Get();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Tick(kDt);
    }
    GameObject* Find(std::string_view path) { return engine.Find(path); }
    Button* ButtonAt(std::string_view path) {
        GameObject* o = Find(path);
        return o ? o->GetComponent<Button>() : nullptr;
    }
    // A player's tap, as the button's own binding runs it.
    void Tap(std::string_view path) {
        Button* b = ButtonAt(path);
        ASSERT_NE(b, nullptr) << path;
        b->Click();
    }
    bool Shown(std::string_view path) {
        GameObject* o = Find(path);
        return o && o->activeInHierarchy();
    }
    void OpenGarage() {
        Tap("**/garageButton");
        Frames(30);
    }
    void OpenPaint() {
        Tap("**/customizeButton");
        Frames(1);
    }
    Material& ShownPaint() { return *garage->CarAt(garage->currentCar)->bodyMaterial; }
    Material& PaintOf(int car) { return *garage->CarAt(car)->bodyMaterial; }

    PrefsStore store;
    Engine engine;
    // Shows nothing and offers no interstitial; rewards are handed out by the test.
    RecordingAds ads;
    CarSelection* garage = nullptr;
    CarCustomizer* paint = nullptr;
    MenuController* hub = nullptr;
};

}  // namespace lw::testing_garage
