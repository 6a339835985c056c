#pragma once
// Small builders for the screens of every scene on the 1920x1080 reference canvas: panels, labels, buttons,
// bars and icons in the game's look (rounded shapes, bold colours, white text).
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/ui/Text.h"

namespace lw {

class Button;
class GameObject;
class Image;
class Scene;
class Slider;

namespace ui {

// The game's colours.
namespace colors {
inline constexpr Color kBackdrop{0.07f, 0.10f, 0.18f, 1};
inline constexpr Color kPanel{0.12f, 0.17f, 0.29f, 0.96f};
inline constexpr Color kPanelLight{0.19f, 0.26f, 0.42f, 1};
inline constexpr Color kPill{0.06f, 0.09f, 0.16f, 0.78f};
inline constexpr Color kGreen{0.20f, 0.74f, 0.33f, 1};
inline constexpr Color kOrange{0.98f, 0.56f, 0.13f, 1};
inline constexpr Color kBlue{0.16f, 0.50f, 0.93f, 1};
inline constexpr Color kPurple{0.55f, 0.30f, 0.87f, 1};
inline constexpr Color kRed{0.88f, 0.22f, 0.25f, 1};
inline constexpr Color kTeal{0.10f, 0.66f, 0.70f, 1};
inline constexpr Color kGrey{0.40f, 0.44f, 0.52f, 1};
inline constexpr Color kYellow{1.0f, 0.80f, 0.16f, 1};
inline constexpr Color kWhite{1, 1, 1, 1};
// The shade behind the menus' notices and panels.
inline constexpr Color kShade{0, 0, 0, 0.6f};
// The shade a level's screens lay over the driving view.
inline constexpr Color kLevelShade{0, 0, 0, 0.62f};
}  // namespace colors

// Anchors of the parent's rectangle.
namespace at {
inline constexpr Vec2 kCenter{0.5f, 0.5f};
inline constexpr Vec2 kTop{0.5f, 1};
inline constexpr Vec2 kBottom{0.5f, 0};
inline constexpr Vec2 kLeft{0, 0.5f};
inline constexpr Vec2 kRight{1, 0.5f};
inline constexpr Vec2 kTopLeft{0, 1};
inline constexpr Vec2 kTopRight{1, 1};
inline constexpr Vec2 kBottomLeft{0, 0};
inline constexpr Vec2 kBottomRight{1, 0};
}  // namespace at

// A root canvas (Canvas, RectTransform) with the given drawing order.
GameObject* Canvas(Scene& scene, std::string name, int sortingOrder = 0);
// An empty rectangle placed at an anchor of its parent.
GameObject* Node(GameObject* parent, std::string name, Vec2 anchor, Vec2 position, Vec2 size);
// An empty rectangle covering its parent.
GameObject* Cover(GameObject* parent, std::string name);
// A covering screen with a full-size "shade" picture under the rest of it.
GameObject* ShadedCover(GameObject* parent, std::string name, Color shade);
// A covering menu page: a rectangle with a canvas group, hidden or shown.
GameObject* Page(GameObject* parent, std::string name, bool shown);
Image* Panel(GameObject* parent, std::string name, Vec2 anchor, Vec2 position, Vec2 size, Color color,
             std::string sprite = "ui_round");
// A full-size picture behind the rest of its parent.
Image* Backdrop(GameObject* parent, std::string name, Color color);
Text* Label(GameObject* parent, std::string name, std::string_view text, Vec2 anchor, Vec2 position,
            Vec2 size, int fontSize, Color color = colors::kWhite,
            TextAlignment alignment = TextAlignment::MiddleCenter, bool bold = false);
// A button with a coloured rounded face and a child label "Text" over the whole face (empty text: no
// label). A button that confirms a payment or collects a reward sets `oncePerOpening` (see Button): it then
// acts once per opening of its panel, whatever the timing of the taps.
Button* MakeButton(GameObject* parent, std::string name, Vec2 anchor, Vec2 position, Vec2 size, Color color,
                   std::string_view text = "", int fontSize = 44);
// A button whose label starts empty, for a language table to fill: the label is named `labelName` and keeps
// 12 px from the sides of the face and 4 px from its top and bottom.
Button* LabelledButton(GameObject* parent, std::string name, Vec2 anchor, Vec2 position, Vec2 size,
                       Color color, std::string labelName, int fontSize = 44);
// The label child of a button made above.
Text* ButtonText(Button* button, std::string_view labelName = "Text");
// A back button at the top left of a page, tagged "BackButton".
Button* BackButton(GameObject* page, std::string name = "BackButton");
// A horizontal bar 0..1 with a track and a fill, not draggable; the fill sits in `fillName` inside
// `areaName`.
Slider* Bar(GameObject* parent, std::string name, Vec2 anchor, Vec2 position, Vec2 size, Color fill,
            std::string areaName = "FillArea", std::string fillName = "Fill");
// An icon (sprite) of a given size.
Image* Icon(GameObject* parent, std::string name, std::string sprite, Vec2 anchor, Vec2 position, float size,
            Color color = colors::kWhite);

}  // namespace ui
}  // namespace lw
