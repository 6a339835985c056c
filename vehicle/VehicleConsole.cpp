/*
 * Registers the console words that drive, watch and check the vehicle. Each registration lambda
 * reads its arguments in the order typed and returns a second lambda, which captures the results
 * by value and looks up objects and controls when it runs. Commands act through the console or the
 * shared ConsoleDriveInput, while predicates compare live state and return an outcome with the
 * expected and the found text. RegisterCameraConsole also adds press and steering, and the public
 * function calls it before adding hold, gear and speed.
 */
#include "vehicle/VehicleConsole.h"

#include "engine/console/Console.h"
#include "engine/console/ConsoleRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "vehicle/CameraWallWatch.h"
#include "vehicle/CarCamera.h"
#include "vehicle/CarController.h"
#include "vehicle/ConsoleDriveInput.h"
#include "vehicle/DrivingControls.h"

namespace lw {

namespace {

// The vehicle controller on the object, an ancestor or a child.
CarController* ControllerNear(GameObject& object) {
    // The walk starts at the object itself and takes the nearest controller upwards, so a part
    // below the car in the hierarchy finds its car; children are searched only when the whole
    // chain has none.
    for (GameObject* o = &object; o; o = o->parent())
        if (auto* car = o->GetComponent<CarController>()) return car;
    return object.GetComponentInChildren<CarController>(true);
}

// Indexed by the numeric value of the camera's view, so the order must follow that enum, and the
// first three choices of cameraview must keep the same order.
constexpr const char* kViewNames[kCameraViewCount] = {"chase", "overhead", "close"};

void RegisterCameraConsole() {
    ConsoleRegistry::AddPredicate(
        "cameraview", "cameraview PATH chase|overhead|close|rear|forward",
        "the follow camera on the object shows that view; rear: it looks back (reverse), forward: it does "
        "not",
        [](ConsoleArgs& a) {
            a.Count(2);
            std::string path = a.Path();
            size_t want = a.Choice("view", {"chase", "overhead", "close", "rear", "forward"});
            return ObjectCheck(path, [path, want](Engine&, GameObject& o) {
                auto* camera = o.GetComponent<CarCamera>();
                if (!camera) return PredicateOutcome::NoWidget(path, "CarCamera");
                std::string now = std::string(kViewNames[static_cast<int>(camera->view)]) +
                                  (camera->rearView() ? ", rear" : ", forward");
                // Choices 0 to 2 name a view and match its enum value; 3 and 4 ask about looking
                // back instead. With forward, want is 4, want == 3 is false, and the check holds
                // when rearView() is false.
                bool holds =
                    want < 3 ? static_cast<size_t>(camera->view) == want : camera->rearView() == (want == 3);
                // Same order as the choices above, since want indexes both.
                const char* names[] = {"chase", "overhead", "close", "rear", "forward"};
                return PredicateOutcome::Check(holds, std::string("camera view ") + names[want], now);
            });
        });
    ConsoleRegistry::AddCommand("camerawatch", "camerawatch PATH",
                                "from now on checks after every frame whether the camera object stands "
                                "inside a solid box of the level",
                                [](ConsoleArgs& a) -> ConsoleAction {
                                    a.Count(1);
                                    std::string path = a.Path();
                                    return [path](Console& c) {
                                        // An object that is already watched keeps its watch, so
                                        // repeating the command neither adds a second one nor
                                        // restarts the counts.
                                        if (GameObject* o = c.Require(path))
                                            if (!o->GetComponent<CameraWallWatch>())
                                                o->AddComponent<CameraWallWatch>();
                                    };
                                });
    ConsoleRegistry::AddPredicate(
        "cameraclear", "cameraclear PATH",
        "the watched camera has not stood inside a solid box in any frame since camerawatch, and was watched",
        [](ConsoleArgs& a) {
            a.Count(1);
            std::string path = a.Path();
            return ObjectCheck(path, [path](Engine&, GameObject& o) {
                auto* watch = o.GetComponent<CameraWallWatch>();
                if (!watch) return PredicateOutcome::NoWidget(path, "camera watch");
                std::string found = std::to_string(watch->framesInside()) + " of " +
                                    std::to_string(watch->framesWatched()) + " frames inside" +
                                    (watch->framesInside() ? " (first " + watch->firstBox() + ")" : "");
                // Zero frames inside is not enough: with no frame watched yet both counts are 0,
                // and the check must fail then rather than pass on no evidence.
                return PredicateOutcome::Check(watch->framesInside() == 0 && watch->framesWatched() > 0,
                                               "camera clear of walls", found);
            });
        });
    ConsoleRegistry::AddCommand("press", "press KEY down|up",
                                "holds a key down from the next frame on, or lets it go: the names of key",
                                [](ConsoleArgs& a) -> ConsoleAction {
                                    a.Count(2);
                                    std::string name = a.Text();
                                    Key key = KeyFromName(name);
                                    // Reports an unknown key only when the arguments read so far
                                    // were good, so an earlier failure is not followed by a second
                                    // one about the name.
                                    if (a.ok() && key == Key::None) a.Fail("unknown key \"" + name + "\"");
                                    bool down = a.Bool("down", "up");
                                    return [key, down](Console& c) { c.engine().input.QueueKey(key, down); };
                                });
    ConsoleRegistry::AddPredicate(
        "steering", "steering OP X",
        "the steering the driving controls give now (-1 left .. 1 right) compares with X; OP < <= > >= ==",
        [](ConsoleArgs& a) {
            a.Count(2);
            CompareOp op = a.Op();
            double want = a.Real("steering");
            return [op, want](Engine&) {
                // Looked up when the check runs, so it asks the newest controls even if the scene
                // changed after the arguments were read.
                DrivingControls* controls = DrivingControls::Instance();
                if (!controls) return PredicateOutcome::NoWidget("driving controls", "DrivingControls");
                // Read once, so the number compared is the number shown.
                float steer = controls->Read().steer;
                return PredicateOutcome::Check(
                    CompareConsoleNumbers(steer, op, want),
                    "steering " + std::string(CompareOpName(op)) + " " + FormatConsoleNumber(want),
                    FormatConsoleNumber(steer));
            };
        });
}

}  // namespace

void RegisterVehicleConsoleCommands() {
    RegisterCameraConsole();
    ConsoleRegistry::AddCommand(
        "hold", "hold INPUT VALUE",
        "holds a driving input until changed: steer -1..1, gas 0..1, brake 0..1, handbrake 0 or 1",
        [](ConsoleArgs& a) -> ConsoleAction {
            a.Count(2);
            size_t input = a.Choice("driving input", {"steer", "gas", "brake", "handbrake"});
            float v = 0;
            // Only the branch of the chosen input reads the second argument, which gives each
            // input its own range: steer accepts -0.5, the pedals start at 0.
            if (input == 0) v = static_cast<float>(a.Real("steer", -1.0, 1.0));
            if (input == 1) v = static_cast<float>(a.Real("gas", 0.0, 1.0));
            if (input == 2) v = static_cast<float>(a.Real("brake", 0.0, 1.0));
            if (input == 3) v = a.Bool("1", "0") ? 1.0f : 0.0f;
            return [input, v](Console&) {
                ConsoleDriveInput& drive = ConsoleDriveInput::Get();
                // In the order of the choices above, so input 1 writes gas. Only that slot
                // changes: hold gas 1 followed by hold steer 0.5 leaves both in force.
                float* slots[] = {&drive.steer, &drive.gas, &drive.brake, &drive.handbrake};
                *slots[input] = v;
                drive.active = true;
            };
        });
    ConsoleRegistry::AddCommand("gear", "gear VALUE", "sets the gear selector's value, 0..1",
                                [](ConsoleArgs& a) -> ConsoleAction {
                                    a.Count(1);
                                    float v = static_cast<float>(a.Real("gear", 0.0, 1.0));
                                    return [v](Console&) {
                                        ConsoleDriveInput& drive = ConsoleDriveInput::Get();
                                        drive.gear = v;
                                        // Counts up on every gear command, so setting 0.5 twice
                                        // still leaves a different serial even though the value is
                                        // unchanged.
                                        ++drive.gearSerial;
                                        drive.active = true;
                                    };
                                });
    ConsoleRegistry::AddPredicate(
        "speed", "speed PATH OP X",
        "the vehicle controller's speed (km/h) on the object compares with X; OP one of < <= > >= ==",
        [](ConsoleArgs& a) {
            a.Count(3);
            std::string path = a.Path();
            CompareOp op = a.Op();
            double want = a.Real("speed");
            return ObjectCheck(path, [path, op, want](Engine&, GameObject& o) {
                CarController* car = ControllerNear(o);
                if (!car) return PredicateOutcome::NoWidget(path, "vehicle controller");
                return PredicateOutcome::Check(
                    CompareConsoleNumbers(car->speed(), op, want),
                    "speed " + std::string(CompareOpName(op)) + " " + FormatConsoleNumber(want),
                    FormatConsoleNumber(car->speed()));
            });
        });
}

}  // namespace lw
