#pragma once
// The haptics facility: short pulses by type. The platform installs a backend (the windowed build rumbles a
// connected game controller); without one, or when the backend finds no device, the pulse is only logged.
#include <functional>
#include <string_view>

namespace lw {

enum class HapticType { Selection, Success, Warning, Failure, LightImpact, MediumImpact, HeavyImpact };

std::string_view ToString(HapticType type);

class Haptics {
  public:
    // The backend returns true when a device gave the pulse. `rumbleController` asks it to rumble a
    // connected game controller as well.
    using Backend = std::function<bool(HapticType type, bool rumbleController)>;
    static void SetBackend(Backend backend);

    static void Pulse(HapticType type, bool rumbleController = true);
    static long pulseCount();
};

}  // namespace lw
