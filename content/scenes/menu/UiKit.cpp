/*
 * Builds menu UI as trees of game objects: a builder creates an object, gives it a RectTransform
 * and then adds the image, text or control it needs. Node and Cover are the two bases, one placed
 * at an anchor with a given size and one stretched over its parent, and the richer builders go
 * through them, as MakeButton does through Panel and Node. Those that make something visible
 * return its component, from which gameObject() leads back to the object for adding children.
 */
#include "content/scenes/menu/UiKit.h"

#include "content/scenes/menu/MenuSprites.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"

namespace lw::ui {

GameObject* Canvas(Scene& scene, std::string name, int sortingOrder) {
    // Done before the canvas exists, so the sprite names are known by the time a builder asks for
    // one under it. It runs for every canvas made, so registering has to stand being repeated.
    RegisterMenuSprites();
    GameObject* o = scene.CreateObject(std::move(name));
    o->AddComponent<RectTransform>();
    // The lw:: is needed: inside this namespace the plain name Canvas means this function, not the
    // component.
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

GameObject* Page(GameObject* parent, std::string name, bool shown) {
    GameObject* o = Cover(parent, std::move(name));
    o->AddComponent<CanvasGroup>();
    // With shown false, whatever is built under the page later stays inactive too, until the page
    // itself is activated.
    o->SetActive(shown);
    return o;
}

Image* Panel(GameObject* parent, std::string name, Vec2 anchor, Vec2 position, Vec2 size, Color color,
             std::string sprite) {
    GameObject* o = Node(parent, std::move(name), anchor, position, size);
    auto* image = o->AddComponent<Image>(std::move(sprite));
    // Slicing keeps the sprite's corners at their own size while the middle stretches, so one
    // rounded sprite suits panels of different proportions.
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

Button* MakeButton(GameObject* parent, std::string name, Vec2 anchor, Vec2 position, Vec2 size, Color color,
                   std::string_view text, int fontSize) {
    Image* face = Panel(parent, std::move(name), anchor, position, size, color);
    // The button lives on the same object as its face, so moving or hiding that object takes both
    // along.
    GameObject* o = &face->gameObject();
    auto* button = o->AddComponent<Button>();
    button->targetGraphic = face;
    if (!text.empty()) {
        // The name "Text" is a contract with ButtonText, which searches for it. FillParent below
        // then ties the label to the face, so the text stays centred on the button.
        Text* label = Label(o, "Text", text, at::kCenter, {0, 0}, {size.x - 24, size.y - 8}, fontSize,
                            colors::kWhite, TextAlignment::MiddleCenter, true);
        label->gameObject().GetComponent<RectTransform>()->FillParent();
    }
    return button;
}

Text* ButtonText(Button* button) {
    // Null comes back for a null button and also for one made with empty text, which has no such
    // child, so callers must check before writing to the label.
    if (!button) return nullptr;
    GameObject* label = button->gameObject().FindChild("Text");
    return label ? label->GetComponent<Text>() : nullptr;
}

Button* BackButton(GameObject* page, std::string name) {
    // The anchor is the top left corner and y grows upwards, so -190 moves the button down from
    // the top edge. No text is passed, so the arrow icon stands in for a label.
    Button* back = MakeButton(page, std::move(name), at::kTopLeft, {110, -190}, {130, 110}, colors::kRed);
    back->gameObject().tag = "BackButton";
    Icon(&back->gameObject(), "icon", "ui_arrow_left", at::kCenter, {0, 0}, 64);
    return back;
}

Slider* Bar(GameObject* parent, std::string name, Vec2 anchor, Vec2 position, Vec2 size, Color fill) {
    Image* track = Panel(parent, std::move(name), anchor, position, size, {0.05f, 0.07f, 0.12f, 1});
    GameObject* o = &track->gameObject();
    auto* slider = o->AddComponent<Slider>();
    slider->interactable = false;
    slider->colors.disabledColor = colors::kWhite;  // a read-only bar keeps its colour
    // The track carries the slider, FillArea covers the track and Fill covers FillArea. The slider
    // shows its value by resizing Fill inside that area.
    GameObject* area = Cover(o, "FillArea");
    GameObject* fillObject = Cover(area, "Fill");
    auto* fillImage = fillObject->AddComponent<Image>("ui_round");
    fillImage->type = ImageType::Sliced;
    fillImage->color = fill;
    slider->fillRect = fillObject->GetComponent<RectTransform>();
    slider->targetGraphic = fillImage;
    // The fill was wired up after the slider was added, so it is refreshed once by hand; otherwise
    // it would stay as large as Cover made it until the slider next updates.
    slider->UpdateVisuals();
    return slider;
}

Image* Icon(GameObject* parent, std::string name, std::string sprite, Vec2 anchor, Vec2 position, float size,
            Color color) {
    GameObject* o = Node(parent, std::move(name), anchor, position, {size, size});
    auto* image = o->AddComponent<Image>(std::move(sprite));
    image->preserveAspect = true;
    image->color = color;
    // Icons lie on top of buttons, so they let pointer hits through to the control below.
    image->raycastTarget = false;
    return image;
}

}  // namespace lw::ui
