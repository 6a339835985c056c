// What survives scene loads stays bounded: a hundred language changes (each reloads the first scene) leave
// one language manager, one analytics front that started its services once, one ad keeper, and the same
// number of persistent objects and scheduled tasks as the first visit.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "content/Scenes.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/prefs/Prefs.h"
#include "engine/prefs/PrefsStore.h"
#include "game/localisation/LanguageManager.h"
#include "game/localisation/Settings.h"
#include "game/services/AnalyticsManager.h"
#include "game/services/AnalyticsRecorder.h"
#include "game/services/AnalyticsServices.h"
#include "game/shell/MyAppStart.h"

namespace lw {
namespace {

constexpr float kDt = 1.0f / 60.0f;

// Counts the components of type T in both the persistent scene and the current one, so a duplicate
// is found wherever it lives. Roots that are destroyed but still listed are skipped.
template <class T>
int Alive(Engine& engine) {
    int n = 0;
    for (Scene* s : {&engine.persistent(), &engine.scene()})
        for (const auto& root : s->roots()) {
            if (!root->IsAlive()) continue;
            std::vector<T*> found;
            root->GetComponentsInChildren<T>(found, true);
            n += static_cast<int>(found.size());
        }
    return n;
}

TEST(PersistentObjects, AHundredLanguageChangesLeaveTheSameSurvivors) {
    Log::SetEcho(false);
    PrefsStore store;
    store.OpenInMemory();
    // Prefs keeps a pointer to this local store, so it has to be reset before the test returns.
    Prefs::Use(&store);
    Engine engine;
    engine.SetPrefs(&store);
    GameOptions options;
    options.headless = true;
    options.contentDir = LW_CONTENT_DIR;
    RegisterScenes(engine, options);
    auto recorder = std::make_shared<AnalyticsRecorder>();
    // Installed before the first scene loads, so the start-up call is counted; one recorder stands
    // in for both services.
    AnalyticsServices::Install(recorder, recorder);

    // Ticks until the wanted scene is current, for at most 120 frames (2 s), and reports whether
    // it got there, so a scene that fails to load ends the test instead of hanging it.
    auto runUntilScene = [&engine](int index) {
        for (int i = 0; i < 120 && engine.sceneIndex() != index; ++i) engine.Tick(kDt);
        return engine.sceneIndex() == index;
    };
    engine.LoadSceneNow(0);
    ASSERT_TRUE(runUntilScene(1));
    engine.Tick(kDt);
    // The baseline is taken one tick after scene 1 appears, and the loop makes the same extra tick
    // before it compares.
    const size_t roots = engine.persistent().rootCount();
    const size_t tasks = engine.scheduler.Count();
    EXPECT_EQ(recorder->initializeCount, 1);

    const char* codes[] = {"TUR", "GER", "FRE", "SPA", "RUS", "ARA", "ENG"};
    for (int change = 0; change < 100; ++change) {
        // Looked up anew in every round, because scenes 0 and 1 are loaded again each time.
        auto* settings = engine.Find("MenuController")->GetComponent<Settings>();
        ASSERT_NE(settings, nullptr);
        settings->ChangeLanguage(codes[change % 7]);
        // Scene 0 has to be awaited first: scene 1 may still be current right after the change,
        // and waiting for it alone would succeed without any reload.
        ASSERT_TRUE(runUntilScene(0));
        ASSERT_TRUE(runUntilScene(1));
        engine.Tick(kDt);
        ASSERT_EQ(Alive<LanguageManager>(engine), 1) << "after change " << change;
        ASSERT_EQ(Alive<AnalyticsManager>(engine), 1) << "after change " << change;
        ASSERT_EQ(Alive<MyAppStart>(engine), 1) << "after change " << change;
        ASSERT_EQ(engine.persistent().rootCount(), roots) << "after change " << change;
    }
    // 99 % 7 is 1, so the language left at the end is "GER".
    EXPECT_EQ(LanguageManager::Current().name, codes[99 % 7]);  // the hundredth change
    EXPECT_EQ(recorder->initializeCount, 1) << "the services are started once per run";
    // The allowance is fixed while the changes number a hundred, so even one task left behind per
    // change would go far beyond it.
    EXPECT_LE(engine.scheduler.Count(), tasks + 8) << "scheduled tasks do not pile up";
    Prefs::Use(nullptr);
    Log::SetEcho(true);
}

}  // namespace
}  // namespace lw
