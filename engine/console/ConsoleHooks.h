#pragma once
// What the console needs from parts of the game it cannot see. Each part fills its hook when it starts
// and clears it (sets it to nullptr / unregisters) when it ends; the console reports a clear error when a
// script uses a hook nobody has filled.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameOptions.h"
#include "engine/core/Math.h"

namespace lw {

class GameObject;

struct ConsoleHooks {
    // "place": the console has already set the object's world pose on its transform; the physics side moves
    // the object's rigid body there too and clears its velocities. Unset: only the transform moves.
    static inline std::function<void(GameObject& object, Vec3 position, Quat rotation)> place;
    // "ads MODE": switch the local ad network's behaviour.
    static inline std::function<void(AdsMode mode)> ads;
    // "net online|offline": called after the console has set the reachability (and the app's web client).
    static inline std::function<void(bool online)> net;
    // "screenshot FILE": writes the next drawn frame to FILE; returns false with `error` set when it cannot.
    static inline std::function<bool(const std::string& file, std::string& error)> screenshot;

    static void Reset() {
        place = nullptr;
        ads = nullptr;
        net = nullptr;
        screenshot = nullptr;
    }
};

// Named read-outs of game state for "expect" predicates, e.g. "speed": the vehicle controller's speed in
// km/h on an object. A probe answers nullopt when the object has nothing to read.
class ConsoleProbes {
  public:
    using Probe = std::function<std::optional<float>(GameObject&)>;
    static void Register(std::string name, Probe probe);
    static void Unregister(std::string_view name);
    // nullptr when no probe has that name.
    static const Probe* Find(std::string_view name);
    static void Clear();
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
