/*
 * Simulates an ad provider with timestamps and a queue instead of threads or timers. Load and show
 * calls only set state or queue events; OnFrame then compares the clock with the stored times,
 * moves loads and overlays on, and delivers the queue. Event handlers therefore run from OnFrame,
 * never inside the call that caused them. At most one overlay exists at a time, and Attach must
 * come first for any of this to advance.
 */
#include "game/services/LocalAdNetwork.h"

#include "engine/core/Log.h"

namespace lw {

// Prefers the attached engine's clock, then the current engine's, and gives 0 when there is
// neither.
double LocalAdNetwork::Now() const {
    Engine* e = engine_ ? engine_ : Engine::Current();
    return e ? e->time.unscaledTime : 0.0;
}

void LocalAdNetwork::SetMode(AdsMode mode) {
    mode_ = mode;
    Log::Info("Ads: mode " + std::string(AdsModeName(mode)));
    // Drops a loaded interstitial and cancels one in progress. An overlay already open and events
    // already queued are left alone, and leaving this mode needs a new LoadInterstitial call.
    if (mode == AdsMode::NoFill) {
        interstitialReady_ = false;
        interstitialLoading_ = false;
    }
}

std::string LocalAdNetwork::GetAdvertiserId() {
    return "00000000-0000-4000-8000-000000000000";
}

void LocalAdNetwork::ValidateIntegration() {
    Log::Info("Ads: local ad network integration is valid.");
}

void LocalAdNetwork::Init(std::string_view appKey) {
    initialised_ = true;
    appKey_ = std::string(appKey);
    Log::Info("Ads: started with application key " + appKey_);
}

void LocalAdNetwork::OnApplicationPause(bool paused) {
    Log::Info(paused ? "Ads: application paused" : "Ads: application resumed");
}

void LocalAdNetwork::LoadInterstitial() {
    // A repeated request neither restarts the timer of a running load nor replaces a loaded ad.
    if (interstitialReady_ || interstitialLoading_) return;
    if (mode_ == AdsMode::NoFill) {
        Log::Info("Ads: no interstitial to load (no fill)");
        return;
    }
    interstitialLoading_ = true;
    // A load requested at 10.0 becomes ready in the first frame whose time is 10.5 or later.
    interstitialReadyAt_ = Now() + kInterstitialLoadSeconds;
}

void LocalAdNetwork::Open(OverlayKind kind, std::string_view placement, double duration) {
    // Starting from a fresh value clears watched and closeAt left by the previous ad.
    overlay_ = Overlay{};
    overlay_.kind = kind;
    overlay_.placement = std::string(placement);
    overlay_.openedAt = Now();
    overlay_.endsAt = overlay_.openedAt + duration;
}

void LocalAdNetwork::ShowInterstitial() {
    if (!interstitialReady_) {
        Log::Info("Ads: no interstitial ready; nothing shown");
        return;
    }
    if (overlayOpen()) return;
    // Tested before the ready flag is cleared, so a failed show keeps the loaded interstitial for
    // another try.
    if (mode_ == AdsMode::Fail) {
        Log::Info("Ads: interstitial show failed");
        Queue([this] { Fire(events.interstitialShowFailed); });
        return;
    }
    interstitialReady_ = false;
    ++interstitialsShown_;
    Log::Info("Ads: interstitial shown");
    if (mode_ == AdsMode::Reward) {
        Queue([this] {
            Log::Info("Ads: interstitial closed");
            Fire(events.interstitialClosed);
        });
        return;
    }
    Open(OverlayKind::Interstitial, "", kInterstitialShowSeconds);
}

void LocalAdNetwork::ShowRewardedVideo(std::string_view placement) {
    // The queued events run after this call returns, when the caller's view may no longer be
    // valid, so they capture an owned copy.
    std::string name(placement);
    if (overlayOpen()) {
        Log::Info("Ads: an ad is already on screen; rewarded video " + name + " not shown");
        return;
    }
    if (mode_ == AdsMode::Fail || mode_ == AdsMode::NoFill) {
        Log::Info("Ads: rewarded video " + name + " failed to show");
        Queue([this, name] { Fire(events.rewardedShowFailed, name); });
        return;
    }
    Log::Info("Ads: rewarded video " + name + " opened");
    Queue([this] { Fire(events.rewardedOpened); });
    // Opened, rewarded and closed are queued in that order. RewardDispatcher relies on the reward
    // preceding the close: otherwise it would run the unpaid callback first.
    if (mode_ == AdsMode::Reward) {
        Queue([this, name] {
            Log::Info("Ads: rewarded video " + name + " watched");
            Fire(events.rewarded, name);
        });
        Queue([this] { Fire(events.rewardedClosed); });
        return;
    }
    Open(OverlayKind::RewardedVideo, name, kRewardedVideoSeconds);
}

float LocalAdNetwork::SecondsLeft() const {
    if (!overlayOpen()) return 0.0f;
    double left = overlay_.endsAt - Now();
    return left > 0 ? static_cast<float>(left) : 0.0f;
}

void LocalAdNetwork::CloseOverlay() {
    Close(true);
}

void LocalAdNetwork::Close(bool fromButton) {
    if (!overlayOpen()) return;
    // Copied because clearing overlay_ wipes the kind, placement and watched flag needed below.
    Overlay closing = overlay_;
    overlay_ = Overlay{};
    if (closing.kind == OverlayKind::Interstitial) {
        Log::Info("Ads: interstitial closed");
        Queue([this] { Fire(events.interstitialClosed); });
        return;
    }
    // A watched video has already queued its reward, so closing it in its last half second costs
    // nothing.
    if (!closing.watched)
        Log::Info("Ads: rewarded video " + closing.placement +
                  (fromButton ? " closed before its end; no reward" : " abandoned; no reward"));
    Queue([this] { Fire(events.rewardedClosed); });
}

void LocalAdNetwork::OnFrame(Engine& engine) {
    engine_ = &engine;
    double now = Now();
    if (interstitialLoading_ && now >= interstitialReadyAt_) {
        interstitialLoading_ = false;
        if (mode_ != AdsMode::NoFill) {
            interstitialReady_ = true;
            Log::Info("Ads: interstitial loaded");
            Queue([this] { Fire(events.interstitialLoaded); });
        }
    }
    // Overlays are advanced before the queue is drained, so events they raise go out in this same
    // frame.
    if (overlay_.kind == OverlayKind::Interstitial && now >= overlay_.endsAt) Close(false);
    if (overlay_.kind == OverlayKind::RewardedVideo) {
        // A video opened at 20.0 closes at 21.0, well before its end at 25.0, so no reward is
        // queued.
        if (mode_ == AdsMode::Abandon && now >= overlay_.openedAt + kAbandonAfterSeconds) {
            Close(false);
        } else if (!overlay_.watched && now >= overlay_.endsAt) {
            // Setting watched keeps the reward from being queued again in later frames. A video
            // opened at 20.0 pays at 25.0 and closes at 25.5 if frames fall on those times.
            overlay_.watched = true;
            overlay_.closeAt = now + kCloseAfterRewardSeconds;
            std::string name = overlay_.placement;
            Log::Info("Ads: rewarded video " + name + " watched");
            Queue([this, name] { Fire(events.rewarded, name); });
        } else if (overlay_.watched && now >= overlay_.closeAt) {
            Close(false);
        }
    }
    // Handlers may queue further events; those wait for the next frame.
    size_t n = pending_.size();
    // The count is fixed beforehand, and the empty test covers a handler that calls Attach, which
    // clears the queue.
    for (size_t i = 0; i < n && !pending_.empty(); ++i) {
        // Moved out and popped before it runs, so the handler can change the queue without
        // destroying the function being executed.
        auto event = std::move(pending_.front());
        pending_.pop_front();
        event();
    }
}

void LocalAdNetwork::Attach(Engine& engine) {
    // Each engine keeps its own clock: loads and overlays timed on an earlier one start over.
    interstitialLoading_ = false;
    overlay_ = Overlay{};
    // Undelivered events are dropped, but a loaded interstitial stays ready because it no longer
    // depends on a clock.
    pending_.clear();
    engine_ = &engine;
    AdService::Install(this);
    engine.AddService(this);
}

void LocalAdNetwork::Detach(Engine& engine) {
    engine.RemoveService(this);
    // Withdraws only its own registration, so a service installed later stays in place.
    if (AdService::Current() == this) {
        AdService::Install(nullptr);
    }
    // Detaching an older engine after attaching a newer one keeps the newer pointer.
    if (engine_ == &engine) engine_ = nullptr;
}

}  // namespace lw
