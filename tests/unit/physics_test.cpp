// Physics world: membership of shown and hidden colliders, trigger and collision events, kinematic
// switches, fixed steps of scaled time and raycasts.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace lw {
namespace {

// One tick of this length makes one physics step at time scale 1, so the frame counts below can be
// read as step counts.
constexpr float kFrame = 1.0f / 60.0f;

// Writes every physics event it hears as "kind:name:tag".
class EventLog : public Component {
  public:
    // The log is held by pointer and not owned: the vector has to stay alive for as long as events
    // can arrive.
    explicit EventLog(std::vector<std::string>* out) : out_(out) {}
    void OnTriggerEnter(GameObject& other) override { Add("enter", other); }
    void OnTriggerExit(GameObject& other) override { Add("exit", other); }
    void OnCollisionEnter(GameObject& other) override { Add("hit", other); }

  private:
    void Add(const char* kind, GameObject& other) {
        out_->push_back(std::string(kind) + ":" + other.name + ":" + other.tag);
    }
    std::vector<std::string>* out_;
};

// Runs a callback in its per-frame step (game code acting between physics steps).
class FrameAction : public Component {
  public:
    // May be left empty, in which case the frame step does nothing.
    std::function<void()> action;
    void Update() override {
        if (action) action();
    }
};

class PhysicsTest : public ::testing::Test {
  protected:
    // Builds the scene with `build`, loads it and leaves it before its first frame.
    void Load(std::function<void(Scene&)> build) {
        // The ground is made before the test's own objects, so it is the first root of the scene,
        // which one test relies on. Its box is 1 m high and centred at -0.5, which puts its top at
        // y = 0.
        engine.AddScene("test", [this, build](Scene& s) {
            GameObject* ground = s.CreateObject("ground");
            ground->tag = "Ground";
            ground->transform.localPosition = {0, -0.5f, 0};
            ground->AddComponent<BoxCollider>()->size = {200, 1, 200};
            build(s);
        });
        engine.LoadSceneNow(0);
    }
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) engine.Tick(kFrame);
    }
    GameObject* Find(const char* name) { return engine.Find(std::string("**/") + name); }

    GameObject* AddTrigger(Scene& s, const char* name, const char* tag, Vec3 at, Vec3 size) {
        GameObject* t = s.CreateObject(name);
        t->tag = tag;
        t->transform.localPosition = at;
        auto* box = t->AddComponent<BoxCollider>();
        // Sizes are full extents, not halves: a box of size 1 at x = 0 reaches from -0.5 to 0.5.
        box->size = size;
        box->isTrigger = true;
        t->AddComponent<EventLog>(&triggerLog);
        return t;
    }
    // A kinematic box that game code slides along x by `step` metres a frame while `moving` is set.
    GameObject* AddMover(Scene& s, Vec3 at) {
        GameObject* m = s.CreateObject("mover");
        m->tag = "Player";
        m->transform.localPosition = at;
        // Kinematic, so gravity does not pull it down. The tests place it at y = 0.6, which leaves
        // its 1 m box 0.1 m above the ground and keeps ground contacts out of its log.
        m->AddComponent<Rigidbody>()->SetKinematic(true);
        m->AddComponent<BoxCollider>()->size = {1, 1, 1};
        m->AddComponent<EventLog>(&moverLog);
        auto* act = m->AddComponent<FrameAction>();
        // Reads `moving` and `step` from the fixture in every frame, so a test can stop, slow or
        // reverse the mover between two runs.
        act->action = [this, m] {
            if (moving) m->transform.localPosition.x += step;
        };
        return m;
    }

    // The world is built on the engine, so the engine is declared first; members are destroyed in
    // reverse order, and the world therefore goes before it.
    Engine engine;
    PhysicsWorld physics{engine};
    std::vector<std::string> triggerLog, moverLog;
    bool moving = true;
    float step = 0.1f;
};

TEST_F(PhysicsTest, TriggerEnterAndExitReachBothObjectsWithNameAndTag) {
    Load([this](Scene& s) {
        // The mover reaches 0.5 m to each side, so it overlaps the border while its centre is
        // between x = -1 and 1 and the inner volume between 4 and 8. The two overlaps are apart,
        // which gives the events a fixed order.
        AddTrigger(s, "OutsideParkingArea2", "Untagged", {0, 0.5f, 0}, {1, 1, 1});
        AddTrigger(s, "areaCentre", "InsideParkingArea", {6, 0.5f, 0}, {3, 1, 3});
        AddMover(s, {-4, 0.6f, 0});
    });
    Run(45);  // x from -4 to 0.5: inside the border volume
    EXPECT_EQ(moverLog, (std::vector<std::string>{"enter:OutsideParkingArea2:Untagged"}));
    EXPECT_EQ(triggerLog, (std::vector<std::string>{"enter:mover:Player"}));
    Run(100);  // on to x = 10.5: out of the border, through the inner volume and out again
    EXPECT_EQ(moverLog, (std::vector<std::string>{
                            "enter:OutsideParkingArea2:Untagged", "exit:OutsideParkingArea2:Untagged",
                            "enter:areaCentre:InsideParkingArea", "exit:areaCentre:InsideParkingArea"}));
    EXPECT_EQ(triggerLog.size(), 4u);
}

TEST_F(PhysicsTest, PairThatStaysTouchingRaisesOneEnter) {
    Load([this](Scene& s) {
        AddTrigger(s, "areaCentre", "InsideParkingArea", {0, 0.5f, 0}, {4, 1, 4});
        AddMover(s, {-0.5f, 0.6f, 0});
    });
    // 120 frames of 5 mm are 0.6 m, from x = -0.5 to 0.1, well inside a volume that reaches 2 m to
    // each side.
    step = 0.005f;  // creeps about inside the volume
    Run(120);
    EXPECT_EQ(moverLog, (std::vector<std::string>{"enter:areaCentre:InsideParkingArea"}));
    EXPECT_EQ(physics.touchingPairCount(), 1u);
}

TEST_F(PhysicsTest, HiddenTriggerRaisesNothingAndRejoinsWhenShown) {
    GameObject* border = nullptr;
    Load([&](Scene& s) {
        border = AddTrigger(s, "OutsideParkingArea1", "Untagged", {0, 0.5f, 0}, {2, 1, 2});
        border->SetActive(false);
        AddMover(s, {-4, 0.6f, 0});
    });
    // 80 frames of 0.1 m take the mover from x = -4 to 4.
    Run(80);  // passes right through the hidden volume
    EXPECT_TRUE(moverLog.empty());
    EXPECT_TRUE(triggerLog.empty());

    moving = false;
    // The volume is brought to the standing mover while still hidden, then shown. The enter
    // therefore comes from the showing itself, with no movement of the mover.
    border->transform.localPosition = {4, 0.5f, 0};  // the mover now stands at x = 4
    border->SetActive(true);
    Run(2);
    EXPECT_EQ(moverLog, (std::vector<std::string>{"enter:OutsideParkingArea1:Untagged"}));
}

TEST_F(PhysicsTest, BorderHiddenWhileTouchedSendsNoExitThenOrLater) {
    GameObject* border = nullptr;
    Load([&](Scene& s) {
        border = AddTrigger(s, "OutsideParkingArea3", "Untagged", {0, 0.5f, 0}, {2, 1, 2});
        AddMover(s, {0, 0.6f, 0});
    });
    // Set before the first frame, so the mover is still at the centre of the border when the
    // border is hidden.
    moving = false;
    Run(3);
    ASSERT_EQ(moverLog, (std::vector<std::string>{"enter:OutsideParkingArea3:Untagged"}));
    border->SetActive(false);
    Run(3);
    moving = true;  // drives away while the border is hidden
    // 60 frames take the mover to x = 6, clear of the border. Showing the border again must not
    // send the exit it held back, nor may the 60 frames after that.
    Run(60);
    border->SetActive(true);
    Run(60);
    EXPECT_EQ(moverLog, (std::vector<std::string>{"enter:OutsideParkingArea3:Untagged"}));

    // Coming back to the shown border is a new enter, and leaving it a real exit.
    step = -0.1f;
    Run(200);  // from x = 12 back over the border at 0 and on to x = -8
    // The first enter is the one from the start and has no exit to match it; the last two belong
    // to the drive back.
    EXPECT_EQ(moverLog, (std::vector<std::string>{"enter:OutsideParkingArea3:Untagged",
                                                  "enter:OutsideParkingArea3:Untagged",
                                                  "exit:OutsideParkingArea3:Untagged"}));
}

TEST_F(PhysicsTest, DestroyedTouchingObjectSendsNoExit) {
    GameObject* border = nullptr;
    Load([&](Scene& s) {
        border = AddTrigger(s, "OutsideParkingArea4", "Untagged", {0, 0.5f, 0}, {2, 1, 2});
        AddMover(s, {0, 0.6f, 0});
    });
    moving = false;
    Run(2);
    border->Destroy();
    Run(5);
    EXPECT_EQ(moverLog, (std::vector<std::string>{"enter:OutsideParkingArea4:Untagged"}));
    // The pair is dropped as well as kept silent, so the world holds no reference to the destroyed
    // border in its touching pairs.
    EXPECT_EQ(physics.touchingPairCount(), 0u);
}

TEST_F(PhysicsTest, CollisionEnterOncePerContactWithTheOthersTag) {
    GameObject* box = nullptr;
    std::vector<std::string> groundLog;
    Load([&](Scene& s) {
        // The ground is the first root because Load creates it before calling the builder. It gets
        // another tag here to show that the event carries the tag set on the object.
        s.roots().front()->tag = "CityObjectRoad";
        s.roots().front()->AddComponent<EventLog>(&groundLog);
        box = s.CreateObject("crate");
        box->tag = "Obstacle";
        box->transform.localPosition = {0, 2, 0};
        box->AddComponent<Rigidbody>()->mass = 20;
        box->AddComponent<BoxCollider>()->size = {1, 1, 1};
        box->AddComponent<EventLog>(&moverLog);
    });
    Run(150);  // falls about a metre and settles
    EXPECT_EQ(moverLog, (std::vector<std::string>{"hit:ground:CityObjectRoad"}));
    EXPECT_EQ(groundLog, (std::vector<std::string>{"hit:crate:Obstacle"}));
    // A 1 m box resting on ground whose top is at 0 has its centre at 0.5; the margin allows for
    // how the contact settles.
    EXPECT_NEAR(box->transform.position().y, 0.5f, 0.03f);

    // Lifted and dropped again: a second contact, a second enter.
    box->GetComponent<Rigidbody>()->Teleport({0, 2, 0}, Quat{});
    Run(150);
    // One hit for each drop: resting on the ground for many steps adds nothing to either log.
    EXPECT_EQ(moverLog.size(), 2u);
    EXPECT_EQ(groundLog.size(), 2u);
}

TEST_F(PhysicsTest, EventsReachTheColliderObjectAndTheBodyObject) {
    std::vector<std::string> bodyLog, partLog;
    Load([&](Scene& s) {
        AddTrigger(s, "areaCentre", "InsideParkingArea", {0, 0.6f, 0}, {4, 1, 4});
        GameObject* car = s.CreateObject("car");
        car->transform.localPosition = {0, 3, 0};
        car->AddComponent<Rigidbody>()->mass = 100;
        car->AddComponent<EventLog>(&bodyLog);
        // The collider sits on the child and the rigid body on the parent, so the two logs show
        // whether an event reaches both objects.
        GameObject* shell = car->CreateChild("shell");
        shell->transform.localPosition = {0, -0.25f, 0};
        shell->AddComponent<BoxCollider>()->size = {1.5f, 0.5f, 3};
        shell->AddComponent<EventLog>(&partLog);
    });
    Run(120);
    // The order follows from the fall: the bottom of the shell passes the top of the volume at y =
    // 1.1 before it meets the ground at 0. No exit is expected, since the car comes to rest inside
    // the volume.
    std::vector<std::string> expected{"enter:areaCentre:InsideParkingArea", "hit:ground:Ground"};
    EXPECT_EQ(bodyLog, expected);
    EXPECT_EQ(partLog, expected);
    // The child's box is the body's shape: the car rests on it.
    EXPECT_NEAR(Find("car")->transform.position().y, 0.5f, 0.03f);
}

TEST_F(PhysicsTest, KinematicFlipPutsBodyExactlyAtMarkerAndAtRest) {
    GameObject* body = nullptr;
    Vec3 markerPos{12.5f, 0.5f, -3.25f};
    Quat markerRot = Quat::Yaw(37);
    bool flip = false;
    Load([&](Scene& s) {
        body = s.CreateObject("car");
        body->transform.localPosition = {0, 0.5f, 0};
        body->AddComponent<Rigidbody>()->mass = 1000;
        body->AddComponent<BoxCollider>()->size = {1.8f, 1, 4};
        auto* act = body->AddComponent<FrameAction>();
        // Does its work once, in the first frame after `flip` is set, and then clears the flag, so
        // later frames leave the body to the physics.
        act->action = [&] {
            if (!flip) return;
            flip = false;
            auto* rb = body->GetComponent<Rigidbody>();
            // The order matters: the body is made kinematic, the object is put at the marker, and
            // only then is the body made dynamic again, so that it starts from the new pose and
            // not from its old motion.
            rb->SetKinematic(true);
            body->transform.SetPosition(markerPos);
            body->transform.SetRotation(markerRot);
            rb->SetKinematic(false);
        };
    });
    Run(20);
    // The body is set moving first; otherwise being at rest after the flip would prove nothing.
    body->GetComponent<Rigidbody>()->SetVelocity({8, 0, 3});
    Run(10);
    flip = true;
    Run(1);
    // Compared exactly, because the frame that does the flip must not also move the body on from
    // the marker.
    EXPECT_EQ(body->transform.position(), markerPos);
    EXPECT_EQ(body->transform.rotation(), markerRot);
    EXPECT_FALSE(body->GetComponent<Rigidbody>()->isKinematic());
    Run(1);  // the body starts from the marker, at rest
    EXPECT_LT(Distance(body->transform.position(), markerPos), 0.005f);
    // The margin leaves room for one step of gravity, which at 9.81 m/s² adds about 0.16 m/s.
    EXPECT_LT(body->GetComponent<Rigidbody>()->velocity().Length(), 0.2f);
    EXPECT_NEAR(body->transform.rotation().YawDegrees(), 37.0f, 0.05f);
}

TEST_F(PhysicsTest, AtTimeScaleZeroNoBodyMoves) {
    GameObject *faller = nullptr, *roller = nullptr;
    Load([&](Scene& s) {
        faller = s.CreateObject("faller");
        faller->transform.localPosition = {0, 10, 0};
        faller->AddComponent<Rigidbody>();
        faller->AddComponent<SphereCollider>();
        roller = s.CreateObject("roller");
        roller->transform.localPosition = {5, 0.5f, 0};
        roller->AddComponent<Rigidbody>()->SetVelocity({3, 0, 0});
        // The capsule lies along z, across its direction of travel, so it can roll along x.
        roller->AddComponent<CapsuleCollider>()->direction = CapsuleCollider::Axis::Z;
    });
    Run(10);
    Time::SetTimeScale(0);
    Vec3 f = faller->transform.position(), r = roller->transform.position();
    // The step count is compared too: at time scale 0 no steps are made at all, rather than steps
    // that happen to move nothing.
    long steps = physics.stepCount();
    Run(120);
    EXPECT_EQ(faller->transform.position(), f);
    EXPECT_EQ(roller->transform.position(), r);
    EXPECT_EQ(physics.stepCount(), steps);
    // The time scale is shared by the whole program, so it has to be put back for the tests that
    // follow.
    Time::SetTimeScale(1);
    Run(10);
    EXPECT_LT(faller->transform.position().y, f.y - 0.1f);
}

TEST(PhysicsSteps, FixedStepsFollowScaledTimeWithAClampedBacklog) {
    Engine engine;
    PhysicsWorld physics(engine);
    // A scene may be registered without a builder; it is then simply empty.
    engine.AddScene("empty", nullptr);
    engine.LoadSceneNow(0);
    struct Case {
        float frame;
        float timeScale;
        int frames;
        long steps;
    };
    // Expected steps are frames x frame length x time scale x 60: 60 frames of 1/60 s at half
    // speed give 30. The last case would give 180 by that rule, but at most four steps are made in
    // a frame, hence 3 x 4 = 12.
    const Case cases[] = {
        {1.0f / 60, 1, 60, 60},                       // one step a frame
        {1.0f / 30, 1, 30, 60},                       // two a frame
        {1.0f / 120, 1, 60, 30},                      // one every other frame
        {1.0f / 60, 0.5f, 60, 30}, {1.0f, 1, 3, 12},  // a stalled second is cut to four steps
    };
    for (const Case& c : cases) {
        Time::SetTimeScale(c.timeScale);
        // All cases run on the same world, whose count keeps growing, so each one looks at the
        // difference. The last case also leaves the shared time scale at 1.
        long before = physics.stepCount();
        for (int i = 0; i < c.frames; ++i) engine.Tick(c.frame);
        EXPECT_EQ(physics.stepCount() - before, c.steps) << "frame " << c.frame << " scale " << c.timeScale;
    }
}

TEST_F(PhysicsTest, RaycastFindsNearestSolidAndSkipsTriggersUnlessAsked) {
    Load([this](Scene& s) {
        AddTrigger(s, "areaCentre", "InsideParkingArea", {0, 0.5f, 0}, {2, 1, 2});
        GameObject* crate = s.CreateObject("crate");
        crate->transform.localPosition = {0, 3, 0};
        auto* rb = crate->AddComponent<Rigidbody>();
        rb->SetKinematic(true);
        crate->AddComponent<BoxCollider>()->size = {1, 1, 1};
    });
    Run(1);
    RaycastHit hit;
    ASSERT_TRUE(physics.Raycast({0, 10, 0}, {0, -1, 0}, 20, &hit));
    EXPECT_EQ(hit.gameObject()->name, "crate");
    // The crate is centred at y = 3 with its top at 3.5, so a ray from 10 meets it after 6.5 m.
    EXPECT_NEAR(hit.distance, 6.5f, 1e-3f);
    EXPECT_NE(hit.rigidbody, nullptr);
    // Starts below the crate, whose underside is at 2.5, so the trigger and the ground are what
    // lies beneath. The trigger's top at y = 1 is nearer, and must be passed over here.
    ASSERT_TRUE(physics.Raycast({0, 2, 0}, {0, -1, 0}, 20, &hit));
    EXPECT_EQ(hit.gameObject()->name, "ground");
    EXPECT_NEAR(hit.point.y, 0.0f, 1e-3f);
    EXPECT_NEAR(hit.normal.y, 1.0f, 1e-3f);
    // The last argument lets triggers count as hits, so the same ray now stops at the volume above
    // the ground.
    ASSERT_TRUE(physics.Raycast({0, 2, 0}, {0, -1, 0}, 20, &hit, true));
    EXPECT_EQ(hit.gameObject()->name, "areaCentre");
    // The ray ends at y = 0.5, inside the trigger but short of the ground. It must miss, and it
    // may be cast without a place for the result.
    EXPECT_FALSE(physics.Raycast({0, 2, 0}, {0, -1, 0}, 1.5f));

    // Static geometry moved by game code is found where it now is.
    Find("areaCentre")->transform.localPosition = {30, 0.5f, 0};
    // A frame is run between the move and the ray; nothing here promises that a ray cast sooner
    // would find the new place.
    Run(1);
    ASSERT_TRUE(physics.Raycast({30, 5, 0}, {0, -1, 0}, 20, &hit, true));
    EXPECT_EQ(hit.gameObject()->name, "areaCentre");
}

TEST_F(PhysicsTest, HiddenBodyLeavesTheWorldAndComesBackAtRest) {
    GameObject* car = nullptr;
    Load([&](Scene& s) {
        car = s.CreateObject("car");
        car->transform.localPosition = {0, 0.5f, 0};
        car->AddComponent<Rigidbody>()->mass = 500;
        car->AddComponent<BoxCollider>()->size = {1, 1, 2};
    });
    Run(5);
    EXPECT_EQ(physics.bodyCount(), 1u);
    // The ground has a collider but no rigid body, so the counts differ: two colliders and one
    // body.
    EXPECT_EQ(physics.colliderCount(), 2u);
    // Given speed just before it is hidden, so that standing still afterwards shows the velocity
    // was dropped and not kept for its return.
    car->GetComponent<Rigidbody>()->SetVelocity({0, 0, 10});
    car->SetActive(false);
    // Checked without a frame in between: hiding takes the body and its collider out of the world
    // at once.
    EXPECT_EQ(physics.bodyCount(), 0u);
    EXPECT_EQ(physics.colliderCount(), 1u);
    RaycastHit hit;
    ASSERT_TRUE(physics.Raycast({0, 5, 0}, {0, -1, 0}, 10, &hit));
    EXPECT_EQ(hit.gameObject()->name, "ground");

    // Moved while out of the world; when shown it must take its place from the object and not from
    // where the body last was.
    car->transform.localPosition = {20, 0.5f, 0};
    car->SetActive(true);
    Run(30);
    EXPECT_LT(car->GetComponent<Rigidbody>()->velocity().Length(), 0.05f);
    EXPECT_LT(Distance(car->transform.position(), {20, 0.5f, 0}), 0.02f);
}

TEST_F(PhysicsTest, SceneChangeEmptiesTheWorld) {
    Load([this](Scene& s) {
        AddTrigger(s, "areaCentre", "InsideParkingArea", {0, 0.5f, 0}, {2, 1, 2});
        AddMover(s, {0, 0.6f, 0});
    });
    // The mover goes just 0.3 m in three frames, so it is still touching the volume when the scene
    // changes.
    Run(3);
    EXPECT_EQ(physics.touchingPairCount(), 1u);
    engine.AddScene("empty", nullptr);
    engine.LoadSceneNow(1);
    Run(2);
    // Even the ground is gone, since it belonged to the scene that was left.
    EXPECT_EQ(physics.colliderCount(), 0u);
    EXPECT_EQ(physics.bodyCount(), 0u);
    EXPECT_EQ(physics.touchingPairCount(), 0u);
    // Leaving the scene while touching raises no exit, just as hiding or destroying one of the
    // pair does not.
    EXPECT_EQ(moverLog, (std::vector<std::string>{"enter:areaCentre:InsideParkingArea"}));
}

TEST(PhysicsLifetime, WorldDestroyedBeforeItsScenesLeavesThemSafe) {
    Engine engine;
    engine.AddScene("s", [](Scene& s) {
        GameObject* o = s.CreateObject("box");
        o->AddComponent<Rigidbody>();
        o->AddComponent<BoxCollider>();
    });
    {
        // The inner block ends the world's life before that of the engine and its scene, the
        // reverse of what the components would meet in normal use.
        PhysicsWorld physics(engine);
        engine.LoadSceneNow(0);
        engine.Tick(kFrame);
        EXPECT_EQ(physics.bodyCount(), 1u);
    }
    // The engine must no longer hand out the destroyed world.
    EXPECT_EQ(PhysicsWorld::Of(engine), nullptr);
    GameObject* box = engine.Find("box");
    // The world has to release its bodies when it goes, or the component would still count itself
    // as a member.
    EXPECT_FALSE(box->GetComponent<Rigidbody>()->inWorld());
    // Hiding and showing go through leaving and joining a world, which here must cope with there
    // being none.
    box->SetActive(false);
    box->SetActive(true);
    engine.Tick(kFrame);  // no world: nothing steps, nothing breaks
}

}  // namespace
}  // namespace lw
