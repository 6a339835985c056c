/*
 * Builds the parking scene's interface objects in code, from bare rects up to buttons and progress
 * bars. Node (fixed size) and Cover (fills its parent) make the child object and its
 * RectTransform, and the other builders add graphics and controls on top. The objects belong to
 * the scene tree; the returned pointers are only for further set-up by the caller.
 */
#include "content/scenes/parking/ParkingUi.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"

namespace lw::parkui {

GameObject* Canvas(Scene& scene, std::string name, int sortingOrder) {
    GameObject* o = scene.CreateObject(std::move(name));
    o->AddComponent<RectTransform>();
    // The lw:: prefix is needed because this function's own name hides the component type.
    o->AddComponent<lw::Canvas>()->sortingOrder = sortingOrder;
    return o;
}

GameObject* Node(GameObject* parent, std::string name, Vec2 anchor, Vec2 position, Vec2 size) {
    GameObject* o = parent->CreateChild(std::move(name));
    o->AddComponent<RectTransform>()->Place(anchor, position, size);
    return o;
}

GameObject* Cover(GameObject* parent, std::string name) {
    GameObject* o = parent->CreateChild(std::move(name));
    o->AddComponent<RectTransform>()->FillParent();
    return o;
}

Image* Panel(GameObject* parent, std::string name, Vec2 anchor, Vec2 position, Vec2 size, Color color,
             std::string sprite) {
    GameObject* o = Node(parent, std::move(name), anchor, position, size);
    auto* image = o->AddComponent<Image>(std::move(sprite));
    // Sliced drawing keeps the sprite's corners at their size when the panel is stretched.
    image->type = ImageType::Sliced;
    image->color = color;
    return image;
}

Image* Backdrop(GameObject* parent, std::string name, Color color) {
    GameObject* o = Cover(parent, std::move(name));
    auto* image = o->AddComponent<Image>();
    image->color = color;
    return image;
}

Text* Label(GameObject* parent, std::string name, std::string_view text, Vec2 anchor, Vec2 position,
            Vec2 size, int fontSize, Color color, TextAlignment alignment, bool bold) {
    GameObject* o = Node(parent, std::move(name), anchor, position, size);
    auto* label = o->AddComponent<Text>(std::string(text));
    label->fontSize = fontSize;
    label->color = color;
    label->alignment = alignment;
    label->bold = bold;
    return label;
}

// An empty labelName makes a button without a text child. Otherwise the label starts empty, and
// LabelOf finds it again by the same name.
Button* MakeButton(GameObject* parent, std::string name, Vec2 anchor, Vec2 position, Vec2 size, Color color,
                   std::string labelName, int fontSize) {
    Image* face = Panel(parent, std::move(name), anchor, position, size, color);
    GameObject* o = &face->gameObject();
    auto* button = o->AddComponent<Button>();
    button->targetGraphic = face;
    if (!labelName.empty()) {
        Text* label = Label(o, std::move(labelName), "", at::kCenter, {0, 0}, size, fontSize, colors::kWhite,
                            TextAlignment::MiddleCenter, true);
        auto* rect = label->gameObject().GetComponent<RectTransform>();
        rect->FillParent();
        // In a rect that fills its parent, sizeDelta is the difference from the parent's size: a
        // 440 x 120 button gets a 416 x 112 text area, also after the button is resized.
        rect->sizeDelta = {-24, -8};
    }
    return button;
}

Text* LabelOf(Button* button, std::string_view labelName) {
    // A null button or an unknown label name gives null, so callers must check the result.
    if (!button) return nullptr;
    GameObject* label = button->gameObject().FindChild(labelName);
    return label ? label->GetComponent<Text>() : nullptr;
}

Image* Icon(GameObject* parent, std::string name, std::string sprite, Vec2 anchor, Vec2 position, float size,
            Color color) {
    GameObject* o = Node(parent, std::move(name), anchor, position, {size, size});
    auto* image = o->AddComponent<Image>(std::move(sprite));
    // The rect is square but the sprite need not be: the 256 x 128 car in a rect of size 96 is
    // drawn 96 x 48.
    image->preserveAspect = true;
    image->color = color;
    // Taps go through to whatever lies behind, such as the button the icon sits on.
    image->raycastTarget = false;
    return image;
}

Slider* Bar(GameObject* parent, std::string name, Vec2 anchor, Vec2 position, Vec2 size, Color fill) {
    Image* track = Panel(parent, std::move(name), anchor, position, size, {0.05f, 0.07f, 0.12f, 1});
    GameObject* o = &track->gameObject();
    auto* slider = o->AddComponent<Slider>();
    slider->interactable = false;
    // A slider that isn't interactable tints its target graphic with the disabled colour; white
    // leaves the fill colour as given.
    slider->colors.disabledColor = colors::kWhite;
    // The area stays as large as the track, giving the fill a fixed frame to be sized within.
    GameObject* area = Cover(o, "fillArea");
    GameObject* fillObject = Cover(area, "fill");
    auto* fillImage = fillObject->AddComponent<Image>("ui_round");
    fillImage->type = ImageType::Sliced;
    fillImage->color = fill;
    slider->fillRect = fillObject->GetComponent<RectTransform>();
    slider->targetGraphic = fillImage;
    // Must follow the fillRect assignment, so that the fill matches the slider's value from the
    // start.
    slider->UpdateVisuals();
    return slider;
}

}  // namespace lw::parkui
