/*
 * Routes each pulse to a single process-wide backend and falls back to a log line when none is set
 * or the backend reports that no device responded. The counter covers both outcomes.
 */
#include "game/services/Haptics.h"

#include <string>

#include "engine/core/Log.h"

namespace lw {

namespace {
Haptics::Backend& BackendSlot() {
    static Haptics::Backend backend;
    return backend;
}
long g_pulses = 0;
}  // namespace

std::string_view ToString(HapticType type) {
    switch (type) {
        case HapticType::Selection:
            return "Selection";
        case HapticType::Success:
            return "Success";
        case HapticType::Warning:
            return "Warning";
        case HapticType::Failure:
            return "Failure";
        case HapticType::LightImpact:
            return "LightImpact";
        case HapticType::MediumImpact:
            return "MediumImpact";
        case HapticType::HeavyImpact:
            return "HeavyImpact";
    }
    // Reached only by a value outside the enumerators, such as a cast integer.
    return "Warning";
}

void Haptics::SetBackend(Backend backend) {
    BackendSlot() = std::move(backend);
}

void Haptics::Pulse(HapticType type, bool rumbleController) {
    ++g_pulses;
    // Testing the slot first matters: calling an empty std::function throws
    // std::bad_function_call.
    bool given = BackendSlot() && BackendSlot()(type, rumbleController);
    if (!given) Log::Info("Haptic pulse " + std::string(ToString(type)) + " (no haptics device)");
}

long Haptics::pulseCount() {
    return g_pulses;
}

}  // namespace lw
