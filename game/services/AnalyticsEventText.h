#pragma once
// The one-line text form of every analytics event, as the automation console lists them:
//   progression start|fail|complete NAME
//   resource source|sink CURRENCY AMOUNT ITEMTYPE ITEMID
//   design ID
//   ad show|rewarded|failed ADTYPE NETWORK PLACEMENT
//   named NAME
#include <string>
#include <string_view>

#include "game/services/AnalyticsServices.h"

namespace lw {

std::string ProgressionEventText(ProgressionStatus status, std::string_view name);
std::string ResourceEventText(ResourceFlow flow, std::string_view currency, float amount,
                              std::string_view itemType, std::string_view itemId);
std::string DesignEventText(std::string_view eventId);
std::string AdEventText(AdAction action, std::string_view adType, std::string_view network,
                        std::string_view placement);
std::string NamedEventText(std::string_view eventName);

// An amount as the events carry it: shortest decimal form, no trailing ".0" (150, -1500, 2.5).
std::string FormatEventAmount(float amount);

}  // namespace lw
