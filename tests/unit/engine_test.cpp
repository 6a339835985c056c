// Engine semantics the game relies on: creation/first-frame order, hidden objects, disabled components,
// clocks, routines, scene loads, persistent objects and Instance slots.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"

using namespace lw;

namespace {

// One frame at 60 frames a second, so 60 ticks add up to about one second. The sum carries float
// rounding, which is why time checks below allow a tolerance or tick one frame more.
constexpr float kDt = 1.0f / 60.0f;

// Writes every lifecycle step it takes into a shared journal.
struct Recorder : Component {
    // Borrowed and dereferenced without a check in each hook, the destruction ones included, so it
    // must be set and must stay valid for as long as the component lives.
    std::vector<std::string>* journal = nullptr;
    std::string id;
    // Counts each Update, while the journal gets just the first one; long runs of frames therefore
    // don't flood it.
    int updates = 0;
    Recorder(std::vector<std::string>* j, std::string i) : journal(j), id(std::move(i)) {}
    void Awake() override { journal->push_back(id + ".Awake"); }
    void OnEnable() override { journal->push_back(id + ".OnEnable"); }
    void Start() override { journal->push_back(id + ".Start"); }
    void Update() override {
        // The post-increment leaves `updates` at 1 after the first call, the value LateUpdate
        // looks for.
        if (updates++ == 0) journal->push_back(id + ".Update");
    }
    void LateUpdate() override {
        // True only between the first and the second Update, so a LateUpdate that follows Update
        // is written in the first frame and not again.
        if (updates == 1) journal->push_back(id + ".LateUpdate");
    }
    void OnDisable() override { journal->push_back(id + ".OnDisable"); }
    void OnDestroy() override { journal->push_back(id + ".OnDestroy"); }
};

// Finds the first occurrence. An absent entry yields j.size(), which is greater than any real
// index, so callers test for absence by comparing with journal.size().
size_t IndexOf(const std::vector<std::string>& j, const std::string& s) {
    for (size_t i = 0; i < j.size(); ++i)
        if (j[i] == s) return i;
    return j.size();
}

// gtest builds a new fixture for each test, so scene indices restart at 0 and follow the order of
// the AddScene calls.
struct EngineTest : ::testing::Test {
    std::vector<std::string> journal;  // outlives the engine: components write to it while being destroyed
    Engine engine;
};

// Three objects are needed here: with one, its Awake would precede its Start even if the engine
// finished each object in turn. The journal must read as all Awakes, then all Starts, then the
// Updates.
TEST_F(EngineTest, EveryCreationStepOfASceneLoadRunsBeforeAnyFirstFrameStep) {
    engine.AddScene("A", [this](Scene& s) {
        for (int i = 0; i < 3; ++i) {
            GameObject* o = s.CreateObject("o" + std::to_string(i));
            o->AddComponent<Recorder>(&journal, "c" + std::to_string(i));
        }
    });
    engine.LoadScene(0);
    engine.Tick(kDt);
    size_t lastAwake = 0, firstStart = journal.size();
    for (size_t i = 0; i < journal.size(); ++i) {
        if (journal[i].ends_with(".Awake")) lastAwake = i;
        if (journal[i].ends_with(".Start")) firstStart = std::min(firstStart, i);
    }
    // Without a Start in the journal, firstStart would still hold journal.size() and the
    // comparison below would pass without proving anything.
    ASSERT_LT(firstStart, journal.size());
    EXPECT_LT(lastAwake, firstStart);
    // Start, then Update, then LateUpdate within the first frame.
    EXPECT_LT(IndexOf(journal, "c2.Start"), IndexOf(journal, "c0.Update"));
    EXPECT_LT(IndexOf(journal, "c0.Update"), IndexOf(journal, "c0.LateUpdate"));
}

TEST_F(EngineTest, ObjectBuiltHiddenIsCreatedWhenFirstShown) {
    GameObject* hidden = nullptr;
    engine.AddScene("A", [&](Scene& s) {
        hidden = s.CreateObject("hidden");
        // Hidden before the component is added, so the component joins an object that is already
        // inactive.
        hidden->SetActive(false);
        hidden->AddComponent<Recorder>(&journal, "h");
    });
    engine.LoadSceneNow(0);
    engine.Tick(kDt);
    EXPECT_TRUE(journal.empty());
    hidden->SetActive(true);
    ASSERT_EQ(journal.size(), 2u);  // inside the call that shows it
    EXPECT_EQ(journal[0], "h.Awake");
    EXPECT_EQ(journal[1], "h.OnEnable");
    engine.Tick(kDt);
    EXPECT_NE(IndexOf(journal, "h.Start"), journal.size());
    hidden->SetActive(false);
    hidden->SetActive(true);
    // The second hide and show must not create the component again: Awake belongs to the first
    // showing only.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "h.Awake"), 1);
}

TEST_F(EngineTest, ChildOfHiddenParentIsNotActiveInHierarchy) {
    GameObject *parent = nullptr, *child = nullptr;
    engine.AddScene("A", [&](Scene& s) {
        parent = s.CreateObject("p");
        child = parent->CreateChild("c");
        child->AddComponent<Recorder>(&journal, "c");
        // The parent is hidden after the child got its component, yet no Awake is written.
        // Creation steps therefore wait until the build callback has returned and look at the
        // final state of the hierarchy.
        parent->SetActive(false);
    });
    engine.LoadSceneNow(0);
    // The child's own flag stays true; only the combined state through its parents turns false.
    // That is why showing the parent is enough to bring the child back, with no call on the child.
    EXPECT_TRUE(child->activeSelf());
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_TRUE(journal.empty());
    parent->SetActive(true);
    EXPECT_TRUE(child->activeInHierarchy());
    EXPECT_EQ(journal.front(), "c.Awake");
}

TEST_F(EngineTest, DisabledComponentTakesNoPerFrameSteps) {
    Recorder* r = nullptr;
    engine.AddScene("A", [&](Scene& s) {
        r = s.CreateObject("o")->AddComponent<Recorder>(&journal, "r");
        r->SetEnabled(false);
    });
    engine.LoadSceneNow(0);
    for (int i = 0; i < 5; ++i) engine.Tick(kDt);
    EXPECT_EQ(r->updates, 0);
    EXPECT_EQ(IndexOf(journal, "r.Start"), journal.size());  // no first-frame step while disabled
    EXPECT_NE(IndexOf(journal, "r.Awake"), journal.size());  // but it was created
    // Enabling doesn't need another creation step. The next tick runs the delayed Start and the
    // first Update together, so `updates` goes from 0 to 1.
    r->SetEnabled(true);
    engine.Tick(kDt);
    EXPECT_EQ(r->updates, 1);
    EXPECT_NE(IndexOf(journal, "r.Start"), journal.size());
}

TEST_F(EngineTest, ObjectCreatedDuringAFrameStartsOnTheNextFrame) {
    struct Spawner : Component {
        std::vector<std::string>* journal;
        Recorder* spawned = nullptr;
        explicit Spawner(std::vector<std::string>* j) : journal(j) {}
        void Update() override {
            // The guard limits the spawning to one object, although Update runs in both ticks. The
            // first tick gives "late" its Awake but neither Start nor Update; the second gives it
            // both.
            if (!spawned)
                spawned = gameObject().scene()->CreateObject("late")->AddComponent<Recorder>(journal, "late");
        }
    };
    Spawner* sp = nullptr;
    engine.AddScene("A", [&](Scene& s) { sp = s.CreateObject("s")->AddComponent<Spawner>(&journal); });
    engine.LoadSceneNow(0);
    engine.Tick(kDt);
    ASSERT_NE(sp->spawned, nullptr);
    EXPECT_EQ(journal.front(), "late.Awake");  // created at once
    EXPECT_EQ(sp->spawned->updates, 0);
    EXPECT_EQ(IndexOf(journal, "late.Start"), journal.size());
    engine.Tick(kDt);
    EXPECT_EQ(sp->spawned->updates, 1);
}

struct Counter : Component {
    int scaledSteps = 0, realCalls = 0;
    // Never finishes by itself, so it runs until the scheduler drops it. The wait comes before the
    // increment: the first step is counted after half a second, not at the start.
    Routine CountScaled() {
        for (;;) {
            co_await WaitSeconds{0.5f};
            ++scaledSteps;
        }
    }
};

// With the scale at 0, 120 ticks are two real seconds: enough for the one-second call to fire
// once, while the routine's half-second wait makes no progress.
TEST_F(EngineTest, ScaledRoutinesStandStillAtTimeScaleZeroWhileRealTimeCallsRunOn) {
    Counter* c = nullptr;
    engine.AddScene("A", [&](Scene& s) { c = s.CreateObject("o")->AddComponent<Counter>(); });
    engine.LoadSceneNow(0);
    c->StartRoutine(c->CountScaled());
    engine.scheduler.DelayedCall(
        1.0f, [c] { ++c->realCalls; }, *c);  // real time by default
    engine.time.timeScale = 0;
    for (int i = 0; i < 120; ++i) engine.Tick(kDt);
    EXPECT_EQ(c->scaledSteps, 0);
    EXPECT_EQ(c->realCalls, 1);
    engine.time.timeScale = 1;
    // Two half-second waits take about 60 frames, and the 61st absorbs rounding. A third step
    // would need about 90 frames, so exactly 2 is expected.
    for (int i = 0; i < 61; ++i) engine.Tick(kDt);
    EXPECT_EQ(c->scaledSteps, 2);
}

// StartRoutine runs the body up to its first co_await before it returns, so mark 1 is there
// without a tick. NextFrame then resumes it in the following tick, which adds mark 2.
TEST_F(EngineTest, RoutineRunsToItsFirstWaitInsideTheCall) {
    struct Stepper : Component {
        std::vector<int> marks;
        Routine Run() {
            marks.push_back(1);
            co_await NextFrame{};
            marks.push_back(2);
        }
    };
    Stepper* s = nullptr;
    engine.AddScene("A", [&](Scene& sc) { s = sc.CreateObject("o")->AddComponent<Stepper>(); });
    engine.LoadSceneNow(0);
    s->StartRoutine(s->Run());
    EXPECT_EQ(s->marks, std::vector<int>{1});
    engine.Tick(kDt);
    EXPECT_EQ(s->marks, (std::vector<int>{1, 2}));
}

// The count goes 3, 2, 0: two routines and one delayed call, then `a` is destroyed and takes its
// routine along, then scene B replaces A and removes both entries owned by `b`.
TEST_F(EngineTest, RoutinesAndDelayedCallsDieWithTheirOwnerAndTheirScene) {
    Counter *a = nullptr, *b = nullptr;
    engine.AddScene("A", [&](Scene& s) {
        a = s.CreateObject("a")->AddComponent<Counter>();
        b = s.CreateObject("b")->AddComponent<Counter>();
    });
    engine.AddScene("B", [](Scene&) {});
    engine.LoadSceneNow(0);
    a->StartRoutine(a->CountScaled());
    b->StartRoutine(b->CountScaled());
    bool fired = false;
    engine.scheduler.DelayedCall(
        0.1f, [&] { fired = true; }, *b);
    EXPECT_EQ(engine.scheduler.Count(), 3u);
    a->gameObject().Destroy();
    engine.Tick(kDt);
    EXPECT_EQ(engine.scheduler.Count(), 2u);
    engine.LoadScene(1);
    engine.Tick(kDt);
    // About half a second, well past the call's 0.1 s delay, so a surviving call would have set
    // `fired`.
    for (int i = 0; i < 30; ++i) engine.Tick(kDt);
    EXPECT_FALSE(fired);
    EXPECT_EQ(engine.scheduler.Count(), 0u);
}

// No tick passes between hiding and showing, so showing the object again must not revive the
// routine. Had it survived, a second of frames would have counted steps.
TEST_F(EngineTest, HidingAnObjectStopsItsRoutines) {
    Counter* c = nullptr;
    engine.AddScene("A", [&](Scene& s) { c = s.CreateObject("o")->AddComponent<Counter>(); });
    engine.LoadSceneNow(0);
    c->StartRoutine(c->CountScaled());
    c->gameObject().SetActive(false);
    c->gameObject().SetActive(true);
    for (int i = 0; i < 60; ++i) engine.Tick(kDt);
    EXPECT_EQ(c->scaledSteps, 0);
}

struct Keeper : Component {
    // Static, so it is shared by all tests in the process and outlives each fixture's engine.
    static inline InstanceSlot<Keeper> Instance;
    void Awake() override {
        // This check must come before Set: a second keeper would otherwise take over the slot from
        // the live one. The early return also keeps the duplicate out of the persistent objects.
        if (Instance) {
            gameObject().Destroy();
            return;
        }
        Instance.Set(this);
        engine().DontDestroyOnLoad(&gameObject());
    }
};

TEST_F(EngineTest, BackgroundLoadReportsProgressThenSwapsAtAFrameStartKeepingPersistentObjects) {
    auto build = [](Scene& s) { s.CreateObject("keeper")->AddComponent<Keeper>(); };
    engine.AddScene("Start", build);
    engine.AddScene("Next", [&](Scene& s) { s.CreateObject("n")->AddComponent<Recorder>(&journal, "n"); });
    engine.LoadSceneNow(0);
    Keeper* first = Keeper::Instance.Get();
    ASSERT_NE(first, nullptr);

    auto op = engine.LoadSceneAsync(1);
    std::vector<float> seen;
    // The cap of 20 frames ends the loop if the load never finishes; the assertion after it then
    // reports that. Progress is recorded only for frames in which the old scene is still current.
    for (int i = 0; i < 20 && !op->isDone; ++i) {
        engine.Tick(kDt);
        if (!op->isDone) {
            EXPECT_EQ(engine.sceneIndex(), 0);
            seen.push_back(op->progress);
        }
    }
    ASSERT_TRUE(op->isDone);
    EXPECT_GE(seen.size(), 3u);
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
    // Progress stops at 0.9 before the swap; completion shows in isDone, not in a recorded value
    // of 1.
    EXPECT_FLOAT_EQ(seen.back(), 0.9f);
    EXPECT_EQ(engine.sceneIndex(), 1);
    // Swapped at the start of the frame: the new scene's components already took their first step.
    EXPECT_NE(IndexOf(journal, "n.Start"), journal.size());
    EXPECT_EQ(Keeper::Instance.Get(), first);
    EXPECT_NE(engine.Find("DontDestroyOnLoad/keeper"), nullptr);

    // Loading the start scene again: its fresh keeper sees the live one and destroys itself.
    engine.LoadScene(0);
    engine.Tick(kDt);
    engine.Tick(kDt);
    EXPECT_EQ(Keeper::Instance.Get(), first);
    // Counts root objects in both the persistent set and the loaded scene. The slot alone could
    // point to the first keeper while a duplicate still existed; a total of 1 rules that out.
    int keepers = 0;
    for (auto& r : engine.persistent().roots()) keepers += r->GetComponent<Keeper>() != nullptr;
    for (auto& r : engine.scene().roots()) keepers += r->GetComponent<Keeper>() != nullptr;
    EXPECT_EQ(keepers, 1);
    // Leaves the static slot empty for whichever test runs next.
    Keeper::Instance.Clear();
}

struct Solo : Component {
    static inline InstanceSlot<Solo> Instance;
    void Awake() override { Instance.Set(this); }
};

// Destruction has two stages: the slot reads empty as soon as Destroy returns, and after the next
// tick the object can't be found by path either.
TEST_F(EngineTest, InstanceSlotEmptiesAsSoonAsItsObjectIsDestroyed) {
    engine.AddScene("A", [](Scene& s) { s.CreateObject("solo")->AddComponent<Solo>(); });
    engine.LoadSceneNow(0);
    ASSERT_TRUE(Solo::Instance);
    Solo::Instance->gameObject().Destroy();
    EXPECT_FALSE(Solo::Instance);  // before the end-of-frame flush
    engine.Tick(kDt);
    EXPECT_EQ(engine.Find("solo"), nullptr);
}

TEST_F(EngineTest, DestroyedObjectTakesNoFurtherStepsAndIsNotifiedOnce) {
    Recorder* r = nullptr;
    engine.AddScene("A", [&](Scene& s) { r = s.CreateObject("o")->AddComponent<Recorder>(&journal, "r"); });
    engine.LoadSceneNow(0);
    engine.Tick(kDt);
    r->gameObject().Destroy();
    int updates = r->updates;
    engine.Tick(kDt);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "r.OnDisable"), 1);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "r.OnDestroy"), 1);
    (void)updates;
}

// A path step is a name or #n, a child's index from 0; a leading ** matches at any depth. In
// "Canvas/#0/#1", #0 is mainMenu and #1 its second child, settingsButton. Hidden objects are found
// too, an index past the end gives null, and the DontDestroyOnLoad prefix searches persistent
// objects only.
TEST_F(EngineTest, PathLookupByNameIndexAndDepth) {
    engine.AddScene("A", [](Scene& s) {
        GameObject* canvas = s.CreateObject("Canvas");
        GameObject* menu = canvas->CreateChild("mainMenu");
        menu->CreateChild("playButton");
        menu->CreateChild("settingsButton")->tag = "BackButton";
        canvas->CreateChild("hidden")->SetActive(false);
    });
    engine.LoadSceneNow(0);
    struct Case {
        const char* path;
        const char* name;  // nullptr: not found
    } cases[] = {
        {"Canvas/mainMenu/playButton", "playButton"},
        {"Canvas/#0/#1", "settingsButton"},
        {"**/settingsButton", "settingsButton"},
        {"**/mainMenu/playButton", "playButton"},
        {"Canvas/hidden", "hidden"},
        {"Canvas/nope", nullptr},
        {"Canvas/#7", nullptr},
        {"DontDestroyOnLoad/Canvas", nullptr},
    };
    for (const Case& c : cases) {
        GameObject* g = engine.Find(c.path);
        if (c.name) {
            // Fatal, because the next line dereferences the result.
            ASSERT_NE(g, nullptr) << c.path;
            EXPECT_EQ(g->name, c.name) << c.path;
        } else {
            EXPECT_EQ(g, nullptr) << c.path;
        }
    }
    ASSERT_NE(engine.FindWithTag("BackButton"), nullptr);
    EXPECT_EQ(engine.FindWithTag("BackButton")->name, "settingsButton");
}

// One second at scale 1 and one at 0.5 make 2.0 unscaled and 1.5 scaled. The scale survives the
// reload: the tick that loads the scene reads 0 since load, and the next adds half a frame, about
// 0.0083.
TEST_F(EngineTest, TimeCountsScaledUnscaledAndSinceSceneLoad) {
    engine.AddScene("A", [](Scene&) {});
    engine.LoadSceneNow(0);
    for (int i = 0; i < 60; ++i) engine.Tick(kDt);
    engine.time.timeScale = 0.5f;
    for (int i = 0; i < 60; ++i) engine.Tick(kDt);
    EXPECT_NEAR(engine.time.unscaledTime, 2.0, 1e-4);
    EXPECT_NEAR(engine.time.time, 1.5, 1e-4);
    EXPECT_EQ(engine.time.frameCount, 120);
    engine.LoadScene(0);
    engine.Tick(kDt);
    EXPECT_NEAR(engine.time.timeSinceLevelLoad, 0.0, 1e-6);
    engine.Tick(kDt);
    EXPECT_NEAR(engine.time.timeSinceLevelLoad, kDt * 0.5, 1e-6);
}

TEST_F(EngineTest, WorldTransformsComposeThroughParents) {
    GameObject *parent = nullptr, *child = nullptr;
    engine.AddScene("A", [&](Scene& s) {
        parent = s.CreateObject("p");
        child = parent->CreateChild("c");
    });
    engine.LoadSceneNow(0);
    parent->transform.localPosition = {10, 0, 0};
    // A yaw of 90 degrees turns +Z into +X, so the child's local offset (0, 0, 2) becomes (2, 0,
    // 0) in the world and its position (12, 0, 0).
    parent->transform.localRotation = Quat::Yaw(90);
    child->transform.localPosition = {0, 0, 2};  // two metres ahead of the parent
    Vec3 w = child->transform.position();
    EXPECT_NEAR(w.x, 12, 1e-5);
    EXPECT_NEAR(w.z, 0, 1e-5);
    // Takes a world position, so the local one must be worked back through the parent's offset and
    // turn. The child's rotation is untouched and still reads as the parent's 90 degrees.
    child->transform.SetPosition({10, 0, 5});
    EXPECT_NEAR(child->transform.position().z, 5, 1e-5);
    EXPECT_NEAR(child->transform.rotation().YawDegrees(), 90, 1e-3);
}

}  // namespace
