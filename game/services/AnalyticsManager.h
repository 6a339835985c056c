#pragma once
// The game's one front for its two analytics services. Game code reports through Instance; each call
// becomes one or two service events with fixed texts and returns at once.
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace lw {

class AnalyticsManager : public Component {
  public:
    static inline InstanceSlot<AnalyticsManager> Instance;

    void Awake() override;
    void Start() override;

    void SendFirebaseEvent(std::string_view eventName);
    void ResourceEvent(std::string_view currency, float amount, std::string_view category,
                       std::string_view item);
    void LevelProgressStart(int level);
    void LevelProgressFailed(int level);
    void LevelProgressFinish(int level);
    void DesignEvent(std::string_view eventName);
    void FreeReward(std::string_view rewardType);
    void RewardedVideoOpened();
    void RewardedVideoCompleted();
    void RewardedVideoFailed();

    // "Level" + level, the progression name of a parking level.
    static std::string LevelName(int level);

    // While quiet (a replay being watched), every report is dropped: a watched level was not played, so it
    // must not count as a start, a win or money moving.
    static void SetQuiet(bool quiet) { quiet_ = quiet; }
    static bool Quiet() { return quiet_; }

  private:
    static inline bool quiet_ = false;
};

}  // namespace lw
