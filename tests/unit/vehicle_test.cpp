// The vehicle controller on flat ground, headless at a fixed step: acceleration and top speed from the
// ratings, the gear selector's bands, creep, brakes, reverse, drifting, customisation mode, the engine
// switch, determinism, kinematic resets, the on-screen controls, skid marks and the follow camera.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "content/CarCatalogue.h"
#include "content/CarPrefab.h"
#include "content/ReverseLamps.h"
#include "engine/core/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkidMarks.h"
#include "vehicle/CarCamera.h"
#include "vehicle/CarController.h"
#include "vehicle/ControlButton.h"
#include "vehicle/DrivingControls.h"
#include "vehicle/EngineSound.h"
#include "vehicle/Gearbox.h"
#include "vehicle/Powertrain.h"
#include "vehicle/SteeringWheel.h"
#include "vehicle/VehicleSettings.h"

namespace lw {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

const std::vector<CarSpec>& Catalogue() {
    static const std::vector<CarSpec> cars = [] {
        std::string error;
        auto list = LoadCarCatalogue(CarCataloguePath(LW_CONTENT_DIR), &error);
        EXPECT_TRUE(error.empty()) << error;
        return list;
    }();
    return cars;
}

// The car with the median top-speed rating: "a mid car".
const CarSpec& MidCar() {
    static const CarSpec mid = [] {
        std::vector<CarSpec> cars = Catalogue();
        std::sort(cars.begin(), cars.end(), [](auto& a, auto& b) { return a.maxSpeed < b.maxSpeed; });
        return cars[cars.size() / 2];
    }();
    return mid;
}

class CollisionCount : public Component {
  public:
    int hits = 0;
    void OnCollisionEnter(GameObject& /*other*/) override { ++hits; }
};

class FrameAction : public Component {
  public:
    std::function<void()> action;
    void Update() override {
        if (action) action();
    }
};

class DrivingTest : public ::testing::Test {
  protected:
    void SetUp() override {
        VehicleSettings::ResetShared();
        ASSERT_GE(Catalogue().size(), 14u);
    }
    void TearDown() override { VehicleSettings::ResetShared(); }

    // Flat ground (20 km of it ahead) and the car at the origin facing +z; `extra` adds more objects.
    CarController* Place(const CarSpec& spec, std::function<void(Scene&)> extra = nullptr) {
        engine.AddScene("drive", [this, &spec, extra](Scene& s) {
            GameObject* ground = s.CreateObject("ground");
            ground->tag = "CityObjectRoad";
            ground->transform.localPosition = {0, -0.5f, 9900};
            ground->AddComponent<BoxCollider>()->size = {400, 1, 20000};
            prefab = BuildCar(s, spec);
            if (extra) extra(s);
        });
        engine.LoadSceneNow(engine.sceneCount() - 1);
        car = prefab.controller;
        return car;
    }
    void Run(float seconds) {
        int frames = static_cast<int>(std::lround(seconds / kFrame));
        for (int i = 0; i < frames; ++i) engine.Tick(kFrame);
    }
    // Seconds until `done` holds, or -1 when it did not within `limit`.
    float RunUntil(float limit, const std::function<bool()>& done) {
        for (int i = 1; i <= static_cast<int>(limit / kFrame); ++i) {
            engine.Tick(kFrame);
            if (done()) return static_cast<float>(i) * kFrame;
        }
        return -1;
    }
    void ReachSpeed(float kmh) {
        car->input.gas = 1;
        ASSERT_GT(RunUntil(20, [&] { return car->speed() >= kmh; }), 0) << "never reached " << kmh;
        car->input.gas = 0;
    }
    Vec3 Position() const { return car->transform().position(); }
    float Yaw() const { return car->transform().rotation().YawDegrees(); }

    Engine engine;
    PhysicsWorld physics{engine};
    CarPrefab prefab;
    CarController* car = nullptr;
};

TEST_F(DrivingTest, MidCarPasses20Within3SecondsAndTopsOutAtItsRating) {
    Place(MidCar());
    car->input.gas = 1;
    float t20 = RunUntil(3, [&] { return car->speed() >= 20; });
    EXPECT_GT(t20, 0) << "20 km/h not reached within 3 s";
    float top = 0;
    for (int second = 0; second < 90; ++second) {
        Run(1);
        top = std::max(top, car->speed());
    }
    EXPECT_NEAR(car->speed(), MidCar().maxSpeed, 0.1f * MidCar().maxSpeed);
    EXPECT_LE(top, 1.1f * MidCar().maxSpeed);
    EXPECT_EQ(car->gear(), car->tuning.gearCount);
}

TEST_F(DrivingTest, EveryCatalogueCarTopsOutWithinTenPercentOfItsRating) {
    for (const CarSpec& spec : Catalogue()) {
        Engine e;
        PhysicsWorld world(e);
        CarController* c = nullptr;
        e.AddScene("drive", [&](Scene& s) {
            GameObject* ground = s.CreateObject("ground");
            ground->transform.localPosition = {0, -0.5f, 9900};
            ground->AddComponent<BoxCollider>()->size = {400, 1, 20000};
            c = BuildCar(s, spec).controller;
        });
        e.LoadSceneNow(0);
        c->input.gas = 1;
        float last = -1;
        for (int second = 0; second < 150 && c->speed() > last + 0.05f; ++second) {
            last = c->speed();
            for (int i = 0; i < 60; ++i) e.Tick(kFrame);
        }
        EXPECT_NEAR(c->speed(), spec.maxSpeed, 0.1f * spec.maxSpeed) << spec.name;
    }
}

TEST_F(DrivingTest, HigherRatingsAccelerateHarderAndStopShorter) {
    // The catalogue's weakest and strongest cars by acceleration rating.
    auto [weak, strong] = std::minmax_element(Catalogue().begin(), Catalogue().end(), [](auto& a, auto& b) {
        return a.acceleration < b.acceleration;
    });
    CarTuning w = MakeCarTuning(RatingsOf(*weak)), s = MakeCarTuning(RatingsOf(*strong));
    EXPECT_GT(s.enginePower / s.mass, 2 * w.enginePower / w.mass);
    EXPECT_GT(s.maxDriveForce / s.mass, w.maxDriveForce / w.mass);
    auto [soft, firm] = std::minmax_element(Catalogue().begin(), Catalogue().end(),
                                            [](auto& a, auto& b) { return a.brakePower < b.brakePower; });
    EXPECT_GT(MakeCarTuning(RatingsOf(*firm)).brakeForce / firm->mass,
              MakeCarTuning(RatingsOf(*soft)).brakeForce / soft->mass);
}

TEST(GearSelector, BandsPickReverseNeutralAndDrive) {
    struct Case {
        float value;
        GearMode mode;
    };
    const Case cases[] = {{0.0f, GearMode::Reverse}, {0.45f, GearMode::Reverse},  {0.451f, GearMode::Neutral},
                          {0.5f, GearMode::Neutral}, {0.549f, GearMode::Neutral}, {0.55f, GearMode::Drive},
                          {1.0f, GearMode::Drive}};
    for (const Case& c : cases) EXPECT_EQ(GearModeFor(c.value), c.mode) << c.value;
    CarTuning t;
    for (float v : {-5.0f, 0.0f, 3.0f, 20.0f}) EXPECT_EQ(DriveForce(t, GearMode::Neutral, 1, v), 0) << v;
}

TEST_F(DrivingTest, NeutralBandSendsNoDriveAndTheCarRollsToAStop) {
    Place(MidCar());
    car->input.gear = 0.5f;
    car->input.gas = 1;
    Vec3 start = Position();
    Run(5);
    EXPECT_LE(car->speed(), 1.0f);
    EXPECT_LT(Distance(Position(), start), 0.1f);

    // At 30 km/h, neutral with the gas held: the car only coasts down.
    car->input.gear = 1;
    ReachSpeed(30);
    car->input.gear = 0.5f;
    car->input.gas = 1;
    float before = car->speed();
    for (int second = 0; second < 90 && car->speed() > 1; ++second) {
        Run(1);
        EXPECT_LT(car->speed(), before) << "speed rose in neutral at second " << second;
        before = car->speed();
    }
    EXPECT_LE(car->speed(), 1.0f);
}

TEST_F(DrivingTest, FullBrakeFrom30StopsWithinAFewMetresAndHolds) {
    Place(MidCar());
    ReachSpeed(30);
    Vec3 start = Position();
    car->input.brake = 1;
    EXPECT_GT(RunUntil(3, [&] { return car->speed() <= 1; }), 0);
    Run(1);
    float stop = Distance(Position(), start);
    EXPECT_LT(stop, 6.0f);
    EXPECT_GT(stop, 3.0f);  // no tyre stops a car from 30 km/h much shorter
    Vec3 held = Position();
    Run(3);  // the creep does not push a braked car
    EXPECT_LT(Distance(Position(), held), 0.05f);
    EXPECT_NEAR(Yaw(), 0.0f, 1.0f);
}

TEST_F(DrivingTest, ReverseDrivesBackwardsUpTo20AndCreeps) {
    Place(MidCar());
    car->input.gear = 0;
    Run(6);  // creep backwards
    EXPECT_LT(car->forwardSpeed(), 0.0f);
    EXPECT_GT(car->speed(), 4.0f);
    EXPECT_LT(car->speed(), 7.5f);
    car->input.gas = 1;
    Run(8);
    EXPECT_LT(car->forwardSpeed(), 0.0f);
    EXPECT_GE(car->speed(), 0.0f);
    EXPECT_NEAR(car->speed(), 20.0f, 1.5f);
    EXPECT_LT(Position().z, -20.0f);
    EXPECT_EQ(car->gear(), -1);
}

TEST_F(DrivingTest, ReverseLampsShineOnlyInReverse) {
    Place(MidCar());
    auto* lamps = prefab.root->GetComponent<ReverseLamps>();
    ASSERT_NE(lamps, nullptr);
    MaterialPtr lamp = lamps->lamp;
    ASSERT_NE(lamp, nullptr);
    Run(0.5f);
    EXPECT_FALSE(lamp->emission());  // drive
    car->input.gear = 0;
    Run(0.5f);
    EXPECT_TRUE(lamp->emission());
    car->input.gear = 0.5f;
    Run(0.5f);
    EXPECT_FALSE(lamp->emission());  // neutral
    car->input.gear = 0;
    Run(0.5f);
    car->input.gear = 1;
    Run(0.5f);
    EXPECT_FALSE(lamp->emission());
    // Both rear lamps of each kind share their material, apart from the stop lamps'.
    GameObject* left = prefab.root->FindChild("reverseLampL");
    GameObject* right = prefab.root->FindChild("reverseLampR");
    ASSERT_TRUE(left && right);
    EXPECT_EQ(left->GetComponent<MeshRenderer>()->material, lamp);
    EXPECT_EQ(right->GetComponent<MeshRenderer>()->material, lamp);
    EXPECT_NE(prefab.root->FindChild("stopLampL")->GetComponent<MeshRenderer>()->material, lamp);
}

TEST_F(DrivingTest, IdleCreepInDriveAndTheHandbrakeHolds) {
    Place(MidCar());
    car->input.handbrake = 1;
    Vec3 start = Position();
    Run(4);
    EXPECT_LT(Distance(Position(), start), 0.05f);
    car->input.handbrake = 0;
    Run(10);
    EXPECT_GE(car->speed(), 5.0f);
    EXPECT_LE(car->speed(), 7.0f);
    EXPECT_NEAR(Position().x, 0.0f, 0.1f);
}

TEST_F(DrivingTest, EngineOffAtStartStaysPutUntilGasOrTheEngineButton) {
    VehicleSettings::Shared().runEngineAtStart = false;
    VehicleSettings::Shared().startEngineOnGas = false;
    Place(MidCar());
    car->input.gas = 1;
    Run(3);
    EXPECT_FALSE(car->engineRunning());
    EXPECT_LE(car->speed(), 1.0f);
    CarController::KillOrStartActivePlayerEngine();
    EXPECT_TRUE(car->engineRunning());
    Run(2);
    EXPECT_GT(car->speed(), 15.0f);
    car->KillOrStartEngine();
    EXPECT_FALSE(car->engineRunning());

    VehicleSettings::Shared().startEngineOnGas = true;
    car->input.gas = 0;
    Run(1);
    EXPECT_FALSE(car->engineRunning());
    car->input.gas = 0.5f;
    Run(0.1f);
    EXPECT_TRUE(car->engineRunning());
}

TEST_F(DrivingTest, DriftPresetSlidesUnderHandbrakeButTheSimulatorTurnsCleanly) {
    VehicleSettings::Shared().behaviorPreset = BehaviorPreset::Drift;
    Place(MidCar());
    ReachSpeed(40);
    car->input.handbrake = 1;
    car->input.steer = 1;
    car->input.gas = 0.5f;
    EXPECT_GT(RunUntil(1.5f, [&] { return car->driftingNow(); }), 0);
    EXPECT_GT(std::fabs(car->sampledSlip()), CarController::kDriftSlip);

    Engine simEngine;
    PhysicsWorld simWorld(simEngine);
    VehicleSettings::Shared().behaviorPreset = BehaviorPreset::Simulator;
    CarController* sim = nullptr;
    simEngine.AddScene("sim", [&](Scene& s) {
        GameObject* ground = s.CreateObject("ground");
        ground->transform.localPosition = {0, -0.5f, 0};
        ground->AddComponent<BoxCollider>()->size = {1000, 1, 1000};
        sim = BuildCar(s, MidCar()).controller;
    });
    simEngine.LoadSceneNow(0);
    sim->input.gas = 1;
    while (sim->speed() < 40) simEngine.Tick(kFrame);
    sim->input.gas = 0.35f;
    sim->input.steer = 0.3f;
    bool drifted = false;
    float startYaw = sim->transform().rotation().YawDegrees();
    for (int i = 0; i < 240; ++i) {
        simEngine.Tick(kFrame);
        drifted = drifted || sim->driftingNow();
    }
    EXPECT_FALSE(drifted);
    EXPECT_GT(sim->transform().rotation().YawDegrees() - startYaw, 20.0f);  // it does turn (right)
    EXPECT_LT(std::fabs(sim->sampledSlip()), 0.05f);
}

// The drift handling as a player meets it, on the starting car and a mid car: from 50 km/h a flick of
// the handbrake into a right-hander starts a slide; what follows decides how long it lasts.
TEST_F(DrivingTest, DriftPresetHoldsASlideWithCounterSteerAndLetsAnUnsteeredOneDie) {
    // Longest continuous run of the drifting flag over `seconds` of the policy after the flick.
    auto longestDrift = [this](const CarSpec& spec, float seconds, const std::function<void(float)>& after) {
        Engine e;
        PhysicsWorld world(e);
        VehicleSettings::Shared().behaviorPreset = BehaviorPreset::Drift;
        CarController* c = nullptr;
        e.AddScene("pad", [&](Scene& s) {
            GameObject* ground = s.CreateObject("ground");
            ground->transform.localPosition = {0, -0.5f, 0};
            ground->AddComponent<BoxCollider>()->size = {3000, 1, 3000};
            c = BuildCar(s, spec).controller;
        });
        e.LoadSceneNow(0);
        c->input.gas = 1;
        while (c->speed() < 50) e.Tick(kFrame);
        c->input = DriveInput{1, 0, 1, 1, 1};  // gas, no brake, full right, handbrake
        for (int i = 0; i < 30; ++i) e.Tick(kFrame);
        c->input.handbrake = 0;
        float longest = 0, current = 0;
        for (int i = 0; i < static_cast<int>(seconds / kFrame); ++i) {
            car = c;
            after(static_cast<float>(i) * kFrame);
            e.Tick(kFrame);
            current = c->driftingNow() ? current + kFrame : 0;
            longest = std::max(longest, current);
        }
        car = nullptr;
        return longest;
    };
    for (const CarSpec* spec : {&Catalogue().front(), &MidCar()}) {
        SCOPED_TRACE(spec->name);
        // Everything held (gas, full steering, handbrake): a slide of a second and more, until the car stops.
        float held = longestDrift(*spec, 10, [this](float) { car->input.handbrake = 1; });
        EXPECT_GT(held, 1.5f);
        // Left to itself (full gas, steering straight or held into the turn): over within a few seconds.
        EXPECT_LT(longestDrift(*spec, 15, [this](float) { car->input.steer = 0; }), 4.0f);
        EXPECT_LT(longestDrift(*spec, 15, [this](float) { car->input.steer = 1; }), 4.0f);
        // Counter-steered and fed with gas by a player who reacts an eighth of a second late: held for ten
        // seconds and more.
        std::vector<float> seen;
        float skilled = longestDrift(*spec, 15, [&](float) {
            seen.push_back(car->sampledSlip());
            float slip = seen.size() > 8 ? seen[seen.size() - 9] : seen.front();
            float error = slip + 0.35f;  // this slide's rear slip is negative; below -0.35 it over-rotates
            car->input.steer = std::clamp(2 * error, -1.0f, 1.0f);
            car->input.gas = std::clamp(0.8f + 2 * error, 0.0f, 1.0f);
        });
        EXPECT_GT(skilled, 10.0f);
    }
}

TEST_F(DrivingTest, CustomisationModeBringsTheCarToRestAndIgnoresGas) {
    Place(MidCar());
    ReachSpeed(30);
    car->customizationMode = true;
    car->input.gas = 1;
    car->input.steer = 1;
    EXPECT_GT(RunUntil(3, [&] { return car->speed() <= 1; }), 0);
    Vec3 rest = Position();
    float yaw = Yaw();
    Run(3);
    EXPECT_LT(Distance(Position(), rest), 0.05f);
    EXPECT_NEAR(Yaw(), yaw, 0.5f);
    car->customizationMode = false;
    Run(2);
    EXPECT_GT(car->speed(), 10.0f);
}

// One 20 s drive with gas, steering, handbrake, braking and reverse; returns the final pose.
std::pair<Vec3, Quat> ScriptedDrive() {
    VehicleSettings::ResetShared();
    Engine e;
    PhysicsWorld world(e);
    CarController* c = nullptr;
    e.AddScene("drive", [&](Scene& s) {
        GameObject* ground = s.CreateObject("ground");
        ground->transform.localPosition = {0, -0.5f, 0};
        ground->AddComponent<BoxCollider>()->size = {2000, 1, 2000};
        for (int i = 0; i < 6; ++i) {  // a few walls to hit
            GameObject* wall = s.CreateObject("wall");
            wall->transform.localPosition = {-30.0f + 12.0f * static_cast<float>(i), 1, 55};
            wall->AddComponent<BoxCollider>()->size = {4, 2, 1};
        }
        c = BuildCar(s, MidCar()).controller;
    });
    e.LoadSceneNow(0);
    for (int f = 0; f < 1200; ++f) {
        float t = static_cast<float>(f) * kFrame;
        DriveInput& in = c->input;
        in.gas = t < 6 ? 1.0f : (t < 9 ? 0.4f : (t >= 12 ? 0.6f : 0.0f));
        in.steer = 0.8f * std::sin(t * 0.9f);
        in.handbrake = t > 4 && t < 4.6f ? 1.0f : 0.0f;
        in.brake = t >= 9 && t < 11 ? 1.0f : 0.0f;
        in.gear = t < 12 ? 1.0f : 0.0f;
        e.Tick(kFrame);
    }
    return {c->transform().position(), c->transform().rotation()};
}

TEST(VehicleDeterminism, SameInputsFromTheSameStartGiveTheSameTrajectory) {
    auto [p1, r1] = ScriptedDrive();
    auto [p2, r2] = ScriptedDrive();
    EXPECT_GT(p1.Length(), 20.0f);  // it went somewhere
    EXPECT_LT(Distance(p1, p2), 1e-5f);
    EXPECT_NEAR(r1.x, r2.x, 1e-6f);
    EXPECT_NEAR(r1.y, r2.y, 1e-6f);
    EXPECT_NEAR(r1.z, r2.z, 1e-6f);
    EXPECT_NEAR(r1.w, r2.w, 1e-6f);
}

TEST_F(DrivingTest, KinematicFlipPutsTheCarExactlyAtTheMarkerPose) {
    Vec3 marker{40, 0, -12.5f};
    Quat markerRot = Quat::Yaw(90);
    bool flip = false;
    Place(MidCar(), [&](Scene&) {
        prefab.root->AddComponent<FrameAction>()->action = [&] {
            if (!flip) return;
            flip = false;
            prefab.body->SetKinematic(true);
            prefab.root->transform.SetPosition(marker);
            prefab.root->transform.SetRotation(markerRot);
            prefab.body->SetKinematic(false);
        };
    });
    ReachSpeed(30);
    car->input.steer = 0.5f;
    Run(0.5f);
    flip = true;
    Run(kFrame);
    EXPECT_EQ(Position(), marker);
    EXPECT_EQ(car->transform().rotation(), markerRot);
    car->input = DriveInput{0, 1, 0, 0, 1};
    Run(1);
    EXPECT_LE(car->speed(), 1.0f);
    EXPECT_LT(Distance(Vec3{Position().x, 0, Position().z}, Vec3{marker.x, 0, marker.z}), 0.03f);
    EXPECT_NEAR(Yaw(), 90.0f, 0.5f);
}

TEST_F(DrivingTest, EveryCarSettlesOnItsWheelsWithoutTouchingTheGround) {
    VehicleSettings::Shared().runEngineAtStart = false;
    for (size_t i = 0; i < Catalogue().size(); ++i) {
        Engine e;
        PhysicsWorld world(e);
        CarPrefab p;
        e.AddScene("garage", [&](Scene& s) {
            GameObject* ground = s.CreateObject("ground");
            ground->transform.localPosition = {0, -0.5f, 0};
            ground->AddComponent<BoxCollider>()->size = {100, 1, 100};
            p = BuildCar(s, Catalogue()[i]);
        });
        e.LoadSceneNow(0);
        auto* hits = p.root->AddComponent<CollisionCount>();
        for (int f = 0; f < 120; ++f) e.Tick(kFrame);
        const std::string& name = Catalogue()[i].name;
        EXPECT_EQ(p.root->name, name);
        EXPECT_NEAR(p.root->transform.position().y, 0.0f, 0.03f) << name;
        EXPECT_LE(p.controller->speed(), 1.0f) << name;
        for (int w = 0; w < CarController::kWheels; ++w) EXPECT_TRUE(p.controller->wheelOnGround(w)) << name;
        EXPECT_EQ(hits->hits, 0) << name << ": the body touches the ground";
        // The wheel objects stand where the tyres touch down.
        GameObject* wheel = p.root->FindChild("wheelFL");
        ASSERT_NE(wheel, nullptr);
        EXPECT_NEAR(wheel->transform.position().y, p.controller->tuning.wheelRadius, 0.03f) << name;
    }
}

TEST_F(DrivingTest, CrashIntoAWallRaisesOneCollisionWithItsTag) {
    std::vector<std::string> tags;
    struct TagLog : Component {
        std::vector<std::string>* out;
        explicit TagLog(std::vector<std::string>* o) : out(o) {}
        void OnCollisionEnter(GameObject& other) override { out->push_back(other.tag); }
    };
    Place(MidCar(), [&](Scene& s) {
        GameObject* wall = s.CreateObject("wall");
        wall->tag = "Wall";
        wall->transform.localPosition = {0, 1, 20};
        wall->AddComponent<BoxCollider>()->size = {8, 2, 1};
        prefab.root->AddComponent<TagLog>(&tags);
    });
    car->input.gas = 0.6f;
    Run(6);  // drives into the wall and keeps pushing against it
    EXPECT_EQ(tags, (std::vector<std::string>{"Wall"}));
    EXPECT_LT(Position().z, 20.0f);
}

// On-screen controls, keys and the gear selector driving the active player car.
class ControlsTest : public DrivingTest {
  protected:
    void Build() {
        Place(MidCar(), [this](Scene& s) {
            GameObject* canvas = s.CreateObject("drivingControlsCanvas");
            controls = canvas->AddComponent<DrivingControls>();
            gradual = canvas->CreateChild("gradualGas")->AddComponent<ControlButton>();
            gradual->gradual = true;
            normal = canvas->CreateChild("normalGas")->AddComponent<ControlButton>();
            controls->gasButton = normal;
            controls->brakeButton = canvas->CreateChild("brakeButton")->AddComponent<ControlButton>();
            controls->leftButton = canvas->CreateChild("left")->AddComponent<ControlButton>();
            controls->rightButton = canvas->CreateChild("right")->AddComponent<ControlButton>();
            controls->steeringWheel = canvas->CreateChild("steeringWheel")->AddComponent<SteeringWheel>();
            controls->gearSelector = &gearBox;  // as the scene points it at its scroll bar
        });
    }
    void Key(lw::Key k, bool down) { engine.input.QueueKey(k, down); }
    void Tap(lw::Key k) {
        Key(k, true);
        engine.Tick(kFrame);
        Key(k, false);
        engine.Tick(kFrame);
    }

    DrivingControls* controls = nullptr;
    ControlButton *gradual = nullptr, *normal = nullptr;
    float gearBox = 1;
};

TEST_F(ControlsTest, KeysDriveThePlayerCarAndMoveTheGearSelector) {
    Build();
    EXPECT_EQ(CarController::ActivePlayer(), car);
    Key(Key::W, true);
    Run(2);
    EXPECT_GT(car->speed(), 15.0f);
    Key(Key::W, false);
    Key(Key::Space, true);
    Key(Key::D, true);
    Run(0.5f);
    EXPECT_EQ(controls->Read().handbrake, 1.0f);
    EXPECT_EQ(controls->Read().steer, 1.0f);
    Key(Key::Space, false);
    Key(Key::D, false);
    Key(Key::S, true);
    EXPECT_GT(RunUntil(4, [&] { return car->speed() <= 1; }), 0);
    Key(Key::S, false);

    // The gear keys say where they go: N neutral, R reverse, E drive, each from anywhere.
    Tap(Key::N);
    EXPECT_EQ(gearBox, 0.5f);
    EXPECT_EQ(car->gearMode(), GearMode::Neutral);
    Tap(Key::R);
    EXPECT_EQ(gearBox, 0.0f);
    Tap(Key::R);  // already at reverse
    EXPECT_EQ(gearBox, 0.0f);
    // In reverse the down key drives the car backwards.
    Key(Key::Down, true);
    Run(2);
    EXPECT_LT(car->forwardSpeed(), -2.0f);
    Key(Key::Down, false);
    Tap(Key::E);
    EXPECT_EQ(gearBox, 1.0f);
    Tap(Key::R);
    Tap(Key::N);
    EXPECT_EQ(gearBox, 0.5f);
    Tap(Key::E);
    gearBox = 0.52f;  // a drag on the scroll bar
    EXPECT_EQ(controls->Read().gear, 0.52f);
}

TEST_F(ControlsTest, HoldingAPedalAtAStandstillTurnsTheCarRound) {
    Build();
    // Brake held in drive: reverse 0.3 s after the creeping car has stopped, not before; then the same key
    // backs the car up.
    Key(Key::Down, true);
    EXPECT_GT(RunUntil(2, [&] { return car->speed() <= 1; }), 0);
    Run(0.2f);
    EXPECT_EQ(gearBox, 1.0f);
    Run(0.15f);
    EXPECT_EQ(gearBox, 0.0f);
    Run(1.5f);
    EXPECT_LT(car->forwardSpeed(), -1.0f);
    Key(Key::Down, false);
    // Up brakes while the car still moves backwards, and only at a standstill turns it round again.
    Key(Key::Up, true);
    EXPECT_GT(RunUntil(4, [&] { return car->speed() <= 1; }), 0);
    EXPECT_EQ(gearBox, 0.0f);
    EXPECT_GT(RunUntil(1, [&] { return gearBox == 1.0f; }), 0);
    Run(1.5f);
    EXPECT_GT(car->forwardSpeed(), 1.0f);
    Key(Key::Up, false);
    Key(Key::Down, true);
    EXPECT_GT(RunUntil(4, [&] { return car->speed() <= 1; }), 0);
    Key(Key::Down, false);
    // Neutral is never left by holding a pedal.
    Tap(Key::N);
    for (lw::Key k : {lw::Key::Down, lw::Key::Up}) {
        Key(k, true);
        Run(1);
        Key(k, false);
        EXPECT_EQ(gearBox, 0.5f);
    }
}

TEST_F(ControlsTest, HiddenControlsGiveNoInputAndKeepTheGear) {
    Build();
    normal->Press();
    Run(0.5f);
    EXPECT_EQ(controls->Read().gas, 1.0f);
    controls->gameObject().SetActive(false);
    DriveInput none = controls->Read();
    EXPECT_EQ(none.gas, 0.0f);
    EXPECT_EQ(none.gear, 1.0f);
    EXPECT_FALSE(normal->pressed());  // hidden buttons are let go
    float speed = car->speed();
    Run(3);
    EXPECT_LT(car->speed(), speed);
    controls->gameObject().SetActive(true);
    Run(0.2f);
    EXPECT_EQ(controls->Read().gas, 0.0f);
}

TEST_F(ControlsTest, GasCanBeAGradualOrAnAllOrNothingPedal) {
    Build();
    controls->gasButton = gradual;
    gradual->Press();
    Run(0.25f);
    EXPECT_NEAR(controls->Read().gas, 0.375f, 0.03f);
    Run(1);
    EXPECT_EQ(controls->Read().gas, 1.0f);
    gradual->Release();
    Run(0.1f);
    EXPECT_NEAR(controls->Read().gas, 0.6f, 0.05f);

    controls->gasButton = normal;
    normal->Press();
    Run(kFrame);
    EXPECT_EQ(controls->Read().gas, 1.0f);
    normal->Release();
    Run(kFrame);
    EXPECT_EQ(controls->Read().gas, 0.0f);
}

TEST_F(ControlsTest, ControlTypeChoosesWheelButtonsOrTilt) {
    Build();
    Run(kFrame);
    EXPECT_TRUE(controls->steeringWheel->gameObject().activeSelf());
    EXPECT_FALSE(controls->leftButton->gameObject().activeSelf());
    // A clockwise quarter turn of the wheel.
    SteeringWheel* wheel = controls->steeringWheel;
    Vec2 c = wheel->center;
    wheel->OnPointerDown({-1, c + Vec2{0, 100}, {}, c + Vec2{0, 100}});
    wheel->OnDrag({-1, c + Vec2{71, 71}, {}, c});
    wheel->OnDrag({-1, c + Vec2{100, 0}, {}, c});
    Run(kFrame);
    EXPECT_NEAR(wheel->angle(), 90.0f, 0.5f);
    EXPECT_NEAR(controls->Read().steer, 90.0f / wheel->maximumSteeringAngle, 0.01f);
    wheel->OnPointerUp({});
    Run(1);
    EXPECT_EQ(wheel->angle(), 0.0f);

    controls->SetControlType(MobileControlType::TouchButtons);
    EXPECT_FALSE(controls->steeringWheel->gameObject().activeSelf());
    EXPECT_TRUE(controls->rightButton->gameObject().activeSelf());
    controls->rightButton->Press();
    Run(kFrame);
    EXPECT_EQ(controls->Read().steer, 1.0f);
    controls->rightButton->Release();

    VehicleSettings::Shared().mobileControlType = MobileControlType::Tilt;  // as the settings panel sets it
    engine.input.tilt = 0.5f;
    Run(kFrame);
    EXPECT_FALSE(controls->rightButton->gameObject().activeSelf());
    EXPECT_NEAR(controls->Read().steer, (0.5f - 0.05f) * 1.6f, 1e-4f);
    engine.input.tilt = 0.03f;
    Run(kFrame);
    EXPECT_EQ(controls->Read().steer, 0.0f);
}

TEST_F(DrivingTest, SkidMarksWhileSlidingUnlessSwitchedOff) {
    Place(MidCar());
    auto* marks = prefab.root->GetComponent<SkidMarks>();
    ASSERT_NE(marks, nullptr);
    ReachSpeed(40);
    EXPECT_TRUE(marks->segments().empty());  // driving off with traction control leaves none
    VehicleSettings::Shared().behaviorPreset = BehaviorPreset::Drift;
    car->input.handbrake = 1;
    car->input.steer = 1;
    Run(1.5f);
    size_t drawn = marks->segments().size();
    EXPECT_GT(drawn, 5u);
    for (const SkidSegment& s : marks->segments()) EXPECT_LT(Distance(s.a, s.b), 3.0f);

    VehicleSettings::Shared().noSkidMarks = true;
    car->input = DriveInput{1, 0, -1, 1, 1};
    Run(2);
    EXPECT_EQ(marks->segments().size(), drawn);
}

TEST_F(DrivingTest, FollowCameraSettlesBehindAndStaysPutWhileSwitchedOff) {
    CarCamera* camera = nullptr;
    Place(MidCar(), [&](Scene& s) {
        GameObject* cam = s.CreateObject("camera");
        cam->transform.localPosition = {30, 20, -40};
        camera = cam->AddComponent<CarCamera>();
    });
    EXPECT_EQ(camera->target(), car);  // the active player car
    Run(8);                            // creeping ahead
    const auto& follow = camera->smoothFollowSettings;
    EXPECT_EQ(follow.distance, 10.0f);
    EXPECT_EQ(follow.height, 5.0f);
    Vec3 offset = camera->transform().position() - Position();
    EXPECT_NEAR(std::sqrt(offset.x * offset.x + offset.z * offset.z), follow.distance, 0.3f);
    EXPECT_NEAR(offset.y, follow.height, 0.3f);
    EXPECT_LT(Dot(offset, car->transform().forward()), -9.0f);
    EXPECT_LT(Distance(camera->transform().position(), camera->targetPosition()), 0.5f);
    Vec3 look = camera->transform().forward();
    EXPECT_LT(look.y, 0.0f);  // looking down at the car

    camera->SetEnabled(false);
    Vec3 parked = camera->transform().position();
    Run(2);
    EXPECT_EQ(camera->transform().position(), parked);
    // An opening move brings the camera to where the follow wants it; switched on, it carries on smoothly.
    camera->transform().SetPosition(camera->targetPosition());
    Vec3 handover = camera->transform().position();
    camera->SetEnabled(true);
    Run(kFrame);
    EXPECT_LT(Distance(camera->transform().position(), handover), 0.3f);

    camera->mode = CameraMode::Orbit;
    Run(kFrame);
    Vec3 before = camera->transform().position() - Position();
    engine.input.QueuePointer({500, 500});
    Run(kFrame);
    engine.input.QueuePointerButton(true);
    Run(kFrame);
    engine.input.QueuePointer({700, 500});
    Run(1);
    Vec3 after = camera->transform().position() - Position();
    EXPECT_GT(std::fabs(std::atan2(after.x, after.z) - std::atan2(before.x, before.z)), 0.5f);
}

// Looking back while reversing, the chase and close views look down at the ground behind the car, and the
// close view rises over the roof: the camera's line of sight meets the ground past the car's tail.
TEST_F(DrivingTest, TheRearViewLooksAtTheGroundBehindTheCar) {
    CarCamera* camera = nullptr;
    Place(MidCar(), [&](Scene& s) {
        GameObject* cam = s.CreateObject("camera");
        cam->transform.localPosition = {0, 5, -10};
        camera = cam->AddComponent<CarCamera>();
        camera->rearViewInReverse = true;
    });
    for (CameraView view : {CameraView::Chase, CameraView::Close}) {
        SCOPED_TRACE(static_cast<int>(view));
        camera->view = view;
        car->input = DriveInput{0, 1, 0, 0, 0};  // reverse, held still
        Run(4);
        ASSERT_TRUE(camera->rearView());
        Vec3 eye = camera->transform().position(), look = camera->transform().forward();
        ASSERT_LT(look.y, -0.05f);
        Vec3 ground = eye + look * (-eye.y / look.y);
        float past = -Dot(ground - Position(), car->transform().forward());
        EXPECT_GT(past, 4.0f);  // behind the tail (2.2 m from the centre), with room to spare
        EXPECT_GT(eye.y - Position().y, 3.3f);
        car->input = DriveInput{0, 1, 0, 0, 1};  // drive: forward again
        Run(4);
        EXPECT_FALSE(camera->rearView());
    }
}

TEST_F(DrivingTest, ActivePlayerCarIsTheShownOne) {
    CarPrefab other;
    Place(MidCar(), [&](Scene& s) {
        other = BuildCar(s, Catalogue()[0]);
        other.root->transform.localPosition = {10, 0, 0};
        other.root->SetActive(false);
    });
    EXPECT_EQ(CarController::ActivePlayer(), car);
    prefab.root->SetActive(false);
    EXPECT_EQ(CarController::ActivePlayer(), nullptr);
    other.root->SetActive(true);
    EXPECT_EQ(CarController::ActivePlayer(), other.controller);
    bool running = other.controller->engineRunning();
    CarController::KillOrStartActivePlayerEngine();
    EXPECT_NE(other.controller->engineRunning(), running);
}

}  // namespace
}  // namespace lw

namespace lw {
namespace {

// A game controller reaches the car through the engine's input: dead zones, the shoulders shift once per
// press, and the platform is told something drives with the pad.
TEST_F(ControlsTest, TheGamepadInTheInputDrivesAndShifts) {
    Build();
    GamepadState pad;
    pad.connected = true;
    pad.rightTrigger = 0.8f;
    pad.leftX = -0.05f;  // inside the dead zone
    engine.input.gamepad = pad;
    engine.Tick(kFrame);
    EXPECT_TRUE(engine.input.gamepadDrives);
    EXPECT_NEAR(controls->Read().gas, 0.8f, 1e-6f);
    EXPECT_EQ(controls->Read().steer, 0.0f);
    pad.leftX = 0.6f;
    pad.leftShoulder = true;
    engine.input.gamepad = pad;
    engine.Tick(kFrame);
    // The steering ramps after the stick like the keys: 2.1 of lock a second, so 0.6 in about 0.3 s.
    EXPECT_NEAR(controls->Read().steer, 2.1f * kFrame, 1e-4f);
    Run(0.1f);
    EXPECT_NEAR(controls->Read().steer, 2.1f * 7 * kFrame, 0.01f);
    Run(0.3f);  // held: one step only
    EXPECT_NEAR(controls->Read().steer, 0.6f, 1e-6f);
    EXPECT_NEAR(controls->steeringWheel->shownSteer(), 0.6f, 1e-6f);  // the on-screen wheel turns with it
    EXPECT_EQ(gearBox, 0.5f);
    // Let go: back to the centre within 0.1 s (6 a second).
    pad.leftX = 0;
    pad.leftShoulder = false;
    engine.input.gamepad = pad;
    Run(0.1f + kFrame);
    EXPECT_EQ(controls->Read().steer, 0.0f);
    // The steering sensitivity scales the stick and its pace: at 0.5 the full stick steers half way, taking
    // as long as full lock takes at 1.
    controls->steerSensitivity = 0.5f;
    pad.leftX = -1;
    engine.input.gamepad = pad;
    Run(0.25f);
    EXPECT_GT(controls->Read().steer, -0.5f);
    Run(0.3f);
    EXPECT_NEAR(controls->Read().steer, -0.5f, 1e-6f);
    engine.input.gamepad = GamepadState{};
    engine.Tick(kFrame);
    EXPECT_FALSE(engine.input.gamepadDrives);
    EXPECT_EQ(controls->Read().gas, 0.0f);
}

// The engine note sings only for the active player car while its engine runs and sounds are allowed.
TEST_F(DrivingTest, TheEngineNoteFollowsTheRunningPlayerCar) {
    Place(MidCar());
    auto* note = prefab.root->GetComponentInChildren<AudioSource>(true);
    ASSERT_NE(note, nullptr);
    car->input.gas = 1;
    Run(1);
    ASSERT_TRUE(car->engineRunning());
    EXPECT_TRUE(note->isPlaying());
    EXPECT_NEAR(note->pitch, EngineSound::PitchFor(car->engineRpm()), 1e-4f);
    bool allowed = false;
    EngineSound::audible = [&allowed] { return allowed; };
    engine.Tick(kFrame);
    EXPECT_FALSE(note->isPlaying());
    allowed = true;
    engine.Tick(kFrame);
    EXPECT_TRUE(note->isPlaying());
    EngineSound::audible = nullptr;
    CarController::SetActivePlayer(nullptr);
    engine.Tick(kFrame);
    EXPECT_FALSE(note->isPlaying());
}

}  // namespace
}  // namespace lw
