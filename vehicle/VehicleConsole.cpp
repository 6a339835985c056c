#include "vehicle/VehicleConsole.h"

#include "engine/console/Console.h"
#include "engine/console/ConsoleRegistry.h"
#include "engine/core/GameObject.h"
#include "vehicle/CarController.h"
#include "vehicle/ConsoleDriveInput.h"

namespace lw {

namespace {

// The vehicle controller on the object, an ancestor or a child.
CarController* ControllerNear(GameObject& object) {
    for (GameObject* o = &object; o; o = o->parent())
        if (auto* car = o->GetComponent<CarController>()) return car;
    return object.GetComponentInChildren<CarController>(true);
}

}  // namespace

void RegisterVehicleConsoleCommands() {
    ConsoleRegistry::AddCommand(
        "hold", "hold INPUT VALUE",
        "holds a driving input until changed: steer -1..1, gas 0..1, brake 0..1, handbrake 0 or 1",
        [](ConsoleArgs& a) -> ConsoleAction {
            a.Count(2);
            size_t input = a.Choice("driving input", {"steer", "gas", "brake", "handbrake"});
            float v = 0;
            if (input == 0) v = static_cast<float>(a.Real("steer", -1.0, 1.0));
            if (input == 1) v = static_cast<float>(a.Real("gas", 0.0, 1.0));
            if (input == 2) v = static_cast<float>(a.Real("brake", 0.0, 1.0));
            if (input == 3) v = a.Bool("1", "0") ? 1.0f : 0.0f;
            return [input, v](Console&) {
                ConsoleDriveInput& drive = ConsoleDriveInput::Get();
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
