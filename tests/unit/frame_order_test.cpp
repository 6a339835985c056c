// One frame's steps 3 to 8 happen in order: first-frame steps, the physics hook, per-frame steps (where the
// event system turns the input into a click), the scheduler's tweens and delayed calls, late per-frame steps,
// then the flush of deferred destroys and the commit of the saved data.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Tween.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

using namespace lw;

namespace {

std::vector<std::string> g_steps;

struct PhysicsProbe final : FrameService {
    void OnFrame(Engine&) override { g_steps.push_back("physics"); }
};

struct Stepper : Component {
    PrefsStore* store = nullptr;
    GameObject* doomed = nullptr;
    void Start() override { g_steps.push_back("start"); }
    void Update() override {
        g_steps.push_back("update");
        store->SetInt("Money", 5);  // written in the frame, committed at its end
        Destroy(doomed);            // deferred to the end of the frame
    }
    void LateUpdate() override { g_steps.push_back("late update"); }
};

struct Doomed : Component {
    PrefsStore* store = nullptr;
    void OnDestroy() override {
        g_steps.push_back(store->HasPendingChanges() ? "destroy before the commit"
                                                     : "destroy after the commit");
    }
};

TEST(FrameOrder, StepsThreeToEightOfOneFrameRunInOrder) {
    Engine engine;
    PrefsStore store;
    store.OpenInMemory();
    engine.SetPrefs(&store);
    PhysicsProbe physics;
    engine.SetPhysics(&physics);
    engine.AddScene("frame", [](Scene& s) {
        s.CreateObject("EventSystem")->AddComponent<EventSystem>();
        GameObject* canvas = s.CreateObject("Canvas");
        canvas->AddComponent<Canvas>();
        canvas->AddComponent<RectTransform>();
        GameObject* button = canvas->CreateChild("button");
        button->AddComponent<RectTransform>()->Place({0.5f, 0.5f}, {0, 0}, {200, 100});
        button->AddComponent<Image>();
        button->AddComponent<Button>()->onClick.Add([] { g_steps.push_back("click"); });
    });
    engine.LoadSceneNow(0);
    // The press lands in a first frame; the release, and so the click, in the frame that is recorded.
    engine.input.QueuePointer({960, 540});
    engine.input.QueuePointerButton(true);
    engine.Tick(1.0f / 60.0f);

    GameObject* doomed = engine.scene().CreateObject("doomed");
    doomed->AddComponent<Doomed>()->store = &store;
    auto* stepper = engine.scene().CreateObject("stepper")->AddComponent<Stepper>();
    stepper->store = &store;
    stepper->doomed = doomed;
    // Started between frames, so the recorded frame is their first step.
    Tweens::FromTo(
        *stepper, [](float) { g_steps.push_back("tween"); }, 0.0f, 1.0f, 10.0f);
    Tweens::DelayedCall(*stepper, 0.0f, [] { g_steps.push_back("delayed call"); });
    engine.input.QueuePointerButton(false);
    g_steps.clear();
    engine.Tick(1.0f / 60.0f);
    g_steps.push_back(store.HasPendingChanges() ? "not committed" : "committed");

    const std::vector<std::string> expected = {
        "start",    "physics",      "click",       "update",
        "tween",    "delayed call", "late update", "destroy before the commit",
        "committed"};
    EXPECT_EQ(g_steps, expected);
    engine.SetPhysics(nullptr);
}

}  // namespace
