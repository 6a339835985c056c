#pragma once
// What the console needs from parts of the game it cannot see. Each part fills its hook when it starts
// and clears it (sets it to nullptr / unregisters) when it ends; the console reports a clear error when a
// script uses a hook nobody has filled.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace lw {

class GameObject;

struct ConsoleHooks {
    // "place": the console has already set the object's world pose on its transform; the physics side moves
    // the object's rigid body there too and clears its velocities. Unset: only the transform moves.
    static inline std::function<void(GameObject& object, Vec3 position, Quat rotation)> place;
    // "net online|offline": called after the console has set the reachability (and the app's web client).
    static inline std::function<void(bool online)> net;
    // "screenshot FILE": writes the next drawn frame to FILE; returns false with `error` set when it cannot.
    static inline std::function<bool(const std::string& file, std::string& error)> screenshot;
    // "redraw full|check": the window draws its next frame in full, or checks its next frame drawn in part
    // against the same frame drawn in full (and logs the outcome).
    static inline std::function<void(bool check)> redraw;

    static void Reset() {
        place = nullptr;
        net = nullptr;
        screenshot = nullptr;
        redraw = nullptr;
    }
};

// Analytics events in their text form ("progression start Level7", "resource sink Money -1500 Cars Sedan",
// "design SkipLevel", "ad show rewardedVideo admob rewardedVideo", "named FreeMode_entered"). The game's
// analytics sinks record every event they send; "expect event" looks them up; "log clear" clears them.
class ConsoleEvents {
  public:
    static void Record(std::string text);
    static const std::vector<std::string>& All();
    static bool Contains(std::string_view text);
    static void Clear();
};

}  // namespace lw
