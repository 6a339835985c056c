#include "content/scenes/WaterfrontScene.h"

#include "content/FunLevelRewards.h"
#include "content/scenes/DrivingCamera.h"
#include "content/scenes/DrivingIcons.h"
#include "content/scenes/GhostCarObject.h"
#include "content/scenes/MirrorParts.h"
#include "content/scenes/ReplayButtons.h"
#include "content/scenes/UiKit.h"
#include "content/scenes/parking/ParkingContent.h"
#include "content/scenes/parking/ParkingHud.h"
#include "content/scenes/parking/ParkingSprites.h"
#include "content/scenes/parking/ShellObjects.h"
#include "content/scenes/waterfront/WaterfrontBuild.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "game/drift/DriftModeController.h"
#include "game/drift/DriftUIManager.h"
#include "game/driving/DrivingShortcuts.h"
#include "game/driving/HitFeedback.h"
#include "game/garage/Mirror.h"
#include "game/localisation/LanguageElements_DriftMode.h"
#include "game/menus/FunModeController.h"
#include "game/parking/ParkingChime.h"
#include "vehicle/DrivingControls.h"

namespace lw {

void BuildWaterfrontScene(Scene& scene, const std::string& contentDir) {
    RegisterParkingSprites();
    RegisterDrivingIcons();
    EnsurePersistentObjects(scene, contentDir);

    WaterfrontBuild b;
    b.scene = &scene;
    b.contentDir = contentDir;
    b.skipCost = kFunSkipCost;
    // The settings panel's component sits on an object ahead of the controller, so the saved choices are
    // applied before the controllers' first-frame steps (fun mode then switches the music off).
    b.settingsHolder = scene.CreateObject("settingsHolder");
    b.controller = scene.CreateObject("controller");
    b.fun = b.controller->AddComponent<FunModeController>();
    b.drift = b.controller->AddComponent<DriftModeController>();
    b.ui = b.controller->AddComponent<DriftUIManager>();

    BuildFunLevels(b);
    BuildWaterfrontCars(b);
    // Fun levels keep ghosts; the drift run has none.
    FunModeController* fun = b.fun;
    BuildGhostCar(scene, LoadParkingContent(contentDir).cars,
                  [fun] { return DriftModeController::DriftModeSelected() ? 0 : fun->CurrentLevel(); });
    BuildHarbour(b);
    BuildDriftOpening(b);
    BuildDriftArea(b);

    b.canvas = ui::Canvas(scene, "canvas");
    b.labels = b.canvas->AddComponent<LanguageElements_DriftMode>();
    BuildWaterfrontDriving(b);
    // The parking chime of a fun level, the same clip as in the parking scene.
    GameObject* sounds = scene.CreateObject("drivingSounds");
    auto* chime = sounds->AddComponent<ParkingChime>();
    chime->funMode = b.fun;
    chime->cue = AddSoundCue(sounds, "parkingChime", "parking_chime", 0.9f, 0.7f, false);
    // A knock in fun mode: the crash sound, a shake and a light flash (fun mode counts no crashes).
    Image* hitFlash = ui::Backdrop(b.canvas, "hitFlash", {0.9f, 0.05f, 0.05f, 0});
    hitFlash->raycastTarget = false;
    auto* knocks = b.canvas->AddComponent<HitFeedback>();
    knocks->flash = hitFlash;
    knocks->sound = AddSoundCue(sounds, "crashSound", "crash_hit", 0.45f, 0.75f, false);
    knocks->camera = b.drift->camera;
    // The mirror: drift mode and fun mode both drive the cars of the one holder.
    if (GameObject* menu = b.canvas->FindChild("menu")) {
        Mirror* mirror = BuildMirror(b.canvas, menu, b.ui->drivingControlsCanvas, {-354, -72});
        mirror->cameras = b.mirrorCameras;
        mirror->cameras1 = b.mirrorCameras;
        GameObject* controls = b.ui->drivingControlsCanvas;
        DrivingShortcuts* shortcuts = AddDrivingCamera(
            b.drift->camera, controls, controls->GetComponent<DrivingControls>(), {-486, -72});
        shortcuts->mirror = mirror;
    }
    BuildDriftRunHud(b);
    BuildDriftOpeningBars(b);
    BuildFunCompletedScreen(b);
    BuildReplayBadge(b.canvas);
    BuildDriftResultsScreen(b);
    BuildWaterfrontMenus(b);
    BuildNotEnoughMoneyPanel(b);
    BuildWaterfrontLoading(b);
}

}  // namespace lw
