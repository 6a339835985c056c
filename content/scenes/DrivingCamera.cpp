/*
 * Fits a follow camera with its driving options and puts a view button on the controls canvas. The
 * camera's object receives the view switch and the horizontal view keeper; the button and the
 * returned shortcuts component share that one switch, so clicks and keys act on the same state.
 * Without a camera the button and shortcuts are still built, with no switch behind them.
 */
#include "content/scenes/DrivingCamera.h"

#include <cmath>

#include "content/scenes/UiKit.h"
#include "engine/core/GameObject.h"
#include "engine/render/ImagePainter.h"
#include "engine/render/TextureLibrary.h"
#include "engine/ui/Button.h"
#include "game/driving/CameraViewSwitch.h"
#include "game/driving/DrivingShortcuts.h"
#include "game/driving/HorizontalViewKeeper.h"
#include "vehicle/CarCamera.h"

namespace lw {

namespace {

// A camera body with its lens.
Bitmap CameraIcon() {
    ImagePainter p(128, 128);
    Color white{1, 1, 1, 1};
    p.Fill([](float x, float y) { return ImagePainter::RoundedRect(x, y, 64, 70, 50, 34, 10); }, white);
    // The finder spans rows 24 to 40 and the body starts at 36, so the two overlap and leave no
    // gap.
    p.Fill([](float x, float y) { return ImagePainter::RoundedRect(x, y, 50, 32, 16, 8, 3); }, white);
    // The absolute value turns the disc into a ring: 5 pixels either side of radius 20.
    p.Fill([](float x, float y) { return std::fabs(ImagePainter::Circle(x, y, 64, 70, 20)) - 5; },
           {0.1f, 0.1f, 0.12f, 0.9f});
    Bitmap img = p.Take();
    img.repeat = false;
    return img;
}

}  // namespace

// The canvas must exist, as it is used unchecked; the camera may be null.
DrivingShortcuts* AddDrivingCamera(CarCamera* camera, GameObject* controlsCanvas, DrivingControls* controls,
                                   Vec2 buttonPosition) {
    TextureLibrary& sprites = TextureLibrary::Shared();
    if (!sprites.Has("drive_camera")) sprites.RegisterGenerator("drive_camera", CameraIcon);
    CameraViewSwitch* views = nullptr;
    if (camera) {
        camera->rearViewInReverse = true;
        camera->keepClearOfWalls = true;
        views = camera->gameObject().AddComponent<CameraViewSwitch>();
        views->camera = camera;
        camera->gameObject().AddComponent<HorizontalViewKeeper>();
    }
    Button* button = ui::MakeButton(controlsCanvas, "cameraButton", ui::at::kTopRight, buttonPosition,
                                    {112, 112}, ui::colors::kPill);
    ui::Icon(&button->gameObject(), "icon", "drive_camera", ui::at::kCenter, {0, 0}, 76);
    // The pointer is captured by value and may be null, in which case a click does nothing.
    button->onClick.Add([views] {
        if (views) views->ChangeView();
    });
    auto* shortcuts = controlsCanvas->AddComponent<DrivingShortcuts>();
    shortcuts->controls = controls;
    shortcuts->cameraSwitch = views;
    return shortcuts;
}

}  // namespace lw
