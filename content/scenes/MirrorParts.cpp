/*
 * Puts a rear-view camera on a car and builds the screen parts that show its picture. Camera and
 * picture meet only through kMirrorTexture: the camera draws into that name and the image reads it
 * with an "rt:" prefix. A press goes to Mirror, while MirrorFrame just follows the camera object's
 * state.
 */
#include "content/scenes/MirrorParts.h"

#include "content/CarCatalogue.h"
#include "content/scenes/UiKit.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/garage/Mirror.h"

namespace lw {

using namespace ui;

void MirrorFrame::LateUpdate() {
    // A missing mirror or camera counts as off. activeInHierarchy is also false when the car above
    // the camera is inactive.
    const bool on = mirror && mirror->mirrorcamera && mirror->mirrorcamera->activeInHierarchy();
    if (frame && frame->activeSelf() != on) frame->SetActive(on);
}

GameObject* AddMirrorCamera(GameObject* car, const CarSpec& spec) {
    GameObject* mirror = car->CreateChild("mirrorCamera");
    // A size of zero or less takes the fallback: 1.45 and 4.2 put the camera at y = 1.334 and z =
    // -2.18.
    const float height = spec.height > 0 ? spec.height : 1.45f;
    const float length = spec.length > 0 ? spec.length : 4.2f;
    // Just behind the tail at roof height: the view behind the car without the car's own boot in it.
    mirror->transform.localPosition = {0, height * 0.92f, -length * 0.5f - 0.08f};
    mirror->transform.localRotation = Quat::Euler(5, 180, 0);
    auto* camera = mirror->AddComponent<Camera>();
    camera->targetTexture = kMirrorTexture;
    camera->targetWidth = 480;
    camera->targetHeight = 160;
    camera->mirrored = true;
    camera->fieldOfView = 38;
    camera->nearClip = 0.2f;
    camera->farClip = 300;
    camera->depth = -1;
    mirror->SetActive(false);
    return mirror;
}

Mirror* BuildMirror(GameObject* owner, GameObject* hud, GameObject* controls, Vec2 buttonPosition) {
    // A dark frame with the picture inside, shown while the mirror camera draws.
    Image* frame = Panel(hud, "mirrorView", at::kTop, {0, -250}, {496, 176}, {0.05f, 0.06f, 0.08f, 0.95f});
    frame->raycastTarget = false;
    GameObject* view = Node(&frame->gameObject(), "mirrorPicture", at::kCenter, {0, 0}, {480, 160});
    auto* picture = view->AddComponent<Image>(std::string("rt:") + kMirrorTexture);
    picture->raycastTarget = false;
    frame->gameObject().SetActive(false);
    auto* mirror = owner->AddComponent<Mirror>();
    // The follower sits on `owner`, not on the frame, so hiding the frame does not switch off the
    // component that must show it again.
    auto* shown = owner->AddComponent<MirrorFrame>();
    shown->mirror = mirror;
    shown->frame = &frame->gameObject();
    Button* button =
        MakeButton(controls, "mirrorbutton", at::kTopRight, buttonPosition, {112, 112}, colors::kPill);
    Icon(&button->gameObject(), "icon", "ui_mirror", at::kCenter, {0, 0}, 70);
    button->onClick.Add([mirror] { mirror->Click(); });
    mirror->mirrorbutton = &button->gameObject();
    return mirror;
}

}  // namespace lw
