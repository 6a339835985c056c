#pragma once
// The behaviours of the local ad network, by their command-line and console names.
#include <array>
#include <optional>
#include <string_view>

namespace lw {

// How the local ad network behaves (also switched at run time by the console's "ads MODE"):
//  Simulate  adverts load, show and pay as a player would see them (a rewarded video pays when watched
//            to the end);
//  Reward    every rewarded video pays at once;
//  Abandon   the player closes every rewarded video before its end (no reward);
//  Fail      showing an advert fails;
//  NoFill    no advert ever loads.
enum class AdsMode { Simulate, Reward, Abandon, Fail, NoFill };

inline constexpr std::array<std::string_view, 5> kAdsModeNames{"simulate", "reward", "abandon", "fail",
                                                               "nofill"};

inline std::string_view AdsModeName(AdsMode mode) {
    return kAdsModeNames[static_cast<size_t>(mode)];
}

inline std::optional<AdsMode> AdsModeFromName(std::string_view name) {
    for (size_t i = 0; i < kAdsModeNames.size(); ++i)
        if (kAdsModeNames[i] == name) return static_cast<AdsMode>(i);
    return std::nullopt;
}

}  // namespace lw
