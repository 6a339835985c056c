#pragma once
// Turns a rewarded-video completion into its reward: the event's placement name is compared, exactly and
// case-sensitively, with the known placements in their fixed order and the first match runs its handler.
// Each handler calls its class's live Instance and does nothing when that class has no live instance (its
// scene is not loaded). Other names, and every other ad event, pay nothing.
//
// The screens that own a reward bind its handler (Bind) when their module is set up; an unbound placement
// pays nothing.
#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"

namespace lw {

class RewardDispatcher : public Component {
  public:
    static constexpr std::array<std::string_view, 8> kPlacements = {
        "FreeReward", "ContinueFree",       "x3MoreReward",         "UnlockFreeMode",
        "Camouflage", "TripleReward_Drift", "x3MoreReward_FunMode", "TestDrive"};

    void Awake() override;

    // Subscribes to the ad service's rewarded event once per run.
    static bool Subscribe();
    // Sets the handler of a known placement; false for an unknown name.
    static bool Bind(std::string_view placement, std::function<void()> handler);
    // What the rewarded event does: runs the handler of the first matching placement. Returns whether a
    // bound handler ran.
    static bool Dispatch(const std::string& placement);
    static void ResetForTests();
};

}  // namespace lw
