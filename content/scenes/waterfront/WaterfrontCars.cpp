// The car holder: every catalogue car in garage order, hidden until a mode shows the selected one. Each
// carries the fun-mode parking detection (switched off in a drift run), the drift run's scoring (switched
// off in fun mode), the knock counter of fun mode's crash feedback, the guide lines and parking sensors
// (off in a drift run) and the fall-out reset.
#include "content/CarBodyMaterials.h"
#include "content/CarPrefab.h"
#include "content/scenes/MirrorParts.h"
#include "content/scenes/parking/ParkingContent.h"
#include "content/scenes/parking/ParkingGuidance.h"
#include "content/scenes/waterfront/WaterfrontBuild.h"
#include "content/scenes/waterfront/WaterfrontContent.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/MeshRenderer.h"
#include "game/drift/Collision_Drift.h"
#include "game/drift/DriftModeController.h"
#include "game/drift/DriftSystem.h"
#include "game/driving/HitCounter.h"
#include "game/guidance/Hata.h"
#include "game/guidance/TrailerCars.h"
#include "game/menus/FunModeController.h"
#include "game/parking/CarAltitude.h"
#include "game/parking/ParkingSystem_FunMode.h"

namespace lw {

void BuildWaterfrontCars(WaterfrontBuild& b) {
    GameObject* cars = b.scene->CreateObject("cars");
    for (const CarSpec& spec : LoadParkingContent(b.contentDir).cars) {
        CarPrefab car = BuildCar(*b.scene, spec, cars);
        car.root->AddComponent<ParkingSystem_FunMode>();
        car.root->AddComponent<CarAltitude>()->respawnPointY = kRespawnY;
        // The drift run's scoring and its collision banking; the scoring switches itself off in fun mode.
        car.root->AddComponent<DriftSystem>();
        car.root->AddComponent<Collision_Drift>();
        // Fun mode's knocks, for the crash sound, shake and flash (no crash is counted there).
        car.root->AddComponent<HitCounter>();
        // Guide lines and sensors help the fun-mode parking; a drift run has none.
        AddGuideLines(car.root, true);
        AddParkingSensors(car.root, true);
        b.mirrorCameras.push_back(AddMirrorCamera(car.root, spec));
        car.root->SetActive(false);
    }
    b.fun->cars = cars;
    b.drift->cars = cars;

    // A show car turning on a plinth on the breakwater by the lighthouse (the catalogue's last car, in its
    // current paint). It is built hidden; the plinth shows it when the scene starts.
    const std::vector<CarSpec>& specs = LoadParkingContent(b.contentDir).cars;
    if (specs.empty()) return;
    GameObject* plinth = b.scene->CreateObject("showcase");
    plinth->transform.localPosition = {40, 0.5f, 150};
    auto stone = MakeMaterial({0.82f, 0.80f, 0.74f, 1});
    plinth->AddComponent<MeshRenderer>(MeshKind::Cylinder, Vec3{7, 0.5f, 7}, stone)->center = {0, 0.25f, 0};
    GameObject* show = plinth->CreateChild("showCar");
    show->transform.localPosition = {0, 0.5f, 0};
    BuildCarLook(show, specs.back(), CarBodyMaterial(specs.back()));
    show->AddComponent<TrailerCars>()->speed = 24;
    show->SetActive(false);
    plinth->AddComponent<Hata>()->Araba = show;
}

}  // namespace lw
