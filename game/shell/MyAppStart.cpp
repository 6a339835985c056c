/*
 * Claims a shared slot in Awake() and starts the ad service in Start(), while pause changes go
 * straight to whichever service is current. The first copy to wake is kept across scene loads; a
 * later one destroys its own object.
 */
#include "game/shell/MyAppStart.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/services/AdService.h"

namespace lw {

bool MyAppStart::IsValidAppKey(std::string_view key) {
    if (key.size() != 8) return false;
    for (char c : key)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

void MyAppStart::Awake() {
    if (!instance) {
        engine().DontDestroyOnLoad(&gameObject());
        instance.Set(this);
    } else if (instance.Get() != this) {
        // The first scene was loaded again: the keeper of the first visit stays.
        Log::Info(kDuplicateLog);
        gameObject().Destroy();
    }
}

void MyAppStart::Start() {
    AdService* ads = AdService::Current();
    if (!ads) {
        Log::Info("Ads: no ad service installed.");
        return;
    }
    Log::Info("Advertiser id: " + ads->GetAdvertiserId());
    ads->ValidateIntegration();
    // Comes after the integration check, so a refused key still leaves the advertiser id in the
    // log; only Init() is skipped.
    if (!IsValidAppKey(appKey)) {
        Log::Error(kBadKeyLog);
        return;
    }
    ads->Init(appKey);
}

void MyAppStart::OnApplicationPause(bool paused) {
    if (AdService* ads = AdService::Current()) ads->OnApplicationPause(paused);
}

}  // namespace lw
