#pragma once
// What the game asks of the advertising service, and the events it answers with.
//
// Every call returns at once. Events arrive on the main thread between frames (the service delivers them
// from its frame step). A rewarded video pays only through a later rewarded event for its placement, which
// may never come.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace lw {

class AdService {
  public:
    virtual ~AdService() = default;

    virtual std::string GetAdvertiserId() = 0;
    virtual void ValidateIntegration() = 0;
    virtual void Init(std::string_view appKey) = 0;
    virtual void OnApplicationPause(bool paused) = 0;

    virtual bool IsInterstitialReady() = 0;
    virtual void LoadInterstitial() = 0;
    virtual void ShowInterstitial() = 0;

    virtual bool IsRewardedVideoAvailable() = 0;
    virtual void ShowRewardedVideo(std::string_view placement) = 0;

    // Event subscriptions; subscribers stay for the whole run.
    struct Listeners {
        std::vector<std::function<void()>> interstitialLoaded, interstitialClosed, interstitialShowFailed;
        std::vector<std::function<void()>> rewardedOpened, rewardedClosed;
        std::vector<std::function<void(const std::string&placement)>> rewarded, rewardedShowFailed;
        std::vector<std::function<void(bool available)>> rewardedAvailability;
    };
    Listeners events;

    // The service in use; null until the application installs one (then every ask does nothing and nothing
    // is ever ready).
    static AdService* Current();
    static void Install(AdService* service);

  protected:
    template <class List, class... A>
    static void Fire(const List& list, const A&... args) {
        for (size_t i = 0; i < list.size(); ++i) list[i](args...);
    }
};

// Null-safe calls for game code.
namespace Ads {
bool IsInterstitialReady();
void LoadInterstitial();
// Loads one when none is ready (what the parking and result screens do when they set up).
void EnsureInterstitialLoaded();
void ShowInterstitial();
// Opens the placement's offer (it pays at most once, see RewardDispatcher) and shows the video. `unpaid`
// (may be empty) runs if the video ends without paying.
void ShowRewardedVideo(std::string_view placement, std::function<void()> unpaid = {});
}  // namespace Ads

}  // namespace lw
