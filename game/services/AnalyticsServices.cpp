/*
 * Keeps the process-wide pair of services in one static that is built on first use. Install swaps
 * both members together, and the accessors dereference them unchecked, which holds because neither
 * pointer is ever left null.
 */
#include "game/services/AnalyticsServices.h"

#include "game/services/JsonLinesAnalytics.h"

namespace lw {

namespace {
struct Installed {
    std::shared_ptr<ProgressionService> progression;
    std::shared_ptr<EventLogService> eventLog;
    bool custom = false;
};
Installed& State() {
    static Installed s = [] {
        // One sink fills both roles, with an empty path so that it creates no file.
        auto logOnly = std::make_shared<JsonLinesAnalytics>("");
        return Installed{logOnly, logOnly, false};
    }();
    return s;
}
}  // namespace

void AnalyticsServices::Install(std::shared_ptr<ProgressionService> progression,
                                std::shared_ptr<EventLogService> eventLog) {
    Installed& s = State();
    auto fallback = std::make_shared<JsonLinesAnalytics>("");
    // A null argument selects the log-only sink for that service; installed() reports true even
    // then.
    s.progression = progression ? std::move(progression) : fallback;
    s.eventLog = eventLog ? std::move(eventLog) : fallback;
    s.custom = true;
}

ProgressionService& AnalyticsServices::Progression() {
    return *State().progression;
}
EventLogService& AnalyticsServices::EventLog() {
    return *State().eventLog;
}
bool AnalyticsServices::installed() {
    return State().custom;
}

}  // namespace lw
