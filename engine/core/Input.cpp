/*
 * Translates key names and turns queued platform events into per-frame input state. The Queue
 * methods only store what they are given; BeginFrame replays the events in arrival order, deriving
 * one-frame edges from changes in the held state. Touches bypass that queue and arrive as a whole
 * list.
 */
#include "engine/core/Input.h"

#include <algorithm>
#include <string>

namespace lw {

namespace {
struct KeyNameEntry {
    Key key;
    std::string_view name;
};
// Searched in both directions. Names must be lowercase, since KeyFromName lowers its input before
// comparing; letters and digits are computed from their consecutive enum values instead.
constexpr KeyNameEntry kNamed[] = {
    {Key::Escape, "escape"},   {Key::Left, "left"},
    {Key::Right, "right"},     {Key::Up, "up"},
    {Key::Down, "down"},       {Key::Space, "space"},
    {Key::Return, "return"},   {Key::Backspace, "backspace"},
    {Key::Tab, "tab"},         {Key::Backquote, "backquote"},
    {Key::LeftShift, "shift"}, {Key::F1, "f1"},
    {Key::F11, "f11"},         {Key::F12, "f12"},
};
}  // namespace

Key KeyFromName(std::string_view name) {
    std::string lower(name);
    // The unsigned char parameter matters: tolower is undefined for negative values other than
    // EOF.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    // Aliases work one way: "enter" gives Key::Return, whose name reads back as "return".
    if (lower == "enter") lower = "return";
    if (lower == "back") lower = "escape";
    for (auto& e : kNamed)
        if (e.name == lower) return e.key;
    if (lower.size() == 1) {
        char c = lower[0];
        // For "c" this is Key::A + 2, which is Key::C.
        if (c >= 'a' && c <= 'z') return static_cast<Key>(static_cast<int>(Key::A) + (c - 'a'));
        if (c >= '0' && c <= '9') return static_cast<Key>(static_cast<int>(Key::D0) + (c - '0'));
    }
    return Key::None;
}

std::string_view KeyName(Key key) {
    static const std::string_view letters = "abcdefghijklmnopqrstuvwxyz";
    static const std::string_view digits = "0123456789";
    for (auto& e : kNamed)
        if (e.key == key) return e.name;
    int k = static_cast<int>(key);
    if (k >= static_cast<int>(Key::A) && k <= static_cast<int>(Key::Z))
        return letters.substr(static_cast<size_t>(k - static_cast<int>(Key::A)), 1);
    if (k >= static_cast<int>(Key::D0) && k <= static_cast<int>(Key::D9))
        return digits.substr(static_cast<size_t>(k - static_cast<int>(Key::D0)), 1);
    return "none";
}

void Input::QueueKey(Key key, bool down) {
    queue_.push_back({Event::Kind::Key, key, down, {}});
}
void Input::QueuePointer(Vec2 p) {
    queue_.push_back({Event::Kind::Pointer, Key::None, false, p});
}
void Input::QueuePointerButton(bool down) {
    queue_.push_back({Event::Kind::Button, Key::None, down, {}});
}
// A second call before the next frame replaces the first list. The flag lets an empty list
// through, which is how touches are cleared.
void Input::QueueTouches(std::vector<Touch> touches) {
    queuedTouches_ = std::move(touches);
    touchesQueued_ = true;
}

void Input::BeginFrame() {
    gamepadDrives = false;
    down_.fill(false);
    up_.fill(false);
    pointerDown_ = pointerUp_ = false;
    // Saved before the replay, so the delta spans the whole frame: moves from (10, 10) to (14, 10)
    // and (20, 10) give (10, 0).
    lastPointer_ = pointer_;
    for (const Event& e : queue_) {
        switch (e.kind) {
            case Event::Kind::Key: {
                size_t i = Index(e.key);
                // Repeated down events for a held key raise no new edge. A press and release
                // queued in one frame sets both edges and leaves the key not held.
                if (e.down && !held_[i]) down_[i] = true;
                if (!e.down && held_[i]) up_[i] = true;
                held_[i] = e.down;
                break;
            }
            case Event::Kind::Pointer:
                pointer_ = e.position;
                break;
            case Event::Kind::Button:
                if (e.down && !pointerHeld_) pointerDown_ = true;
                if (!e.down && pointerHeld_) pointerUp_ = true;
                pointerHeld_ = e.down;
                break;
        }
    }
    queue_.clear();
    pointerDelta_ = pointer_ - lastPointer_;
    // With nothing queued, the previous touches stay in place.
    if (touchesQueued_) {
        touches_ = std::move(queuedTouches_);
        queuedTouches_.clear();
        touchesQueued_ = false;
    }
}

}  // namespace lw
