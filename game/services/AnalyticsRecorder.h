/*
 * Both service interfaces end up in one list, so a test can check how progression events and named
 * events interleave. Each call is rendered by the same text helpers that the JSON-lines sink uses,
 * which makes the recorded strings equal to those its listener receives. Tests read the public
 * fields directly or ask for the number of matching texts.
 */
#pragma once
// A recording sink for tests: keeps the text form of every event in order.
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "game/services/AnalyticsEventText.h"
#include "game/services/AnalyticsServices.h"

namespace lw {

class AnalyticsRecorder final : public ProgressionService, public EventLogService {
  public:
    // Only counted: set-up adds no entry to events, so indexes there start at the first real
    // event.
    void Initialize() override { ++initializeCount; }
    void Progression(ProgressionStatus status, std::string_view name) override {
        events.push_back(ProgressionEventText(status, name));
    }
    void Resource(ResourceFlow flow, std::string_view currency, float amount, std::string_view itemType,
                  std::string_view itemId) override {
        events.push_back(ResourceEventText(flow, currency, amount, itemType, itemId));
    }
    void Design(std::string_view eventId) override { events.push_back(DesignEventText(eventId)); }
    void Ad(AdAction action, std::string_view adType, std::string_view network,
            std::string_view placement) override {
        events.push_back(AdEventText(action, adType, network, placement));
    }
    void LogEvent(std::string_view eventName) override { events.push_back(NamedEventText(eventName)); }

    // Compares whole strings, so a fragment of an event's text counts 0 and an event sent twice
    // counts 2.
    long Count(std::string_view text) const { return std::count(events.begin(), events.end(), text); }

    std::vector<std::string> events;
    int initializeCount = 0;
};

}  // namespace lw
