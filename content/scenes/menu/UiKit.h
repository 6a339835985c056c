#pragma once
// Small builders for the menu screens on the 1920x1080 reference canvas: panels, labels, buttons and bars
// in the game's look (rounded shapes, bold colours, white text).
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
inline constexpr Color kGreen{0.20f, 0.74f, 0.33f, 1};
inline constexpr Color kOrange{0.98f, 0.56f, 0.13f, 1};
inline constexpr Color kBlue{0.16f, 0.50f, 0.93f, 1};
inline constexpr Color kPurple{0.55f, 0.30f, 0.87f, 1};
inline constexpr Color kRed{0.88f, 0.22f, 0.25f, 1};
inline constexpr Color kTeal{0.10f, 0.66f, 0.70f, 1};
inline constexpr Color kGrey{0.40f, 0.44f, 0.52f, 1};
inline constexpr Color kYellow{1.0f, 0.80f, 0.16f, 1};
inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kShade{0, 0, 0, 0.6f};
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
// A covering menu page: a rectangle with a canvas group, hidden or shown.
GameObject* Page(GameObject* parent, std::string name, bool shown);
Image* Panel(GameObject* parent, std::string name, Vec2 anchor, Vec2 position, Vec2 size, Color color,
             std::string sprite = "ui_round");
// A full-size picture behind the rest of its parent.
Image* Backdrop(GameObject* parent, std::string name, Color color);
Text* Label(GameObject* parent, std::string name, std::string_view text, Vec2 anchor, Vec2 position,
            Vec2 size, int fontSize, Color color = colors::kWhite,
            TextAlignment alignment = TextAlignment::MiddleCenter, bool bold = false);
// A button with a coloured rounded face and a child label "Text" (empty text: no label).
Button* MakeButton(GameObject* parent, std::string name, Vec2 anchor, Vec2 position, Vec2 size, Color color,
                   std::string_view text = "", int fontSize = 44);
// The child label "Text" of a button made above.
Text* ButtonText(Button* button);
// A back button at the top left of a page, tagged "BackButton".
Button* BackButton(GameObject* page, std::string name = "BackButton");
// A horizontal bar 0..1 with a track and a fill, not draggable.
Slider* Bar(GameObject* parent, std::string name, Vec2 anchor, Vec2 position, Vec2 size, Color fill);
// An icon (sprite) of a given size.
Image* Icon(GameObject* parent, std::string name, std::string sprite, Vec2 anchor, Vec2 position, float size,
            Color color = colors::kWhite);

}  // namespace ui
}  // namespace lw
