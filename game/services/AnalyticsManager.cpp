/*
 * Passes the game's reports on to the progression service and the event log. Awake settles which
 * copy stays, Start initializes the progression service, and each reporting method first checks
 * the quiet flag and then forwards its event. The flag is static, so it holds whichever copy is in
 * the slot.
 */
#include "game/services/AnalyticsManager.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/services/AnalyticsServices.h"

namespace lw {

namespace {
// Serves as both the ad type and the placement in the video events, so those do not tell which
// offer the video belonged to.
constexpr std::string_view kRewardedVideo = "rewardedVideo";
constexpr std::string_view kAdNetwork = "admob";
}  // namespace

std::string AnalyticsManager::LevelName(int level) {
    return "Level" + std::to_string(level);
}

void AnalyticsManager::Awake() {
    // One front for the whole run: a copy made by a reload of the first scene removes itself at once, so it
    // neither stays alive nor starts the services again.
    if (Instance && Instance.Get() != this) {
        gameObject().Destroy();
        return;
    }
    Instance.Set(this);
    // The object outlives scene changes, which is why a reloaded first scene can meet an instance
    // already in place.
    engine().DontDestroyOnLoad(&gameObject());
}

void AnalyticsManager::Start() {
    // Not subject to the quiet flag: the service is initialized even while reports are dropped.
    AnalyticsServices::Progression().Initialize();
}

void AnalyticsManager::SendFirebaseEvent(std::string_view eventName) {
    if (quiet_) return;
    // Goes to the event log, while the other reports go to the progression service.
    AnalyticsServices::EventLog().LogEvent(eventName);
}

void AnalyticsManager::ResourceEvent(std::string_view currency, float amount, std::string_view category,
                                     std::string_view item) {
    if (quiet_) return;
    // Zero counts as a sink. The amount is passed on with its sign, so -1500 arrives as a sink of
    // -1500.
    ResourceFlow flow = amount > 0 ? ResourceFlow::Source : ResourceFlow::Sink;
    AnalyticsServices::Progression().Resource(flow, currency, amount, category, item);
}

void AnalyticsManager::LevelProgressStart(int level) {
    if (quiet_) return;
    // Start, fail and finish build the name the same way, such as "Level7" for 7, so the events of
    // one level share it.
    AnalyticsServices::Progression().Progression(ProgressionStatus::Start, LevelName(level));
}

void AnalyticsManager::LevelProgressFailed(int level) {
    if (quiet_) return;
    AnalyticsServices::Progression().Progression(ProgressionStatus::Fail, LevelName(level));
}

void AnalyticsManager::LevelProgressFinish(int level) {
    if (quiet_) return;
    AnalyticsServices::Progression().Progression(ProgressionStatus::Complete, LevelName(level));
}

void AnalyticsManager::DesignEvent(std::string_view eventName) {
    if (quiet_) return;
    AnalyticsServices::Progression().Design(eventName);
}

// The amounts are written out here and do not follow kFreeRewardGold and kFreeRewardMoney, so a
// change to those has to be repeated. The reward type is sent as the item, which tells the offers
// apart.
void AnalyticsManager::FreeReward(std::string_view rewardType) {
    if (quiet_) return;
    auto& p = AnalyticsServices::Progression();
    p.Resource(ResourceFlow::Source, "Gold", 150.0f, "FreeRewards", rewardType);     // not a saved key
    p.Resource(ResourceFlow::Source, "Money", 10000.0f, "FreeRewards", rewardType);  // not a saved key
}

void AnalyticsManager::RewardedVideoOpened() {
    if (quiet_) return;
    AnalyticsServices::Progression().Ad(AdAction::Show, kRewardedVideo, kAdNetwork, kRewardedVideo);
}

void AnalyticsManager::RewardedVideoCompleted() {
    if (quiet_) return;
    AnalyticsServices::Progression().Ad(AdAction::RewardReceived, kRewardedVideo, kAdNetwork, kRewardedVideo);
}

void AnalyticsManager::RewardedVideoFailed() {
    if (quiet_) return;
    AnalyticsServices::Progression().Ad(AdAction::FailedShow, kRewardedVideo, kAdNetwork, kRewardedVideo);
}

}  // namespace lw
