/*
 * Turns the level data into flat layouts, keyed by level number, on a LevelMap component, then
 * builds the panel and the button that toggles it. The play HUD has to exist first, because
 * BuildParkingMap looks it up by name, and the button hangs on the driving controls. Without
 * either of them the canvas takes its place. LevelMap receives pointers to the panel, its ground
 * image, the car marker and the button, and this code leaves both panel and button hidden.
 */
#include "content/scenes/parking/ParkingMap.h"

#include <string>

#include "content/LevelFormat.h"
#include "content/scenes/UiKit.h"
#include "content/scenes/parking/ParkingHud.h"
#include "engine/core/GameObject.h"
#include "engine/render/ImagePainter.h"
#include "engine/render/TextureLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/guidance/LevelMap.h"
#include "game/parking/LevelController.h"
#include "game/parking/LevelDetection.h"
#include "game/parking/UIController.h"

namespace lw {

using namespace ui;

namespace {

// A level number counted from 1, while the level list is indexed from 0, so the loop below starts
// at index 20.
constexpr int kFirstLevelWithMap = 21;  // the timed levels, then the expert ones
constexpr float kMapSize = 300;

// A folded map with a pin: the map button's icon.
Bitmap MapIcon() {
    ImagePainter p(96, 96);
    const Color white{1, 1, 1, 1}, ink{0.16f, 0.2f, 0.3f, 1};
    p.Fill([](float x, float y) { return ImagePainter::RoundedRect(x, y, 48, 52, 38, 30, 6); }, white);
    for (float fold : {30.0f, 66.0f})
        p.Fill([fold](float x, float y) { return ImagePainter::Segment(x, y, fold, 26, fold, 78, 2.5f); },
               ink);
    // The pin is a disc over a triangle. The disc reaches down to y = 38 and the triangle starts
    // at y = 30, so they overlap without a gap and the tip ends at y = 52. Later fills cover
    // earlier ones, so the white hole has to come last.
    p.Fill([](float x, float y) { return ImagePainter::Circle(x, y, 48, 24, 14); }, {0.95f, 0.25f, 0.2f, 1});
    p.Fill(
        [](float x, float y) {
            return ImagePainter::Triangle(x, y, {36, 30}, {60, 30}, {48, 52});
        },
        {0.95f, 0.25f, 0.2f, 1});
    p.Fill([](float x, float y) { return ImagePainter::Circle(x, y, 48, 24, 5.5f); }, white);
    Bitmap img = p.Take();
    img.repeat = false;
    return img;
}

LevelMap::Shape ShapeOf(float x, float z, float yaw, float width, float length) {
    return {x, z, yaw, width, length};
}

}  // namespace

void BuildParkingMap(ParkingHudContext& c, const std::vector<LevelData>& levels) {
    GameObject* hud = c.canvas->FindChild("hud");
    if (!hud) hud = c.canvas;
    auto* map = hud->AddComponent<LevelMap>();
    map->detection = c.level->levels ? c.level->levels->GetComponent<LevelDetection>() : nullptr;
    map->panelSize = kMapSize;
    // With fewer than 21 levels the loop never runs and the component simply has no layouts.
    // Objects that are neither walls nor parked cars are left out.
    for (size_t i = kFirstLevelWithMap - 1; i < levels.size(); ++i) {
        const LevelData& data = levels[i];
        LevelMap::Layout layout;
        layout.spawnYaw = data.spawn.yaw;
        for (const LevelObject& o : data.objects) {
            if (o.kind == LevelObjectKind::Wall)
                layout.walls.push_back(ShapeOf(o.x, o.z, o.yaw, o.width, o.length));
            if (o.kind == LevelObjectKind::ParkedCar)
                layout.cars.push_back(ShapeOf(o.x, o.z, o.yaw, o.width, o.length));
        }
        for (const LevelArea& a : data.areas)
            layout.areas.push_back(ShapeOf(a.x, a.z, a.yaw, a.width, a.length));
        // Back to the level number: index 20 is stored under key 21.
        map->levels[static_cast<int>(i) + 1] = std::move(layout);
    }

    // The map at the top left, under the crash and parking counters and clear of the steering wheel.
    GameObject* panel = Node(hud, "levelMap", at::kTopLeft, {40 + kMapSize * 0.5f, -140 - kMapSize * 0.5f},
                             {kMapSize, kMapSize});
    map->panel = panel;
    Image* ground = panel->AddComponent<Image>("");
    ground->color = {1, 1, 1, 1};
    ground->raycastTarget = false;
    map->ground = ground;
    Image* arrow = Icon(panel, "car", "", at::kCenter, {0, 0}, 54);
    arrow->raycastTarget = false;
    map->carMarker = arrow->gameObject().GetComponent<RectTransform>();
    panel->SetActive(false);

    // Its button, left of the camera button, hidden with the driving controls.
    TextureLibrary& sprites = TextureLibrary::Shared();
    // The sprite library is shared, so the generator is registered only if the name is not there
    // yet.
    if (!sprites.Has("drive_map")) sprites.RegisterGenerator("drive_map", MapIcon);
    GameObject* controls = c.ui->drivingControlsCanvas ? c.ui->drivingControlsCanvas : c.canvas;
    Button* button = MakeButton(controls, "mapButton", at::kTopRight, {-510, -72}, {112, 112}, colors::kPill);
    Icon(&button->gameObject(), "icon", "drive_map", at::kCenter, {0, 0}, 76);
    // The click holds the component pointer, so the HUD that owns the map has to live as long as
    // the button.
    button->onClick.Add([map] { map->Toggle(); });
    map->toggleButton = &button->gameObject();
    button->gameObject().SetActive(false);
}

}  // namespace lw
