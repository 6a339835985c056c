#pragma once
// The default analytics sink: both services in one object. Every event is appended as one JSON object per
// line to a file (analytics.jsonl beside the save), echoed to the log as "Analytics: " + its text form, and
// handed to an optional listener (the automation console keeps the text forms for its checks).
#include <cstdio>
#include <functional>
#include <string>
#include <string_view>

#include "game/services/AnalyticsServices.h"

namespace lw {

class JsonLinesAnalytics final : public ProgressionService, public EventLogService {
  public:
    // An empty path writes no file (log echo and listener only). A file that cannot be opened is logged once
    // and the sink carries on without it.
    explicit JsonLinesAnalytics(std::string path);
    ~JsonLinesAnalytics() override;
    JsonLinesAnalytics(const JsonLinesAnalytics&) = delete;
    JsonLinesAnalytics& operator=(const JsonLinesAnalytics&) = delete;

    void Initialize() override;
    void Progression(ProgressionStatus status, std::string_view name) override;
    void Resource(ResourceFlow flow, std::string_view currency, float amount, std::string_view itemType,
                  std::string_view itemId) override;
    void Design(std::string_view eventId) override;
    void Ad(AdAction action, std::string_view adType, std::string_view network,
            std::string_view placement) override;
    void LogEvent(std::string_view eventName) override;

    std::function<void(std::string_view text)> onEventText;
    bool echoToLog = true;
    const std::string& path() const { return path_; }

  private:
    void Emit(const std::string& json, const std::string& text);

    std::string path_;
    std::FILE* file_ = nullptr;
    bool openFailed_ = false;
};

}  // namespace lw
