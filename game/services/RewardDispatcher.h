#pragma once
// Turns a rewarded-video completion into its reward: the event's placement name is compared, exactly and
// case-sensitively, with the known placements in their fixed order and the first match runs its handler.
// Each handler calls its class's live Instance and does nothing when that class has no live instance (its
// scene is not loaded). Other names, and every other ad event, pay nothing.
//
// A video pays once per offer. Showing a rewarded video (Ads::ShowRewardedVideo) opens the offer of its
// placement; the first reward for it runs the handler and closes the offer, and a reward that finds no open
// offer (a duplicate event, a second video started by a double tap) pays nothing and says so in the log.
// An offer stays open after its video closes, so a reward that arrives late still pays; it closes unpaid
// only when the video could not be shown. The code that showed the video may ask to hear when it ended
// without paying (to make its button usable again).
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

    // Subscribes to the ad service's rewarded events once per run.
    static bool Subscribe();
    // Sets the handler of a known placement; false for an unknown name.
    static bool Bind(std::string_view placement, std::function<void()> handler);
    // Opens the offer of a placement (a video for it is being shown); false for an unknown name. An offer
    // already open stays one offer. `unpaid` (may be empty) runs once if the video ends without paying:
    // it could not be shown, or it closed before any reward.
    static bool Open(std::string_view placement, std::function<void()> unpaid = {});
    static bool IsOpen(std::string_view placement);
    // What the rewarded event does: runs the handler of the first matching placement if its offer is open,
    // and closes the offer. Returns whether a bound handler ran.
    static bool Dispatch(const std::string& placement);
    // The video of an open offer could not be shown: the offer closes unpaid.
    static void ShowFailed(const std::string& placement);
    // The video on screen closed; an offer still unpaid stays open for a late reward.
    static void Closed();
    static void ResetForTests();
};

}  // namespace lw
