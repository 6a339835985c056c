/*
 * Builds a fixed scene in code, first the world and then the UI drawn over it. Small helpers
 * create one object each and return or hand back a pointer, so the builder can go on to set
 * details or attach children. DemoSceneObjects works both ways: closeUp and mirrorShown are read
 * once during the build and must be set before it, while the button pointers and the tapped flag
 * come back to the caller. The rear-view camera and the mirror image in the UI are linked only by
 * the texture name "mirror".
 */
#include "DemoScene.h"

#include <string>

#include "content/CarMeshes.h"
#include "content/scenes/DrivingIcons.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/SkidMarks.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace lw {

namespace {

// Position and yaw (in degrees) are relative to the parent; a null parent puts the object at the
// top level. The shape matters for MeshKind::Registered, where callers pass a mesh id; the other
// kinds leave it empty. The material is shared, not cloned, so a later change to it shows on each
// mesh that uses it.
GameObject* Mesh(Scene& scene, GameObject* parent, const char* name, MeshKind kind, Vec3 size, Vec3 pos,
                 MaterialPtr mat, float yaw = 0, MeshId shape = {}) {
    GameObject* o = scene.CreateObject(name, parent);
    o->transform.localPosition = pos;
    o->transform.localRotation = Quat::Yaw(yaw);
    o->AddComponent<MeshRenderer>(kind, size, std::move(mat))->shape = shape;
    return o;
}

MaterialPtr Paint(Color c, float gloss = 0.6f, Color spec = {0.6f, 0.6f, 0.6f, 1}) {
    auto m = MakeMaterial(c);
    m->glossiness = gloss;
    m->specColor = spec;
    return m;
}

// The car points along its own +z and pos is its spot on the ground: wheel centres sit at y 0.36,
// half the 0.72 wheel height, so the tyres rest at y 0. Body and cabin share one material, and the
// four wheels another. The parts are children, so moving or turning the returned object carries
// them along.
GameObject* Car(Scene& scene, const char* name, Vec3 pos, float yaw, MaterialPtr body) {
    GameObject* car = scene.CreateObject(name);
    car->transform.localPosition = pos;
    car->transform.localRotation = Quat::Yaw(yaw);
    Mesh(scene, car, "body", MeshKind::Registered, {1.8f, 0.72f, 4.2f}, {0, 0.32f, 0}, body, 0,
         CarBodyMesh());
    Mesh(scene, car, "cabin", MeshKind::Registered, {1.6f, 0.62f, 2.3f}, {0, 1.0f, -0.2f}, body, 0,
         CarCabinMesh());
    auto tyre = Paint({1, 1, 1, 1}, 0.3f);
    const Vec3 wheels[4] = {
        {-0.82f, 0.36f, 1.35f}, {0.82f, 0.36f, 1.35f}, {-0.82f, 0.36f, -1.3f}, {0.82f, 0.36f, -1.3f}};
    for (int i = 0; i < 4; ++i) {
        GameObject* w = Mesh(scene, car, "wheel", MeshKind::Registered, {0.3f, 0.72f, 0.72f}, wheels[i], tyre,
                             0, WheelMesh());
        // Front wheels steer a little, so the picture shows they can.
        if (i < 2) w->transform.localRotation = Quat::Yaw(12);
    }
    return car;
}

// Creates the object, stores it in out and places it. The anchor is a fraction of the parent, with
// {0, 0} at the bottom left and {1, 1} at the top right, and pos is the offset from there. The
// caller's variable is overwritten, so a parent that is needed later must be kept in another one.
RectTransform* Ui(Scene& scene, GameObject*& out, GameObject* parent, const char* name, Vec2 anchor, Vec2 pos,
                  Vec2 size) {
    out = scene.CreateObject(name, parent);
    auto* rt = out->AddComponent<RectTransform>();
    rt->Place(anchor, pos, size);
    return rt;
}

}  // namespace

// The caller's objects must outlive the scene's button, because the click handler keeps a
// reference to it.
void BuildDemoScene(Scene& scene, DemoSceneObjects& objects) {
    RegisterDrivingIcons();
    GameObject* world = scene.CreateObject("world");
    auto* look = world->AddComponent<RenderSettings>();
    (void)look;
    GameObject* sun = scene.CreateObject("sun");
    sun->transform.localRotation = Quat::Euler(50, 35, 0);
    sun->AddComponent<Light>();

    auto asphalt = Paint({1, 1, 1, 1}, 0.15f, {0.2f, 0.2f, 0.2f, 1});
    asphalt->mainTexture = "asphalt";
    asphalt->mainTextureScale = {12, 12};
    Mesh(scene, nullptr, "ground", MeshKind::Plane, {60, 0, 60}, {0, 0, 8}, asphalt);
    auto grass = Paint({1, 1, 1, 1}, 0.05f, {0.1f, 0.1f, 0.1f, 1});
    grass->mainTexture = "grass";
    grass->mainTextureScale = {40, 40};
    // The flat layers have slightly different heights so that they don't flicker through each
    // other: grass at -0.02, asphalt at 0, water at 0.02 and the parking area at 0.03.
    Mesh(scene, nullptr, "grass", MeshKind::Plane, {400, 0, 400}, {0, -0.02f, 0}, grass);
    auto water = Paint({0.75f, 0.9f, 1, 1}, 0.9f);
    water->mainTexture = "water";
    water->mainTextureScale = {8, 8};
    Mesh(scene, nullptr, "water", MeshKind::Water, {80, 0, 200}, {-75, 0.02f, 20}, water);

    auto kerb = Paint({0.92f, 0.92f, 0.9f, 1}, 0.2f);
    auto kerbRed = Paint({0.85f, 0.2f, 0.18f, 1}, 0.3f);
    // Pieces 2 long at a spacing of 2 meet end to end, from z -7 to 17. The colours alternate and
    // the sides are opposite: at i = 0 the left piece is red and the right one white.
    for (int i = 0; i < 12; ++i) {
        Mesh(scene, nullptr, "kerbL", MeshKind::RoundedBox, {0.35f, 0.25f, 2.0f},
             {-8, 0.12f, -6.0f + i * 2.0f}, i % 2 ? kerb : kerbRed);
        Mesh(scene, nullptr, "kerbR", MeshKind::RoundedBox, {0.35f, 0.25f, 2.0f},
             {8, 0.12f, -6.0f + i * 2.0f}, i % 2 ? kerbRed : kerb);
    }
    auto wall = Paint({0.95f, 0.93f, 0.88f, 1}, 0.1f);
    wall->mainTexture = "concrete";
    Mesh(scene, nullptr, "wall", MeshKind::Box, {18, 1.2f, 0.5f}, {0, 0.6f, 20}, wall);
    auto cone = Paint({1.0f, 0.45f, 0.05f, 1}, 0.5f);
    for (int i = 0; i < 5; ++i)
        Mesh(scene, nullptr, "cone", MeshKind::Registered, {0.45f, 0.75f, 0.45f},
             {-5.5f + i * 2.6f, 0, 17.5f}, cone, 0, TrafficConeMesh());

    // The current parking area ahead of the car.
    auto area = Paint({1, 1, 1, 1}, 0.2f);
    area->mainTexture = "parking_normal";
    // At 3.0 by 5.6 the area leaves a 1.8 by 4.2 car 0.6 free on each side and 0.7 at each end.
    Mesh(scene, nullptr, "parkingArea", MeshKind::Plane, {3.0f, 0, 5.6f}, {0, 0.03f, 11}, area);
    Car(scene, "parkedLeft", {-3.6f, 0, 11}, 0, Paint({0.2f, 0.45f, 0.9f, 1}, 0.8f));
    Car(scene, "parkedRight", {3.6f, 0, 11}, 180, Paint({0.95f, 0.95f, 0.95f, 1}, 0.8f));
    Car(scene, "parkedFar", {-3.6f, 0, 17}, 90, Paint({0.2f, 0.7f, 0.35f, 1}, 0.7f));

    // The player's car, red, in the middle of the view, with its rear-view mirror camera on the roof.
    GameObject* player =
        Car(scene, "playerCar", {0, 0, 0}, 0, Paint({0.86f, 0.08f, 0.1f, 1}, 0.85f, {0.9f, 0.9f, 0.9f, 1}));
    // A child of the player's car, so it follows the car. The yaw of 180 looks backwards, and
    // mirrored flips the picture left to right as a real mirror does.
    GameObject* mirror = scene.CreateObject("mirrorCamera", player);
    mirror->transform.localPosition = {0, 1.7f, -0.6f};
    mirror->transform.localRotation = Quat::Euler(8, 180, 0);
    auto* mirrorCam = mirror->AddComponent<Camera>();
    mirrorCam->targetTexture = "mirror";
    // 480 by 160 is 3 to 1, the same shape as the 420 by 140 mirrorView below; change both
    // together or the picture stretches.
    mirrorCam->targetWidth = 480;
    mirrorCam->targetHeight = 160;
    mirrorCam->mirrored = true;
    mirrorCam->fieldOfView = 40;
    mirror->SetActive(objects.mirrorShown);
    GameObject* skids = scene.CreateObject("skids");
    auto* marks = skids->AddComponent<SkidMarks>();
    // Two tracks, one for each side, laid from back to front. They run from z -8 to -2.3, ending a
    // metre behind the rear wheels, while x drifts outwards from 0.82 to 1.20.
    for (int i = 0; i < 20; ++i) {
        float z = -8.0f + i * 0.3f, x = 0.82f + 0.02f * i;
        marks->AddPoint(0, {x, 0, z}, {0, 1, 0}, 0.28f, 0.9f);
        marks->AddPoint(1, {-x, 0, z}, {0, 1, 0}, 0.28f, 0.9f);
    }

    GameObject* camObj = scene.CreateObject("mainCamera");
    camObj->transform.localPosition = {0, 3.4f, -7.6f};
    camObj->transform.localRotation = Quat::Euler(15, 0, 0);
    if (objects.closeUp) {
        // Three-quarter view of the player's car from the front left.
        camObj->transform.localPosition = {-4.2f, 1.9f, 4.6f};
        // Yaw 138 points from (-4.2, 4.6) back to the car at the origin, and a pitch of 12 over
        // that distance of about 6.2 drops the view from 1.9 to about 0.6, the height of the body.
        // Move the camera and both angles need working out again.
        camObj->transform.localRotation = Quat::Euler(12, 138, 0);
    }
    auto* cam = camObj->AddComponent<Camera>();
    cam->fieldOfView = 55;

    // UI
    GameObject* canvasObj = scene.CreateObject("canvas");
    canvasObj->AddComponent<RectTransform>();
    canvasObj->AddComponent<Canvas>();
    canvasObj->AddComponent<EventSystem>();
    GameObject* o = nullptr;
    Ui(scene, o, canvasObj, "topBar", {0.5f, 1}, {0, -60}, {1800, 100});
    o->AddComponent<Image>()->color = {0.08f, 0.12f, 0.2f, 0.55f};
    // Kept because o is reused for each new element, while the texts and the coin still need the
    // bar as their parent.
    GameObject* top = o;
    Ui(scene, o, top, "levelText", {0, 0.5f}, {220, 0}, {400, 80});
    auto* lt = o->AddComponent<Text>("LEVEL 7");
    lt->bold = true;
    lt->fontSize = 48;
    Ui(scene, o, top, "moneyText", {1, 0.5f}, {-220, 0}, {400, 80});
    auto* mt = o->AddComponent<Text>("12,500");
    mt->fontSize = 44;
    mt->color = {1, 0.85f, 0.25f, 1};
    Ui(scene, o, top, "coin", {1, 0.5f}, {-460, 0}, {64, 64});
    o->AddComponent<Image>("ui_coin");

    Ui(scene, o, canvasObj, "tapButton", {0, 0}, {1500, 540}, {320, 120});
    auto* img = o->AddComponent<Image>("ui_round");
    // Sliced keeps the rounded corners in shape when the picture is stretched to 320 by 120.
    img->type = ImageType::Sliced;
    img->color = {0.15f, 0.45f, 0.95f, 1};
    auto* button = o->AddComponent<Button>();
    button->targetGraphic = img;
    GameObject* label = nullptr;
    Ui(scene, label, o, "label", {0.5f, 0.5f}, {0, 0}, {300, 100});
    auto* bt = label->AddComponent<Text>("TAP ME");
    bt->bold = true;
    bt->fontSize = 44;
    objects.tapButton = button;
    objects.tapButtonImage = img;
    objects.tapButtonText = bt;
    // Changes the flag, the colour and the label together, so a tap can be checked both in the
    // data and in the drawn picture. The pointers it uses are filled in just above, before any
    // click can arrive.
    button->onClick.Add([&objects] {
        objects.tapped = true;
        objects.tapButtonImage->color = {0.1f, 0.8f, 0.25f, 1};
        objects.tapButtonText->SetText("TAPPED");
    });

    Ui(scene, o, canvasObj, "disabledButton", {0, 0}, {1500, 380}, {320, 110});
    auto* dimg = o->AddComponent<Image>("ui_round");
    dimg->type = ImageType::Sliced;
    dimg->color = {0.95f, 0.55f, 0.1f, 1};
    auto* db = o->AddComponent<Button>();
    db->targetGraphic = dimg;
    // Shows the look of a button that can't be pressed; it has no click handler.
    db->interactable = false;
    Ui(scene, label, o, "label", {0.5f, 0.5f}, {0, 0}, {300, 100});
    label->AddComponent<Text>("SKIP")->fontSize = 40;

    Ui(scene, o, canvasObj, "steeringWheel", {0, 0}, {250, 230}, {340, 340});
    o->AddComponent<Image>("ui_wheel")->color = {1, 1, 1, 0.85f};
    // AxisAngle takes radians, hence the factor, while Yaw and Euler are given degrees in this
    // file.
    o->transform.localRotation = Quat::AxisAngle({0, 0, 1}, 20 * kDegToRad);
    Ui(scene, o, canvasObj, "gasPedal", {1, 0}, {-150, 170}, {130, 240});
    o->AddComponent<Image>("ui_pedal_gas")->color = {1, 1, 1, 0.9f};
    Ui(scene, o, canvasObj, "brakePedal", {1, 0}, {-330, 150}, {170, 200});
    o->AddComponent<Image>("ui_pedal_brake")->color = {1, 1, 1, 0.9f};

    Ui(scene, o, canvasObj, "timerRing", {0.5f, 1}, {0, -190}, {120, 120});
    auto* ring = o->AddComponent<Image>("ui_circle");
    ring->type = ImageType::Filled;
    ring->fillMethod = FillMethod::Radial360;
    ring->fillOrigin = 2;
    // 0.7 of a full turn draws 252 degrees of the ring.
    ring->fillAmount = 0.7f;
    ring->color = {1, 1, 1, 0.8f};
    Ui(scene, o, canvasObj, "progress", {0.5f, 1}, {0, -280}, {500, 24});
    o->AddComponent<Image>()->color = {0, 0, 0, 0.35f};
    GameObject* fill = nullptr;
    // Has the full size of its track; fillAmount decides how much of it is drawn, so the size
    // stays fixed as progress changes.
    Ui(scene, fill, o, "fill", {0.5f, 0.5f}, {0, 0}, {500, 24});
    auto* fi = fill->AddComponent<Image>();
    fi->type = ImageType::Filled;
    fi->fillAmount = 0.6f;
    fi->color = {0.3f, 0.85f, 0.4f, 1};
    Ui(scene, o, canvasObj, "mirrorView", {0, 1}, {330, -330}, {420, 140});
    // The rt: prefix is followed by the mirror camera's targetTexture name, so renaming one means
    // renaming the other.
    o->AddComponent<Image>("rt:mirror");
    Ui(scene, o, canvasObj, "arabic", {0, 1}, {320, -190}, {560, 60});
    // One line mixes right-to-left Arabic with Cyrillic and Latin, so the text drawing has to
    // handle three scripts and both directions at once.
    o->AddComponent<Text>("مرحبا  Привет  Hello")->fontSize = 34;
}

}  // namespace lw
