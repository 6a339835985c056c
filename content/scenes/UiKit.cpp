/*
 * Builds the parts of a screen by layering small helpers. Node places a rectangle at an anchor of
 * its parent and Cover stretches one over it; panels, pictures, labels, icons and buttons start
 * from one of these two and add their own components. Children are added in call order, and the
 * callers rely on later ones lying over earlier ones. Buttons come back without a click action,
 * which the caller adds.
 */
#include "content/scenes/UiKit.h"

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

namespace {

// A face with a button on it, the face being the button's graphic.
Button* Face(GameObject* parent, std::string name, Vec2 anchor, Vec2 position, Vec2 size, Color color) {
    // The face is an Image on the same object as the Button, so one object both draws the button
    // and takes the tap. As targetGraphic it is also the picture that shows the button's state
    // colours.
    Image* face = Panel(parent, std::move(name), anchor, position, size, color);
    auto* button = face->gameObject().AddComponent<Button>();
    button->targetGraphic = face;
    return button;
}

// A bold white label over the button's face; `sizeDelta` is its size less the face's.
void AddButtonLabel(Button* button, std::string name, std::string_view text, int fontSize, Vec2 sizeDelta) {
    // The label is made with no size and then stretched, because sizeDelta counts against the
    // parent's size only once the rectangle fills it. With {-24, -8} a 480x100 face leaves 456x92
    // for the text.
    Text* label = Label(&button->gameObject(), std::move(name), text, at::kCenter, {0, 0}, {0, 0}, fontSize,
                        colors::kWhite, TextAlignment::MiddleCenter, true);
    auto* rect = label->gameObject().GetComponent<RectTransform>();
    rect->FillParent();
    rect->sizeDelta = sizeDelta;
}

}  // namespace

GameObject* Canvas(Scene& scene, std::string name, int sortingOrder) {
    GameObject* o = scene.CreateObject(std::move(name));
    o->AddComponent<RectTransform>();
    // The component needs its lw:: prefix here, since inside lw::ui the plain name means this
    // function.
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

GameObject* ShadedCover(GameObject* parent, std::string name, Color shade) {
    GameObject* o = Cover(parent, std::move(name));
    // The shade is the first child, so whatever the caller adds afterwards lies over it.
    Backdrop(o, "shade", shade);
    return o;
}

GameObject* Page(GameObject* parent, std::string name, bool shown) {
    GameObject* o = Cover(parent, std::move(name));
    o->AddComponent<CanvasGroup>();
    o->SetActive(shown);
    return o;
}

Image* Panel(GameObject* parent, std::string name, Vec2 anchor, Vec2 position, Vec2 size, Color color,
             std::string sprite) {
    GameObject* o = Node(parent, std::move(name), anchor, position, size);
    auto* image = o->AddComponent<Image>(std::move(sprite));
    // Sliced drawing keeps the sprite's corners at their own size, so one rounded sprite serves
    // panels of any shape.
    image->type = ImageType::Sliced;
    image->color = color;
    return image;
}

// The picture keeps the Image's default raycastTarget. A caller whose picture must let taps
// through switches it off, as the waterfront scene does for its hit flash.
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
    Button* button = Face(parent, std::move(name), anchor, position, size, color);
    // A button made without text has no label child at all, so ButtonText gives null for it.
    if (!text.empty()) AddButtonLabel(button, "Text", text, fontSize, {0, 0});
    return button;
}

Button* LabelledButton(GameObject* parent, std::string name, Vec2 anchor, Vec2 position, Vec2 size,
                       Color color, std::string labelName, int fontSize) {
    Button* button = Face(parent, std::move(name), anchor, position, size, color);
    // The child carries the caller's name, so ButtonText has to be given that same name; its
    // default "Text" would not match it.
    AddButtonLabel(button, std::move(labelName), "", fontSize, {-24, -8});
    return button;
}

// Gives null for a null button, for a missing child and for a child without a Text, so a caller
// has to check before using the result.
Text* ButtonText(Button* button, std::string_view labelName) {
    if (!button) return nullptr;
    GameObject* label = button->gameObject().FindChild(labelName);
    return label ? label->GetComponent<Text>() : nullptr;
}

Button* BackButton(GameObject* page, std::string name) {
    // The arrow below is asked for by name, so the menu sprites are registered first.
    RegisterMenuSprites();
    Button* back = MakeButton(page, std::move(name), at::kTopLeft, {110, -190}, {130, 110}, colors::kRed);
    back->gameObject().tag = "BackButton";
    Icon(&back->gameObject(), "icon", "ui_arrow_left", at::kCenter, {0, 0}, 64);
    return back;
}

Slider* Bar(GameObject* parent, std::string name, Vec2 anchor, Vec2 position, Vec2 size, Color fill,
            std::string areaName, std::string fillName) {
    Image* track = Panel(parent, std::move(name), anchor, position, size, {0.05f, 0.07f, 0.12f, 1});
    GameObject* o = &track->gameObject();
    auto* slider = o->AddComponent<Slider>();
    slider->interactable = false;
    // The bar is never interactable, so it stays in the disabled state, and the default tint of
    // that state would change the fill.
    slider->colors.disabledColor = colors::kWhite;  // a read-only bar keeps its colour
    GameObject* area = Cover(o, std::move(areaName));
    GameObject* fillObject = Cover(area, std::move(fillName));
    auto* fillImage = fillObject->AddComponent<Image>("ui_round");
    fillImage->type = ImageType::Sliced;
    fillImage->color = fill;
    slider->fillRect = fillObject->GetComponent<RectTransform>();
    slider->targetGraphic = fillImage;
    // Comes last because it needs fillRect: it makes the fill match the slider's starting value
    // before anything sets a new one.
    slider->UpdateVisuals();
    return slider;
}

Image* Icon(GameObject* parent, std::string name, std::string sprite, Vec2 anchor, Vec2 position, float size,
            Color color) {
    GameObject* o = Node(parent, std::move(name), anchor, position, {size, size});
    auto* image = o->AddComponent<Image>(std::move(sprite));
    image->preserveAspect = true;
    image->color = color;
    // An icon often lies on a button, and must not take the tap meant for the face under it.
    image->raycastTarget = false;
    return image;
}

}  // namespace lw::ui
