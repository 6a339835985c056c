#pragma once
// An ad service for the menu and garage tests: it shows nothing and records what the game asks of it (the
// interstitials shown, the rewarded videos asked for by placement); a test hands out a video's reward as
// the service would report it.
#include <string>
#include <string_view>
#include <vector>

#include "game/services/AdService.h"

namespace lw {

class RecordingAds final : public AdService {
  public:
    std::string GetAdvertiserId() override { return "test"; }
    void ValidateIntegration() override {}
    void Init(std::string_view) override {}
    void OnApplicationPause(bool) override {}
    bool IsInterstitialReady() override { return interstitialReady; }
    void LoadInterstitial() override {}
    void ShowInterstitial() override { ++interstitials; }
    bool IsRewardedVideoAvailable() override { return true; }
    void ShowRewardedVideo(std::string_view placement) override { videos.emplace_back(placement); }
    // The service reports a video of this placement watched.
    void Reward(const std::string& placement) { Fire(events.rewarded, placement); }

    bool interstitialReady = true;
    int interstitials = 0;
    std::vector<std::string> videos;
};

}  // namespace lw
