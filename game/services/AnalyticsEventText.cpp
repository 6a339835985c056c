/*
 * Builds the text lines from a fixed first word and the event's values, parted by single blanks.
 * Values go in unquoted and unchanged, so a name with a blank in it reads as two words.
 */
#include "game/services/AnalyticsEventText.h"

#include <fmt/format.h>

namespace lw {

std::string_view ToString(ProgressionStatus status) {
    switch (status) {
        case ProgressionStatus::Start:
            return "start";
        case ProgressionStatus::Fail:
            return "fail";
        case ProgressionStatus::Complete:
            return "complete";
    }
    // Reached only by a value outside the enum; the switch has no default, so compilers can warn
    // about an unhandled enumerator.
    return "start";
}

std::string_view ToString(ResourceFlow flow) {
    return flow == ResourceFlow::Source ? "source" : "sink";
}

std::string_view ToString(AdAction action) {
    switch (action) {
        case AdAction::Show:
            return "show";
        case AdAction::RewardReceived:
            return "rewarded";
        case AdAction::FailedShow:
            return "failed";
    }
    return "show";
}

std::string FormatEventAmount(float amount) {
    // Gives the shortest digits that read back as the same float, so 0.1f becomes "0.1".
    return fmt::format("{}", amount);
}

std::string ProgressionEventText(ProgressionStatus status, std::string_view name) {
    return fmt::format("progression {} {}", ToString(status), name);
}

std::string ResourceEventText(ResourceFlow flow, std::string_view currency, float amount,
                              std::string_view itemType, std::string_view itemId) {
    // The amount keeps its sign beside the flow word: a sink of -1500 Money starts "resource sink
    // Money -1500".
    return fmt::format("resource {} {} {} {} {}", ToString(flow), currency, FormatEventAmount(amount),
                       itemType, itemId);
}

std::string DesignEventText(std::string_view eventId) {
    return fmt::format("design {}", eventId);
}

std::string AdEventText(AdAction action, std::string_view adType, std::string_view network,
                        std::string_view placement) {
    // A paid video reported by AnalyticsManager reads "ad rewarded rewardedVideo admob
    // rewardedVideo".
    return fmt::format("ad {} {} {} {}", ToString(action), adType, network, placement);
}

std::string NamedEventText(std::string_view eventName) {
    return fmt::format("named {}", eventName);
}

}  // namespace lw
