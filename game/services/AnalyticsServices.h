#pragma once
// The two analytics services the game reports to, and the process-wide pair in use.
//
// A progression service takes progression, resource, design and ad events; an event-logging service takes
// named events. Calls are fire-and-forget: nothing is read back and no call depends on an answer.
#include <memory>
#include <string_view>

namespace lw {

enum class ProgressionStatus { Start, Fail, Complete };
enum class ResourceFlow { Source, Sink };
enum class AdAction { Show, RewardReceived, FailedShow };

std::string_view ToString(ProgressionStatus status);  // "start", "fail", "complete"
std::string_view ToString(ResourceFlow flow);         // "source", "sink"
std::string_view ToString(AdAction action);           // "show", "rewarded", "failed"

class ProgressionService {
  public:
    virtual ~ProgressionService() = default;
    virtual void Initialize() = 0;
    virtual void Progression(ProgressionStatus status, std::string_view name) = 0;
    virtual void Resource(ResourceFlow flow, std::string_view currency, float amount,
                          std::string_view itemType, std::string_view itemId) = 0;
    virtual void Design(std::string_view eventId) = 0;
    virtual void Ad(AdAction action, std::string_view adType, std::string_view network,
                    std::string_view placement) = 0;
};

class EventLogService {
  public:
    virtual ~EventLogService() = default;
    virtual void LogEvent(std::string_view eventName) = 0;
};

// The services in use for the whole run. Until the application installs its own, both go to a sink that
// only writes the events to the log.
class AnalyticsServices {
  public:
    static void Install(std::shared_ptr<ProgressionService> progression,
                        std::shared_ptr<EventLogService> eventLog);
    static ProgressionService& Progression();
    static EventLogService& EventLog();
    static bool installed();
};

}  // namespace lw
