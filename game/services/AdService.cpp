/*
 * Keeps the one installed ad service and guards calls to it against null.
 */
#include "game/services/AdService.h"

#include "engine/core/Log.h"
#include "game/services/RewardDispatcher.h"

namespace lw {

namespace {
// Not owned: Install only stores the pointer, so the service must live as long as it is installed.
AdService* g_service = nullptr;
}

AdService* AdService::Current() {
    return g_service;
}
void AdService::Install(AdService* service) {
    g_service = service;
}

namespace Ads {

bool IsInterstitialReady() {
    return g_service && g_service->IsInterstitialReady();
}

void LoadInterstitial() {
    if (g_service) g_service->LoadInterstitial();
}

void EnsureInterstitialLoaded() {
    if (!IsInterstitialReady()) LoadInterstitial();
}

void ShowInterstitial() {
    if (g_service) g_service->ShowInterstitial();
}

void ShowRewardedVideo(std::string_view placement, std::function<void()> unpaid) {
    if (!g_service) {
        Log::Info("Ads: no ad service; rewarded video " + std::string(placement) + " not shown.");
        // Runs before this call returns, so the caller must be ready for it.
        if (unpaid) unpaid();
        return;
    }
    // The offer is opened first, so it already exists when the service answers.
    RewardDispatcher::Open(placement, std::move(unpaid));
    g_service->ShowRewardedVideo(placement);
}

}  // namespace Ads
}  // namespace lw
