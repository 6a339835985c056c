#pragma once
// The input model: keys down this frame and held, the back key, the pointer (mouse as a touch) and touches.
// Platforms queue events at any time; Engine::Tick applies them at the start of the frame.
#include <array>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace lw {

enum class Key : int {
    None = 0,
    Escape,
    Left,
    Right,
    Up,
    Down,
    Space,
    Return,
    Backspace,
    Tab,
    Backquote,
    LeftShift,
    F1,
    F11,
    F12,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    D0,
    D1,
    D2,
    D3,
    D4,
    D5,
    D6,
    D7,
    D8,
    D9,
    Count
};

// Console and key-binding names: escape, left, right, up, down, space, return, a-z, 0-9, ...
Key KeyFromName(std::string_view name);
std::string_view KeyName(Key key);

// Game controllers as the platform reads them each frame (every connected pad combined).
struct GamepadState {
    bool connected = false;
    float leftX = 0;                                  // the left stick and the d-pad, -1 (left) .. 1 (right)
    float leftTrigger = 0, rightTrigger = 0;          // 0..1
    bool south = false, west = false, north = false;  // face buttons A, X and Y
    bool leftShoulder = false, rightShoulder = false;
};

struct Touch {
    int id = 0;
    Vec2 position;  // reference-canvas pixels, origin bottom-left
    enum class Phase { Began, Moved, Stationary, Ended } phase = Phase::Began;
};

class Input {
  public:
    // Queue from the platform or the console.
    void QueueKey(Key key, bool down);
    void QueuePointer(Vec2 canvasPosition);
    void QueuePointerButton(bool down);
    void QueueTouches(std::vector<Touch> touches);

    // Applied by the engine at the start of a frame.
    void BeginFrame();

    bool GetKey(Key k) const { return held_[Index(k)]; }
    bool GetKeyDown(Key k) const { return down_[Index(k)]; }
    bool GetKeyUp(Key k) const { return up_[Index(k)]; }
    bool BackKeyDown() const { return GetKeyDown(Key::Escape); }

    Vec2 pointerPosition() const { return pointer_; }
    bool pointerHeld() const { return pointerHeld_; }
    bool pointerDown() const { return pointerDown_; }
    bool pointerUp() const { return pointerUp_; }
    // Pointer movement this frame in canvas pixels ("Mouse X" / "Mouse Y" axes).
    Vec2 pointerDelta() const { return pointerDelta_; }
    const std::vector<Touch>& touches() const { return touches_; }

    // Device tilt (accelerometer x), -1..1; set by the platform or the console.
    float tilt = 0;
    // The game controllers, set by the platform before each frame.
    GamepadState gamepad;
    // Something drives with the controllers' axes this frame (the on-screen driving controls say so in
    // their late step); the platform then stops turning the stick into arrow keys. Cleared as each frame
    // starts.
    bool gamepadDrives = false;

  private:
    static size_t Index(Key k) { return static_cast<size_t>(k); }
    struct Event {
        enum class Kind { Key, Pointer, Button } kind;
        Key key = Key::None;
        bool down = false;
        Vec2 position;
    };
    std::vector<Event> queue_;
    std::array<bool, static_cast<size_t>(Key::Count)> held_{}, down_{}, up_{};
    Vec2 pointer_, lastPointer_, pointerDelta_;
    bool pointerHeld_ = false, pointerDown_ = false, pointerUp_ = false;
    std::vector<Touch> touches_, queuedTouches_;
    bool touchesQueued_ = false;
};

}  // namespace lw
