#pragma once
// The driving guidance: the cars' guide lines and parking sensors (in the parking scene and in fun mode), and
// the parking scene's completed-screen accuracy stars.
namespace lw {

class GameObject;
struct ParkingHudContext;

// The guide lines of one drivable car; `offInDriftRuns` for the cars of the drift-and-fun scene.
void AddGuideLines(GameObject* car, bool offInDriftRuns = false);
// The front and rear parking sensors of one drivable car.
void AddParkingSensors(GameObject* car, bool offInDriftRuns = false);

// The colour-blind palette's colours for the three driving signs and the gear pop-up that repeats the ready
// sign (each a pill with its ink as children; any may be null).
void TintSignsForPalette(GameObject* matchBetter, GameObject* slowDown, GameObject* ready,
                         GameObject* gearPopUp = nullptr);

// After the outcome screens are built.
void BuildParkingGuidance(ParkingHudContext& c);

}  // namespace lw
