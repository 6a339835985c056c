/*
 * Places and colours driving controls that already stand on a canvas, and builds the gear selector
 * they use. Styling finds its objects by name and passes over those that are absent, so scenes
 * with different sets of controls can share it. The selector must be built before the styling
 * runs, because the gear readout looks up the box and its marks at that moment. Pedals receive a
 * component that holds their idle and pressed colours, and the selector's value is shared with the
 * controls by pointer.
 */
#include "content/scenes/DrivingControlsStyle.h"

#include <cmath>
#include <string>

#include "content/scenes/UiKit.h"
#include "engine/core/GameObject.h"
#include "engine/render/ImagePainter.h"
#include "engine/render/TextureLibrary.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Text.h"
#include "game/driving/GearReadout.h"
#include "game/driving/PedalLook.h"
#include "vehicle/DrivingControls.h"

namespace lw {

namespace {

constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kInk{0, 0, 0, 0.55f};
constexpr float kIdleAlpha = 0.55f;

Bitmap Finish(ImagePainter& p) {
    Bitmap img = p.Take();
    img.repeat = false;
    return img;
}

// A tall pedal with ribs and an arrow pointing ahead.
Bitmap GasPedal() {
    ImagePainter p(96, 176);
    p.Fill([](float x, float y) { return ImagePainter::RoundedRect(x, y, 48, 88, 44, 84, 18); }, kWhite);
    for (int i = 0; i < 4; ++i) {
        // The ribs lie at rows 82, 104, 126 and 148, below the arrow, whose base ends at row 58.
        float y = 82.0f + 22.0f * static_cast<float>(i);
        p.Fill([y](float x, float yy) { return ImagePainter::Segment(x, yy, 24, y, 72, y, 4); }, kInk);
    }
    p.Fill([](float x, float y) { return ImagePainter::Triangle(x, y, {48, 22}, {22, 58}, {74, 58}); }, kInk);
    return Finish(p);
}

// A wide, flat pedal with a thick bar across.
Bitmap BrakePedal() {
    ImagePainter p(176, 120);
    p.Fill([](float x, float y) { return ImagePainter::RoundedRect(x, y, 88, 60, 84, 56, 22); }, kWhite);
    p.Fill([](float x, float y) { return ImagePainter::RoundedRect(x, y, 88, 60, 54, 11, 6); }, kInk);
    return Finish(p);
}

// Both sprites are registered together, so the first one's presence stands for both.
void RegisterSprites() {
    TextureLibrary& lib = TextureLibrary::Shared();
    if (lib.Has("drive_gas")) return;
    lib.RegisterGenerator("drive_gas", GasPedal);
    lib.RegisterGenerator("drive_brake", BrakePedal);
}

// Changes the place and the alpha but keeps the image's red, green and blue, so parts without a
// tint of their own stay as the scene coloured them.
void Restyle(GameObject* o, Vec2 anchor, Vec2 position, Vec2 size, float alpha) {
    if (!o) return;
    if (auto* rect = o->GetComponent<RectTransform>()) rect->Place(anchor, position, size);
    if (auto* image = o->GetComponent<Image>()) image->color.a = alpha;
}

// Placing comes first and so works even for an object without an Image; the pedal look needs one
// and is skipped without it. Every call adds another PedalLook, so a canvas should be styled once.
void PedalStyle(DrivingControls* controls, GameObject* o, Pedal pedal, const char* sprite, Color tint,
                Vec2 position, Vec2 size) {
    if (!o) return;
    Restyle(o, ui::at::kBottomRight, position, size, kIdleAlpha);
    auto* image = o->GetComponent<Image>();
    if (!image) return;
    // A null sprite keeps the picture the scene gave the object, as for the handbrake.
    if (sprite) image->sprite = sprite;
    auto* look = o->AddComponent<PedalLook>();
    look->controls = controls;
    look->image = image;
    look->pedal = pedal;
    look->idle = {tint.r, tint.g, tint.b, kIdleAlpha};
    // Pressing brightens the tint by 15 %, capped at 1: the gas pedal's 0.45, 0.9, 0.5 becomes
    // about 0.52, 1, 0.575, while alpha rises from 0.55 to 0.95.
    look->pressed = {std::fmin(1.0f, tint.r * 1.15f), std::fmin(1.0f, tint.g * 1.15f),
                     std::fmin(1.0f, tint.b * 1.15f), 0.95f};
    // Set at once, so the pedal has its idle colour before the component first acts.
    image->color = look->idle;
}

}  // namespace

void StyleDrivingControls(DrivingControls* controls, GameObject* canvas) {
    if (!controls || !canvas) return;
    RegisterSprites();
    using ui::at::kBottomLeft;
    // Steering low in the left corner: about 60 % of the old wheel's area.
    Restyle(canvas->FindChild("steeringWheel"), kBottomLeft, {215, 200}, {300, 300}, kIdleAlpha);
    Restyle(canvas->FindChild("leftButton"), kBottomLeft, {125, 140}, {160, 160}, kIdleAlpha);
    Restyle(canvas->FindChild("rightButton"), kBottomLeft, {325, 140}, {160, 160}, kIdleAlpha);

    // Pedals low in the right corner: gas tall and green, brake wide and red, the handbrake beside them.
    const Color green{0.45f, 0.9f, 0.5f, 1}, red{0.95f, 0.42f, 0.38f, 1};
    // The gas objects all take the same spot and look, so whichever of them a scene shows, the
    // pedal stays in one place.
    for (const char* gas : {"gasButton", "gradualGas", "normalGas"})
        PedalStyle(controls, canvas->FindChild(gas), Pedal::Gas, "drive_gas", green, {-120, 170}, {120, 220});
    PedalStyle(controls, canvas->FindChild("brakeButton"), Pedal::Brake, "drive_brake", red, {-300, 120},
               {190, 130});
    PedalStyle(controls, canvas->FindChild("handbrakeButton"), Pedal::Handbrake, nullptr, kWhite, {-470, 110},
               {110, 110});

    // The gear selector: the selected gear's letter lit; the speed under it.
    auto* readout = canvas->AddComponent<GearReadout>();
    readout->controls = controls;
    if (GameObject* box = canvas->FindChild("gearBox")) {
        // Gives null when the mark or its Text is missing, and the readout then gets a null
        // letter.
        auto letter = [box](const char* name) -> Text* {
            GameObject* o = box->FindChild(name);
            return o ? o->GetComponent<Text>() : nullptr;
        };
        readout->drive = letter("gearMarkD");
        readout->neutral = letter("gearMarkN");
        readout->reverse = letter("gearMarkR");
        if (auto* boxImage = box->GetComponent<Image>()) boxImage->color.a = 0.7f;
        // Anchored to the box's bottom edge with a negative offset, so the speed moves along with
        // the selector.
        readout->speed = ui::Label(box, "speedText", "0 km/h", ui::at::kBottom, {-40, -40}, {220, 56}, 34,
                                   kWhite, TextAlignment::MiddleRight, true);
    }
}

// Needs both arguments non-null. Drive is at the top, since the bar runs from bottom to top and 1
// is its upper end.
Scrollbar* BuildGearSelector(GameObject* canvas, DrivingControls* controls) {
    Image* track =
        ui::Panel(canvas, "gearBox", ui::at::kBottomRight, {-95, 720}, {110, 330}, ui::colors::kPill);
    auto* gear = track->gameObject().AddComponent<Scrollbar>();
    gear->direction = ScrollbarDirection::BottomToTop;
    // The handle takes about a third of the track, one part for each of the three steps; the
    // marks' spacing of 110 is likewise a third of the height of 330.
    gear->size = 0.34f;
    gear->numberOfSteps = 3;
    gear->targetGraphic = track;
    GameObject* slidingArea = ui::Cover(&track->gameObject(), "slidingArea");
    GameObject* handle = ui::Cover(slidingArea, "gearHandle");
    auto* handleImage = handle->AddComponent<Image>("ui_round");
    handleImage->type = ImageType::Sliced;
    handleImage->color = ui::colors::kOrange;
    gear->handleRect = handle->GetComponent<RectTransform>();
    // Starts in drive without calling any listeners; the handle is then brought into place by the
    // explicit UpdateVisuals, which needs handleRect to be set already.
    gear->SetValueWithoutNotify(1.0f);
    gear->UpdateVisuals();
    // The names come out as gearMarkD, gearMarkN and gearMarkR, which StyleDrivingControls looks
    // up; changing them here would leave its letters null.
    for (auto [mark, y] : {std::pair{"D", 110.0f}, std::pair{"N", 0.0f}, std::pair{"R", -110.0f}})
        ui::Label(&track->gameObject(), std::string("gearMark") + mark, mark, ui::at::kCenter, {-95, y},
                  {60, 60}, 40, ui::colors::kWhite, TextAlignment::MiddleCenter, true);
    // The controls keep the address of the bar's value, not a copy, so the scroll bar must outlive
    // their use of it. The next line gives them the starting gear as a plain number.
    controls->gearSelector = &gear->value;
    controls->gearValue = gear->value;
    return gear;
}

}  // namespace lw
