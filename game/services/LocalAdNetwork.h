#pragma once
// A local ad network behind the ad-service contract, with no platform SDK: interstitials fill after a short
// load; a rewarded video is a full-screen overlay with a countdown and a close button that pays only when
// it has been watched to the end. Its mode (--ads on the command line, the console's `ads`) sets how it
// answers:
//   simulate  overlays as above: an interstitial closes by itself after a few seconds, a rewarded video
//             pays when its countdown ends and then closes; closing early pays nothing
//   reward    every rewarded video pays at once, without an overlay; interstitials open and close at once
//   abandon   every rewarded video opens and is closed before its end, paying nothing
//   fail      every show fails (show-failed events), nothing opens
//   nofill    no interstitial ever loads and no rewarded video is available (show-failed)
// Events are queued and delivered in the engine's background-results step, between frames.
#include <deque>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Engine.h"
#include "game/services/AdService.h"
#include "game/shell/GameOptions.h"

namespace lw {

class LocalAdNetwork final : public AdService, public FrameService {
  public:
    // Seconds, real time.
    static constexpr float kInterstitialLoadSeconds = 0.5f;
    static constexpr float kInterstitialShowSeconds = 3.0f;
    static constexpr float kRewardedVideoSeconds = 5.0f;
    static constexpr float kCloseAfterRewardSeconds = 0.5f;
    static constexpr float kAbandonAfterSeconds = 1.0f;

    explicit LocalAdNetwork(AdsMode mode = AdsMode::Simulate) : mode_(mode) {}

    AdsMode mode() const { return mode_; }
    void SetMode(AdsMode mode);

    // AdService
    std::string GetAdvertiserId() override;
    void ValidateIntegration() override;
    void Init(std::string_view appKey) override;
    void OnApplicationPause(bool paused) override;
    bool IsInterstitialReady() override { return interstitialReady_; }
    void LoadInterstitial() override;
    void ShowInterstitial() override;
    bool IsRewardedVideoAvailable() override { return mode_ != AdsMode::NoFill; }
    void ShowRewardedVideo(std::string_view placement) override;

    // FrameService: advances loads and overlays, then delivers queued events.
    void OnFrame(Engine& engine) override;

    // The overlay now on screen, read by its on-screen view.
    enum class OverlayKind { None, Interstitial, RewardedVideo };
    struct Overlay {
        OverlayKind kind = OverlayKind::None;
        std::string placement;
        double openedAt = 0;
        double endsAt = 0;     // countdown end (rewarded) or self-close time (interstitial)
        bool watched = false;  // rewarded video reached its end
        double closeAt = 0;    // when a watched video closes by itself
    };
    const Overlay& overlay() const { return overlay_; }
    bool overlayOpen() const { return overlay_.kind != OverlayKind::None; }
    // Seconds left on the overlay's countdown (0 when none is open).
    float SecondsLeft() const;
    // The close button: an unwatched rewarded video pays nothing.
    void CloseOverlay();

    bool initialised() const { return initialised_; }
    const std::string& appKey() const { return appKey_; }
    int interstitialsShown() const { return interstitialsShown_; }
    // Installs this network as the ad service (where the console's "ads MODE" finds it) and adds it to
    // the engine's frame services.
    void Attach(Engine& engine);
    void Detach(Engine& engine);

  private:
    void Queue(std::function<void()> event) { pending_.push_back(std::move(event)); }
    double Now() const;
    void Open(OverlayKind kind, std::string_view placement, double duration);
    void Close(bool fromButton);

    AdsMode mode_;
    bool initialised_ = false;
    std::string appKey_;
    bool interstitialReady_ = false;
    bool interstitialLoading_ = false;
    double interstitialReadyAt_ = 0;
    Overlay overlay_;
    int interstitialsShown_ = 0;
    std::deque<std::function<void()>> pending_;
    Engine* engine_ = nullptr;
};

}  // namespace lw
