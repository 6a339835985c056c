/*
 * Translates SDL events into queued key, pointer and touch input. Handle queues keys and mouse
 * input at once but gathers fingers in a map, which EndFrame sends as one list per frame and then
 * ages. SetMapping must supply the window size and canvas mapping before positions mean anything.
 * held_, mouseDown_ and fingers_ remember what is down, so ReleaseAll can let go of it when the
 * matching release events may never arrive.
 */
#include "platform/sdl/input/InputPump.h"

#include <algorithm>

#include "platform/sdl/input/KeyMap.h"

namespace lw {

void InputPump::SetMapping(const CanvasMapping& mapping, int windowWidth, int windowHeight) {
    mapping_ = mapping;
    windowWidth_ = std::max(1, windowWidth);
    windowHeight_ = std::max(1, windowHeight);
}

bool InputPump::Handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // Auto-repeat is swallowed before the lookup, so a held key stays one press.
            if (e.key.repeat) return true;
            Key k = KeyFromSdl(e.key.keysym.sym);
            if (k == Key::None) return false;
            bool down = e.type == SDL_KEYDOWN;
            input_.QueueKey(k, down);
            // Releasing removes every copy of the key, as two physical keys, such as the two
            // shifts, can map to the same one.
            if (down)
                held_.push_back(k);
            else
                held_.erase(std::remove(held_.begin(), held_.end(), k), held_.end());
            return true;
        }
        case SDL_MOUSEMOTION:
            // SDL also reports touches as a made-up mouse; dropping those keeps a finger from
            // arriving both as touch and as pointer.
            if (e.motion.which == SDL_TOUCH_MOUSEID) return true;
            input_.QueuePointer(ToCanvas(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
            return true;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return true;
            // The position goes first, so the button change applies where the click happened.
            input_.QueuePointer(ToCanvas(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
            mouseDown_ = e.type == SDL_MOUSEBUTTONDOWN;
            input_.QueuePointerButton(mouseDown_);
            return true;
        case SDL_FINGERDOWN: {
            // SDL gives finger positions as 0..1 of the window, unlike the mouse: x 0.5 in a 1280
            // wide window is 640. Each new touch gets a fresh running id, even if SDL reuses its
            // own.
            Vec2 p = ToCanvas(e.tfinger.x * windowWidth_, e.tfinger.y * windowHeight_);
            fingers_[e.tfinger.fingerId] = {nextFingerId_++, p, Touch::Phase::Began};
            return true;
        }
        case SDL_FINGERMOTION: {
            auto it = fingers_.find(e.tfinger.fingerId);
            if (it == fingers_.end()) return true;
            it->second.position = ToCanvas(e.tfinger.x * windowWidth_, e.tfinger.y * windowHeight_);
            // A finger that lands and moves within one frame stays Began, so the engine does not
            // miss its start; just the position is updated.
            if (it->second.phase != Touch::Phase::Began) it->second.phase = Touch::Phase::Moved;
            return true;
        }
        case SDL_FINGERUP: {
            auto it = fingers_.find(e.tfinger.fingerId);
            if (it == fingers_.end()) return true;
            it->second.position = ToCanvas(e.tfinger.x * windowWidth_, e.tfinger.y * windowHeight_);
            it->second.phase = Touch::Phase::Ended;
            return true;
        }
        default:
            return false;
    }
}

// Call after the frame's events are handled. Phases are aged after sending, so Began and Ended
// each go out in one list before becoming Stationary or being erased.
void InputPump::EndFrame() {
    if (fingers_.empty()) {
        // One empty list after the last finger left, so the engine sees the touches end.
        if (touchesSent_) input_.QueueTouches({});
        touchesSent_ = false;
        return;
    }
    std::vector<Touch> touches;
    touches.reserve(fingers_.size());
    for (auto& [sdlId, f] : fingers_) touches.push_back({f.id, f.position, f.phase});
    input_.QueueTouches(std::move(touches));
    touchesSent_ = true;
    // Next frame: fingers stand still unless they move again; ended ones are gone.
    for (auto it = fingers_.begin(); it != fingers_.end();) {
        if (it->second.phase == Touch::Phase::Ended) {
            it = fingers_.erase(it);
        } else {
            it->second.phase = Touch::Phase::Stationary;
            ++it;
        }
    }
}

void InputPump::ReleaseAll() {
    for (Key k : held_) input_.QueueKey(k, false);
    held_.clear();
    if (mouseDown_) input_.QueuePointerButton(false);
    mouseDown_ = false;
    // Fingers are only marked here; the next EndFrame reports them as ended and drops them. A
    // later finger-up from SDL then finds no entry and is ignored.
    for (auto& [id, f] : fingers_) f.phase = Touch::Phase::Ended;
}

}  // namespace lw
