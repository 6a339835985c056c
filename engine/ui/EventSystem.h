#pragma once
// The scene's event system: the currently selected UI object, hit-testing on the reference canvas and
// routing of pointer input to pointer handlers (buttons, sliders, the on-screen driving controls).
//
// Hit-testing finds the topmost graphic with raycastTarget under a point: only objects active in the
// hierarchy, under an enabled canvas, outside canvas groups that let touches through; higher canvas
// sortingOrder on top, then later in tree order (later siblings, children over parents) on top. The
// touch goes to the first pointer handler at or above the hit object; a hit without a handler is
// swallowed. A press and release on the same handler is a click.
//
// Each frame (per-frame step) the current event system reads the engine's input: the touches when there
// are any, otherwise the mouse as one pointer.
#include <array>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/ui/PointerHandler.h"

namespace lw {

class GameObject;
class Scene;

class EventSystem : public Component {
  public:
    // The live event system (the most recently enabled one), or null.
    static EventSystem* current();

    GameObject* currentSelectedGameObject() const { return selected_.Get(); }
    void SetSelectedGameObject(GameObject* object);

    // Read the engine's input every frame (off: only the calls below drive it).
    bool processInput = true;

    // Topmost raycast-target graphic's object under the point (current and persistent scenes), or null.
    GameObject* Raycast(Vec2 canvasPoint) const;
    // The object whose pointer handler takes a touch at the point, or null.
    GameObject* HandlerAt(Vec2 canvasPoint) const;
    // Whether a touch at the point lands on UI (and so should not steer a camera, say).
    bool IsPointerOverUI(Vec2 canvasPoint) const { return Raycast(canvasPoint) != nullptr; }

    // Pointer events in reference-canvas pixels (pointerId -1 the mouse, 0.. touches).
    void PointerDown(Vec2 canvasPoint, int pointerId = PointerEventData::kVirtualPointer);
    void PointerMove(Vec2 canvasPoint, int pointerId = PointerEventData::kVirtualPointer);
    void PointerUp(Vec2 canvasPoint, int pointerId = PointerEventData::kVirtualPointer);
    // A press and release at one point; returns the object whose handler took the click, or null.
    GameObject* Tap(Vec2 canvasPoint);
    // A player's tap on an object (the console's tap): selects it and runs what a tap does. False, with
    // nothing done, unless a control on it can be tapped (see Selectable::CanBeTapped) or, for other
    // pointer handlers, the object is active and its canvas groups let touches in.
    bool TapObject(GameObject* object);
    // The pointer entering or leaving an object (the console's `pointer PATH enter|exit`).
    void PointerEnter(GameObject* object);
    void PointerExit(GameObject* object);
    // The object a pointer is pressed on, or null.
    GameObject* PressedObject(int pointerId = -1) const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

  private:
    struct Target {
        Handle<Component> component;
        PointerHandler* handler = nullptr;
        PointerHandler* Get() const { return component.Get() ? handler : nullptr; }
        GameObject* object() const;
    };
    struct Pointer {
        int id = 0;
        bool inUse = false;
        bool down = false;
        Vec2 position, pressPosition;
        Target pressed, hovered;
    };
    static constexpr size_t kMaxPointers = 12;

    static Target FindHandler(GameObject* from);
    Pointer* Slot(int pointerId, bool create);
    PointerEventData EventFor(const Pointer& p, Vec2 delta) const;
    void UpdateHover(Pointer& p, const Target& now);
    void SelectFor(GameObject* hit);
    void ReadInput();

    Handle<GameObject> selected_;
    Handle<GameObject> lastClick_;
    std::array<Pointer, kMaxPointers> pointers_{};
    Vec2 lastMouse_;
};

}  // namespace lw
