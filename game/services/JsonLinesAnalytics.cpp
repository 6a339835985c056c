/*
 * Turns each service call into a JSON object and a readable text, then sends both through Emit,
 * the single place that writes, echoes and notifies. Base supplies the fields that all records
 * share, and each method adds its own. The file is opened by the first event, not by the
 * constructor.
 */
#include "game/services/JsonLinesAnalytics.h"

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/services/AnalyticsEventText.h"

namespace lw {

namespace {
// The value starts as null and becomes an object at the first keyed assignment. Without a current
// engine the record simply lacks "frame" and "t", so readers must treat both as optional.
nlohmann::json Base(std::string_view service, std::string_view type) {
    nlohmann::json j;
    j["service"] = service;
    j["type"] = type;
    if (Engine* e = Engine::Current()) {
        j["frame"] = e->time.frameCount;
        j["t"] = e->time.unscaledTime;
    }
    return j;
}
}  // namespace

JsonLinesAnalytics::JsonLinesAnalytics(std::string path) : path_(std::move(path)) {}

JsonLinesAnalytics::~JsonLinesAnalytics() {
    if (file_) std::fclose(file_);
}

void JsonLinesAnalytics::Emit(const std::string& json, const std::string& text) {
    // openFailed_ stops a failed open from being retried, and warned about, on every later event.
    // Append mode keeps the lines of earlier runs.
    if (!path_.empty() && !file_ && !openFailed_) {
        file_ = std::fopen(path_.c_str(), "a");
        if (!file_) {
            openFailed_ = true;
            Log::Warning("Analytics: cannot open " + path_ + " for writing; events go to the log only.");
        }
    }
    if (file_) {
        std::fputs(json.c_str(), file_);
        std::fputc('\n', file_);
        // Flushing after each line hands it to the system at once, so lines already written
        // survive if the process later crashes.
        std::fflush(file_);
    }
    if (echoToLog) Log::Info("Analytics: " + text);
    // Runs synchronously and last, so the listener sees an event after its line has been written.
    if (onEventText) onEventText(text);
}

void JsonLinesAnalytics::Initialize() {
    auto j = Base("progression", "initialize");
    Emit(j.dump(), "progression service initialised");
}

void JsonLinesAnalytics::Progression(ProgressionStatus status, std::string_view name) {
    auto j = Base("progression", "progression");
    j["status"] = ToString(status);
    j["name"] = name;
    Emit(j.dump(), ProgressionEventText(status, name));
}

void JsonLinesAnalytics::Resource(ResourceFlow flow, std::string_view currency, float amount,
                                  std::string_view itemType, std::string_view itemId) {
    // Resource, design and ad records share the service value "progression"; "type" is what tells
    // them apart.
    auto j = Base("progression", "resource");
    j["flow"] = ToString(flow);
    j["currency"] = currency;
    // The library stores floats as double, so 0.1f is written as 0.10000000149011612 in the file.
    j["amount"] = amount;
    j["itemType"] = itemType;
    j["itemId"] = itemId;
    Emit(j.dump(), ResourceEventText(flow, currency, amount, itemType, itemId));
}

void JsonLinesAnalytics::Design(std::string_view eventId) {
    auto j = Base("progression", "design");
    j["id"] = eventId;
    Emit(j.dump(), DesignEventText(eventId));
}

void JsonLinesAnalytics::Ad(AdAction action, std::string_view adType, std::string_view network,
                            std::string_view placement) {
    auto j = Base("progression", "ad");
    j["action"] = ToString(action);
    j["adType"] = adType;
    j["network"] = network;
    j["placement"] = placement;
    Emit(j.dump(), AdEventText(action, adType, network, placement));
}

void JsonLinesAnalytics::LogEvent(std::string_view eventName) {
    auto j = Base("eventlog", "named");
    j["name"] = eventName;
    Emit(j.dump(), NamedEventText(eventName));
}

}  // namespace lw
