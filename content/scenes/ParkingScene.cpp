/*
 * Builds the whole parking scene in one pass: the controllers, the levels, the cars, the ghost,
 * the spawn points, the world and then the canvas with its HUD and menus. The order matters
 * because later steps use what earlier ones made. The controllers are handed to the level
 * detection and the HUD, each car yields a mirror camera that the mirror receives later, and the
 * main camera and the ambience are found by name once BuildWorld has created them. The HUD
 * builders share one context that carries the scene, canvas, controllers and labels.
 */
#include "content/scenes/ParkingScene.h"

#include "content/CarMeshes.h"
#include "content/CarPrefab.h"
#include "content/scenes/DrivingCamera.h"
#include "content/scenes/DrivingIcons.h"
#include "content/scenes/GhostCarObject.h"
#include "content/scenes/MirrorParts.h"
#include "content/scenes/ReplayButtons.h"
#include "content/scenes/UiKit.h"
#include "content/scenes/parking/CameraLotBounds.h"
#include "content/scenes/parking/FollowCameraStart.h"
#include "content/scenes/parking/FreeDriveArea.h"
#include "content/scenes/parking/LevelBuilder.h"
#include "content/scenes/parking/ParkingContent.h"
#include "content/scenes/parking/ParkingGuidance.h"
#include "content/scenes/parking/ParkingHud.h"
#include "content/scenes/parking/ParkingMap.h"
#include "content/scenes/parking/ParkingSprites.h"
#include "content/scenes/parking/ShellObjects.h"
#include "engine/core/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/EventSystem.h"
#include "game/driving/DrivingShortcuts.h"
#include "game/garage/Mirror.h"
#include "game/localisation/LanguageElements_Gameplay.h"
#include "game/localisation/Settings.h"
#include "game/parking/CarAltitude.h"
#include "game/parking/CrashSystem.h"
#include "game/parking/FreeModeController.h"
#include "game/parking/LevelController.h"
#include "game/parking/LevelDetection.h"
#include "game/parking/ParkingSystem.h"
#include "game/parking/Timer.h"
#include "game/parking/UIController.h"
#include "game/shell/SavedKeys.h"
#include "vehicle/CarCamera.h"
#include "vehicle/DrivingControls.h"

namespace lw {

namespace {

// Gives an object only a place and a heading; the spawn points use it as it is, and the main
// camera adds its components to it.
GameObject* Marker(Scene& scene, const char* name, Vec3 position, float yaw) {
    GameObject* g = scene.CreateObject(name);
    g->transform.localPosition = position;
    g->transform.localRotation = Quat::Yaw(yaw);
    return g;
}

// Makes the ground, light, camera, event system and ambience. BuildParkingScene looks up
// "mainCamera" and "ambientAudio" by these names, so a rename has to be made in both places.
void BuildWorld(Scene& scene) {
    GameObject* ground = scene.CreateObject("ground");
    ground->tag = "CityObjectGround";
    auto grass = MakeMaterial({0.42f, 0.62f, 0.32f, 1});
    grass->mainTexture = "grass";
    // Forty repeats over 400 units make one grass tile 10 units wide.
    grass->mainTextureScale = {40, 40};
    auto* plane = ground->AddComponent<MeshRenderer>(MeshKind::Plane, Vec3{400, 1, 400}, grass);
    plane->castShadows = false;
    auto* floor = ground->AddComponent<BoxCollider>();
    floor->size = {400, 1, 400};
    // The box is 1 thick and centred half a unit down, so its top face lies at y = 0, level with
    // the drawn plane.
    floor->center = {0, -0.5f, 0};

    GameObject* sun = scene.CreateObject("sun");
    sun->transform.localRotation = Quat::Euler(50, 35, 0);
    sun->AddComponent<Light>();
    scene.CreateObject("renderSettings")->AddComponent<RenderSettings>();

    GameObject* camera = Marker(scene, "mainCamera", {0, 8, -20}, 0);
    camera->AddComponent<Camera>()->fieldOfView = 55;
    auto* follow = camera->AddComponent<CarCamera>();
    follow->smoothFollowSettings.distance = 7;
    follow->smoothFollowSettings.height = 5.0f;
    camera->AddComponent<CameraLotBounds>();
    camera->AddComponent<FollowCameraStart>();

    scene.CreateObject("eventSystem")->AddComponent<EventSystem>();
    auto* ambience = scene.CreateObject("ambientAudio")->AddComponent<AudioSource>("ambience_city");
    ambience->loop = true;
    ambience->volume = 0.4f;
}

void BuildFreeDriveArea(Scene& scene) {
    GameObject* area = scene.CreateObject("freeDriveArea");
    area->AddComponent<FreeDriveArea>();
    auto asphalt = MakeMaterial({1, 1, 1, 1});
    asphalt->mainTexture = "park_asphalt";
    asphalt->mainTextureScale = {12, 12};
    GameObject* surface = area->CreateChild("surface");
    // Raised slightly above the grass, since two surfaces at the same height would flicker through
    // each other.
    surface->transform.localPosition = {0, 0.003f, 0};
    surface->AddComponent<MeshRenderer>(MeshKind::Plane, Vec3{80, 1, 80}, asphalt)->castShadows = false;
    auto cone = MakeMaterial({1.0f, 0.45f, 0.08f, 1});
    for (int i = 0; i < 8; ++i) {
        GameObject* c = area->CreateChild("cone");
        // A row of cones 4 apart, from x = -14 (i = 0) to x = 14 (i = 7), at z = 12. The free-mode
        // spawn point is at z = -10, so the row stands 22 units ahead of it.
        c->transform.localPosition = {-14.0f + 4.0f * i, 0, 12};
        c->AddComponent<MeshRenderer>(TrafficConeMesh(), Vec3{0.4f, 0.7f, 0.4f}, cone);
        auto* box = c->AddComponent<BoxCollider>();
        box->size = {0.4f, 0.7f, 0.4f};
        // Lifted by half its height, so the box reaches from the ground at y = 0 up to 0.7.
        box->center = {0, 0.35f, 0};
    }
}

}  // namespace

void BuildParkingScene(Scene& scene, const std::string& contentDir) {
    RegisterParkingSprites();
    RegisterDrivingIcons();
    EnsurePersistentObjects(scene, contentDir);
    // The ghost car keeps a reference to content.cars after this function returns, so the loaded
    // content has to outlive the scene.
    const ParkingContent& content = LoadParkingContent(contentDir);

    GameObject* controllerObject = scene.CreateObject("_LevelController");
    auto* level = controllerObject->AddComponent<LevelController>();
    auto* ui = controllerObject->AddComponent<UIController>();
    controllerObject->AddComponent<Timer>();
    scene.CreateObject("freeModeController")->AddComponent<FreeModeController>();

    GameObject* levels = scene.CreateObject("levels");
    auto* detection = levels->AddComponent<LevelDetection>();
    detection->uiController = ui;
    detection->levelController = level;
    // Levels are numbered from 1: content.levels[0] is built as level 1.
    for (size_t i = 0; i < content.levels.size(); ++i)
        BuildLevelObject(scene, levels, static_cast<int>(i) + 1, content.levels[i]);
    level->levels = levels;

    GameObject* cars = scene.CreateObject("cars");
    // Gets one camera per car in catalogue order, so index i here belongs to content.cars[i].
    // Skipping a car in the loop would shift every mirror after it.
    std::vector<GameObject*> mirrorCameras;
    for (const CarSpec& spec : content.cars) {
        CarPrefab car = BuildCar(scene, spec, cars);
        car.root->AddComponent<ParkingSystem>();
        car.root->AddComponent<CrashSystem>();
        AddGuideLines(car.root);
        AddParkingSensors(car.root);
        mirrorCameras.push_back(AddMirrorCamera(car.root, spec));
        // Nothing here to put a fallen car back at: the reset leaves it alone in this scene.
        car.root->AddComponent<CarAltitude>()->respawnPointY = -10.0f;
        // Each car leaves the loop switched off, with its parts already attached.
        car.root->SetActive(false);
    }
    level->cars = cars;
    // The saved level is read at each call, not once now, so the ghost gets the level selected at
    // that moment.
    BuildGhostCar(scene, content.cars, [] { return SavedKeys::SelectedLevel.Get(); });

    // Both spawn points share one spot, just above the ground and facing +z, but remain separate
    // objects so that either can be moved alone.
    level->freeModeSpawnTransform = Marker(scene, "freeModeSpawnTransform", {0, 0.05f, -10}, 0);
    level->testDriveSpawnTransform = Marker(scene, "testDriveSpawnTransform", {0, 0.05f, -10}, 0);
    BuildFreeDriveArea(scene);
    BuildWorld(scene);

    GameObject* canvas = ui::Canvas(scene, "canvas");
    auto* labels = canvas->AddComponent<LanguageElements_Gameplay>();
    ParkingHudContext hud;
    hud.scene = &scene;
    hud.canvas = canvas;
    hud.ui = ui;
    hud.level = level;
    hud.labels = labels;
    hud.skipCost = kSkipLevelCost;
    hud.contentDir = contentDir;
    BuildPlayHud(hud);
    BuildDrivingControls(hud);
    BuildGearPopUp(hud);
    BuildOutcomeScreens(hud);
    BuildParkingGuidance(hud);
    BuildParkingMap(hud, content.levels);
    BuildTopPanel(hud);
    BuildReplayBadge(canvas);
    BuildDrivingFeedback(hud);
    // The canvas serves as owner and as parent of the view, while the button goes on
    // drivingControlsCanvas. That pointer is dereferenced just below, so it must be set before
    // this point; keep these calls after the HUD builders.
    Mirror* mirror = BuildMirror(canvas, canvas, ui->drivingControlsCanvas, {-230, -72});
    mirror->cameras = mirrorCameras;
    GameObject* cameraObject = scene.Find("mainCamera");
    DrivingShortcuts* shortcuts = AddDrivingCamera(
        cameraObject ? cameraObject->GetComponent<CarCamera>() : nullptr, ui->drivingControlsCanvas,
        ui->drivingControlsCanvas->GetComponent<DrivingControls>(), {-370, -72});
    shortcuts->mirror = mirror;
    // This function adds no Settings to the controller object itself, so the lookup that follows
    // has to stay behind the builders. If it finds none, the music link is skipped.
    BuildMenus(hud);

    // The level's background loop is the music the settings panel switches, so "Music" 0 keeps it silent
    // from the start and through every pause and resume.
    if (auto* settings = controllerObject->GetComponent<Settings>())
        if (GameObject* ambience = scene.Find("ambientAudio"))
            settings->music = ambience->GetComponent<AudioSource>();
}

}  // namespace lw
