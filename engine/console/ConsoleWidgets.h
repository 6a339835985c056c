#pragma once
// What the console reads from and does to the UI widgets of an object (engine/ui), in one place.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace lw {

class GameObject;

class ConsoleWidgets {
  public:
    // Text of the object's Text.
    static std::optional<std::string> Text(const GameObject& o);
    // Colour of the object's Text, else of its Image.
    static std::optional<Color> ColorOf(const GameObject& o);
    // Value of the object's Slider, else of its Scrollbar.
    static std::optional<float> Value(const GameObject& o);
    // Fill amount of the object's Image.
    static std::optional<float> Fill(const GameObject& o);
    // The object's Button (or other selectable widget) is interactable.
    static std::optional<bool> Interactable(const GameObject& o);

    enum class TapResult { Tapped, NoButton, Inactive, NotInteractable, Blocked, Covered };
    struct TapOutcome {
        TapResult result = TapResult::Tapped;
        // For Covered: what a touch at the object's centre lands on (nullptr: nothing takes it there).
        GameObject* cover = nullptr;
    };
    // Taps the object's Button as a player would: only an active, interactable button that no canvas group
    // blocks is clicked. With `hitTest` (the console's "tap"), the touch must also land on it: when the
    // scene has an event system and the object a rectangle, whatever takes a touch at the rectangle's centre
    // must be the object's own control; otherwise the tap is refused as Covered. Without (the console's
    // "tap!"), the control is clicked wherever it is.
    static TapOutcome Tap(GameObject& o, bool hitTest);
    // A player's tap (hit-tested): what it came to.
    static TapResult Tap(GameObject& o) { return Tap(o, true).result; }

    // Whether a player could tap the object now, and if not why ("covered by Canvas/panel", "not
    // interactable", "not active", "fully transparent", "a canvas group blocks it").
    struct Tappability {
        bool tappable = false;
        bool noControl = false;  // nothing on or above the object takes a touch
        std::string reason;
    };
    static Tappability CheckTappable(GameObject& o);
    // The drawn alpha of the object's Text or Image (colour alpha times the canvas groups above), else the
    // alpha of its canvas groups.
    static float DrawnAlpha(const GameObject& o);

    // Pointer entering / leaving the object, as the event system reports it to the first pointer handler at
    // or above the object (directly to that handler when the scene has no event system).
    static void PointerEnter(GameObject& o);
    static void PointerExit(GameObject& o);
    // Centre of the object's rectangle on the reference canvas (nullopt without a RectTransform).
    static std::optional<Vec2> CanvasCenter(const GameObject& o);

    // "print": one line per widget ("Text \"00\" color 1 1 1 1").
    static void Describe(const GameObject& o, std::vector<std::string>& lines);
    // "tree": the widget values worth showing beside the object's name, or "".
    static std::string Summary(const GameObject& o);
};

}  // namespace lw
