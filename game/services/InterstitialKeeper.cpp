/*
 * Chains interstitials through the ad service's closed event, with Start making the first load
 * request.
 */
#include "game/services/InterstitialKeeper.h"

#include "game/services/AdService.h"

namespace lw {

namespace {
AdService* g_subscribedTo = nullptr;
}

bool InterstitialKeeper::Subscribe() {
    AdService* service = AdService::Current();
    // Remembering the service keeps a second keeper from adding another handler, which would
    // request two loads per close.
    if (!service || g_subscribedTo == service) return false;
    g_subscribedTo = service;
    service->events.interstitialClosed.push_back([] { Ads::LoadInterstitial(); });
    return true;
}

void InterstitialKeeper::ResetForTests() {
    g_subscribedTo = nullptr;
}

void InterstitialKeeper::Start() {
    Subscribe();
    Ads::LoadInterstitial();
}

}  // namespace lw
